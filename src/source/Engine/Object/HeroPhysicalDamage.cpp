// The hero's physical damage ranges: the main-hand and off-hand pairs from
// class and stats, weapons, wings, jewellery, options, ammunition, buffs and
// sockets, in one fixed order. Runs about once per frame: no allocation.

#include "Engine/Object/CharacterMachine.h"
#include "Engine/Object/ClassTypes.h"
#include "Engine/Object/HeroFormulaServices.h"
#include "Engine/Object/HeroStatServices.h"
#include "Engine/Object/Internal/OptionPasses.h"
#include "Engine/Object/ItemKindServices.h"

namespace {

using namespace Engine::Object::Formulas;

constexpr int kAdditionalDamage = 80;
constexpr int kFlatDamage = 94;
constexpr int kDamagePercent = 95;
constexpr int kSetMinimumDamage = 171;
constexpr int kSetMaximumDamage = 172;
constexpr int kBolts = 2055;  // group 4, index 7

struct Range {
    std::uint32_t min = 0;
    std::uint32_t max = 0;
};

Range BaseRange(int baseClass, std::uint32_t s, std::uint32_t d, std::uint32_t v, std::uint32_t e, bool bowRule)
{
    if (bowRule)
        return {s / 14 + d / 7, s / 8 + d / 4};
    switch (baseClass) {
    case 1: return {s / 6, s / 4};
    case 2:
    case 5: return {(s + d) / 7, (s + d) / 4};
    case 3: return {s / 6 + e / 12, s / 4 + e / 9};
    case 4: return {s / 7 + e / 14, s / 5 + e / 10};
    case 6: return {s / 7 + v / 15, s / 5 + v / 12};
    case 7: return {s / 2, 3 * s / 4};
    default: return {s / 8, s / 4};
    }
}

void FourPasses(std::uint32_t& min, std::uint32_t& max, const tagITEM& item)
{
    FlatPass(min, kFlatDamage, item);
    FlatPass(max, kFlatDamage, item);
    PercentPass(min, kDamagePercent, item);
    PercentPass(max, kDamagePercent, item);
}

// The weapon's own damage with its additional-damage option, cut by wear.
Range WeaponDamage(const tagITEM& item)
{
    const float loss = LossFactor(item);
    const std::uint16_t added = OptionSum(kAdditionalDamage, item);
    const auto min = static_cast<std::uint16_t>(item.DamageMin + added);
    const auto max = static_cast<std::uint16_t>(item.DamageMax + added);
    return {DurabilityCut(min, loss), DurabilityCut(max, loss)};
}

void RaiseByAmmunition(std::uint32_t& value, int level)
{
    const float factor = static_cast<float>(2 * level + 1) * 0.01f;
    value += static_cast<std::uint32_t>(static_cast<float>(value) * factor + 1.0f);
}

}  // namespace

