#include "Data/Monsters/MonsterValueFields.h"

#include <array>

#include "Data/Monsters/MonsterSetupFields.h"

namespace Data::Monsters {

namespace {

constexpr std::array<MonsterValueField, 7> kEntryValueFields{
    MonsterValueField::Name,    MonsterValueField::Kind,        MonsterValueField::Model,
    MonsterValueField::SoundSet, MonsterValueField::Attacks,    MonsterValueField::MapVariants,
    MonsterValueField::RandomVariants,
};

}  // namespace

std::span<const MonsterValueField> GetMonsterEntryValueFields()
{
    return kEntryValueFields;
}

MonsterValueField GetSetupValueField(std::size_t row)
{
    return static_cast<MonsterValueField>(kFirstSetupValueField + static_cast<std::int32_t>(row));
}

std::optional<std::size_t> GetSetupFieldIndex(MonsterValueField field)
{
    const auto row = static_cast<std::int64_t>(field) - kFirstSetupValueField;
    if (row < 0 || row >= static_cast<std::int64_t>(GetMonsterSetupFields().size()))
        return std::nullopt;
    return static_cast<std::size_t>(row);
}

std::span<const MonsterValueField> GetMonsterValueFields()
{
    static const std::vector<MonsterValueField> fields = [] {
        std::vector<MonsterValueField> all(kEntryValueFields.begin(), kEntryValueFields.end());
        for (std::size_t row = 0; row < GetMonsterSetupFields().size(); ++row)
            all.push_back(GetSetupValueField(row));
        return all;
    }();
    return fields;
}

bool HasSameValue(const MonsterDefinition& a, const MonsterDefinition& b, MonsterValueField field)
{
    if (const auto row = GetSetupFieldIndex(field))
        return GetMonsterSetupFields()[*row].sameValue(a.setup, b.setup);
    switch (field) {
    case MonsterValueField::Name:
        return a.name == b.name;
    case MonsterValueField::Kind:
        return a.kind == b.kind;
    case MonsterValueField::Model:
        return a.model == b.model;
    case MonsterValueField::SoundSet:
        return a.soundSet == b.soundSet;
    case MonsterValueField::Attacks:
        return a.attacks == b.attacks;
    case MonsterValueField::MapVariants:
        return a.mapVariants == b.mapVariants;
    case MonsterValueField::RandomVariants:
        return a.randomVariants == b.randomVariants;
    }
    return true;
}

void CopyValue(MonsterDefinition& target, const MonsterDefinition& source, MonsterValueField field)
{
    if (const auto row = GetSetupFieldIndex(field)) {
        GetMonsterSetupFields()[*row].copyValue(target.setup, source.setup);
        return;
    }
    switch (field) {
    case MonsterValueField::Name:
        target.name = source.name;
        break;
    case MonsterValueField::Kind:
        target.kind = source.kind;
        break;
    case MonsterValueField::Model:
        target.model = source.model;
        break;
    case MonsterValueField::SoundSet:
        target.soundSet = source.soundSet;
        break;
    case MonsterValueField::Attacks:
        target.attacks = source.attacks;
        break;
    case MonsterValueField::MapVariants:
        target.mapVariants = source.mapVariants;
        break;
    case MonsterValueField::RandomVariants:
        target.randomVariants = source.randomVariants;
        break;
    }
}

const MonsterDefinition& GetSharedValues(const MonsterGroup& group)
{
    return group.numbers.size() == 1 ? group.numbers.front() : group.sharedValues;
}

MonsterDefinition MakeSharedValues(const MonsterDefinition& definition)
{
    MonsterDefinition shared = definition;
    shared.number = 0;
    shared.maps.clear();
    return shared;
}

std::vector<MonsterGroup> MakeOneNumberGroups(std::span<const MonsterDefinition> definitions)
{
    std::vector<MonsterGroup> groups;
    groups.reserve(definitions.size());
    for (const auto& definition : definitions) {
        MonsterGroup group;
        group.sharedValues = definition;
        group.numbers.push_back(definition);
        groups.push_back(std::move(group));
    }
    return groups;
}

std::vector<MonsterDefinition> CollectNumberEntries(std::span<const MonsterGroup> groups)
{
    std::vector<MonsterDefinition> definitions;
    for (const auto& group : groups)
        definitions.insert(definitions.end(), group.numbers.begin(), group.numbers.end());
    return definitions;
}

}  // namespace Data::Monsters
