#pragma once
// The hero stat machine: everything the client knows about the player's own
// character as numbers. The server fills the attribute record and the worn
// items through the packet handlers; `CalculateAll` rebuilds every derived
// value after any change of stats, equipment, buffs, pets or repairs, in
// one fixed order. The set options, sockets, buffs, server figures and the
// damage, rate and defence calculations are reached through
// HeroStatServices. One record for the process, reached through
// `CharacterMachine` (and `CharacterAttribute`, the same address). Main
// thread only.

#include <cstdint>

#include "Gameplay/CharacterStats/ItemRecord.h"

inline constexpr int kMaxHeroSkills = 720;
inline constexpr int kEquipmentSlots = 12;

/// Worn item slots.
enum EquipmentSlot : int {
    EQUIPMENT_WEAPON_RIGHT = 0,
    EQUIPMENT_WEAPON_LEFT = 1,
    EQUIPMENT_HELM = 2,
    EQUIPMENT_ARMOR = 3,
    EQUIPMENT_PANTS = 4,
    EQUIPMENT_GLOVES = 5,
    EQUIPMENT_BOOTS = 6,
    EQUIPMENT_WING = 7,
    EQUIPMENT_HELPER = 8,
    EQUIPMENT_AMULET = 9,
    EQUIPMENT_RING_RIGHT = 10,
    EQUIPMENT_RING_LEFT = 11,
};

struct MasterSkillEntry {
    std::uint8_t level = 0;
    std::uint8_t data[8] = {};
};

struct CHARACTER_MACHINE {
    // The attribute record (`CharacterAttribute`).
    wchar_t Name[11] = {};
    std::uint8_t Class = 0;
    std::uint8_t InventoryExtensions = 0;
    std::uint8_t ExpandedVault = 0;
    std::uint16_t Level = 0;
    std::uint16_t Strength = 0;
    std::uint16_t Dexterity = 0;
    std::uint16_t Vitality = 0;
    std::uint16_t Energy = 0;
    std::uint16_t Leadership = 0;
    std::uint32_t Life = 0;
    std::uint32_t Mana = 0;
    std::uint32_t LifeMax = 0;
    std::uint32_t ManaMax = 0;
    std::uint32_t Shield = 0;
    std::uint32_t ShieldMax = 0;
    std::uint32_t SkillMana = 0;
    std::uint32_t SkillManaMax = 0;
    std::uint32_t AttackRatingPK = 0;
    std::uint32_t SuccessfulBlockingPK = 0;
    std::uint16_t AddStrength = 0;
    std::uint16_t AddDexterity = 0;
    std::uint16_t AddVitality = 0;
    std::uint16_t AddEnergy = 0;
    std::uint32_t AddReserved = 0;
    std::uint16_t AddLeadership = 0;
    std::uint8_t HeroStateFlags = 0;
    float HeroStateTimers[3] = {};
    std::uint32_t AbilityTime[2] = {};
    std::uint16_t AttackSpeed = 0;
    std::uint16_t AttackSpeedReserved = 0;
    std::uint32_t AttackRating = 0;
    std::uint32_t AttackDamageMinMainHand = 0;
    std::uint32_t AttackDamageMaxMainHand = 0;
    std::uint32_t AttackDamageMinOffHand = 0;
    std::uint32_t AttackDamageMaxOffHand = 0;
    std::uint16_t MagicSpeed = 0;
    std::uint16_t MagicSpeedReserved = 0;
    std::uint32_t MagicDamageMin = 0;
    std::uint32_t MagicDamageMax = 0;
    std::uint32_t CurseDamageMin = 0;
    std::uint32_t CurseDamageMax = 0;
    std::uint32_t CriticalDamage = 0;
    std::uint32_t SuccessfulBlocking = 0;
    std::uint32_t Defense = 0;
    std::uint32_t MagicDefense = 0;
    std::uint16_t WalkSpeed = 0;
    std::uint16_t WalkSpeedReserved = 0;
    std::uint32_t LevelUpPoint = 0;
    std::uint32_t WinDuel = 0;
    std::uint64_t Experience = 0;
    std::uint64_t NextExperience = 0;
    // Stat points that fruits added and removed, with their ceilings; three
    // values the join answer carries that nothing reads; the reset count.
    std::uint16_t FruitAddPoint = 0;
    std::uint16_t FruitAddPointMax = 0;
    std::uint16_t FruitMinusPoint = 0;
    std::uint16_t FruitMinusPointMax = 0;
    std::uint16_t JoinReserved[3] = {};
    std::uint16_t ResetCount = 0;
    std::int32_t Skill[kMaxHeroSkills] = {};
    std::int32_t SkillCooldownRemaining[kMaxHeroSkills] = {};
    std::uint8_t SkillLevel[kMaxHeroSkills] = {};
    MasterSkillEntry MasterSkill[kMaxHeroSkills] = {};

    tagITEM Equipment[kEquipmentSlots] = {};
    std::uint32_t Gold = 0;
    std::uint32_t GoldReserved = 0;
    std::uint8_t AreaSkillCastCounter = 0;
    std::uint8_t AreaSkillReserved = 0;

    /// Class table, empty equipment slots, zud and cast counter cleared.
    void Init();
    /// The five added stats (and the word between them) back to 0.
    void InitAddValue();
    /// Seeds a new character of base class `cls` (0..7) from the class table.
    void SetCharacter(std::uint8_t cls);
    /// Rebuilds every derived value, in the fixed order of the rebuild.
    void CalculateAll();
    /// Adds the stat bonuses of the hero's active buffs to the added stats.
    void CalculateBasicState();
    /// Adds the buff stat bonus and the socket stat totals to the arguments.
    void getAllAddStateOnlyExValues(int& strength, int& dexterity, int& vitality, int& energy,
                                    int& leadership) const;
    void CalculateNextExperince();
    void CalulateMasterLevelNextExperience();
    void CalculateWalkSpeed();
    /// The main-hand and off-hand damage ranges.
    void CalculateDamage();
    /// The wizardry damage range, for every class.
    void CalculateMagicDamage();
    /// The curse damage range; only the summoning class changes it.
    void CalculateCurseDamage();
    void CalculateAttackRating();
    void CalculateAttackRatingPK();
    void CalculateSuccessfulBlocking();
    void CalculateSuccessfulBlockingPK();
    void CalculateDefense();
    void CalculateMagicDefense();
    /// True when a worn slot has durability 0 (an empty slot counts).
    [[nodiscard]] bool IsZeroDurability() const;
};

/// The hero's master-level record, filled by the packet handlers.
struct MASTER_LEVEL_DATA {
    std::int16_t MasterLevel = 0;
    std::int64_t PreviousThreshold = 0;
    std::int64_t NextThreshold = 0;
    std::uint16_t MasterPoint = 0;
    // The maxima that apply while the hero has master level.
    std::uint32_t MaxLife = 0;
    std::uint32_t MaxMana = 0;
    std::uint32_t MaxShield = 0;
    std::uint32_t MaxSkillMana = 0;
};

extern CHARACTER_MACHINE* CharacterMachine;
extern CHARACTER_MACHINE* CharacterAttribute;
extern MASTER_LEVEL_DATA Master_Level_Data;

namespace Engine::Object {

/// Allocates the one stat machine (zero-filled), points both globals at it
/// and runs Init. Start-up, once; a second call starts over.
void CreateCharacterMachine();
/// Frees it and clears both globals: shutdown and tests.
void DestroyCharacterMachine();

/// The experience the next level needs after level `level`.
[[nodiscard]] std::uint64_t NextExperienceForLevel(std::uint64_t level);

}  // namespace Engine::Object
