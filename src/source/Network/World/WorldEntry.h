#pragma once
// Entering a world: the join answer (F3 03) stores the hero's numbers at
// once, starts the staged load of the world (World::MapLoad) and hands it a
// continuation; when the load has run, FinishJoinMapServer places the hero
// and resets the per-world state. The world scene draws from then on.
//
// The frame comes as C1 or C3 with at least 92 bytes (byte 92, the server's
// stage of the map, is optional); anything else is refused before anything
// changes. Main thread only.

#include <array>
#include <cstdint>
#include <span>

class CHARACTER;

namespace Network::World {

inline constexpr std::size_t kJoinMapServerBytes = 92;

/// The join answer's bytes 0..91, kept for the continuation.
struct JoinMapServerRecord {
    std::array<std::uint8_t, kJoinMapServerBytes> bytes{};
};

/// 1 when the world load was started, 0 when the frame was refused.
[[nodiscard]] int ReceiveJoinMapServer(std::span<const std::uint8_t> frame);
/// Byte 92, or 0 when the frame is shorter than 93 bytes.
[[nodiscard]] int GetJoinMapServerStage(std::span<const std::uint8_t> frame);
/// Places the hero and resets the per-world state (the load's continuation).
void FinishJoinMapServer(CHARACTER& hero, const JoinMapServerRecord& record);

}  // namespace Network::World
