#include "Text/Translation/Checks/Internal/ReferenceMessages.h"

#include "Data/Items/ItemDatabase.h"
#include "Text/Translation/Internal/WordSearch.h"

namespace Data::Translation {

using Data::Items::ItemReferenceProblem;
using Data::Items::ResolvedItemName;

namespace {

constexpr int kHighestLevel = 15;

std::string Level(const ItemReference& reference)
{
    return std::to_string(reference.level.value_or(0));
}

}  // namespace

std::string MissingFormReason(const Data::Items::ItemDatabase& database, const ItemReference& reference,
                              std::string_view locale)
{
    if (!database.nameCases.Uses(locale, reference.caseKey)) {
        return "\"" + std::string(locale) + "\" does not decline names in the case " + reference.caseKey +
               " (NameCases.json)";
    }
    return ItemNumber(reference) + " has no " + std::string(locale) + " " + reference.caseKey + " form";
}

std::string DescribeStandardName(const Data::Items::ItemDatabase& database, const ItemReference& reference,
                                 std::string_view locale, const std::string& shown)
{
    std::string message = FormatItemReference(reference) + ": " + ItemNumber(reference) +
                          " has no name of its own at +" + Level(reference) +
                          " (no name line, or one with an empty text); the text shows \"" + shown + "\"";
    if (!reference.caseKey.empty()) {
        ItemReference plain = reference;
        plain.level.reset();
        if (Data::Items::ResolveReferencedName(database, plain, locale).problem == ItemReferenceProblem::MissingForm)
            message += ", and " + MissingFormReason(database, reference, locale) + ", so the name itself stands in";
    }
    return message;
}

std::string ProblemMessage(const Data::Items::ItemDatabase& database, const ItemReference& reference,
                           std::string_view locale, const ResolvedItemName& resolved)
{
    const std::string ref = FormatItemReference(reference);
    const std::string num = ItemNumber(reference);
    const std::string level = Level(reference);
    switch (resolved.problem) {
    case ItemReferenceProblem::NoSuchItem:
        return ref + " names no item: there is no item " + num + "; the text shows it as written";
    case ItemReferenceProblem::NoSuchLevel:
        return ref + ": no item has level +" + level + " (the levels are +0 to +" + std::to_string(kHighestLevel) +
               "); the text shows the reference as written";
    case ItemReferenceProblem::StandardName:
        return DescribeStandardName(database, reference, locale, resolved.name);
    case ItemReferenceProblem::NeedsGameValues:
        return ref + ": the name of " + num + " at +" + level +
               " needs values only the game has (a skill's or monster's name, a bundle count); the text shows the "
               "reference as written";
    case ItemReferenceProblem::NestingTooDeep:
        return ref + ": the name line of " + num + " at +" + level +
               " names its own level through name lines; the text shows the reference as written";
    case ItemReferenceProblem::MissingSharedText:
        return ref + ": the name line of " + num + " at +" + level +
               " has a shared text that Tooltip.json doesn't have; the text shows the reference as written";
    case ItemReferenceProblem::NestedReferenceInvalid:
        return ref + ": the name line of " + num + " at +" + level +
               " names an item or a level no item has; the text shows the reference as written";
    case ItemReferenceProblem::MissingForm:
        return ref + ": " + MissingFormReason(database, reference, locale) + "; the text shows \"" + resolved.name +
               "\", the name itself";
    case ItemReferenceProblem::LineLeavesOutName:
        return ref + ": the name of " + num + " at +" + level + " is its name line \"" + resolved.name +
               "\", whose placeholders leave out {name}, so it has no " + reference.caseKey +
               " form; the text shows the line as it is";
    case ItemReferenceProblem::PercentInUiText:
        return ref + ": the name of " + num +
               " has a '%', which this text, a printf format, would read as a conversion; the text shows the "
               "reference as written";
    default:
        return {};
    }
}

}  // namespace Data::Translation
