#include "Engine/Items/ItemTooltipRows.h"

#include <array>
#include <cwchar>
#include <optional>

#include "Data/Items/ItemAttribute.h"
#include "Data/Items/ItemDatabase.h"
#include "Data/Items/TooltipLines.h"
#include "Engine/Items/Internal/TextLanguage.h"
#include "Engine/Items/ItemDescriptionRows.h"
#include "Engine/Items/ItemNames.h"
#include "Engine/Items/ItemOptionRows.h"
#include "Engine/Items/ItemTextColors.h"
#include "Engine/Items/ItemTooltipServices.h"
#include "Engine/Items/ItemTooltipText.h"
#include "Engine/Items/TooltipConditions.h"
#include "Engine/Items/TooltipRows.h"
#include "Engine/Items/TooltipValues.h"
#include "Engine/Object/CharacterTable.h"
#include "Engine/Object/ClassTypes.h"
#include "Engine/Object/GoldText.h"
#include "Engine/Object/ItemKindServices.h"
#include "Engine/Object/ItemPrices.h"
#include "Engine/Object/ShopWindowServices.h"
#include "Engine/Object/Character.h"
#include "Gameplay/CharacterStats/ItemRecord.h"
#include "Text/I18N/GameTexts.h"
#include "Text/I18N/Locales.h"

namespace Engine::Items {

namespace {

using Data::Items::TooltipSection;

constexpr int kItemTypeCount = 8192;
constexpr int kLayoutDescriptionBudget = 16;
constexpr int kDescriptionBudget = 32;
constexpr std::size_t kGoldChars = 1024;

struct LayoutCache {
    std::vector<Data::Items::BuiltTooltipLine> layout;
    int builtItemType = -1;
    std::int64_t builtVersion = -1;
    int builds = 0;
};

LayoutCache& Cache()
{
    static LayoutCache cache;
    return cache;
}

std::int64_t DatabaseVersion(const Data::Items::ItemDatabase& database)
{
    return static_cast<std::int64_t>(database.dataVersion) << 32 | database.textVersion;
}

const std::vector<Data::Items::BuiltTooltipLine>& LayoutOf(int itemType, const Data::Items::ItemDefinition* definition)
{
    LayoutCache& cache = Cache();
    const Data::Items::ItemDatabase& database = Data::Items::ItemDatabase::GetInstance();
    if (itemType == cache.builtItemType && DatabaseVersion(database) == cache.builtVersion)
        return cache.layout;
    if (definition != nullptr)
        Data::Items::BuildItemTooltipLayout(database.tooltipFile, *definition, cache.layout);
    else
        Data::Items::BuildTooltipLayout(database.tooltipFile, "default", cache.layout);
    cache.builtItemType = itemType;
    cache.builtVersion = DatabaseVersion(database);
    ++cache.builds;
    return cache.layout;
}

// One tier name per class, tiers 1 to 3; null where a class has no tier.
const wchar_t* TierName(int baseClass, int tier)
{
    using namespace I18N::Game;
    const std::array<std::array<const wchar_t*, 3>, 8> names{{
        {ZizeRezoru, ZizeVovaru, ZizeDorazu},
        {RovuZadar, RovuVedazo, RovuDorazu},
        {Elf, VizeriElf, DozaviElf},
        {VodizOzazezovu, nullptr, VodizDorazu},
        {VudoDado, nullptr, VudoZizaru},
        {Summoner, RuzadoSummoner, VizoduMaster},
        {ZevaZuvazar, nullptr, ZevaDorazu},
        {DezeVidara, nullptr, DezeRovaza},
    }};
    if (baseClass < 0 || baseClass >= 8 || tier < 1 || tier > 3)
        return nullptr;
    return names[static_cast<std::size_t>(baseClass)][static_cast<std::size_t>(tier - 1)];
}

struct HeroClass {
    int base = -1;
    int step = 0;
};

HeroClass HeroClassNow()
{
    if (Hero == nullptr)
        return {};
    return {Engine::Object::GetBaseClass(Hero->Class), Engine::Object::GetStepClass(Hero->Class)};
}

// Writes the layout entries from `begin` up to the next section marker.
struct EntryWriter {
    const tagITEM& item;
    int level;
    const ItemTooltipValues& values;
    const Data::Items::ItemDefinition* definition;
    const std::vector<Data::Items::BuiltTooltipLine>& layout;
    int layoutBudget = kLayoutDescriptionBudget;

