#include "Data/Buffs/BuffDatabase.h"

#include <utility>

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

const BuffTexts* BuffDatabase::FindTexts(int number) const
{
    if (number < 0 || number > 255 || !m_texts[number])
        return nullptr;
    return &*m_texts[number];
}

void BuffDatabase::DefineTexts(int number, BuffTexts texts)
{
    if (number < 0 || number > 255)
        return;
    m_texts[number] = std::move(texts);
}

void BuffDatabase::Define(const BuffDefinition& definition)
{
    m_definitions[definition.number] = definition;
}

void BuffDatabase::PickShownOnStrip(std::span<const int> numbers, std::span<bool> shown) const
{
    const std::size_t count = numbers.size() < shown.size() ? numbers.size() : shown.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::optional<BuffDefinition> definition = Find(numbers[i]);
        if (!definition || definition->hidden) {
            shown[i] = false;
            continue;
        }
        if (definition->group == 0) {
            shown[i] = true;
            continue;
        }
        // The group's pick: the highest tier, the first among equal tiers.
        bool picked = true;
        for (std::size_t j = 0; j < count && picked; ++j) {
            if (j == i)
                continue;
            const std::optional<BuffDefinition> other = Find(numbers[j]);
            if (!other || other->hidden || other->group != definition->group)
                continue;
            if (other->tier > definition->tier || (other->tier == definition->tier && j < i))
                picked = false;
        }
        shown[i] = picked;
    }
}

void BuffDatabase::Clear()
{
    for (auto& definition : m_definitions)
        definition.reset();
    for (auto& texts : m_texts)
        texts.reset();
}

}  // namespace Data::Buffs
