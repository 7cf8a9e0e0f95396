#include "Data/Monsters/MonsterModelDatabase.h"

#include "Data/Monsters/MonsterModelNames.h"

namespace Data::Monsters {

MonsterModelDatabase& MonsterModelDatabase::GetInstance()
{
    static MonsterModelDatabase database;
    return database;
}

std::optional<std::size_t> MonsterModelDatabase::IndexOf(int slot)
{
    const long long index = static_cast<long long>(slot) - kFirstSlot;
    if (index < 0 || index >= static_cast<long long>(kPlaceCount))
        return std::nullopt;
    return static_cast<std::size_t>(index);
}

const MonsterModelDefinition* MonsterModelDatabase::Find(int slot) const
{
    const auto index = IndexOf(slot);
    if (!index || *index >= m_places.size() || !m_places[*index])
        return nullptr;
    return &*m_places[*index];
}

std::vector<const MonsterModelDefinition*> MonsterModelDatabase::GetAll() const
{
    std::vector<const MonsterModelDefinition*> all;
    for (const auto& place : m_places) {
        if (place)
            all.push_back(&*place);
    }
    return all;
}

void MonsterModelDatabase::Build(std::span<const MonsterModelDefinition> definitions)
{
    m_places.clear();
    m_places.resize(kPlaceCount);
    for (const auto& definition : definitions) {
        const auto slot = FindMonsterModelSlot(definition.slot);
        if (!slot)
            continue;
        const auto index = IndexOf(*slot);
        if (!index)
            continue;
        m_places[*index] = definition;
    }
}

}  // namespace Data::Monsters
