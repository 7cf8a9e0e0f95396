#include "Engine/Object/RepairCost.h"

#include <algorithm>
#include <cmath>

#include "Data/Items/ItemAttribute.h"
#include "Engine/Object/GoldText.h"
#include "Engine/Object/ItemKindServices.h"
#include "Engine/Object/ShopWindowServices.h"
#include "Gameplay/CharacterStats/ItemRecord.h"

namespace Engine::Object {

namespace {
constexpr int kItemTypeCount = 8192;
}  // namespace

Gameplay::CharacterStats::MaxDurabilityKind MaxDurabilityKindOf(int itemType)
{
    const ItemKindServices& kinds = GetItemKindServices();
    Gameplay::CharacterStats::MaxDurabilityKind kind;
    kind.vudoDadoPet = kinds.isVudoDadoPet(itemType);
    kind.luckyItem = kinds.isLuckyItemType(itemType);
    kind.divineArchangelWeapon = kinds.isDivineArchangelWeapon(itemType);
    return kind;
}

int ItemMaxDurability(const tagITEM& item, int level)
{
    if (item.Type < 0 || item.Type >= kItemTypeCount || ItemAttribute == nullptr)
        return 0;
    return CalcMaxDurability(&item, &ItemAttribute[item.Type], level, MaxDurabilityKindOf(item.Type));
}

long RoundRepairCost(long cost)
{
    if (cost >= 1000)
        return cost / 100 * 100;
    if (cost >= 100)
        return cost / 10 * 10;
    return cost;
}

}  // namespace Engine::Object

long CalcRepairCost(long value, int durability, int maxDurability, short itemType, bool selfRepair)
{
    // Single precision as the shops always worked it out; a maximum of 0
    // gives no finite wear and so no cost.
    const float wear = 1.0f - static_cast<float>(durability) / static_cast<float>(maxDurability);
    if (!(wear > 0.0f))
        return 0;
    const double v = static_cast<double>(std::clamp(value, 0L, Engine::Object::kRepairValueCap));
    long cost = static_cast<long>(std::floor(std::sqrt(v) * 3.5 * std::sqrt(std::sqrt(v)) * wear)) + 1;
    if (durability <= 0) {
        if (Engine::Object::GetItemKindServices().isVudoDadoPet(itemType))
            cost *= 2;
        else
            cost = static_cast<long>(std::floor(static_cast<double>(cost) * 1.4));
    }
    if (selfRepair)
        cost = static_cast<long>(std::floor(static_cast<double>(cost) * 2.5));
    return Engine::Object::RoundRepairCost(cost);
}

long CalcSelfRepairCost(long value, int durability, int maxDurability, short itemType)
{
    return CalcRepairCost(value, durability, maxDurability, itemType, true);
}

long ConvertRepairGold(long value, int durability, int maxDurability, short itemType, wchar_t* buffer,
                       std::size_t size)
{
    const Engine::Object::ShopWindowServices& windows = Engine::Object::GetShopWindowServices();
    long cost = 0;
    const bool shopOpen = windows.isNpcShopOpen();
    if (shopOpen && windows.isRepairShop())
        cost = CalcRepairCost(value, durability, maxDurability, itemType, false);
    else if (!shopOpen && windows.isInventoryOpen())
        cost = CalcSelfRepairCost(value, durability, maxDurability, itemType);
    ConvertGold(static_cast<double>(cost), buffer, size);
    return cost;
}
