#pragma once
// The 48 rows of the monster setup field table: per field its JSON key and
// the three operations by which readers, writers, variants, shared group
// values and difference counts walk a setup without naming a field.
//
// Rows are in table order: the setup's declaration order, except that
// "selectable" stands right after "helperPlate". The table is constant and
// may be read from any thread.

#include <cstddef>
#include <cstdint>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include "Data/Monsters/MonsterSetup.h"

namespace Data::Monsters {

struct MonsterSetupField {
    std::string_view key;
    /// Does the setup give this field.
    bool (*isSet)(const MonsterSetup& setup);
    /// Do both setups hold the same value (unset on both counts as same).
    bool (*sameValue)(const MonsterSetup& a, const MonsterSetup& b);
    /// Makes the field of `target` equal to that of `source`, unset included.
    void (*copyValue)(MonsterSetup& target, const MonsterSetup& source);
};

inline constexpr std::size_t kMonsterSetupFieldCount = 48;

/// The 48 rows in table order; static storage.
[[nodiscard]] std::span<const MonsterSetupField> GetMonsterSetupFields();

/// Adds the 48 keys to `keys`.
void AddMonsterSetupKeys(std::set<std::string, std::less<>>& keys);

/// Which rows LayPartialSetup walks.
enum class SetupLayering : std::uint8_t {
    AllFields,            // a map variant: every row
    WithoutStateVariants  // a state variant: every row but "stateVariants"
};

/// Copies every field that `partial` sets into `result`; fields it leaves
/// unset (an empty list, randomStart off) keep the result's value.
void LayPartialSetup(MonsterSetup& result, const MonsterSetup& partial,
                     SetupLayering layering = SetupLayering::AllFields);

}  // namespace Data::Monsters
