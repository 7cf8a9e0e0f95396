#include "Engine/Object/ItemKindServices.h"

#include <utility>

#include <spdlog/spdlog.h>

#include "Core/Utilities/Log/Log.h"
#include "Data/Items/ItemAttribute.h"
#include "Gameplay/CharacterStats/ItemRecord.h"

namespace Engine::Object {
namespace {

ItemKindServices LeastForms()
{
    ItemKindServices s;
    s.computeItemStats = [](const ITEM_ATTRIBUTE& a, const ItemStatsInput&) {
        ItemStats stats;
        stats.damageMin = a.damageMin;
        stats.damageMax = a.damageMax;
        stats.magicPower = a.magicPower;
        stats.blockRate = a.blockRate;
        stats.defense = a.defense;
        stats.magicDefense = a.magicDefense;
        stats.requireLevel = a.requireLevel;
        stats.requireStrength = a.requireStrength;
        stats.requireDexterity = a.requireDexterity;
        stats.requireEnergy = a.requireEnergy;
        stats.requireVitality = a.requireVitality;
        stats.requireLeadership = a.requireLeadership;
        return stats;
    };
    s.additionalOptionLevel = [](const tagITEM& item) { return static_cast<int>(item.AdditionalOption); };
    s.addLinkedOptions = [](tagITEM&, int) {};
    s.linksOptionType = [](int, int) { return false; };
    s.currentSlotValue = [](const tagITEM& item, int slot) {
        return slot >= 0 && slot < kMaxItemOptionSlots ? static_cast<int>(item.OptionValue[slot]) : 0;
    };
    const ItemTypeTest none = [](int) { return false; };
    s.isSecondTierWingExceptCape = none;
    s.isSecondTierCape = none;
    s.isThirdTierWing = none;
    s.isThirdTierCape = none;
    s.isBow = none;
    s.isCrossbow = none;
    s.isArrow = [](int type) { return type == 2063 || (type >= 2081 && type <= 2083); };
    s.isVudoDadoPet = none;
    s.isComplexPotion = none;
    s.isGambleItem = none;
    s.isLuckyItemType = none;
    s.isDivineArchangelWeapon = none;
    s.isDederUvoverTicketPart = none;
    s.isSecondClassQuestItem = none;
    s.isThirdClassQuestItem = none;
    s.isJewel = none;
    s.coinItemValue = [](int) { return std::optional<std::int64_t>{}; };
    s.jewelValue = [](const tagITEM&) { return std::int64_t{0}; };
    s.petItemValue = [](const tagITEM&) { return std::optional<std::int64_t>{}; };
    s.petLevel = [](const tagITEM&) { return 0; };
    s.convertPetItem = [](tagITEM&) {};
    s.socketBonusValue = [](const tagITEM&, std::int64_t) { return std::int64_t{0}; };
    s.harmonyReductions = [](const tagITEM&) { return std::optional<std::pair<int, int>>{}; };
    s.reportDroppedOption = [](const tagITEM& item, int optionType) {
        SPDLOG_LOGGER_WARN(vaar::log::Get("data"), "item {}: option {} does not fit its 16 option slots; dropped",
                           item.Type, optionType);
    };
    return s;
}

ItemKindServices& Services()
{
    static ItemKindServices services = LeastForms();
    return services;
}

}  // namespace

ItemKindServices& GetItemKindServices()
{
    return Services();
}

void ResetItemKindServices()
{
    Services() = LeastForms();
}

}  // namespace Engine::Object
