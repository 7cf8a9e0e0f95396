// The hero's spell damage ranges: wizardry for every class, curse for the
// summoning class alone, from energy, wings, weapons, jewellery, buffs and
// sockets. Runs about once per frame: no allocation.

#include "Engine/Object/CharacterMachine.h"
#include "Engine/Object/ClassTypes.h"
#include "Engine/Object/HeroFormulaServices.h"
#include "Engine/Object/HeroStatServices.h"
#include "Engine/Object/Internal/OptionPasses.h"

namespace {

using namespace Engine::Object::Formulas;

constexpr int kAdditionalDamage = 80;
constexpr int kAdditionalWizardry = 81;
constexpr int kAdditionalCurse = 82;
constexpr int kFlatSpellDamage = 96;
constexpr int kSpellDamagePercent = 97;
constexpr int kCurseClass = 5;
constexpr int kNoOffHandWizardryClass = 3;

void FourPasses(std::uint32_t& min, std::uint32_t& max, const tagITEM& item)
{
    FlatPass(min, kFlatSpellDamage, item);
    FlatPass(max, kFlatSpellDamage, item);
    PercentPass(min, kSpellDamagePercent, item);
    PercentPass(max, kSpellDamagePercent, item);
}

// A weapon's wizardry bonus: its damage option when that raises wizardry.
std::uint16_t WizardryBonus(const tagITEM& item)
{
    const bool damageOption = Engine::Object::GetHeroFormulaServices().damageOptionRaisesWizardry(item);
    return OptionSum(damageOption ? kAdditionalDamage : kAdditionalWizardry, item);
}

void AddToBoth(std::uint32_t& min, std::uint32_t& max, std::uint32_t amount)
{
    min += amount;
    max += amount;
}

}  // namespace

void CHARACTER_MACHINE::CalculateMagicDamage()
{
    const Engine::Object::HeroFormulaServices& formulas = Engine::Object::GetHeroFormulaServices();
    const Engine::Object::HeroStatServices& services = Engine::Object::GetHeroStatServices();
    const int baseClass = Engine::Object::GetBaseClass(Class);
    const std::uint32_t e = std::uint32_t{Energy} + AddEnergy;
    MagicDamageMax = e / 4;
    MagicDamageMin = e / 9;

    const tagITEM& wings = Equipment[EQUIPMENT_WING];
    if (!IsEmpty(wings))
        AddToBoth(MagicDamageMin, MagicDamageMax,
                  DurabilityCut(OptionSum(kAdditionalWizardry, wings), WingsLossFactor(wings)));

    const tagITEM& mainHand = Equipment[EQUIPMENT_WEAPON_RIGHT];
    if (IsWornAndWhole(mainHand)) {
        AddToBoth(MagicDamageMin, MagicDamageMax, DurabilityCut(WizardryBonus(mainHand), LossFactor(mainHand)));
        FourPasses(MagicDamageMin, MagicDamageMax, mainHand);
    }

    // The summoning class's off hand feeds curse damage instead.
    const tagITEM& offHand = Equipment[EQUIPMENT_WEAPON_LEFT];
    if (IsWornAndWhole(offHand) && baseClass != kCurseClass) {
        if (formulas.isWeaponOrAmmunition(offHand.Type) && baseClass != kNoOffHandWizardryClass)
            AddToBoth(MagicDamageMin, MagicDamageMax, DurabilityCut(WizardryBonus(offHand), LossFactor(offHand)));
        FourPasses(MagicDamageMin, MagicDamageMax, offHand);
    }

    const tagITEM& pendant = Equipment[EQUIPMENT_AMULET];
    if (IsWornAndWhole(pendant))
        FourPasses(MagicDamageMin, MagicDamageMax, pendant);

    for (const int slot : {EQUIPMENT_RING_RIGHT, EQUIPMENT_RING_LEFT}) {
        const tagITEM& ring = Equipment[slot];
        if (!IsWornAndWhole(ring))
            continue;
        PercentPass(MagicDamageMin, kSpellDamagePercent, ring);
        PercentPass(MagicDamageMax, kSpellDamagePercent, ring);
    }

    AddToBoth(MagicDamageMin, MagicDamageMax, BuffAddOption(47, 7243));
    AddToBoth(MagicDamageMin, MagicDamageMax, BuffAddOption(36, 7215));
    AddToBoth(MagicDamageMin, MagicDamageMax, BuffAddOption(80, 7255));
    if (services.heroHasBuff(82))
        MagicDamageMin += static_cast<std::uint32_t>(static_cast<float>(Energy / 9) * 0.2f);
    const Engine::Object::SocketCombatBonuses sockets = formulas.socketBonuses();
    AddToBoth(MagicDamageMin, MagicDamageMax, static_cast<std::uint32_t>(sockets.wizardry1 + sockets.wizardry2));
    if (services.heroHasBuff(94))
        AddToBoth(MagicDamageMin, MagicDamageMax, 30);
}

void CHARACTER_MACHINE::CalculateCurseDamage()
{
    if (Engine::Object::GetBaseClass(Class) != kCurseClass)
        return;
    const std::uint32_t e = std::uint32_t{Energy} + AddEnergy;
    CurseDamageMax = e / 4;
    CurseDamageMin = e / 9;

    const tagITEM& wings = Equipment[EQUIPMENT_WING];
    if (!IsEmpty(wings))
        AddToBoth(CurseDamageMin, CurseDamageMax,
                  DurabilityCut(OptionSum(kAdditionalCurse, wings), WingsLossFactor(wings)));

    const tagITEM& offHand = Equipment[EQUIPMENT_WEAPON_LEFT];
    if (IsWornAndWhole(offHand)) {
        AddToBoth(CurseDamageMin, CurseDamageMax, DurabilityCut(OptionSum(kAdditionalCurse, offHand), LossFactor(offHand)));
        FourPasses(CurseDamageMin, CurseDamageMax, offHand);
    }

    if (Engine::Object::GetHeroStatServices().heroHasBuff(94))
        AddToBoth(CurseDamageMin, CurseDamageMax, 30);
}