void CHARACTER_MACHINE::CalculateDamage()
{
    const Engine::Object::HeroFormulaServices& formulas = Engine::Object::GetHeroFormulaServices();
    const Engine::Object::ItemKindServices& kinds = Engine::Object::GetItemKindServices();
    const std::uint32_t s = std::uint32_t{Strength} + AddStrength;
    const std::uint32_t d = std::uint32_t{Dexterity} + AddDexterity;
    const std::uint32_t v = std::uint32_t{Vitality} + AddVitality;
    const std::uint32_t e = std::uint32_t{Energy} + AddEnergy;
    const tagITEM& mainHand = Equipment[EQUIPMENT_WEAPON_RIGHT];
    const tagITEM& offHand = Equipment[EQUIPMENT_WEAPON_LEFT];

    // 1. Base range; a working bow or crossbow decides it whatever the class.
    const bool bow = offHand.Type >= 0 && kinds.isBow(offHand.Type) && offHand.Durability != 0;
    const bool crossbow = !(offHand.Type >= 0 && kinds.isBow(offHand.Type)) && mainHand.Type >= 0 &&
                          kinds.isCrossbow(mainHand.Type) && mainHand.Durability != 0;
    const Range base = BaseRange(Engine::Object::GetBaseClass(Class), s, d, v, e, bow || crossbow);
    AttackDamageMinMainHand = AttackDamageMinOffHand = base.min;
    AttackDamageMaxMainHand = AttackDamageMaxOffHand = base.max;

    // 2. Wings.
    const tagITEM& wings = Equipment[EQUIPMENT_WING];
    if (!IsEmpty(wings) && BaseDurability(wings) != 0) {
        const std::uint16_t bonus = DurabilityCut(OptionSum(kAdditionalDamage, wings), WingsLossFactor(wings));
        AttackDamageMinMainHand += bonus;
        AttackDamageMaxMainHand += bonus;
        AttackDamageMinOffHand += bonus;
        AttackDamageMaxOffHand += bonus;
    }

    // 3. Main hand: a staff's or book's damage feeds the off-hand pair.
    if (IsWornAndWhole(mainHand)) {
        const Range weapon = WeaponDamage(mainHand);
        if (formulas.isStaffOrBook(mainHand.Type)) {
            AttackDamageMinOffHand += weapon.min;
            AttackDamageMaxOffHand += weapon.max;
        } else {
            AttackDamageMinMainHand += weapon.min;
            AttackDamageMaxMainHand += weapon.max;
        }
        FourPasses(AttackDamageMinMainHand, AttackDamageMaxMainHand, mainHand);
    }

    // 4. Off hand.
    if (IsWornAndWhole(offHand)) {
        const Range weapon = WeaponDamage(offHand);
        AttackDamageMinOffHand += weapon.min;
        AttackDamageMaxOffHand += weapon.max;
        FourPasses(AttackDamageMinOffHand, AttackDamageMaxOffHand, offHand);
    }

    // 5. Pendant.
    const tagITEM& pendant = Equipment[EQUIPMENT_AMULET];
    if (IsWornAndWhole(pendant)) {
        FourPasses(AttackDamageMinMainHand, AttackDamageMaxMainHand, pendant);
        FourPasses(AttackDamageMinOffHand, AttackDamageMaxOffHand, pendant);
    }

    // 6, 7. Rings: percent only.
    for (const int slot : {EQUIPMENT_RING_RIGHT, EQUIPMENT_RING_LEFT}) {
        const tagITEM& ring = Equipment[slot];
        if (!IsWornAndWhole(ring))
            continue;
        PercentPass(AttackDamageMinMainHand, kDamagePercent, ring);
        PercentPass(AttackDamageMaxMainHand, kDamagePercent, ring);
        PercentPass(AttackDamageMinOffHand, kDamagePercent, ring);
        PercentPass(AttackDamageMaxOffHand, kDamagePercent, ring);
    }

    // 8. Set options.
    const std::uint16_t setMin = SetSpecial(kSetMinimumDamage);
    AttackDamageMinMainHand += setMin;
    AttackDamageMinOffHand += setMin;
    const std::uint16_t setMax = SetSpecial(kSetMaximumDamage);
    AttackDamageMaxMainHand += setMax;
    AttackDamageMaxOffHand += setMax;

    // 9. Ammunition raises the pair of the launcher.
    if (mainHand.Type >= 0 && offHand.Type >= 0 && formulas.isBowCrossbowOrAmmunition(mainHand.Type) &&
        formulas.isBowCrossbowOrAmmunition(offHand.Type)) {
        if (offHand.Type == kBolts && offHand.Level > 0) {
            RaiseByAmmunition(AttackDamageMinMainHand, offHand.Level);
            RaiseByAmmunition(AttackDamageMaxMainHand, offHand.Level);
        } else if (kinds.isArrow(mainHand.Type) && mainHand.Level > 0) {
            RaiseByAmmunition(AttackDamageMinOffHand, mainHand.Level);
            RaiseByAmmunition(AttackDamageMaxOffHand, mainHand.Level);
        }
    }

    // 10. Buffs and sockets.
    std::uint32_t both = BuffAddOption(46, 7242);
    both += BuffAddOption(36, 7215);
    both += BuffAddOption(80, 7255);
    const Engine::Object::SocketCombatBonuses sockets = formulas.socketBonuses();
    const Engine::Object::HeroStatServices& services = Engine::Object::GetHeroStatServices();
    if (services.heroHasBuff(91))
        both += static_cast<std::uint16_t>(Level / 3 + 45);
    if (services.heroHasBuff(94))
        both += 30;
    AttackDamageMinMainHand += both + static_cast<std::uint32_t>(sockets.damageMin);
    AttackDamageMinOffHand += both + static_cast<std::uint32_t>(sockets.damageMin);
    AttackDamageMaxMainHand += both + static_cast<std::uint32_t>(sockets.damageMax);
    AttackDamageMaxOffHand += both + static_cast<std::uint32_t>(sockets.damageMax);
}
