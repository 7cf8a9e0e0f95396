#pragma once
// The item option definitions as the item database links items to them:
// each definition has a name and an option type. This is the small form the
// database needs until the option files themselves are read.

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Data/Items/ItemEnums.h"
#include "Data/Localization/LocalizedString.h"

namespace Data::Items {

struct ItemOptionDefinition {
    std::string name;
    ItemOptionType type = ItemOptionType::Luck;
    std::string file;                // the option file it came from
    std::vector<std::string> texts;  // the option texts its options show
};

/// The option texts by name.
struct ItemOptionTexts {
    std::map<std::string, Data::LocalizedString, std::less<>> byName;
};

/// One option rule: the options it gives.
struct OptionRule {
    std::vector<std::string> optionNames;
};

class ItemOptionDatabase {
public:
    ItemOptionDatabase() = default;
    ItemOptionDatabase(std::vector<ItemOptionDefinition> definitions, ItemOptionTexts texts,
                       std::vector<OptionRule> rules)
        : definitions_(std::move(definitions)), texts_(std::move(texts)), rules_(std::move(rules))
    {
    }

    void Add(ItemOptionDefinition definition) { definitions_.push_back(std::move(definition)); }
    [[nodiscard]] const std::vector<ItemOptionDefinition>& Definitions() const { return definitions_; }

    /// The definition indices the names resolve to, in link order (the
    /// order of the definitions), at most one per option type; names that
    /// name no definition are skipped.
    [[nodiscard]] std::vector<std::uint16_t> ResolveLinks(std::span<const std::string> names) const;
    /// Stable-sorts the names into the order of their definitions; names of
    /// no definition go last.
    void OrderLinks(std::vector<std::string>& names) const;
    /// The definition named exactly `name`, or null.
    [[nodiscard]] const ItemOptionDefinition* Find(std::string_view name) const;
    [[nodiscard]] const ItemOptionTexts& Texts() const { return texts_; }
    [[nodiscard]] const std::vector<OptionRule>& Rules() const { return rules_; }

private:
    std::vector<ItemOptionDefinition> definitions_;
    ItemOptionTexts texts_;
    std::vector<OptionRule> rules_;
};

}  // namespace Data::Items
