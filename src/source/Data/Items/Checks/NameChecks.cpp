#include <string_view>

#include "Data/Items/Checks/ItemDataChecks.h"
#include "Data/Items/ItemTooltipFile.h"
#include "Data/Items/TooltipLines.h"

namespace Data::Items {
namespace {

bool IsGameLocale(std::string_view code, std::span<const char* const> locales)
{
    for (const char* locale : locales) {
        if (code == locale)
            return true;
    }
    return false;
}

void Warn(std::vector<ItemDataIssue>& issues, const ItemDefinition& item, std::string place, std::string message)
{
    issues.push_back(ItemDataIssue{ItemDataIssueSeverity::Warning, "", item.group, item.number, std::move(place),
                                   std::move(message)});
}

void CheckTextLocales(const ItemDefinition& item, const Data::LocalizedString& text, const std::string& place,
                      std::string_view what, std::span<const char* const> locales, std::vector<ItemDataIssue>& issues)
{
    for (const auto& [code, translation] : text.localeTexts) {
        if (!IsGameLocale(code, locales)) {
            Warn(issues, item, place,
                 "the " + code + " " + std::string(what) + " is never shown: the game has no texts in that language");
        }
    }
}

void CheckNameForms(const ItemDefinition& item, const ItemNameForms& forms, const Data::LocalizedString* name,
                    const std::string& place, const ItemNameCases& cases, const std::string& casesFile,
                    std::vector<ItemDataIssue>& issues)
{
    for (const auto& [code, byCase] : forms.formsByLanguage) {
        const std::string languagePlace = place + "." + code;
        if (code == Data::NeutralLocale) {
            Warn(issues, item, languagePlace, "English names have no forms: a text in English shows the name itself");
            continue;
        }
        if (cases.GetCases(code).empty()) {
            Warn(issues, item, languagePlace,
                 "\"" + code + "\" declines no names in " + casesFile + "; give it its cases there");
            continue;
        }
        if (name != nullptr) {
            const std::string& own = name->GetOwn(code);
            if (!own.empty() && own.find('{') != std::string::npos) {
                Warn(issues, item, languagePlace,
                     "the name has placeholders: a text that names the item fills in the item's own forms, so these "
                     "never show");
                continue;
            }
            if (own.empty())
                Warn(issues, item, languagePlace, "has forms, but the name has no \"" + code + "\" text of its own to decline");
        }
        for (const auto& [caseKey, form] : byCase) {
            if (!cases.Uses(code, caseKey)) {
                Warn(issues, item, languagePlace + "." + caseKey,
                     "\"" + code + "\" does not use the case " + caseKey + " in " + casesFile);
            }
        }
    }
}

}  // namespace

void ValidateNameLocales(std::span<const ItemDefinition> items, std::span<const char* const> locales,
                         std::vector<ItemDataIssue>& issues)
{
    for (const ItemDefinition& item : items) {
        if (!IsNamed(item))
            continue;
        CheckTextLocales(item, item.name, "name", "name", locales, issues);
        for (const TooltipLineOf& line : TooltipLinesOf(item))
            CheckTextLocales(item, line.line->text, LineTextField(line.place, Data::NeutralLocale), "text", locales,
                             issues);
        for (const ItemLevelValues& entry : item.levelValues) {
            for (std::size_t i = 0; i < entry.values.size(); ++i) {
                CheckTextLocales(item, entry.values[i].text,
                                 "levelValues." + entry.placeholder + "[" + std::to_string(i) + "]", "text", locales,
                                 issues);
            }
        }
    }
}

void ValidateNameCaseLocales(const ItemNameCases& cases, std::span<const char* const> locales,
                             const std::string& casesFile, std::vector<ItemDataIssue>& issues)
{
    for (const auto& [code, caseKeys] : cases.casesByLanguage) {
        if (!IsGameLocale(code, locales)) {
            issues.push_back(ItemDataIssue{ItemDataIssueSeverity::Warning, casesFile, -1, -1, "languages." + code,
                                           "the game has no texts in \"" + code +
                                               "\": no text shows its cases; take it out (Item Translations, Cases...)"});
        }
    }
}

void ValidateNameForms(std::span<const ItemDefinition> items, const ItemTooltipFile& tooltips,
                       const ItemNameCases& cases, const std::string& casesFile, std::vector<ItemDataIssue>& issues)
{
    for (const ItemDefinition& item : items) {
        if (!IsNamed(item))
            continue;
        CheckNameForms(item, item.nameForms, &item.name, "nameForms", cases, casesFile, issues);
        for (std::size_t i = 0; i < item.nameLines.size(); ++i) {
            const ItemNameLine& line = item.nameLines[i];
            if (line.nameForms.formsByLanguage.empty())
                continue;
            const std::string place = "nameLines[" + std::to_string(i) + "].nameForms";
            if (!line.hasText) {
                Warn(issues, item, place,
                     "the line has no text of its own: it shows the standard name, whose forms are the item's "
                     "nameForms");
            } else if (!line.when.empty()) {
                Warn(issues, item, place,
                     "the line has conditions: a text that names the item at a level takes a line without "
                     "conditions, so these forms never show");
            } else {
                CheckNameForms(item, line.nameForms, FindLineText(tooltips, line), place, cases, casesFile, issues);
            }
        }
    }
}

}  // namespace Data::Items
