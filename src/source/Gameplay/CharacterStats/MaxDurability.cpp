#include "Gameplay/CharacterStats/MaxDurability.h"

#include <algorithm>

#include "Data/Items/ItemAttribute.h"
#include "Gameplay/CharacterStats/ItemRecord.h"

namespace Gameplay::CharacterStats {

int LevelDurabilityBonus(int level)
{
    if (level <= 0)
        return 0;
    if (level <= 4)
        return level;
    return 4 + (level - 4) * 2;
}

namespace {

// Item types from here on (the group-13 specials and everything after)
// do not grow with their level.
constexpr int kFirstTypeWithoutLevelGrowth = 6707;

int RaiseByLevel(int durability, int level)
{
    for (int step = 0; step < level; ++step) {
        if (step <= 3)
            durability += 1;
        else if (step <= 8)
            durability += 2;
        else if (step <= 12)
            durability += step - 6;  // 3, 4, 5, 6 for steps 9..12
        else if (step == 13)
            durability = std::min(durability, 248) + 7;
        else
            durability = std::min(durability, 247) + 8;
    }
    return durability;
}

}  // namespace

}  // namespace Gameplay::CharacterStats

int CalcMaxDurability(const tagITEM* item, const ITEM_ATTRIBUTE* attribute, int level,
                      Gameplay::CharacterStats::MaxDurabilityKind kind)
{
    using namespace Gameplay::CharacterStats;
    if (item == nullptr || attribute == nullptr)
        return 0;
    int maximum = attribute->magicDurability != 0 ? attribute->magicDurability : attribute->durability;
    if (item->Type < kFirstTypeWithoutLevelGrowth && level > 0)
        maximum = RaiseByLevel(maximum, level);
    if (kind.vudoDadoPet)
        maximum = 255;
    if (item->AncientOption != 0)
        maximum += 20;
    else if ((item->ExcellentFlags & 0x3F) != 0 && !kind.divineArchangelWeapon)
        maximum += 15;
    if (kind.luckyItem)
        maximum = 255;
    return maximum;
}
