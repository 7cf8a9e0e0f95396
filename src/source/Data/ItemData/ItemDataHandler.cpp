#include "Data/ItemData/ItemDataHandler.h"

#include <chrono>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include <spdlog/spdlog.h>

#include "Core/Utilities/Log/Log.h"
#include "Data/Effects/GlowColors.h"
#include "Data/ItemData/ItemDataFiles.h"
#include "Data/ItemData/ItemReferenceNames.h"
#include "Data/Issues/DataIssueReport.h"
#include "Data/Items/Checks/ItemDataChecks.h"
#include "Data/Items/Checks/OptionChecks.h"
#include "Data/Items/ItemAttribute.h"
#include "Data/Items/ItemDatabase.h"
#include "Data/Items/ItemNameForms.h"
#include "Data/Items/Models/ItemModelChecks.h"
#include "Data/Items/Models/ItemModelDatabase.h"
#include "Data/Items/Models/ItemModelDirectory.h"
#include "Text/I18N/Locales.h"
#include "Text/Translation/ItemTexts.h"

namespace {

using Clock = std::chrono::steady_clock;
using Data::Items::ItemDataIssue;

constexpr std::string_view ItemDataLabel = "Item data";
constexpr std::string_view ItemDataName = "item data";

double Milliseconds(Clock::duration duration)
{
    return static_cast<double>(std::chrono::duration_cast<std::chrono::nanoseconds>(duration).count()) / 1000000.0;
}

void Append(std::vector<ItemDataIssue>& to, const std::vector<ItemDataIssue>& from)
{
    to.insert(to.end(), from.begin(), from.end());
}

}  // namespace

CItemDataHandler& CItemDataHandler::GetInstance()
{
    static CItemDataHandler handler;
    return handler;
}

bool CItemDataHandler::Load(std::string& error)
{
    namespace Items = Data::Items;
    const auto start = Clock::now();
    const auto folder = Items::GetItemDataDirectory();
    Items::ItemDataLoadResult items = Items::LoadItemDataDirectory(folder);
    std::vector<ItemDataIssue> issues = std::move(items.issues);
    const std::span<const char* const> locales = I18N::GetAvailableLocales();
    Items::ValidateNameLocales(items.definitions, locales, issues);

    const std::string statsFile = Items::GetItemStatsFile().generic_string();
    Items::ItemStatsLoadResult stats = Items::LoadItemStatsFile(Items::GetItemStatsFile());
    Append(issues, stats.issues);

    const std::string tooltipFile = Items::GetItemTooltipFile().generic_string();
    Items::ItemTooltipLoadResult tooltips = Items::LoadItemTooltipFile(Items::GetItemTooltipFile());
    Items::ValidateTooltipTextLocales(tooltips.file, locales, tooltipFile, tooltips.issues);
    Append(issues, tooltips.issues);
    const bool tooltipsUsable = !Items::HasFatal(tooltips.issues);

    Items::ItemStatProfiles profiles;
    if (!Items::HasFatal(stats.issues)) {
        profiles = Items::ItemStatProfiles(stats.file);
        Items::ValidateStatProfiles(items.definitions, profiles, statsFile, issues);
        if (tooltipsUsable) {
            Items::ValidateDescriptionPlaceholders(items.definitions, profiles, tooltips.file, statsFile, issues);
            Items::ValidateTableUses(items.definitions, profiles, tooltips.file, statsFile, issues);
        }
    }
    if (tooltipsUsable)
        Items::ValidateDescriptionTexts(items.definitions, tooltips.file, tooltipFile, issues);

    const std::string casesFile = Items::GetItemNameCasesFile().generic_string();
    Items::ItemNameCasesLoadResult cases = Items::LoadItemNameCasesFile(Items::GetItemNameCasesFile());
    Append(issues, cases.issues);
    Items::ValidateNameForms(items.definitions, tooltips.file, cases.cases, casesFile, issues);
    Items::ValidateNameCaseLocales(cases.cases, locales, casesFile, issues);

    Items::GroundLabelsLoadResult labels = Items::LoadGroundLabelsFile(Items::GetGroundLabelsFile());
    Append(issues, labels.issues);
    if (!Items::HasFatal(labels.issues)) {
        Items::ValidateGroundLabels(items.definitions, labels.file, Items::GetGroundLabelsFile().generic_string(),
                                    issues);
    }

    std::vector<ItemDataIssue> optionIssues;
    Items::ItemOptionDatabase options = Items::LoadItemOptionFiles(false, locales, optionIssues);
    Append(issues, optionIssues);
    if (!Items::HasFatal(optionIssues)) {
        Items::ValidateItemOptionLinks(items.definitions, options, issues);
        Items::ValidateOptionDefinitionUse(items.definitions, options, issues);
        Items::ValidateAncientBonusNames(options, issues);
        for (Items::ItemDefinition& definition : items.definitions)
            options.OrderLinks(definition.options);
    }

    Data::LogDataIssues(ItemDataLabel, issues);
    if (Items::HasFatal(issues)) {
        error = Data::DescribeFatalIssues(ItemDataName, folder, issues);
        return false;
    }

    const auto t1 = Clock::now();
    const auto t2 = Clock::now();
    auto& database = Items::ItemDatabase::GetInstance();
    database.SetDisplayLocale(ItemNameLocale());
    database.SetStatProfiles(std::move(profiles));
    database.tooltipFile = std::move(tooltips.file);
    ++database.dataVersion;
    database.groundLabelFile = std::move(labels.file);
    ++database.dataVersion;
    database.SetOptions(std::move(options));
    database.nameCases = std::move(cases.cases);
    ++database.dataVersion;
    ++database.textVersion;
    database.Build(items.definitions);
    FillItemAttributes();
    loaded = true;
    RegisterLocaleObserver();
    ConnectItemTexts();
    const auto t3 = Clock::now();
    SPDLOG_LOGGER_INFO(vaar::log::Get("data"), "Loaded {} items from {} in {:.1f} ms (item database build {:.2f} ms)",
                       database.existingItemCount, folder.generic_string(), Milliseconds(t1 - start),
                       Milliseconds(t3 - t2));
    return true;
}

