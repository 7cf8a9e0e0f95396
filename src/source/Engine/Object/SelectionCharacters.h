#pragma once
// The operations on the character table that the login road uses, in least
// form: the five selection slots are the table's first entries, keyed by
// their slot. Main thread only.

#include <cstdint>
#include <span>

struct CHARACTER;

/// The player model every hero uses.
inline constexpr std::int32_t kPlayerModelType = 1198;

/// Makes slot `slot` (0..4) a live player character with key = slot, that
/// class and skin, at world position (x, y) facing `angle` degrees; returns it.
CHARACTER* CreateHero(int slot, std::uint8_t clientClass, std::uint8_t skin, float x, float y, float angle);
/// Empties every slot whose key is not `keepKey` (-1 keeps none).
void ClearCharacters(int keepKey);
/// Empties the first live slot holding `key`; nothing when none does.
void DeleteCharacter(int key);
/// Decodes a 25-byte equipment record into a player character's parts and
/// applies the look flags (bit 4 look flag, bit 5 appearance variant 4).
void ReadEquipmentExtended(CHARACTER& character, std::uint8_t lookFlags, std::span<const std::uint8_t> record);
/// Converts up to 10 UTF-8 bytes (stopping at a zero) into the character's name.
void SetCharacterName(CHARACTER& character, std::span<const std::uint8_t> utf8);
