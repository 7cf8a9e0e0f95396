#pragma once
// The item instance record, `tagITEM`: one worn, carried or shown item as
// the server describes it, with the attributes and option slots that the
// item rules derive for it. The inventory fills it from the server's item
// data; the item rules (Engine/Object/ItemRules.h) complete it. Packed as
// the legacy code expects; plain aggregate.

#include <cstdint>

struct ItemEvolutionOption {
    std::uint8_t type = 0;
    std::uint32_t value = 0;
};

struct tagITEM {
    std::int16_t Type = -1;  // group × 512 + index; -1 empty
    std::int32_t Level = 0;  // 0..15
    std::uint8_t Durability = 0;  // 0 broken
    std::uint8_t AdditionalOption = 0;
    std::uint8_t OptionKind = 0;
    std::uint8_t ExcellentFlags = 0;  // 0x01..0x20
    std::uint8_t AncientOption = 0;   // non-zero: set item
    std::uint8_t AncientBonus = 0;
    std::uint16_t HarmonyOption = 0;
    std::uint16_t HarmonyLevel = 0;
    std::uint8_t HasSkill = 0;
    std::uint8_t HasLuck = 0;
    std::uint8_t Reserved = 0;
    std::uint8_t TwoHanded = 0;
    std::uint16_t DamageMin = 0;
    std::uint16_t DamageMax = 0;
    std::uint8_t SuccessfulBlocking = 0;
    std::uint16_t Defense = 0;
    std::uint16_t MagicDefense = 0;
    std::uint16_t MagicPower = 0;
    std::uint8_t AttackSpeed = 0;
    std::uint16_t WalkSpeed = 0;
    std::uint16_t RequireStrength = 0;
    std::uint16_t RequireDexterity = 0;
    std::uint16_t RequireEnergy = 0;
    std::uint16_t RequireVitality = 0;
    std::uint16_t RequireLeadership = 0;
    std::uint16_t RequireLevel = 0;
    std::uint8_t OptionCount = 0;  // 0..16
    std::uint16_t OptionType[16] = {};
    std::uint16_t OptionValue[16] = {};
    std::uint32_t OptionExtra[16] = {};
    std::uint8_t SocketCount = 0;
    std::uint8_t SocketRaw[5] = {};
    std::uint8_t SocketSeed[5] = {};
    std::uint8_t SocketSphere[5] = {};
    std::uint8_t EvolutionOptionCount = 0;  // 0..14
    ItemEvolutionOption EvolutionOptions[14] = {};
    std::uint8_t Timed = 0;
    std::uint8_t Expired = 0;
    std::int64_t ExpireTime = 0;
    std::int32_t RefCount = 0;
};

inline constexpr int kMaxItemOptionSlots = 16;
inline constexpr int kMaxEvolutionOptions = 14;