bool CItemDataHandler::LoadModels(std::string& error)
{
    namespace Items = Data::Items;
    const auto start = Clock::now();
    Items::GlowColorsLoadResult glow = Items::LoadGlowColorsFile(Items::GetGlowColorsFile());
    Items::ShinesLoadResult shines = Items::LoadShinesFile(Items::GetShinesFile());
    const std::filesystem::path folder = Items::GetItemModelDataDirectory();
    Items::ItemModelLoadResult models = Items::LoadItemModelDataDirectory(folder);

    std::vector<ItemDataIssue> issues = std::move(models.issues);
    issues.insert(issues.begin(), shines.issues.begin(), shines.issues.end());
    issues.insert(issues.begin(), glow.issues.begin(), glow.issues.end());
    if (!Items::HasFatal(glow.issues))
        Items::ValidateItemModelGlowColors(models.definitions, glow.colors, issues);
    if (!Items::HasFatal(shines.issues))
        Items::ValidateItemModelShines(models.definitions, shines.shines, issues);

    Data::LogDataIssues(ItemDataLabel, issues);
    if (Items::HasFatal(issues)) {
        error = Data::DescribeFatalIssues(ItemDataName, folder, issues);
        return false;
    }
    auto& colors = Data::Effects::GlowColorList::GetInstance();
    colors.Build(glow.colors);
    Data::Effects::ShineList::GetInstance().Build(shines.shines);
    auto& database = Items::ItemModelDatabase::GetInstance();
    database.Build(models.definitions, colors);
    database.SetSharedModels(models.sharedModels);
    database.SetPartModels(models.partModels);
    SPDLOG_LOGGER_INFO(vaar::log::Get("data"), "Loaded {} item models from {} in {:.1f} ms", database.modelCount,
                       folder.generic_string(), Milliseconds(Clock::now() - start));
    return true;
}

ITEM_ATTRIBUTE* CItemDataHandler::GetItemAttributes() const { return ItemAttribute; }

ITEM_ATTRIBUTE* CItemDataHandler::GetItemAttribute(std::int32_t type) const
{
    if (ItemAttribute == nullptr || type < 0 || type >= GetItemCount())
        return nullptr;
    return &ItemAttribute[type];
}

void CItemDataHandler::FillItemAttributes()
{
    if (ItemAttribute == nullptr)
        return;
    Data::Items::FillItemAttributes(Data::Items::ItemDatabase::GetInstance(),
                                    std::span<ITEM_ATTRIBUTE>(ItemAttribute, static_cast<std::size_t>(GetItemCount())));
}

std::string_view CItemDataHandler::ItemNameLocale() const
{
    return Data::Items::GetItemNameLocale(I18N::GetCurrentLocale(), translateItemNames);
}

void CItemDataHandler::RefreshItemNames()
{
    Data::Items::ItemDatabase::GetInstance().SetDisplayLocale(ItemNameLocale());
    FillItemAttributes();
}

void CItemDataHandler::OnLocaleChanged(void* handler) noexcept
{
    if (handler != nullptr)
        static_cast<CItemDataHandler*>(handler)->RefreshItemNames();
}

void CItemDataHandler::RegisterLocaleObserver()
{
    if (localeObserverRegistered)
        return;
    I18N::RegisterLocaleObserver(&CItemDataHandler::OnLocaleChanged, this);
    localeObserverRegistered = true;
}

void CItemDataHandler::SetTranslateItemNames(bool on)
{
    translateItemNames = on;
    if (!loaded)
        return;
    RefreshItemNames();
    RefreshItemTexts();
}

void CItemDataHandler::RefreshItemTexts()
{
    namesVersionAtTextRefresh = static_cast<std::int32_t>(Data::Items::ItemDatabase::GetInstance().textVersion);
    Data::Translation::ItemTexts::Refresh();
}

void CItemDataHandler::RefreshItemTextsIfNamesChanged()
{
    if (loaded &&
        static_cast<std::int32_t>(Data::Items::ItemDatabase::GetInstance().textVersion) != namesVersionAtTextRefresh)
        RefreshItemTexts();
}

void CItemDataHandler::ConnectItemTexts()
{
    Data::Translation::ItemTexts::SetNameResolver(
        [this](const Data::Translation::ItemReference& reference, std::string_view locale) -> std::optional<std::string> {
            const std::string_view nameLocale = Data::Items::GetItemNameLocale(locale, translateItemNames);
            Data::Items::ResolvedItemName resolved =
                Data::Items::ResolveUiTextName(Data::Items::ItemDatabase::GetInstance(), reference, nameLocale);
            if (resolved.name.empty())
                return std::nullopt;
            return std::move(resolved.name);
        });
    RefreshItemTexts();
}

std::wstring CItemDataHandler::GetItemFilePath(std::wstring_view language)
{
    return L"Data\\Local\\" + std::wstring(language) + L"\\Item_" + std::wstring(language) + L".bmd";
}
