#pragma once
// The monster definition records: one definition per monster or NPC number
// with its names, kind, model, sound set, attacks, map and random variants,
// setup and the maps of its own file entry; the file entry that defines
// several numbers at once (MonsterGroup); and the look shown for numbers
// the game cannot show (UnknownMonsterLook).
//
// Plain values: copies are deep, moves never allocate. Attacks and variants
// compare member by member; definitions compare one value field at a time
// (MonsterValueFields.h).

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Data/Localization/LocalizedString.h"
#include "Data/Maps/MapRefs.h"
#include "Data/Monsters/MonsterKind.h"
#include "Data/Monsters/MonsterSetup.h"

namespace Data::Monsters {

/// How the fallback attack is drawn at random.
enum class MonsterAttackRandom : std::int32_t { Rand = 0, RandFps = 1, Bali = 2 };
/// When the monster's current skill is cleared.
enum class MonsterSkillClear : std::int32_t { Never = 0, OnMatch = 1, OnNoMatch = 2, Always = 3, AfterAttack = 4 };

inline constexpr std::int32_t kNoMonsterAction = -1;
inline constexpr std::int32_t kMonsterActionAttack1 = 3;

/// How a monster picks the animation of an attack.
struct MonsterAttacks {
    std::vector<std::pair<std::int32_t, std::int32_t>> monsterSkills;  // (monster skill, action), consulted first
    std::vector<std::pair<std::int32_t, std::int32_t>> skills;         // (skill, action)
    std::vector<std::int32_t> otherwise{kMonsterActionAttack1};        // one action, or several in turn
    bool generic = false;  // the fallback is the generic attack
    std::optional<MonsterAttackRandom> otherwiseRandom;
    MonsterSkillClear clearSkill = MonsterSkillClear::Never;
    std::string sound;  // a monster sound id name; empty: none
    bool soundAtMonster = false;

    friend bool operator==(const MonsterAttacks&, const MonsterAttacks&) = default;
};

/// What a monster changes on particular maps.
struct MonsterMapVariant {
    std::vector<Maps::MapRef> maps;
    std::optional<std::string> model;
    std::optional<MonsterAttacks> attacks;
    MonsterSetup setup;  // only the fields the variant changes are set

    friend bool operator==(const MonsterMapVariant&, const MonsterMapVariant&) = default;
};

/// One of the looks a monster may take at random.
struct MonsterRandomVariant {
    std::string model;
    std::optional<std::string> soundSet;
    std::optional<MonsterEquipment> equipment;

    friend bool operator==(const MonsterRandomVariant&, const MonsterRandomVariant&) = default;
};

struct MonsterDefinition {
    std::int32_t number = 0;
    LocalizedString name;
    MonsterKind kind = MonsterKind::Monster;
    std::string model;  // a model reference; empty: no model
    std::optional<MonsterAttacks> attacks;
    std::vector<MonsterMapVariant> mapVariants;
    std::string soundSet;
    std::vector<MonsterRandomVariant> randomVariants;
    MonsterSetup setup;
    /// The maps of the number's own file entry; kept and written back, no
    /// lookup consults them.
    std::vector<Maps::MapRef> maps;
};

/// One entry of the monster file.
struct MonsterGroup {
    MonsterDefinition sharedValues;
    std::vector<MonsterDefinition> numbers;  // complete definitions, in file order
};

/// How the client shows a monster number it cannot show normally.
struct UnknownMonsterLook {
    std::string model = "MONSTER_MODEL_GHOST";
    float scale = 1.0F;
    std::array<float, 3> glow{1.0F, 0.15F, 0.1F};
    bool marks = true;
    std::int32_t messageSeconds = 10;
    bool noEntry = true;      // used for a number without an entry
    bool noModel = true;      // ... whose model names no model
    bool missingFile = true;  // ... whose model file is missing
};

}  // namespace Data::Monsters
