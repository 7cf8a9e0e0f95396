#pragma once
// One-byte values that game-server requests carry. Each is sent as its byte
// unchanged; the enumerators name the values whose meaning is fixed, and
// callers pass the numbers of their own tables for the rest.

#include <cstdint>

enum class ItemStorageKind : std::uint8_t {};
enum class FruitUsage : std::uint8_t {};
enum class VaultMoneyMoveDirection : std::uint8_t { Deposit = 0, Withdraw = 1 };
enum class TradeButtonState : std::uint8_t { Off = 0, On = 1 };
enum class ChaosMachineMixType : std::uint8_t {};
enum class MixType : std::uint8_t { Combine = 0, Split = 1 };
enum class ItemType : std::uint8_t {};
enum class StackSize : std::uint8_t {};

enum class CharacterClassNumber : std::uint8_t {};
enum class CharacterStatAttribute : std::uint8_t { Strength = 0, Agility = 1, Vitality = 2, Energy = 3, Command = 4 };
enum class PetType : std::uint8_t {};
enum class PetCommandMode : std::uint8_t {};
enum class StorageType : std::uint8_t { Inventory = 0 };

enum class GuildRelationshipType : std::uint8_t { Alliance = 1, Rivalry = 2 };
enum class GuildRequestType : std::uint8_t { Join = 1, Leave = 2 };

enum class CastleSiegeTaxType : std::uint8_t { FirstRate = 1, SecondRate = 2, HuntingZoneFee = 3 };
enum class CastleSiegeGuildCommandType : std::uint8_t {};
enum class MiniGameType : std::uint8_t { VuzavUduroz = 4 };
enum class QuestProceedAction : std::uint8_t {};
enum class LegacyQuestState : std::uint8_t {};
enum class DudeType : std::uint8_t {};

/// An object number that names no target (pet commands).
inline constexpr std::uint16_t kNoTargetObject = 0xFFFF;
