#include "Data/Items/Checks/OptionChecks.h"

#include <string_view>

#include "Data/Items/ItemTooltipFile.h"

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

void CheckLocales(const std::map<std::string, Data::LocalizedString, std::less<>>& texts,
                  std::span<const char* const> locales, const std::string& file, std::vector<ItemDataIssue>& issues)
{
    for (const auto& [name, text] : texts) {
        for (const auto& [code, translation] : text.localeTexts) {
            if (!IsGameLocale(code, locales)) {
                issues.push_back(ItemDataIssue{ItemDataIssueSeverity::Warning, file, -1, -1, "texts." + name + "." + code,
                                               "the " + code +
                                                   " text is never shown: the game has no texts in that language"});
            }
        }
    }
}

}  // namespace

void ValidateTooltipTextLocales(const ItemTooltipFile& tooltips, std::span<const char* const> locales,
                                const std::string& file, std::vector<ItemDataIssue>& issues)
{
    CheckLocales(tooltips.texts, locales, file, issues);
}

void ValidateOptionTextLocales(const ItemOptionTexts& texts, std::span<const char* const> locales,
                               const std::string& file, std::vector<ItemDataIssue>& issues)
{
    CheckLocales(texts.byName, locales, file, issues);
}

void ValidateItemOptions(std::span<const ItemOptionDefinition> definitions, const ItemOptionTexts& texts,
                         const std::string& file, std::vector<ItemDataIssue>& issues)
{
    for (const ItemOptionDefinition& definition : definitions) {
        for (const std::string& text : definition.texts) {
            if (!texts.byName.contains(text)) {
                issues.push_back(ItemDataIssue{ItemDataIssueSeverity::Fatal, "Options/" + definition.file, -1, -1,
                                               definition.name + ".text",
                                               "\"" + text + "\" is not a text of " + file});
            }
        }
    }
}

void ValidateOptionRules(std::span<const OptionRule> rules, std::span<const ItemOptionDefinition> definitions,
                         const std::string& file, std::vector<ItemDataIssue>& issues)
{
    for (std::size_t i = 0; i < rules.size(); ++i) {
        for (const std::string& name : rules[i].optionNames) {
            bool found = false;
            for (const ItemOptionDefinition& definition : definitions)
                found = found || definition.name == name;
            if (!found) {
                issues.push_back(ItemDataIssue{ItemDataIssueSeverity::Fatal, file, -1, -1,
                                               "rules[" + std::to_string(i) + "].options",
                                               "\"" + name + "\" is not an option definition"});
            }
        }
    }
}

void ValidateItemOptionLinks(std::span<const ItemDefinition> items, const ItemOptionDatabase& options,
                             std::vector<ItemDataIssue>& issues)
{
    for (const ItemDefinition& item : items) {
        if (!IsNamed(item))
            continue;
        std::vector<ItemOptionType> types;
        for (const std::string& name : item.options) {
            const ItemOptionDefinition* definition = options.Find(name);
            if (definition == nullptr) {
                issues.push_back(ItemDataIssue{ItemDataIssueSeverity::Error, "", item.group, item.number, "options",
                                               "\"" + name + "\" names no option definition"});
                continue;
            }
            for (const ItemOptionType type : types) {
                if (type == definition->type) {
                    issues.push_back(ItemDataIssue{ItemDataIssueSeverity::Error, "", item.group, item.number,
                                                   "options",
                                                   "\"" + name + "\" is a second option of its type; only the first "
                                                                 "is used"});
                    break;
                }
            }
            types.push_back(definition->type);
        }
    }
}

void ValidateOptionDefinitionUse(std::span<const ItemDefinition>, const ItemOptionDatabase&,
                                 std::vector<ItemDataIssue>&)
{
}

void ValidateAncientBonusNames(const ItemOptionDatabase&, std::vector<ItemDataIssue>&) {}

}  // namespace Data::Items
