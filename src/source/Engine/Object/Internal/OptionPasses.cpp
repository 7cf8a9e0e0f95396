#include "Engine/Object/Internal/OptionPasses.h"

#include <algorithm>

#include "Data/Items/ItemAttribute.h"
#include "Engine/Object/HeroStatServices.h"
#include "Engine/Object/ItemKindServices.h"
#include "Engine/Object/ItemPrices.h"
#include "Engine/Object/ItemRules.h"
#include "Gameplay/CharacterStats/ItemRecord.h"

namespace Engine::Object::Formulas {
namespace {

constexpr int kItemTypeCount = 8192;
constexpr std::int64_t kU32Max = 4'294'967'295LL;

int ActiveSlotCount(const tagITEM& item)
{
    return AreItemOptionsActive(&item) ? std::min<int>(item.OptionCount, kMaxItemOptionSlots) : 0;
}

}  // namespace

void FlatPass(std::uint32_t& target, int type, const tagITEM& item)
{
    const ItemKindServices& kinds = GetItemKindServices();
    const int count = ActiveSlotCount(item);
    for (int k = 0; k < count; ++k)
        if (item.OptionType[k] == type)
            target += static_cast<std::uint16_t>(kinds.currentSlotValue(item, k));
}

void PercentPass(std::uint32_t& target, int type, const tagITEM& item)
{
    const ItemKindServices& kinds = GetItemKindServices();
    const int count = ActiveSlotCount(item);
    for (int k = 0; k < count; ++k) {
        if (item.OptionType[k] != type)
            continue;
        const std::int64_t v = target;
        // A negative percent beyond -100 would go below zero; hold at zero
        // instead of wrapping into a huge figure.
        target = static_cast<std::uint32_t>(std::clamp<std::int64_t>(v + v * kinds.currentSlotValue(item, k) / 100, 0,
                                                                    kU32Max));
    }
}

std::uint16_t DurabilityCut(std::uint16_t x, float lossFactor)
{
    return static_cast<std::uint16_t>(x - static_cast<int>(static_cast<float>(x) * lossFactor));
}

std::uint16_t OptionSum(int type, const tagITEM& item)
{
    std::uint16_t sum = 0;
    PlusSpecial(&sum, type, &item);
    return sum;
}

std::uint8_t BaseDurability(const tagITEM& item)
{
    if (ItemAttribute == nullptr || item.Type < 0 || item.Type >= kItemTypeCount)
        return 0;
    return ItemAttribute[item.Type].durability;
}

float LossFactor(const tagITEM& item)
{
    return CalcDurabilityPercent(item.Durability, BaseDurability(item), item.Level, item.ExcellentFlags,
                                 item.AncientOption);
}

float WingsLossFactor(const tagITEM& item)
{
    return CalcDurabilityPercent(item.Durability, BaseDurability(item), item.Level, 0, 0);
}

bool IsEmpty(const tagITEM& item)
{
    return item.Type == -1;
}

bool IsWornAndWhole(const tagITEM& item)
{
    return item.Type != -1 && item.Durability != 0;
}

std::uint16_t BuffAddOption(int buff, int itemType)
{
    const HeroStatServices& services = GetHeroStatServices();
    return services.heroHasBuff(buff) ? services.addOptionValue(itemType) : std::uint16_t{0};
}

std::uint16_t SetSpecial(int kind)
{
    return static_cast<std::uint16_t>(GetHeroStatServices().setSpecialBonus(kind));
}

}  // namespace Engine::Object::Formulas
