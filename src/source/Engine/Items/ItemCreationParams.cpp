#include "Engine/Items/ItemCreationParams.h"

#include "Engine/Object/ItemRules.h"
#include "Gameplay/CharacterStats/ItemRecord.h"

namespace Engine::Items {

void FillItemFromParameters(tagITEM& item, const ItemCreationParams& params)
{
    item = tagITEM{};
    item.Type = static_cast<std::int16_t>(params.group * 512 + params.index);
    item.Level = params.level;
    item.Durability = params.durability;
    item.HasLuck = params.luck;
    item.HasSkill = params.skill;
    if (params.hasAdditionalOption) {
        item.AdditionalOption = params.additionalOptionLevel;
        item.OptionKind = params.additionalOptionKind;
    }
    if (params.hasExcellent)
        item.ExcellentFlags = params.excellentBits;
    if (params.hasAncient) {
        item.AncientOption = params.ancientOption;
        item.AncientBonus = params.ancientBonus;
    }
    if (params.hasHarmony) {
        item.HarmonyOption = params.harmonyOption;
        item.HarmonyLevel = params.harmonyLevel;
    }
    item.Timed = params.timed;
    item.Expired = params.expired;
    SetItemAttributes(&item);
}

}  // namespace Engine::Items
