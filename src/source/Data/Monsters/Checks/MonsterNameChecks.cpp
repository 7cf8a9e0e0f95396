#include "Data/Monsters/Checks/MonsterNameChecks.h"

#include <algorithm>

#include "Text/Utf8.h"

namespace Data::Monsters {
namespace {

using Items::ItemDataIssueSeverity;

void AddIssue(std::vector<Items::ItemDataIssue>& issues, ItemDataIssueSeverity severity,
              const MonsterDefinition& definition, std::string message)
{
    Items::ItemDataIssue issue;
    issue.severity = severity;
    issue.index = definition.number;
    issue.field = "monster " + std::to_string(definition.number) + " name";
    issue.message = std::move(message);
    issues.push_back(std::move(issue));
}

void ValidateName(std::vector<Items::ItemDataIssue>& issues, const MonsterDefinition& definition,
                  const std::string& label, const std::string& text)
{
    if (LocalizedString::ContainsSeparator(text)) {
        AddIssue(issues, ItemDataIssueSeverity::Fatal, definition,
                 "the " + label + " name must not contain \"||\"");
    }
    std::string cut = text;
    if (Core::Text::CutToUtf16Length(cut, kMonsterNameLength)) {
        AddIssue(issues, ItemDataIssueSeverity::Warning, definition,
                 "the " + label + " name is longer than " + std::to_string(kMonsterNameLength) +
                     " characters and is cut in the game");
    }
}

}  // namespace

void ValidateMonsterNames(std::span<const MonsterDefinition> definitions, std::vector<Items::ItemDataIssue>& issues)
{
    for (const auto& definition : definitions) {
        const auto& name = definition.name;
        if (name.text.empty()) {
            AddIssue(issues, ItemDataIssueSeverity::Warning, definition,
                     name.localeTexts.empty()
                         ? "the English name is empty: the game shows no name"
                         : "the English name is empty: the game shows no name in a language without a translation");
        }
        ValidateName(issues, definition, "en", name.text);
        for (const auto& [code, text] : name.localeTexts) {
            if (LocalizedString::IsValidLocaleCode(code)) {
                ValidateName(issues, definition, code, text);
            } else {
                AddIssue(issues, ItemDataIssueSeverity::Fatal, definition,
                         "\"" + code + "\" is not a language code (letters, digits and \"-\" only)");
            }
        }
    }
}

void ValidateMonsterNameLocales(std::span<const MonsterDefinition> definitions, std::span<const std::string> locales,
                                std::vector<Items::ItemDataIssue>& issues)
{
    for (const auto& definition : definitions) {
        for (const auto& [code, text] : definition.name.localeTexts) {
            if (std::find(locales.begin(), locales.end(), code) == locales.end()) {
                AddIssue(issues, ItemDataIssueSeverity::Warning, definition,
                         "the " + code + " name is never shown: the game has no texts in that language");
            }
        }
    }
}

}  // namespace Data::Monsters
