#include "Engine/Object/CharacterMachine.h"

#include <algorithm>
#include <memory>
#include <new>

#include "Engine/Object/HeroStatServices.h"
#include "Engine/Object/ItemRules.h"

CHARACTER_MACHINE* CharacterMachine = nullptr;
CHARACTER_MACHINE* CharacterAttribute = nullptr;
MASTER_LEVEL_DATA Master_Level_Data;

namespace {

constexpr int kStatPotionFirstBuff = 50;
constexpr int kStatPotionFirstItem = 7246;  // group 14, index 78
constexpr int kEnergyVitalityBuff = 130;
constexpr int kCommandWings = 6686;         // group 13, index 30
constexpr int kCommandOption = 170;

std::unique_ptr<CHARACTER_MACHINE>& Owner()
{
    static std::unique_ptr<CHARACTER_MACHINE> machine;
    return machine;
}

void Add16(std::uint16_t& field, int amount)
{
    field = static_cast<std::uint16_t>(field + amount);
}

// The first stat potion buff the hero carries: its index 0..4 (strength,
// dexterity, vitality, energy, leadership) and value; -1 when none.
std::pair<int, int> StatPotion(const Engine::Object::HeroStatServices& services)
{
    for (int i = 0; i < 5; ++i)
        if (services.heroHasBuff(kStatPotionFirstBuff + i))
            return {i, services.addOptionValue(kStatPotionFirstItem + i)};
    return {-1, 0};
}

}  // namespace

void CHARACTER_MACHINE::Init()
{
    CreateClassAttributes();
    for (tagITEM& item : Equipment)
        item.Type = -1;
    Gold = 0;
    GoldReserved = 0;
    AreaSkillCastCounter = 0;
    AreaSkillReserved = 0;
}

void CHARACTER_MACHINE::InitAddValue()
{
    AddStrength = 0;
    AddDexterity = 0;
    AddVitality = 0;
    AddEnergy = 0;
    AddReserved = 0;
    AddLeadership = 0;
}

void CHARACTER_MACHINE::SetCharacter(std::uint8_t cls)
{
    const CLASS_ATTRIBUTE& row = ClassAttribute[cls % kBaseClassCount];
    Level = 1;
    Class = cls;
    Strength = row.Strength;
    Dexterity = row.Dexterity;
    Vitality = row.Vitality;
    Energy = row.Energy;
    Life = LifeMax = row.Life;
    Mana = ManaMax = row.Mana;
    Shield = ShieldMax = row.Shield;
    InitAddValue();
    for (std::int32_t& skill : Skill)
        skill = 0;
}

void CHARACTER_MACHINE::CalculateBasicState()
{
    const Engine::Object::HeroStatServices& services = Engine::Object::GetHeroStatServices();
    const auto [stat, value] = StatPotion(services);
    std::uint16_t* const fields[5] = {&AddStrength, &AddDexterity, &AddVitality, &AddEnergy, &AddLeadership};
    if (stat >= 0)
        Add16(*fields[stat], value);
    if (services.heroHasBuff(kEnergyVitalityBuff) && Energy > 131)
        Add16(AddVitality, std::min(200, (Energy - 132) / 10 + 30));
}

void CHARACTER_MACHINE::getAllAddStateOnlyExValues(int& strength, int& dexterity, int& vitality, int& energy,
                                                   int& leadership) const
{
    const Engine::Object::HeroStatServices& services = Engine::Object::GetHeroStatServices();
    const auto [stat, value] = StatPotion(services);
    int* const arguments[5] = {&strength, &dexterity, &vitality, &energy, &leadership};
    if (stat >= 0)
        *arguments[stat] += value;
    const Engine::Object::StatTotals sockets = services.socketStatTotals();
    strength += sockets.strength;
    dexterity += sockets.dexterity;
    vitality += sockets.vitality;
    energy += sockets.energy;
}

