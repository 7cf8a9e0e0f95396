#pragma once
// Builders of the viewport frames the tests send, from their layouts.

#include <cstdint>
#include <string>
#include <vector>

namespace vaar::test {

struct PlayerEntry {
    int key = 0x0101;
    bool teleport = false;
    int x = 120, y = 130, targetX = 122, targetY = 131;
    int direction = 3, pkLevel = 2;
    std::string name = "Vedo";
    int serverClass = 0;
    int state = 0;
    std::vector<std::uint8_t> buffs;
};
[[nodiscard]] std::vector<std::uint8_t> PlayerFrame(const PlayerEntry& entry);

struct MonsterEntry {
    int keyBytes = 0x0201;  ///< both key bytes, flags included
    int type = 7;
    int byte2Flags = 0;     ///< bits 2..7 of entry byte 2
    int x = 50, y = 60, targetX = 52, targetY = 61;
    int direction = 1;
    std::vector<std::uint8_t> buffs;
};
[[nodiscard]] std::vector<std::uint8_t> MonsterEntryBytes(const MonsterEntry& entry);

struct TransformEntry {
    int keyBytes = 0x0301;
    int x = 10, y = 11;
    int type = 9;
    std::string name = "Zavid";
    int targetX = 12, targetY = 13;
    int direction = 5, pkLevel = 1;
    int serverClass = 0;
    std::vector<std::uint8_t> buffs;
    int buffCount = -1;  ///< written count; -1 the size of buffs
};
[[nodiscard]] std::vector<std::uint8_t> TransformEntryBytes(const TransformEntry& entry);

struct SummonEntry {
    int keyBytes = 0x0401;
    int type = 151;
    int x = 70, y = 71, targetX = 72, targetY = 73;
    int direction = 2, pkLevel = 0;
    std::string owner = "Ruvo";
    std::vector<std::uint8_t> buffs;
};
[[nodiscard]] std::vector<std::uint8_t> SummonEntryBytes(const SummonEntry& entry);

struct PreviewEntry {
    int kind = 1;
    int classOrType = 0;
    int key = 0x0501;
    int x = 80, y = 81;
    std::vector<std::uint8_t> buffs;
};
/// 35 + buffs bytes.
[[nodiscard]] std::vector<std::uint8_t> PreviewEntryBytes(const PreviewEntry& entry);

/// A C2 list frame: code, count at byte 4, then the entries.
[[nodiscard]] std::vector<std::uint8_t> ListFrame(std::uint8_t code, int count,
                                                  const std::vector<std::vector<std::uint8_t>>& entries,
                                                  std::size_t padTo = 0);

}  // namespace vaar::test
