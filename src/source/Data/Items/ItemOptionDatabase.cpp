#include "Data/Items/ItemOptionDatabase.h"

#include <algorithm>

namespace Data::Items {

std::vector<std::uint16_t> ItemOptionDatabase::ResolveLinks(std::span<const std::string> names) const
{
    std::vector<std::uint16_t> links;
    std::vector<ItemOptionType> types;
    for (std::size_t i = 0; i < definitions_.size() && i <= 0xFFFF; ++i) {
        const ItemOptionDefinition& definition = definitions_[i];
        if (std::find(names.begin(), names.end(), definition.name) == names.end())
            continue;
        if (std::find(types.begin(), types.end(), definition.type) != types.end())
            continue;
        types.push_back(definition.type);
        links.push_back(static_cast<std::uint16_t>(i));
    }
    return links;
}

}  // namespace Data::Items
