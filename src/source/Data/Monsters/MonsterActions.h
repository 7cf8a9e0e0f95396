#pragma once
// The monster actions (animation numbers) with their data names, the
// default speeds of monster-range models, the names of the two attack
// enumerations, and the choice of the attack animation a monster plays.
//
// Pure functions over constant tables; the random draw, the generic attack
// sequence and the turn counter belong to the caller.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Data/Monsters/MonsterDefinition.h"

namespace Data::Monsters {

/// "stop1" ... "attack5" for 0-11, else the number in decimal.
[[nodiscard]] std::string GetMonsterAnimationName(std::int32_t action);
/// The number of a name (exact), or of a decimal number above 11.
[[nodiscard]] std::optional<std::int32_t> FindMonsterAnimation(std::string_view text);

/// The default speed of actions 0-6 of a monster-range model; 0 otherwise.
[[nodiscard]] float GetMonsterRangeDefaultSpeed(std::int32_t action);
/// True for action 6 ("die") only.
[[nodiscard]] bool IsHeldByDefaultInMonsterRange(std::int32_t action);

/// Empty for a value outside the table.
[[nodiscard]] std::string_view GetMonsterAttackRandomName(MonsterAttackRandom value);
[[nodiscard]] std::string_view GetMonsterSkillClearName(MonsterSkillClear value);
[[nodiscard]] std::optional<MonsterAttackRandom> FindMonsterAttackRandom(std::string_view name);
[[nodiscard]] std::optional<MonsterSkillClear> FindMonsterSkillClear(std::string_view name);

struct MonsterAttackChoice {
    std::int32_t action = kNoMonsterAction;  // -1: none
    std::optional<MonsterAttackRandom> random;  // the caller draws with this rule
    bool clearsSkill = false;  // clear the current monster skill after this attack
    bool generic = false;      // play the generic attack sequence
    bool advanceTurn = false;  // the action came from the rotation
};

/// True when the fallback holds more than one action.
[[nodiscard]] bool IsRotation(const MonsterAttacks& attacks);
/// The attack to play for the monster skill, skill and rotation turn.
[[nodiscard]] MonsterAttackChoice ChooseMonsterAttack(const MonsterAttacks& attacks, std::int32_t monsterSkill,
                                                      std::int32_t skill, std::int32_t turn);
/// True when the skill is cleared after the attack.
[[nodiscard]] bool ClearsMonsterSkillAfterAttack(const MonsterAttacks& attacks);

}  // namespace Data::Monsters
