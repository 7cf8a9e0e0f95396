#pragma once
// A player's worn items as the server packs them: the 25-byte extended
// equipment record of the character list and the viewport, and the 17-byte
// classic record of the preview message, decoded into item types, level
// codes and flags per part. Pure: applying them to a character is
// CharacterAppearance's. Empty parts are -1.
//
// Item triple (t0, t1, t2): group = t0 >> 4, index = ((t0 & 0x0F) << 8) | t1,
// level code = t2 >> 4, bit 3 excellent, bit 2 set item; empty when t0 or t1
// is 0xFF or the index is 512 or above. Wings and companion (two bytes each)
// are empty when either byte is 0xFF. A naked hero's record is 25 × 0xFF.

#include <array>
#include <cstdint>
#include <optional>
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
    std::uint8_t companionKind = 0;  ///< bits 1..3 of the first companion byte: the Vozuve mount's kind

    bool operator==(const EquipmentParts&) const = default;
};

namespace Engine::Object {

inline constexpr std::size_t kExtendedEquipmentBytes = 25;
inline constexpr std::int32_t kItemsPerGroup = 512;

/// Decodes an extended record. A span shorter than 25 bytes gives every part empty.
[[nodiscard]] EquipmentParts DecodeExtendedEquipment(std::span<const std::uint8_t> record);

inline constexpr std::size_t kClassicEquipmentBytes = 17;
inline constexpr int kClassicEmptyWeapon = 0xFFF;
inline constexpr int kClassicEmptyBody = 511;

/// The fields of a classic record. Weapon codes are item types (0xFFF
/// empty); body codes are indexes inside the part's own item group (511
/// empty). Right hand, left hand, helm, armour, pants, gloves, boots.
struct ClassicEquipment {
    std::array<int, 2> weaponCodes{kClassicEmptyWeapon, kClassicEmptyWeapon};
    std::array<int, 5> bodyCodes{kClassicEmptyBody, kClassicEmptyBody, kClassicEmptyBody, kClassicEmptyBody,
                                 kClassicEmptyBody};
    std::array<std::uint8_t, 7> levelCodes{};  ///< 3-bit codes
    std::array<bool, 7> excellent{};
    std::array<bool, 7> setItem{};
    std::uint8_t companionCode = 0;       ///< b4 bits 0..1
    bool uniriaWithSaddle = false;        ///< b9 bit 0: companion 7865 when the code is 3
    bool aura = false;                    ///< b10 bit 0
    bool darkHorse = false;               ///< b11 bit 0: companion 7866
    bool headMark = false;                ///< b11 bit 1
    bool vozuve = false;                  ///< b11 bit 2
    std::uint8_t petCode = 0;             ///< b15 bits 5..7, in place (0x20, 0x40 ...)
    std::uint8_t vozuveKind = 0;          ///< b15 bits 0..1
    bool vozuveKindFour = false;          ///< b16 bit 0

    bool operator==(const ClassicEquipment&) const = default;
};

/// Decodes a classic record; empty when the span is shorter than 17 bytes.
[[nodiscard]] std::optional<ClassicEquipment> DecodeClassicEquipment(std::span<const std::uint8_t> record);

}  // namespace Engine::Object
