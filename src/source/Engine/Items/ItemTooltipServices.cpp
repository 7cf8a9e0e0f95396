#include "Engine/Items/ItemTooltipServices.h"

#include <ctime>
#include <string>

#include "Data/Items/ItemAttribute.h"
#include "Data/Items/ItemDatabase.h"
#include "Data/Skills/SkillAttribute.h"
#include "Engine/Object/GoldText.h"
#include "Text/Translation/ItemReference.h"
#include "Gameplay/CharacterStats/ItemRecord.h"

namespace Engine::Items {
namespace {

constexpr int kSkillCount = 720;

// The item database's restriction bits; an unknown type is restricted.
bool HasRestriction(int itemType, std::uint16_t bit)
{
    const auto& summaries = Data::Items::ItemDatabase::GetInstance().summaries;
    if (itemType < 0 || static_cast<std::size_t>(itemType) >= summaries.size())
        return true;
    return (summaries[static_cast<std::size_t>(itemType)].restrictions & bit) != 0;
}

ItemTooltipServices LeastForms()
{
    ItemTooltipServices s;
    s.isMagicSword = [](int) { return false; };
    s.hasExcellentOptions = [](const tagITEM& item) { return (item.ExcellentFlags & 63) != 0; };
    s.isSocketItem = [](const tagITEM&) { return false; };
    s.socketOptionValue = [](const tagITEM&, int) { return 0; };
    s.isSetItem = [](int, int) { return false; };
    s.setItemName = [](int, int) { return std::wstring(); };
    s.fixedRows = [](const tagITEM&, TooltipRowStep) {};
    s.personalShopRows = [](const tagITEM&, int) {};
    s.isSellingBan = [](const tagITEM& item) {
        return HasRestriction(item.Type, Data::Items::Restriction::Sell);
    };
    s.isBuyTaxExempt = [](int) { return false; };
    s.isRepairBan = [](const tagITEM& item) {
        return HasRestriction(item.Type, Data::Items::Restriction::Repair);
    };
    s.evolutionOrigin = [](int, int) { return 0; };
    s.now = [] { return static_cast<std::int64_t>(std::time(nullptr)); };
    s.groundZudLabel = [](std::uint32_t amount) {
        wchar_t text[32];
        ConvertGold(static_cast<double>(amount), text, 32);
        return std::wstring(text);
    };
    s.bundleCount = [](const tagITEM&) { return 0; };
    s.addOption = [](int) { return std::optional<AddOptionEntry>{}; };
    s.strengthening = [](const tagITEM&, StrengtheningKind) { return Strengthening{}; };
    s.durationText = [](int seconds) { return std::optional<std::wstring>{std::to_wstring(seconds) + L" s"}; };
    s.skillMana = [](int skill) {
        return SkillAttribute != nullptr && skill >= 0 && skill < kSkillCount ? SkillAttribute[skill].ManaCost : 0;
    };
    s.monsterName = [](int) -> const wchar_t* { return nullptr; };
    s.optionTexts = [] { return static_cast<const std::map<std::string, Data::LocalizedString, std::less<>>*>(nullptr); };
    s.buildTooltipLines = [](const tagITEM& item, bool, int, bool) {
        std::vector<TooltipLine> lines;
        if (ItemAttribute != nullptr && item.Type >= 0 && item.Type < 8192)
            lines.push_back({Data::Items::ReadItemAttributeName(ItemAttribute[item.Type]), 0, true});
        lines.push_back({L"\n", 0, false});
        return lines;
    };
    s.referencedName = [](const Data::Translation::ItemReference& reference, std::string_view language) {
        const Data::Items::ItemDefinition* definition =
            Data::Items::ItemDatabase::GetInstance().Find(reference.group, reference.index);
        return definition != nullptr ? definition->name.Get(language) : std::string{};
    };
    return s;
}

ItemTooltipServices& Services()
{
    static ItemTooltipServices services = LeastForms();
    return services;
}

}  // namespace

ItemTooltipServices& GetItemTooltipServices()
{
    return Services();
}

void ResetItemTooltipServices()
{
    Services() = LeastForms();
}

}  // namespace Engine::Items
