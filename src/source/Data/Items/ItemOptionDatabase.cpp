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

void ItemOptionDatabase::OrderLinks(std::vector<std::string>& names) const
{
    const auto rank = [this](const std::string& name) {
        for (std::size_t i = 0; i < definitions_.size(); ++i) {
            if (definitions_[i].name == name)
                return i;
        }
        return definitions_.size();
    };
    std::stable_sort(names.begin(), names.end(),
                     [&](const std::string& a, const std::string& b) { return rank(a) < rank(b); });
}

const ItemOptionDefinition* ItemOptionDatabase::Find(std::string_view name) const
{
    for (const ItemOptionDefinition& definition : definitions_) {
        if (definition.name == name)
            return &definition;
    }
    return nullptr;
}

}  // namespace Data::Items
