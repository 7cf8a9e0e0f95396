// The hero's hit and defence figures: attack and defence rates against
// monsters and players, defence and magic defence, from class, stats, worn
// items, the full set, buffs, set options and sockets.

#include "Engine/Object/CharacterMachine.h"
#include "Engine/Object/ClassTypes.h"
#include "Engine/Object/HeroFormulaServices.h"
#include "Engine/Object/HeroStatServices.h"
#include "Engine/Object/Internal/OptionPasses.h"
#include "Engine/Object/ItemKindServices.h"
#include "Engine/Object/ItemRules.h"

namespace {

using namespace Engine::Object::Formulas;

constexpr int kAdditionalDefenseRate = 83;
constexpr int kDefenseRatePercent = 91;
constexpr int kSetAttackRate = 175;
constexpr int kAdditionalDefense = 176;
constexpr int kSetShieldDefensePercent = 188;

std::uint32_t Truncated(float value)
{
    return static_cast<std::uint32_t>(value);
}

float FullSetFactor(int level)
{
    switch (level) {
    case 10: return 0.05f;
    case 11: return 0.10f;
    case 12: return 0.15f;
    case 13: return 0.20f;
    case 14: return 0.25f;
    case 15: return 0.30f;
    default: return 0.0f;
    }
}

}  // namespace

void CHARACTER_MACHINE::CalculateAttackRating()
{
    const std::uint32_t s = std::uint32_t{Strength} + AddStrength;
    const std::uint32_t d = std::uint32_t{Dexterity} + AddDexterity;
    const std::uint32_t c = std::uint32_t{Leadership} + AddLeadership;
    const std::uint32_t l = Level;
    switch (Engine::Object::GetBaseClass(Class)) {
    case 4: AttackRating = s / 6 + 5 * l + (5 * d) / 2 + c / 10; break;
    case 6: AttackRating = 3 * l + (5 * d) / 4 + s / 6; break;
    default: AttackRating = s / 4 + 5 * l + (3 * d) / 2; break;
    }
    AttackRating += SetSpecial(kSetAttackRate);
    AttackRating += static_cast<std::uint32_t>(Engine::Object::GetHeroFormulaServices().socketBonuses().attackRate);
}

void CHARACTER_MACHINE::CalculateAttackRatingPK()
{
    const float l = Level;
    const auto d = static_cast<float>(std::uint32_t{Dexterity} + AddDexterity);
    switch (Engine::Object::GetBaseClass(Class)) {
    case 0:
    case 4: AttackRatingPK = Truncated(3.0f * l + 4.0f * d); break;
    case 1:
    case 7: AttackRatingPK = Truncated(3.0f * l + 4.5f * d); break;
    case 2: AttackRatingPK = Truncated(3.0f * l + 0.6f * d); break;
    case 3:
    case 5: AttackRatingPK = Truncated(3.0f * l + 3.5f * d); break;
    case 6: AttackRatingPK = Truncated(2.6f * l + 3.6f * d); break;
    default: AttackRatingPK = 0; break;
    }
}

void CHARACTER_MACHINE::CalculateSuccessfulBlockingPK()
{
    const float l = Level;
    const auto d = static_cast<float>(std::uint32_t{Dexterity} + AddDexterity);
    switch (Engine::Object::GetBaseClass(Class)) {
    case 0:
    case 3: SuccessfulBlockingPK = Truncated(2.0f * l + 0.25f * d); break;
    case 1:
    case 4:
    case 5:
    case 7: SuccessfulBlockingPK = Truncated(2.0f * l + 0.5f * d); break;
    case 2: SuccessfulBlockingPK = Truncated(2.0f * l + 0.1f * d); break;
    case 6: SuccessfulBlockingPK = Truncated(1.5f * l + 0.2f * d); break;
    default: SuccessfulBlockingPK = 0; break;
    }
}

