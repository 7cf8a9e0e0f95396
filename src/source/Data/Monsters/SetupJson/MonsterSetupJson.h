#pragma once
// Reading and writing the 48 setup keys that stand in the objects of the
// monster file (a monster, a group's shared values, a map variant and a
// state variant), and the equipment of a random variant.
//
// Readers walk the setup field table in table order, change only the fields
// whose keys are present (a null resets the field) and report every problem
// through the caller's callback; they never throw and never stop early.
// Writers add members to a JSON object in table order; what they write
// reads back into an equal setup.

#include <functional>
#include <set>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "Data/Issues/ItemDataIssue.h"
#include "Data/Monsters/MonsterSetup.h"

namespace Data::Monsters {

/// Receives (severity, place, message) for each problem a setup reader finds.
using SetupIssueReport =
    std::function<void(Items::ItemDataIssueSeverity severity, const std::string& place, const std::string& message)>;

/// Reads the setup keys of `object` into `setup`; `place` is put in front
/// of every issue place unchanged ("monster 12 " gives "monster 12 scale").
/// False when a fatal issue was reported. A value that is not an object
/// reads nothing and gives true.
[[nodiscard]] bool ReadMonsterSetup(const nlohmann::ordered_json& object, const std::string& place,
                                    MonsterSetup& setup, const SetupIssueReport& report);
/// Reads an equipment value into `equipment`; issues are placed at `place`
/// and below it. False when a fatal issue was reported.
[[nodiscard]] bool ReadMonsterEquipment(const nlohmann::ordered_json& value, const std::string& place,
                                        MonsterEquipment& equipment, const SetupIssueReport& report);

/// Adds one member per field that `setup` sets, in table order.
void WriteMonsterSetup(nlohmann::ordered_json& target, const MonsterSetup& setup);
/// Adds one member per field in which `setup` differs from `base`: its
/// value, or null when `setup` leaves the field unset.
void WriteMonsterSetupDifferences(nlohmann::ordered_json& target, const MonsterSetup& base,
                                  const MonsterSetup& setup);
/// The equipment object that ReadMonsterEquipment reads back.
[[nodiscard]] nlohmann::ordered_json WriteMonsterEquipment(const MonsterEquipment& equipment);

}  // namespace Data::Monsters
