#pragma once
// A character's walk path: up to 15 tiles that the path finder fills and the
// walking code follows. Plain aggregate.

#include <cstdint>

inline constexpr int kMaxPathNodes = 15;

struct PATH_t {
    std::uint8_t PathNum = 0;       // nodes in use
    std::uint8_t PathX[kMaxPathNodes] = {};
    std::uint8_t PathY[kMaxPathNodes] = {};
    std::uint8_t CurrentPath = 0;   // step state
    std::uint8_t CurrentPathFloat = 0;
    std::uint8_t Lock = 0;
    std::uint8_t Direction = 0;     // the direction the server gave with the walk
};
