#include "Data/Monsters/MonsterSetup.h"

#include <algorithm>

namespace Data::Monsters {

bool IsDarkHorse(const MonsterItem& item)
{
    return item.part.empty() && item.group * 512 + item.number == 6660;
}

bool MonsterEquipment::IsEmpty() const
{
    return !weapons[0] && !weapons[1] && !helm && !armor && !pants && !gloves && !boots && !wings && !helper;
}

std::string_view MonsterHook::Value(std::string_view key) const
{
    const auto found = std::find_if(values.begin(), values.end(), [&](const auto& pair) { return pair.first == key; });
    return found == values.end() ? std::string_view() : std::string_view(found->second);
}

// Out of line: the state variants hold setups, so the member operations
// need the complete MonsterStateVariant.
MonsterSetup::MonsterSetup() = default;
MonsterSetup::MonsterSetup(const MonsterSetup&) = default;
MonsterSetup::MonsterSetup(MonsterSetup&&) noexcept = default;
MonsterSetup& MonsterSetup::operator=(const MonsterSetup&) = default;
MonsterSetup& MonsterSetup::operator=(MonsterSetup&&) noexcept = default;
MonsterSetup::~MonsterSetup() = default;
bool operator==(const MonsterSetup&, const MonsterSetup&) = default;

}  // namespace Data::Monsters
