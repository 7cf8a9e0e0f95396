#include "Data/Buffs/BuffDatabase.h"

namespace Data::Buffs {

BuffDatabase& BuffDatabase::GetInstance()
{
    static BuffDatabase database;
    return database;
}

std::optional<BuffDefinition> BuffDatabase::Find(int number) const
{
    if (number < 0 || number > 255)
        return std::nullopt;
    return m_definitions[number];
}

void BuffDatabase::Define(const BuffDefinition& definition)
{
    m_definitions[definition.number] = definition;
}

void BuffDatabase::Clear()
{
    for (auto& definition : m_definitions)
        definition.reset();
}

}  // namespace Data::Buffs