    void WriteRun(std::size_t begin)
    {
        for (std::size_t i = begin; i < layout.size(); ++i) {
            const Data::Items::BuiltTooltipLine& entry = layout[i];
            if (entry.layoutLine != nullptr && entry.layoutLine->section != TooltipSection::None)
                return;
            if (entry.descriptionLine != nullptr) {
                if (definition != nullptr)
                    WriteItemDescriptionLine(*definition, *entry.descriptionLine, level, values, layoutBudget, {});
            } else if (entry.layoutLine != nullptr) {
                if (entry.layoutLine->forEachClass)
                    WriteItemTooltipClassRows(*entry.layoutLine, item, level, values);
                else
                    WriteItemTooltipLayoutRow(*entry.layoutLine, item, level, values);
            }
        }
    }

    void WriteSection(TooltipSection section)
    {
        for (std::size_t i = 0; i < layout.size(); ++i) {
            if (layout[i].layoutLine != nullptr && layout[i].layoutLine->section == section) {
                WriteRun(i + 1);
                return;
            }
        }
    }
};

std::wstring Gold(std::int64_t amount)
{
    std::array<wchar_t, kGoldChars> text{};
    ConvertGold(static_cast<double>(amount), text.data(), text.size());
    return text.data();
}

std::wstring TaxGold(std::int64_t amount)
{
    std::array<wchar_t, kGoldChars> text{};
    ConvertTaxGold(static_cast<std::uint32_t>(amount), text.data(), text.size());
    return text.data();
}

template <typename... Args>
std::wstring Formatted(const wchar_t* format, Args... args)
{
    std::array<wchar_t, kTooltipRowChars> row{};
    if (std::swprintf(row.data(), row.size(), format, args...) < 0)
        row[row.size() - 1] = L'\0';
    return row.data();
}

void WriteNpcShopPrice(const tagITEM& item, bool purchase, std::int32_t color)
{
    if (!Engine::Object::GetShopWindowServices().isNpcShopOpen() || GetItemTooltipServices().isSellingBan(item))
        return;
    if (purchase) {
        const std::int64_t value = ItemValue(&item, 0);
        const std::wstring plain = Gold(value);
        const std::wstring taxed = GetItemTooltipServices().isBuyTaxExempt(item.Type) ? plain : TaxGold(value);
        (void)AddTooltipRow(Formatted(I18N::Game::PurchasingPriceSS, taxed.c_str(), plain.c_str()), color);
    } else {
        (void)AddTooltipRow(Formatted(I18N::Game::SellingPriceS, Gold(ItemValue(&item, 1)).c_str()), color);
    }
    (void)AddBlankTooltipRow();
}

}  // namespace

void WriteItemTooltipLayoutRow(const Data::Items::TooltipLayoutLine& line, const tagITEM& item, int level,
                               const ItemTooltipValues& values)
{
    if (!TooltipValues::AreTooltipConditionsMet(line.when, item.Type, level, values))
        return;
    if (TextNum >= kTooltipRows)
        return;
    const Data::LocalizedString* text = &line.ownText;
    if (!line.text.empty())
        text = Data::Items::ItemDatabase::GetInstance().tooltipFile.FindText(line.text);
    if (text != nullptr && Data::Items::HasText(*text)) {
        const std::string_view locale = I18N::GetCurrentLocale();
        const std::string_view language = Internal::TextLanguage(*text, locale);
        const TooltipText::Compiled& compiled =
            TooltipText::Compile(text->Get(language), line.values, nullptr, locale, language);
        std::array<wchar_t, kTooltipRowChars> row{};
        if (TooltipText::Write(compiled, level, values, row.data(), row.size()) > 0) {
            const auto color = static_cast<std::int32_t>(
                TooltipValues::GetTooltipColor(line.colors, line.color, item.Type, level, values));
            (void)AddTooltipRow(row.data(), color, line.bold);
            return;
        }
    }
    (void)AddBlankTooltipRow();
}

void WriteItemTooltipClassRows(const Data::Items::TooltipLayoutLine& line, const tagITEM& item, int level,
                               const ItemTooltipValues& values)
{
    if (ItemAttribute == nullptr || item.Type < 0 || item.Type >= kItemTypeCount)
        return;
    const ITEM_ATTRIBUTE& attribute = ItemAttribute[item.Type];
    const HeroClass hero = HeroClassNow();
    for (int baseClass = 0; baseClass < 8; ++baseClass) {
        const int tier = attribute.classRequirements[baseClass];
        if (tier < 1 || tier > 3)
            continue;
        const wchar_t* name = TierName(baseClass, tier);
        if (name == nullptr)
            name = TierName(baseClass, 3);
        ItemTooltipValues copy = values;
        copy.className = name;
        copy.classUsable = tier <= hero.step && hero.base == baseClass;
        WriteItemTooltipLayoutRow(line, item, level, copy);
    }
}

TooltipResult BuildItemTooltipText(const tagITEM& item, bool purchase, int kind, bool noSetAndSocketRows)
{
    if (item.Type == -1)
        return TooltipResult::None;
    if (item.Timed != 0 && item.Expired == 0 && item.ExpireTime == 0)
        return TooltipResult::None;
    RestartTooltipRows();
    if (!purchase && Engine::Object::GetItemKindServices().isVudoDadoPet(item.Type))
        return TooltipResult::VudoDadoPet;

    ItemTooltipServices& services = GetItemTooltipServices();
    const int level = item.Level;
    const ItemTooltipValues values =
        TooltipValues::ComputeItemTooltipValues(item, TooltipValues::TooltipValueScope::All);
    const Data::Items::ItemDefinition* definition =
        item.Type >= 0 && item.Type < kItemTypeCount
            ? Data::Items::ItemDatabase::GetInstance().Find(item.Type / 512, item.Type % 512)
            : nullptr;
    EntryWriter entries{item, level, values, definition, LayoutOf(item.Type, definition)};

    entries.WriteRun(0);
    const ItemNameText name = GetItemTooltipName(item, level, values);
    WriteNpcShopPrice(item, purchase, name.color);
    if (kind == 4 || kind == 5)
        services.personalShopRows(item, kind);
    (void)AddTooltipRow(name.name, name.color, true);
    entries.WriteSection(TooltipSection::Name);

    services.fixedRows(item, TooltipRowStep::ItemCases);
    entries.WriteSection(TooltipSection::ItemCases);

    int budget = kDescriptionBudget;
    if (definition != nullptr)
        WriteItemDescriptionLines(*definition, level, values, false, budget, {});
    services.fixedRows(item, TooltipRowStep::Description);
    entries.WriteSection(TooltipSection::Description);
    entries.WriteSection(TooltipSection::Classes);

    services.fixedRows(item, TooltipRowStep::AddOptionInfo);
    services.fixedRows(item, TooltipRowStep::Harmony);
    services.fixedRows(item, TooltipRowStep::DefaultOptions);
    WriteSpecialOptionRows(item);
    WriteEvolutionRows(item);
    entries.WriteSection(TooltipSection::Options);

    if (definition != nullptr)
        WriteItemDescriptionLines(*definition, level, values, true, budget, {});
    services.fixedRows(item, TooltipRowStep::AfterOptions);
    entries.WriteSection(TooltipSection::AfterOptions);

    if (!noSetAndSocketRows)
        services.fixedRows(item, TooltipRowStep::SetsAndSockets);
    return TooltipResult::Rows;
}

int ItemTooltipLayoutBuilds()
{
    return Cache().builds;
}

std::vector<ItemTooltipRow> BuildItemTooltipLines(const tagITEM& item, bool purchase, int kind,
                                                  bool noSetAndSocketRows)
{
    std::vector<ItemTooltipRow> rows;
    if (BuildItemTooltipText(item, purchase, kind, noSetAndSocketRows) != TooltipResult::Rows)
        return rows;
    rows.reserve(static_cast<std::size_t>(TextNum));
    for (int i = 0; i < TextNum && i < kTooltipRows; ++i)
        rows.push_back({TextList[i], TextListColor[i], TextBold[i] != 0});
    return rows;
}

}  // namespace Engine::Items
