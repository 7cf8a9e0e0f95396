#include "Data/Items/ItemStatProfiles.h"

#include <algorithm>

#include "Data/Items/ItemDefinition.h"

namespace Data::Items {

std::int64_t ItemStatTable::ValueAt(std::int32_t level) const
{
    const std::int32_t clamped = std::max(level, 0);
    return static_cast<std::int64_t>(values[static_cast<std::size_t>(std::min(clamped, ItemLevelCount - 1))]) +
           static_cast<std::int64_t>(clamped) * perLevel;
}

ItemStatProfiles::ItemStatProfiles() : profiles_(1) {}

ItemStatProfiles::ItemStatProfiles(const ItemStatFile& file) : profiles_{file.defaults}, tables_(file.tables), rules_(file.profileRules)
{
    profiles_.front().name.clear();
    profiles_.insert(profiles_.end(), file.profiles.begin(), file.profiles.end());
}

int ItemStatProfiles::Find(std::string_view name) const
{
    if (name == "default")
        return 0;
    for (std::size_t i = 0; i < profiles_.size(); ++i) {
        if (profiles_[i].name == name)
            return static_cast<int>(i);
    }
    return -1;
}

int ItemStatProfiles::FindRule(const ItemDefinition& definition) const
{
    for (std::size_t i = 0; i < rules_.size(); ++i) {
        const ItemStatProfileRule& rule = rules_[i];
        if ((rule.group < 0 || rule.group == definition.group) &&
            (rule.weaponKind == WeaponKind::None || rule.weaponKind == definition.weaponKind))
            return static_cast<int>(i);
    }
    return -1;
}

const std::string& ItemStatProfiles::GetRuleProfile(int rule) const
{
    static const std::string empty;
    if (rule < 0 || static_cast<std::size_t>(rule) >= rules_.size())
        return empty;
    return rules_[static_cast<std::size_t>(rule)].profile;
}

const ItemStatProfile& ItemStatProfiles::Get(int index) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= profiles_.size())
        return profiles_.front();
    return profiles_[static_cast<std::size_t>(index)];
}

std::vector<std::string> ItemStatProfiles::GetProfileNames() const
{
    std::vector<std::string> names;
    for (std::size_t i = 1; i < profiles_.size(); ++i)
        names.push_back(profiles_[i].name);
    return names;
}

const ItemStatTable* ItemStatProfiles::FindTable(std::string_view name) const
{
    for (const ItemStatTable& table : tables_) {
        if (table.name == name)
            return &table;
    }
    return nullptr;
}

std::vector<std::string> ItemStatProfiles::GetTableNames() const
{
    std::vector<std::string> names;
    for (const ItemStatTable& table : tables_)
        names.push_back(table.name);
    return names;
}

bool ItemStatProfiles::IsTableUsedByStats(std::string_view name) const
{
    const ItemStatTable* table = FindTable(name);
    return table != nullptr && table->usedByStats;
}

}  // namespace Data::Items
