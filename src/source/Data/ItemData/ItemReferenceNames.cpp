#include "Data/ItemData/ItemReferenceNames.h"

#include "Data/Items/ItemDatabase.h"
#include "Data/Items/ItemNameForms.h"

namespace Data::Items {

namespace {

constexpr std::int32_t kHighestLevel = 15;

// The name of `text` in the reference's case: English and names without a
// text of their own in the language are never declined.
ResolvedItemName NameIn(const ItemDatabase& database, const Data::LocalizedString& text, const ItemNameForms& forms,
                        std::string_view locale, std::string_view caseKey)
{
    ResolvedItemName result{text.Get(locale), ItemReferenceProblem::None};
    if (caseKey.empty() || text.GetOwn(locale).empty() || locale == Data::NeutralLocale)
        return result;
    const std::string& form = forms.Find(locale, caseKey);
    if (form.empty() || !database.nameCases.Uses(locale, caseKey)) {
        result.problem = ItemReferenceProblem::MissingForm;
        return result;
    }
    result.name = form;
    return result;
}

}  // namespace

bool KeepsReferenceAsWritten(ItemReferenceProblem problem)
{
    switch (problem) {
    case ItemReferenceProblem::NoSuchItem:
    case ItemReferenceProblem::NoSuchLevel:
    case ItemReferenceProblem::NeedsGameValues:
    case ItemReferenceProblem::NestingTooDeep:
    case ItemReferenceProblem::MissingSharedText:
    case ItemReferenceProblem::NestedReferenceInvalid:
    case ItemReferenceProblem::PercentInUiText:
        return true;
    default:
        return false;
    }
}

ResolvedItemName ResolveReferencedName(const ItemDatabase& database, const Data::Translation::ItemReference& reference,
                                       std::string_view locale)
{
    const ItemDefinition* item = database.Find(reference.group, reference.index);
    if (item == nullptr)
        return {{}, ItemReferenceProblem::NoSuchItem};
    if (reference.level && (*reference.level < 0 || *reference.level > kHighestLevel))
        return {{}, ItemReferenceProblem::NoSuchLevel};
    ResolvedItemName result = NameIn(database, item->name, item->nameForms, locale, reference.caseKey);
    if (reference.level && *reference.level > 0) {
        result.name += " +" + std::to_string(*reference.level);
        result.problem = ItemReferenceProblem::StandardName;
    }
    return result;
}

ResolvedItemName ResolveUiTextName(const ItemDatabase& database, const Data::Translation::ItemReference& reference,
                                   std::string_view locale)
{
    ResolvedItemName result = ResolveReferencedName(database, reference, locale);
    if (result.name.find('%') != std::string::npos)
        return {{}, ItemReferenceProblem::PercentInUiText};
    return result;
}

}  // namespace Data::Items
