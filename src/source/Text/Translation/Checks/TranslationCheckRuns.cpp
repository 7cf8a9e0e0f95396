// The translation checks over whole bodies of text: the item data, the
// tooltip file and the compiled UI texts; and the search for every text
// that names one item.

#include <span>

#include "Data/Items/ItemDatabase.h"
#include "Data/Items/TooltipLines.h"
#include "Text/I18N/ItemTexts.h"
#include "Text/I18N/Locales.h"
#include "Text/Translation/Checks/TranslationChecks.h"
#include "Text/Translation/ItemReference.h"
#include "Text/Utf8.h"

namespace Data::Translation {

namespace {

using Data::Items::ItemDataIssue;

constexpr std::int32_t kGroups = 16;
constexpr std::int32_t kNumbers = 512;

void CheckTooltipFileText(const Data::Items::ItemDatabase& database, const Data::LocalizedString& text,
                          const std::string& file, const std::string& path, std::vector<ItemDataIssue>& issues)
{
    CheckItemReferences(database, {text.text, Data::NeutralLocale, file, -1, -1, path, false}, {}, issues);
    for (const auto& [locale, form] : text.localeTexts)
        CheckItemReferences(database, {form, locale, file, -1, -1, path + "." + locale, false}, text.text, issues);
}

bool NamesItem(std::string_view text, std::int32_t group, std::int32_t number)
{
    if (!HasItemReference(text))
        return false;
    for (const ItemReferenceMatch& match : FindItemReferences(text)) {
        if (match.reference && match.reference->group == group && match.reference->index == number)
            return true;
    }
    return false;
}

bool NamesItem(const Data::LocalizedString& text, std::int32_t group, std::int32_t number)
{
    if (NamesItem(text.text, group, number))
        return true;
    for (const auto& [locale, form] : text.localeTexts) {
        if (NamesItem(form, group, number))
            return true;
    }
    return false;
}

bool AnyLineNamesItem(const Data::Items::ItemDefinition& item, std::int32_t group, std::int32_t number)
{
    for (const auto& line : item.description) {
        if (NamesItem(line.text, group, number))
            return true;
    }
    for (const auto& line : item.nameLines) {
        if (NamesItem(line.text, group, number))
            return true;
    }
    for (const auto& addition : item.tooltipLayoutChanges.add) {
        for (const auto& line : addition.lines) {
            if (NamesItem(line.text, group, number))
                return true;
        }
    }
    return false;
}

template <typename Visit>
void ForEachPresentItem(const Data::Items::ItemDatabase& database, Visit&& visit)
{
    for (std::int32_t group = 0; group < kGroups; ++group) {
        for (std::int32_t number = 0; number < kNumbers; ++number) {
            if (const Data::Items::ItemDefinition* item = database.Find(group, number))
                visit(*item);
        }
    }
}

}  // namespace

void CheckItemDataTexts(const Data::Items::ItemDatabase& database, const std::string& tooltipFile,
                        std::vector<ItemDataIssue>& issues)
{
    ForEachPresentItem(database, [&](const Data::Items::ItemDefinition& item) {
        for (const Data::Items::TooltipLineOf& entry : Data::Items::TooltipLinesOf(item)) {
            if (!entry.line->sharedText.empty())
                continue;  // the shared text is checked once, below
            const Data::LocalizedString& text = entry.line->text;
            CheckItemReferences(database,
                                {text.text, Data::NeutralLocale, {}, item.group, item.number,
                                 Data::Items::LineTextField(entry.place, Data::NeutralLocale), false},
                                {}, issues);
            for (const auto& [locale, form] : text.localeTexts) {
                CheckItemReferences(database,
                                    {form, locale, {}, item.group, item.number,
                                     Data::Items::LineTextField(entry.place, locale), false},
                                    text.text, issues);
            }
        }
    });
    const Data::Items::ItemTooltipFile& tooltips = database.tooltipFile;
    for (const auto& [name, text] : tooltips.texts)
        CheckTooltipFileText(database, text, tooltipFile, "texts." + name, issues);
    // Layout lines show shared texts only (checked above); a line that
    // shows none has no text to check.
}

void CheckUiItemTexts(const Data::Items::ItemDatabase& database, std::vector<ItemDataIssue>& issues)
{
    CheckUiItemTexts(database, I18N::GetItemTexts(), issues);
}

void CheckUiItemTexts(const Data::Items::ItemDatabase& database, std::span<const I18N::ItemText> entries,
                      std::vector<ItemDataIssue>& issues)
{
    const std::span<const char* const> locales = I18N::GetAvailableLocales();
    for (const I18N::ItemText& entry : entries) {
        const std::string english = Core::Text::ToUtf8((*entry.texts)[0]);
        for (std::size_t i = 0; i < locales.size() && i < I18N::LocaleCount; ++i) {
            if ((entry.localeBits & (1u << i)) == 0)
                continue;
            const std::string own = i == 0 ? english : Core::Text::ToUtf8((*entry.texts)[i]);
            const std::string file = std::string(entry.domain) + "." + locales[i] + ".resx";
            CheckItemReferences(database, {own, locales[i], file, -1, -1, entry.key, true},
                                i == 0 ? std::string_view() : std::string_view(english), issues);
        }
    }
}

std::vector<std::string> FindTextsNamingItem(const Data::Items::ItemDatabase& database, std::int32_t group,
                                             std::int32_t number)
{
    return FindTextsNamingItem(database, I18N::GetItemTexts(), group, number);
}

std::vector<std::string> FindTextsNamingItem(const Data::Items::ItemDatabase& database,
                                             std::span<const I18N::ItemText> entries, std::int32_t group,
                                             std::int32_t number)
{
    std::vector<std::string> places;
    for (const I18N::ItemText& entry : entries) {
        for (std::size_t i = 0; i < I18N::LocaleCount; ++i) {
            if ((entry.localeBits & (1u << i)) == 0)
                continue;
            if (NamesItem(Core::Text::ToUtf8((*entry.texts)[i]), group, number)) {
                places.push_back(std::string(entry.domain) + ": " + entry.key);
                break;
            }
        }
    }
    ForEachPresentItem(database, [&](const Data::Items::ItemDefinition& item) {
        if (!AnyLineNamesItem(item, group, number))
            return;
        const std::string logName = database.GetLogName(item.group * kNumbers + item.number);
        for (const Data::Items::TooltipLineOf& entry : Data::Items::TooltipLinesOf(item)) {
            if (NamesItem(entry.line->text, group, number))
                places.push_back(logName + ": " + entry.place);
        }
    });
    for (const auto& [name, text] : database.tooltipFile.texts) {
        if (NamesItem(text, group, number))
            places.push_back("Tooltip.json: texts." + name);
    }
    return places;
}

}  // namespace Data::Translation
