#pragma once
// The item option definitions as the item database links items to them:
// each definition has a name and an option type. This is the small form the
// database needs until the option files themselves are read.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "Data/Items/ItemEnums.h"

namespace Data::Items {

struct ItemOptionDefinition {
    std::string name;
    ItemOptionType type = ItemOptionType::Luck;
};

class ItemOptionDatabase {
public:
    void Add(ItemOptionDefinition definition) { definitions_.push_back(std::move(definition)); }
    [[nodiscard]] const std::vector<ItemOptionDefinition>& Definitions() const { return definitions_; }

    /// The definition indices the names resolve to, in link order (the
    /// order of the definitions), at most one per option type; names that
    /// name no definition are skipped.
    [[nodiscard]] std::vector<std::uint16_t> ResolveLinks(std::span<const std::string> names) const;

private:
    std::vector<ItemOptionDefinition> definitions_;
};

}  // namespace Data::Items