void CHARACTER_MACHINE::CalculateSuccessfulBlocking()
{
    const std::uint32_t d = std::uint32_t{Dexterity} + AddDexterity;
    switch (Engine::Object::GetBaseClass(Class)) {
    case 2:
    case 5: SuccessfulBlocking = d / 4; break;
    case 4: SuccessfulBlocking = d / 7; break;
    case 6: SuccessfulBlocking = d / 10; break;
    default: SuccessfulBlocking = d / 3; break;
    }

    const tagITEM& offHand = Equipment[EQUIPMENT_WEAPON_LEFT];
    if (IsWornAndWhole(offHand)) {
        const float loss = LossFactor(offHand);
        SuccessfulBlocking += DurabilityCut(offHand.SuccessfulBlocking, loss);
        SuccessfulBlocking += DurabilityCut(OptionSum(kAdditionalDefenseRate, offHand), loss);
        PercentPass(SuccessfulBlocking, kDefenseRatePercent, offHand);
    }
    for (const int slot : {EQUIPMENT_HELM, EQUIPMENT_ARMOR, EQUIPMENT_PANTS, EQUIPMENT_GLOVES, EQUIPMENT_BOOTS,
                           EQUIPMENT_RING_LEFT, EQUIPMENT_RING_RIGHT})
        PercentPass(SuccessfulBlocking, kDefenseRatePercent, Equipment[slot]);

    const float factor = Engine::Object::GetHeroFormulaServices().socketBonuses().defenseRateFactor;
    SuccessfulBlocking = Truncated(static_cast<float>(SuccessfulBlocking) * factor);
}

void CHARACTER_MACHINE::CalculateDefense()
{
    const Engine::Object::HeroFormulaServices& formulas = Engine::Object::GetHeroFormulaServices();
    const Engine::Object::HeroStatServices& services = Engine::Object::GetHeroStatServices();
    const std::uint32_t d = std::uint32_t{Dexterity} + AddDexterity;
    std::uint32_t base = 0;
    switch (Engine::Object::GetBaseClass(Class)) {
    case 0:
    case 7: base = d / 4; break;
    case 1:
    case 5: base = d / 3; break;
    case 2: base = d / 10; break;
    case 4: base = d / 7; break;
    case 6: base = d / 8; break;
    default: base = d / 5; break;
    }

    // Item defence sums wrap at 16 bits, as the server's own sum does.
    std::uint16_t items = 0;
    const auto addWorn = [&items](const tagITEM& item, float loss) {
        const int defense = ItemDefense(&item);
        items = static_cast<std::uint16_t>(items + defense - static_cast<int>(static_cast<float>(defense) * loss));
    };
    for (const int slot : {EQUIPMENT_WEAPON_LEFT, EQUIPMENT_HELM, EQUIPMENT_ARMOR, EQUIPMENT_PANTS, EQUIPMENT_GLOVES,
                           EQUIPMENT_BOOTS})
        if (IsWornAndWhole(Equipment[slot]))
            addWorn(Equipment[slot], LossFactor(Equipment[slot]));
    const tagITEM& wings = Equipment[EQUIPMENT_WING];
    if (IsWornAndWhole(wings))
        addWorn(wings, WingsLossFactor(wings));
    Defense = base + items;

    if (const std::optional<int> fullSet = formulas.fullSetLevel())
        Defense += Truncated(static_cast<float>(Defense) * FullSetFactor(*fullSet));

    Defense += BuffAddOption(45, 7241);
    Defense += BuffAddOption(37, 7216);
    if (services.heroHasBuff(91))
        Defense += Level / 5 + 50;
    if (services.heroHasBuff(95))
        Defense += 100;
    Defense += SetSpecial(kAdditionalDefense);

    const tagITEM& offHand = Equipment[EQUIPMENT_WEAPON_LEFT];
    if (offHand.Type >= 0 && formulas.isShield(offHand.Type)) {
        std::uint16_t percent = 100;
        formulas.setSpecialPercent(percent, kSetShieldDefensePercent);
        Defense += (static_cast<std::uint32_t>(percent - 100) * Defense) / 100;
    }

    FlatPass(Defense, kAdditionalDefense, Equipment[EQUIPMENT_HELPER]);
    if (wings.Type >= 0 && Engine::Object::GetItemKindServices().isSecondTierCape(wings.Type))
        FlatPass(Defense, kAdditionalDefense, wings);

    const Engine::Object::SocketCombatBonuses sockets = formulas.socketBonuses();
    Defense += static_cast<std::uint32_t>(sockets.defense);
    if (IsWornAndWhole(offHand))
        Defense = Truncated(static_cast<float>(offHand.Defense * sockets.shieldDefensePercent) * 0.01f +
                            static_cast<float>(Defense));
}

void CHARACTER_MACHINE::CalculateMagicDefense()
{
    MagicDefense = 0;
    for (const int slot : {EQUIPMENT_HELM, EQUIPMENT_ARMOR, EQUIPMENT_PANTS, EQUIPMENT_GLOVES, EQUIPMENT_BOOTS,
                           EQUIPMENT_WING})
        if (Equipment[slot].Durability != 0)
            MagicDefense += static_cast<std::uint32_t>(ItemMagicDefense(&Equipment[slot]));
}
