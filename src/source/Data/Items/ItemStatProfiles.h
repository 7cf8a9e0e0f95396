#pragma once
// The stat profiles, stat tables and profile rules of the item stats file,
// as far as item definitions use them: a profile by name, the table values
// that "{table:<name>}" placeholders show, and the rule that picks a profile
// for an item.
//
// This is the small form the item database and the placeholder code need
// until the stats file itself is read; profile 0 is always the default
// profile, whose name is empty.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Data/Items/ItemEnums.h"

namespace Data::Items {

struct ItemDefinition;

struct ItemStatTable {
    std::string name;
    std::array<std::int32_t, ItemLevelCount> values{};
    std::int32_t perLevel = 0;
    bool usedByStats = false;

    /// values[min(max(level, 0), 15)] + max(level, 0) * perLevel.
    [[nodiscard]] std::int64_t ValueAt(std::int32_t level) const;
};

struct ItemStatProfile {
    std::string name;  // empty for the default profile
    bool damageHasExcellentTerm = false;
    bool magicPowerHasExcellentTerm = false;
    /// Strength, dexterity, energy and vitality: whether the requirement
    /// grows with the item level.
    std::array<bool, 4> requirementGrowsWithLevel{};
};


/// Picks a profile for items of a group (-1: any) and weapon kind (None:
/// any).
struct ItemStatProfileRule {
    std::int32_t group = -1;
    WeaponKind weaponKind = WeaponKind::None;
    std::string profile;
};

/// The stats file as the profiles are built from it: the tables (with the
/// mark that a stat uses them), the default profile (name empty) and the
/// named profiles in file order, and the profile rules.
struct ItemStatFile {
    std::vector<ItemStatTable> tables;
    ItemStatProfile defaults;
    std::vector<ItemStatProfile> profiles;
    std::vector<ItemStatProfileRule> profileRules;
};

class ItemStatProfiles {
public:
    ItemStatProfiles();
    /// The default profile, then the file's profiles, tables and rules.
    explicit ItemStatProfiles(const ItemStatFile& file);

    /// "default" gives 0, the empty name the first unnamed profile; -1 when
    /// no profile has the name.
    [[nodiscard]] int Find(std::string_view name) const;
    /// The first rule that `definition` meets, or -1.
    [[nodiscard]] int FindRule(const ItemDefinition& definition) const;
    /// The profile name of a rule; empty for an index out of range.
    [[nodiscard]] const std::string& GetRuleProfile(int rule) const;
    /// The profile; the default profile for an index out of range.
    [[nodiscard]] const ItemStatProfile& Get(int index) const;
    /// Every profile name but the default's, in file order.
    [[nodiscard]] std::vector<std::string> GetProfileNames() const;
    [[nodiscard]] const ItemStatTable* FindTable(std::string_view name) const;
    [[nodiscard]] std::vector<std::string> GetTableNames() const;
    [[nodiscard]] bool IsTableUsedByStats(std::string_view name) const;

    void AddProfile(ItemStatProfile profile) { profiles_.push_back(std::move(profile)); }
    void AddTable(ItemStatTable table) { tables_.push_back(std::move(table)); }
    void AddRule(ItemStatProfileRule rule) { rules_.push_back(std::move(rule)); }

private:
    std::vector<ItemStatProfile> profiles_;
    std::vector<ItemStatTable> tables_;
    std::vector<ItemStatProfileRule> rules_;
};

}  // namespace Data::Items
