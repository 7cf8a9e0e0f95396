#include "Data/ItemData/ItemReferenceNames.h"

#include "Data/Items/ItemDatabase.h"
#include "Data/Items/ItemNameForms.h"

namespace Data::Items {

std::string ResolveUiTextName(const ItemDatabase& database, const Data::Translation::ItemReference& reference,
                              std::string_view locale)
{
    const ItemDefinition* item = database.Find(reference.group, reference.index);
    if (item == nullptr)
        return {};
    std::string name = reference.caseKey.empty()
                           ? item->name.Get(locale)
                           : GetNameInCase(database.nameCases, item->nameForms, item->name, locale, reference.caseKey);
    if (name.empty())
        return {};
    if (reference.level && *reference.level > 0)
        name += " +" + std::to_string(*reference.level);
    return name;
}

}  // namespace Data::Items
