#include "Engine/Object/HeroStatServices.h"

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
    const auto keep = [] {};
    s.calculateDamage = keep;
    s.calculateMagicDamage = keep;
    s.calculateCurseDamage = keep;
    s.calculateAttackRating = keep;
    s.calculateSuccessfulBlocking = keep;
    s.calculateDefense = keep;
    s.calculateMagicDefense = keep;
    s.calculateSuccessfulBlockingPk = keep;
    s.calculateAttackRatingPk = keep;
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
