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

}  // namespace Gameplay::CharacterStats

int CalcMaxDurability(const tagITEM* item, const ITEM_ATTRIBUTE* attribute, int level, bool alwaysFull)
{
    if (item == nullptr || attribute == nullptr)
        return 0;
    if (alwaysFull)
        return 255;
    const int base = attribute->magicDurability != 0 ? attribute->magicDurability : attribute->durability;
    int maximum = std::min(255, base + Gameplay::CharacterStats::LevelDurabilityBonus(level));
    if (item->AncientOption != 0)
        maximum += 20;
    else if ((item->ExcellentFlags & 0x3F) != 0)
        maximum += 15;
    return maximum;
}
