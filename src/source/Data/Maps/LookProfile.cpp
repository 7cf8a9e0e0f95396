#include "Data/Maps/LookProfile.h"

#include <algorithm>
#include <utility>

namespace Data::Maps {

bool LookOverrides::Any() const
{
    return std::any_of(m_values.begin(), m_values.end(), [](const auto& value) { return value.has_value(); });
}

void LookOverrides::ApplyTo(LookValues& values) const
{
    for (std::size_t i = 0; i < m_values.size(); ++i) {
        if (m_values[i])
            values[i] = *m_values[i];
    }
}

bool MapLookOverrides::Has(std::int32_t world) const
{
    return std::find(maps.begin(), maps.end(), world) != maps.end();
}

const MapLookOverrides* LookProfileData::FindMap(std::int32_t world) const
{
    for (const MapLookOverrides& entry : maps) {
        if (entry.Has(world))
            return &entry;
    }
    return nullptr;
}

MapLookOverrides* LookProfileData::FindMap(std::int32_t world)
{
    return const_cast<MapLookOverrides*>(std::as_const(*this).FindMap(world));
}

LookValues LookProfileData::ForEnvironment(std::uint64_t environment) const
{
    LookValues values = BuiltInLookValues();
    defaults.ApplyTo(values);
    if (environment < environments.size())
        environments[environment].values.ApplyTo(values);
    return values;
}

LookValues LookProfileData::ForWorld(std::int32_t world) const
{
    LookValues values = BuiltInLookValues();
    defaults.ApplyTo(values);
    const MapLookOverrides* entry = FindMap(world);
    if (entry == nullptr)
        return values;
    if (entry->environment && *entry->environment < environments.size())
        environments[*entry->environment].values.ApplyTo(values);
    entry->values.ApplyTo(values);
    return values;
}

}  // namespace Data::Maps
