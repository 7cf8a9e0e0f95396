#pragma once
// A player's worn items as the server packs them: the 25-byte extended
// equipment record of the character list and the viewport, decoded into
// item types per part. Empty parts are -1.
//
// Item triple (t0, t1, t2): group = t0 >> 4, index = ((t0 & 0x0F) << 8) | t1,
// level code = t2 >> 4, bit 3 excellent, bit 2 set item; empty when t0 or t1
// is 0xFF or the index is 512 or above. Wings and companion (two bytes each)
// are empty when either byte is 0xFF. A naked hero's record is 25 × 0xFF.

#include <array>
#include <cstdint>
#include <span>

struct EquipmentPart {
    std::int32_t itemType = -1;  ///< group × 512 + index; -1 empty
    std::uint8_t levelCode = 0;
    bool excellent = false;
    bool setItem = false;

    bool operator==(const EquipmentPart&) const = default;
};

/// Right hand, left hand, helm, armour, pants, gloves, boots, then wings and companion.
struct EquipmentParts {
    std::array<EquipmentPart, 7> worn{};
    std::int32_t wingsType = -1;
    std::int32_t companionType = -1;

    bool operator==(const EquipmentParts&) const = default;
};

namespace Engine::Object {

inline constexpr std::size_t kExtendedEquipmentBytes = 25;
inline constexpr std::int32_t kItemsPerGroup = 512;

/// Decodes an extended record. A span shorter than 25 bytes gives every part empty.
[[nodiscard]] EquipmentParts DecodeExtendedEquipment(std::span<const std::uint8_t> record);

}  // namespace Engine::Object
