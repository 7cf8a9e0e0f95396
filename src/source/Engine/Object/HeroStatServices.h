#pragma once
// What the hero stat machine asks of the item set options, the socket
// items, the buffs, the server's combat figures, the skill manager and the
// damage, rate and defence calculations. Each entry starts in least form
// (no set or socket bonus, the buffs of the hero's object, no server figures, calculations that
// leave their values as they are); their owners replace entries at
// assembly, tests replace them to watch the order of a rebuild. Main thread.

#include <cstdint>
#include <functional>
#include <optional>

namespace Engine::Object {

/// The five stats in the order strength, dexterity, vitality, energy, leadership.
struct StatTotals {
    int strength = 0;
    int dexterity = 0;
    int vitality = 0;
    int energy = 0;
    int leadership = 0;
};

/// The combat figures the server may send for the hero.
struct ServerCombatFigures {
    std::uint32_t damageMin = 0;
    std::uint32_t damageMax = 0;
    std::uint32_t wizardryMin = 0;
    std::uint32_t wizardryMax = 0;
    std::uint32_t curseMin = 0;
    std::uint32_t curseMax = 0;
    std::uint32_t attackRating = 0;
    std::uint32_t attackRatingPk = 0;
    std::uint32_t defenseRate = 0;
    std::uint32_t defenseRatePk = 0;
    std::uint32_t defense = 0;
};

struct HeroStatServices {
    /// Whether the hero's object carries the buff.
    std::function<bool(int buff)> heroHasBuff;
    /// The value of an item's add-option record (the stat potions).
    std::function<std::uint16_t(int itemType)> addOptionValue;

    std::function<void()> checkItemSetOptions;
    /// Set option stat bonuses that need no requirement check.
    std::function<StatTotals()> setStatBonusesWithoutRequirement;
    /// Adds ancient and set stat bonuses whose requirements the totals meet
    /// to the five added values (strength, dexterity, energy, vitality,
    /// leadership order, as the set options take them).
    std::function<void(std::uint16_t* add[5], const std::uint16_t totals[5])> addOptionStatsByCompare;
    /// A set bonus of a special kind, and a set mastery bonus of a mastery type.
    std::function<int(int kind)> setSpecialBonus;
    std::function<int(int masteryType)> setMasteryBonus;

    std::function<void()> checkSocketSetOption;
    std::function<void()> calcSocketStatusBonus;
    /// The socket items' strength, dexterity, vitality and energy totals.
    std::function<StatTotals()> socketStatTotals;

    std::function<std::optional<ServerCombatFigures>()> serverCombatFigures;
    std::function<void()> invalidateSkillRequirementCache;

    // The hero's derived figures (damage, rates, defence).
    std::function<void()> calculateDamage;
    std::function<void()> calculateMagicDamage;
    std::function<void()> calculateCurseDamage;
    std::function<void()> calculateAttackRating;
    std::function<void()> calculateSuccessfulBlocking;
    std::function<void()> calculateDefense;
    std::function<void()> calculateMagicDefense;
    std::function<void()> calculateSuccessfulBlockingPk;
    std::function<void()> calculateAttackRatingPk;
};

[[nodiscard]] HeroStatServices& GetHeroStatServices();
/// Back to the least forms: for tests.
void ResetHeroStatServices();

}  // namespace Engine::Object
