#include "Engine/Object/HeroStatServices.h"

#include "Engine/Object/CharacterMachine.h"
#include "Engine/Object/CharacterTable.h"

namespace Engine::Object {
namespace {

HeroStatServices LeastForms()
{
    HeroStatServices s;
    s.heroHasBuff = [](int buff) {
        return Hero != nullptr && Hero->Object.Buff.isBuff(static_cast<eBuffState>(buff));
    };
    s.addOptionValue = [](int) { return std::uint16_t{0}; };
    s.checkItemSetOptions = [] {};
    s.setStatBonusesWithoutRequirement = [] { return StatTotals{}; };
    s.addOptionStatsByCompare = [](std::uint16_t*[5], const std::uint16_t[5]) {};
    s.setSpecialBonus = [](int) { return 0; };
    s.setMasteryBonus = [](int) { return 0; };
    s.checkSocketSetOption = [] {};
    s.calcSocketStatusBonus = [] {};
    s.socketStatTotals = [] { return StatTotals{}; };
    s.serverCombatFigures = [] { return std::optional<ServerCombatFigures>{}; };
    s.invalidateSkillRequirementCache = [] {};
    // The machine's own formulas, on the one record when it exists.
    const auto formula = [](void (CHARACTER_MACHINE::*calculate)()) {
        return [calculate] {
            if (CharacterMachine != nullptr)
                (CharacterMachine->*calculate)();
        };
    };
    s.calculateDamage = formula(&CHARACTER_MACHINE::CalculateDamage);
    s.calculateMagicDamage = formula(&CHARACTER_MACHINE::CalculateMagicDamage);
    s.calculateCurseDamage = formula(&CHARACTER_MACHINE::CalculateCurseDamage);
    s.calculateAttackRating = formula(&CHARACTER_MACHINE::CalculateAttackRating);
    s.calculateSuccessfulBlocking = formula(&CHARACTER_MACHINE::CalculateSuccessfulBlocking);
    s.calculateDefense = formula(&CHARACTER_MACHINE::CalculateDefense);
    s.calculateMagicDefense = formula(&CHARACTER_MACHINE::CalculateMagicDefense);
    s.calculateSuccessfulBlockingPk = formula(&CHARACTER_MACHINE::CalculateSuccessfulBlockingPK);
    s.calculateAttackRatingPk = formula(&CHARACTER_MACHINE::CalculateAttackRatingPK);
    return s;
}

HeroStatServices& Services()
{
    static HeroStatServices services = LeastForms();
    return services;
}

}  // namespace

HeroStatServices& GetHeroStatServices()
{
    return Services();
}

void ResetHeroStatServices()
{
    Services() = LeastForms();
}

}  // namespace Engine::Object
