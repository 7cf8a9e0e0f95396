#pragma once
// What the item explanation window shows besides the tooltip: the class
// rows ("Can be equipped by ...") and the table of an item's stats and
// requirements at every item level, with whether the hero meets them.
// Main thread (reads the hero's stat machine and the item rules).

#include <cstdint>

struct ITEM_ATTRIBUTE;

namespace Engine::Items {

inline constexpr int kItemInfoLevels = 16;
inline constexpr int kItemInfoColumns = 17;

/// Column numbers of the levels table.
namespace ItemInfoColumn {
inline constexpr int Level = 0;
inline constexpr int HeroMeetsAll = 1;
inline constexpr int DamageMin = 2;
inline constexpr int DamageMax = 3;
inline constexpr int MagicPower = 4;      // books use 5, sceptres 6
inline constexpr int BookMagic = 5;
inline constexpr int SceptreMagic = 6;
inline constexpr int Defense = 7;
inline constexpr int DefenseRate = 8;
inline constexpr int Strength = 9;
inline constexpr int Dexterity = 10;
inline constexpr int Energy = 11;
inline constexpr int Leadership = 14;
inline constexpr int Vitality = 15;
inline constexpr int RequiredLevel = 16;
}  // namespace ItemInfoColumn

struct ItemInfoHeroStats {
    int level = 0;
    int strength = 0;
    int dexterity = 0;
    int energy = 0;
    int vitality = 0;
    int leadership = 0;
};

/// Writes a blank row and, unless every class may use the item, one row per
/// class that may, white when the hero's class and step qualify, else dark red.
void RequireClass(const ITEM_ATTRIBUTE& attribute);
/// The hero's level and base plus added stats; zeros without a hero.
[[nodiscard]] ItemInfoHeroStats GetItemInfoHeroStats();
/// Fills g_iItemInfo for the item type; all zero for an unknown type.
void ComputeItemInfo(int itemType);

}  // namespace Engine::Items

extern int g_iItemInfo[Engine::Items::kItemInfoLevels][Engine::Items::kItemInfoColumns];
