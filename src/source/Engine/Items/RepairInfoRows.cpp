#include "Engine/Items/RepairInfoRows.h"

#include <array>
#include <cwchar>

#include "Engine/Items/ItemNames.h"
#include "Engine/Items/ItemTextColors.h"
#include "Engine/Items/ItemTooltipServices.h"
#include "Engine/Items/TooltipRows.h"
#include "Engine/Items/TooltipValues.h"
#include "Engine/Object/GoldText.h"
#include "Engine/Object/ItemKindServices.h"
#include "Engine/Object/ItemPrices.h"
#include "Engine/Object/RepairCost.h"
#include "Gameplay/CharacterStats/ItemRecord.h"
#include "Text/I18N/GameTexts.h"

std::int64_t AllRepairGold = 0;

namespace Engine::Items {

namespace {

// Groups 0-13 wear down; later groups have no repair cost.
constexpr int kFirstTypeWithoutRepair = 7168;
constexpr std::size_t kGoldChars = 1024;

template <typename... Args>
std::wstring Formatted(const wchar_t* format, Args... args)
{
    std::array<wchar_t, kTooltipRowChars> row{};
    if (std::swprintf(row.data(), row.size(), format, args...) < 0)
        row[row.size() - 1] = L'\0';
    return row.data();
}

}  // namespace

RepairInfo BuildRepairInfoText(const tagITEM& item)
{
    if (GetItemTooltipServices().isRepairBan(item))
        return {};
    RestartTooltipRows();
    const ItemTooltipValues values =
        TooltipValues::ComputeItemTooltipValues(item, TooltipValues::TooltipValueScope::All);
    const ItemNameText name = GetItemTooltipName(item, item.Level, values);
    const bool wears = item.Type < kFirstTypeWithoutRepair;
    const int maximum = Engine::Object::ItemMaxDurability(item, item.Level);

    RepairInfo info;
    if (wears) {
        (void)AddBlankTooltipRow();
        std::wstring cost;
        if (item.Durability >= maximum) {
            cost = L"0";
            info.state = 1;
        } else {
            const std::int64_t value = ItemValue(&item, 2);
            if (value == -1)
                return {0, 2, true};
            std::array<wchar_t, kGoldChars> text{};
            (void)ConvertRepairGold(static_cast<long>(value), item.Durability, maximum, item.Type, text.data(),
                                    text.size());
            cost = text.data();
            info.state = 2;
        }
        (void)AddTooltipRow(Formatted(I18N::Game::RepairingCostS, cost.c_str()), name.color, true);
        info.stateApplies = true;
    }
    (void)AddBlankTooltipRow();
    (void)AddTooltipRow(name.name, name.color, true);
    (void)AddBlankTooltipRow();
    if (wears && item.Timed == 0)
        (void)AddTooltipRow(Formatted(I18N::Game::DurabilityDD, static_cast<int>(item.Durability), maximum),
                            TextColor::White);
    (void)AddBlankTooltipRow();
    info.rows = TextNum;
    return info;
}

std::int64_t RepairAllGold(std::span<const tagITEM> items)
{
    AllRepairGold = 0;
    const Engine::Object::ItemKindServices& kinds = Engine::Object::GetItemKindServices();
    for (const tagITEM& item : items) {
        if (item.Type == -1 || GetItemTooltipServices().isRepairBan(item))
            continue;
        const int maximum = Engine::Object::ItemMaxDurability(item, item.Level);
        if (item.Durability >= maximum)
            continue;
        std::array<wchar_t, kGoldChars> text{};
        const long cost = ConvertRepairGold(static_cast<long>(ItemValue(&item, 2)), item.Durability, maximum,
                                            item.Type, text.data(), text.size());
        if (!kinds.isLuckyItemType(item.Type))
            AllRepairGold += cost;
    }
    return AllRepairGold;
}

}  // namespace Engine::Items
