#pragma once
// What the hero's damage, rate and defence formulas read beyond the stat
// machine and the item rules: the item kind tests of the item logic, the
// socket items' combat bonuses, the set options' percent specials and the
// full-set state of the worn armour. Each entry starts in least form (kind
// tests from the item database's weapon kinds where it knows them, else no
// kind matches; no socket bonus and a defence-rate factor of 1; no set
// percent; no full set); their owners replace entries at assembly, tests
// replace them to shape a case. Main thread.

#include <cstdint>
#include <functional>
#include <optional>

struct tagITEM;

namespace Engine::Object {

/// The socket items' combat bonuses, as the socket manager last computed them.
struct SocketCombatBonuses {
    int damageMin = 0;
    int damageMax = 0;
    int wizardry1 = 0;
    int wizardry2 = 0;
    int attackRate = 0;
    int defense = 0;
    int shieldDefensePercent = 0;
    float defenseRateFactor = 1.0f;
};

struct HeroFormulaServices {
    std::function<bool(int itemType)> isStaffOrBook;
    std::function<bool(int itemType)> isWeaponOrAmmunition;
    std::function<bool(int itemType)> isShield;
    std::function<bool(int itemType)> isBowCrossbowOrAmmunition;
    /// Whether the item's damage option raises wizardry instead of damage.
    std::function<bool(const tagITEM&)> damageOptionRaisesWizardry;
    std::function<SocketCombatBonuses()> socketBonuses;
    /// Raises `value` by the active set percent option of `type`.
    std::function<void(std::uint16_t& value, int type)> setSpecialPercent;
    /// The level of the hero's full armour set while its defence bonus holds.
    std::function<std::optional<int>()> fullSetLevel;
};

[[nodiscard]] HeroFormulaServices& GetHeroFormulaServices();
/// Back to the least forms: for tests.
void ResetHeroFormulaServices();

}  // namespace Engine::Object