void CHARACTER_MACHINE::CalculateAll()
{
    const Engine::Object::HeroStatServices& services = Engine::Object::GetHeroStatServices();
    CalculateBasicState();
    services.checkItemSetOptions();
    InitAddValue();

    services.checkSocketSetOption();
    services.calcSocketStatusBonus();
    const Engine::Object::StatTotals sockets = services.socketStatTotals();
    Add16(AddStrength, sockets.strength);
    Add16(AddDexterity, sockets.dexterity);
    Add16(AddVitality, sockets.vitality);
    Add16(AddEnergy, sockets.energy);

    CalculateBasicState();

    const Engine::Object::StatTotals set = services.setStatBonusesWithoutRequirement();
    int exStrength = 0, exDexterity = 0, exVitality = 0, exEnergy = 0, exLeadership = 0;
    getAllAddStateOnlyExValues(exStrength, exDexterity, exVitality, exEnergy, exLeadership);
    std::uint16_t* added[5] = {&AddStrength, &AddDexterity, &AddEnergy, &AddVitality, &AddLeadership};
    const std::uint16_t totals[5] = {
        static_cast<std::uint16_t>(Strength + static_cast<std::uint16_t>(set.strength) + exStrength),
        static_cast<std::uint16_t>(Dexterity + static_cast<std::uint16_t>(set.dexterity) + exDexterity),
        static_cast<std::uint16_t>(Energy + static_cast<std::uint16_t>(set.energy) + exEnergy),
        static_cast<std::uint16_t>(Vitality + static_cast<std::uint16_t>(set.vitality) + exVitality),
        static_cast<std::uint16_t>(Leadership + static_cast<std::uint16_t>(set.leadership) + exLeadership),
    };
    services.addOptionStatsByCompare(added, totals);
    services.checkItemSetOptions();

    if (Equipment[EQUIPMENT_WING].Type == kCommandWings)
        PlusSpecial(&AddLeadership, kCommandOption, &Equipment[EQUIPMENT_WING]);

    CalculateBasicState();

    services.calculateDamage();
    services.calculateMagicDamage();
    services.calculateCurseDamage();
    services.calculateAttackRating();
    services.calculateSuccessfulBlocking();
    services.calculateDefense();
    services.calculateMagicDefense();
    CalculateWalkSpeed();
    services.calculateSuccessfulBlockingPk();
    services.calculateAttackRatingPk();

    if (const std::optional<Engine::Object::ServerCombatFigures> server = services.serverCombatFigures()) {
        AttackDamageMinMainHand = AttackDamageMinOffHand = server->damageMin;
        AttackDamageMaxMainHand = AttackDamageMaxOffHand = server->damageMax;
        MagicDamageMin = server->wizardryMin;
        MagicDamageMax = server->wizardryMax;
        CurseDamageMin = server->curseMin;
        CurseDamageMax = server->curseMax;
        AttackRating = server->attackRating;
        AttackRatingPK = server->attackRatingPk;
        SuccessfulBlocking = server->defenseRate;
        SuccessfulBlockingPK = server->defenseRatePk;
        Defense = server->defense;
    }
    services.invalidateSkillRequirementCache();
}

void CHARACTER_MACHINE::CalculateNextExperince()
{
    Experience = NextExperience;
    NextExperience = Engine::Object::NextExperienceForLevel(Level);
}

void CHARACTER_MACHINE::CalulateMasterLevelNextExperience()
{
    const std::int64_t e = static_cast<std::int64_t>(Master_Level_Data.MasterLevel) + Level;
    Master_Level_Data.PreviousThreshold = Master_Level_Data.NextThreshold;
    const std::int64_t total =
        1000 * (e - 245) * (e - 254) * (e - 254) + 10 * (e + 10) * (e + 1) * (e + 1) - 3'892'250'000LL;
    Master_Level_Data.NextThreshold = total >> 1;
}

void CHARACTER_MACHINE::CalculateWalkSpeed()
{
    const tagITEM& boots = Equipment[EQUIPMENT_BOOTS];
    const tagITEM& wings = Equipment[EQUIPMENT_WING];
    const int fromBoots = boots.Durability != 0 ? ItemWalkSpeed(&boots) : 0;
    const int fromWings = wings.Durability != 0 ? ItemWalkSpeed(&wings) : 0;
    WalkSpeed = static_cast<std::uint16_t>(fromBoots + fromWings);
}

bool CHARACTER_MACHINE::IsZeroDurability() const
{
    for (const tagITEM& item : Equipment)
        if (item.Durability == 0)
            return true;
    return false;
}

namespace Engine::Object {

void CreateCharacterMachine()
{
    Owner() = std::make_unique<CHARACTER_MACHINE>();
    CharacterMachine = Owner().get();
    CharacterAttribute = CharacterMachine;
    CharacterMachine->Init();
}

void DestroyCharacterMachine()
{
    CharacterMachine = nullptr;
    CharacterAttribute = nullptr;
    Owner().reset();
}

std::uint64_t NextExperienceForLevel(std::uint64_t level)
{
    std::uint64_t next = 10 * level * level * (level + 9);
    if (level > 255) {
        const std::uint64_t over = level - 255;
        next += 1000 * over * over * (over + 9);
    }
    return next;
}

}  // namespace Engine::Object
