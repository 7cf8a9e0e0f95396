#include "Data/Items/ItemDefinition.h"

namespace Data::Items {

bool HasText(const Data::LocalizedString& text)
{
    return !text.text.empty() || !text.localeTexts.empty();
}

bool IsNamed(const ItemDefinition& definition)
{
    return HasText(definition.name);
}

}  // namespace Data::Items
