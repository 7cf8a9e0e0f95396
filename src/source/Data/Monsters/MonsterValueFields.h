#pragma once
// Naming one shareable value of a monster definition, comparing and copying
// definitions one value at a time, and the conversions between file entries
// (groups of numbers) and flat definition lists.
//
// Values 0-6 are the definition's own fields; 64 + i is row i of the setup
// field table. `number` and `maps` always belong to one number and are no
// value fields.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "Data/Monsters/MonsterDefinition.h"

namespace Data::Monsters {

enum class MonsterValueField : std::int32_t {
    Name = 0,
    Kind = 1,
    Model = 2,
    SoundSet = 3,
    Attacks = 4,
    MapVariants = 5,
    RandomVariants = 6,
};

inline constexpr std::int32_t kFirstSetupValueField = 64;

/// The seven entry-level value fields, 0-6 in order.
[[nodiscard]] std::span<const MonsterValueField> GetMonsterEntryValueFields();
/// The value field of setup table row `row`.
[[nodiscard]] MonsterValueField GetSetupValueField(std::size_t row);
/// The setup table row of a value field, when it is one.
[[nodiscard]] std::optional<std::size_t> GetSetupFieldIndex(MonsterValueField field);
/// 0-6, then 64 + i for every setup row (55 values); built once, static storage.
[[nodiscard]] std::span<const MonsterValueField> GetMonsterValueFields();

/// True when both definitions hold the same value; true for a value that is
/// no field.
[[nodiscard]] bool HasSameValue(const MonsterDefinition& a, const MonsterDefinition& b, MonsterValueField field);
/// Copies one value; nothing for a value that is no field.
void CopyValue(MonsterDefinition& target, const MonsterDefinition& source, MonsterValueField field);

/// The definition whose values count as the group's shared values: the one
/// number's definition in a group of one, else sharedValues.
[[nodiscard]] const MonsterDefinition& GetSharedValues(const MonsterGroup& group);
/// A copy with number 0 and no maps.
[[nodiscard]] MonsterDefinition MakeSharedValues(const MonsterDefinition& definition);
/// One group of one number per definition, in order.
[[nodiscard]] std::vector<MonsterGroup> MakeOneNumberGroups(std::span<const MonsterDefinition> definitions);
/// Every definition of every group, in file order, repeats kept.
[[nodiscard]] std::vector<MonsterDefinition> CollectNumberEntries(std::span<const MonsterGroup> groups);

}  // namespace Data::Monsters
