#include "Text/Translation/Checks/TranslationChecks.h"

#include <set>
#include <tuple>

#include "Data/ItemData/ItemReferenceNames.h"
#include "Data/Items/ItemDatabase.h"
#include "Text/Translation/Checks/Internal/ReferenceMessages.h"
#include "Text/Translation/Internal/WordSearch.h"
#include "Text/Translation/ItemReference.h"

namespace Data::Translation {

namespace {

using Data::Items::ItemDataIssue;
using Data::Items::ItemDataIssueSeverity;
using Data::Items::ItemReferenceProblem;
using Data::Items::ResolvedItemName;

using NamedItem = std::tuple<std::int32_t, std::int32_t, std::int32_t>;  // group, number, level or -1

void AddIssue(const CheckedText& checked, ItemDataIssueSeverity severity, std::int32_t group, std::int32_t index,
              std::string message, std::vector<ItemDataIssue>& issues)
{
    issues.push_back({severity, checked.file, group, index, checked.field, std::move(message)});
}

std::set<NamedItem> NamedItems(std::string_view text)
{
    std::set<NamedItem> named;
    for (const ItemReferenceMatch& match : FindItemReferences(text)) {
        if (match.reference)
            named.emplace(match.reference->group, match.reference->index, match.reference->level.value_or(-1));
    }
    return named;
}

// The found spelled-out form of one item in the text, or empty.
std::string FindSpelledName(const Data::Items::ItemDatabase& database, const CheckedText& checked,
                            const NamedItem& item)
{
    ItemReference reference;
    reference.group = std::get<0>(item);
    reference.index = std::get<1>(item);
    if (std::get<2>(item) >= 0)
        reference.level = std::get<2>(item);
    std::string name = Data::Items::ResolveReferencedName(database, reference, checked.locale).name;
    if (!name.empty() && HasWords(checked.text, name))
        return name;
    for (const std::string& caseKey : database.nameCases.GetCases(checked.locale)) {
        reference.caseKey = caseKey;
        name = Data::Items::ResolveReferencedName(database, reference, checked.locale).name;
        if (!name.empty() && HasWords(checked.text, name))
            return name;
    }
    return {};
}

void CheckSpelledNames(const Data::Items::ItemDatabase& database, const CheckedText& checked,
                       std::string_view englishText, std::vector<ItemDataIssue>& issues)
{
    const std::set<NamedItem> english = NamedItems(englishText);
    if (english.empty())
        return;
    std::string list;
    for (const NamedItem& item : english) {
        const Data::Items::ItemDefinition* definition = database.Find(std::get<0>(item), std::get<1>(item));
        if (definition == nullptr || definition->name.GetOwn(checked.locale).empty())
            return;
        const std::string found = FindSpelledName(database, checked, item);
        if (found.empty())
            return;
        if (!list.empty())
            list += ", ";
        list += "\"" + found + "\"";
    }
    const bool ownsPlace = checked.group != -1;
    AddIssue(checked, ItemDataIssueSeverity::Warning, ownsPlace ? checked.group : std::get<0>(*english.begin()),
             ownsPlace ? checked.index : std::get<1>(*english.begin()),
             "spells " + list + ", which the English text names by number (\"" + std::string(englishText) +
                 "\"): write the same references, so the names follow the item data and Translate item names",
             issues);
}

}  // namespace

void CheckItemReferences(const Data::Items::ItemDatabase& database, const CheckedText& checked,
                         std::string_view englishText, std::vector<ItemDataIssue>& issues)
{
    for (const ItemReferenceMatch& match : FindItemReferences(checked.text)) {
        if (!match.reference) {
            AddIssue(checked, ItemDataIssueSeverity::Error, checked.group, checked.index,
                     "\"" + std::string(checked.text.substr(match.offset, match.length)) +
                         "\" is no item reference: write {item:group,number}, with \"+level\" for a level and "
                         "\":case\" for a form of the name",
                     issues);
            continue;
        }
        const ItemReference& reference = *match.reference;
        const ResolvedItemName resolved =
            checked.isUiText ? Data::Items::ResolveUiTextName(database, reference, checked.locale)
                             : Data::Items::ResolveReferencedName(database, reference, checked.locale);
        std::string message = ProblemMessage(database, reference, checked.locale, resolved);
        if (message.empty())
            continue;
        const ItemDataIssueSeverity severity = Data::Items::KeepsReferenceAsWritten(resolved.problem)
                                                   ? ItemDataIssueSeverity::Error
                                                   : ItemDataIssueSeverity::Warning;
        const bool ownsPlace = checked.group != -1;
        AddIssue(checked, severity, ownsPlace ? checked.group : reference.group,
                 ownsPlace ? checked.index : reference.index, std::move(message), issues);
    }
    if (englishText.empty())
        return;
    if (!HasItemReference(checked.text)) {
        CheckSpelledNames(database, checked, englishText, issues);
        return;
    }
    const std::set<NamedItem> translated = NamedItems(checked.text);
    if (translated == NamedItems(englishText))
        return;
    std::int32_t group = checked.group;
    std::int32_t index = checked.index;
    if (group == -1 && !translated.empty()) {
        group = std::get<0>(*translated.begin());
        index = std::get<1>(*translated.begin());
    }
    AddIssue(checked, ItemDataIssueSeverity::Warning, group, index,
             "names other items than the English text: \"" + std::string(englishText) + "\"", issues);
}

}  // namespace Data::Translation
