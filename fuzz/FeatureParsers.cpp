#include "FeatureParsers.h"

#include <span>

#include "GameLogic/CharacterNotices.h"
#include "GameLogic/EventSessions.h"
#include "GameLogic/JewelShop.h"
#include "GameLogic/JewelUpgrade.h"
#include "GameLogic/PlayerShop.h"
#include "GameLogic/Roulette.h"
#include "Gameplay/Helper/HelperConfig.h"
#include "Gameplay/Quests/QuestState.h"
#include "Network/Packets/GuildRelationship.h"

void ParseFeatures(const std::uint8_t* frame, std::size_t size, std::uint64_t& sink)
{
    const std::span<const std::uint8_t> bytes(frame, size);
    const int length = static_cast<int>(size > 0x7FFFFFFF ? 0x7FFFFFFF : size);
    if (const auto request = Network::Packets::ParseGuildRelationshipRequest(bytes))
        sink += request->senderKey;
    if (const auto result = Network::Packets::ParseGuildRelationshipResult(bytes))
        sink += result->key + result->result;
    if (const auto removal = Network::Packets::ParseRemoveAllianceGuildResult(bytes))
        sink += removal->result;
    if (const auto head = GameLogic::Items::PlayerShop::ParseListEntryHead(bytes))
        sink += head->slot + static_cast<std::uint32_t>(head->price);
    if (const auto types = GameLogic::Items::PlayerShop::ParseAllowedTypes(bytes))
        sink += types->size();
    if (const auto config = VAARHelper::ConfigDataSerDe::Deserialize(bytes))
        sink += config->extraNames.size() + config->conditions[1];
    CQuestMng quests;
    if (quests.SetQuestRequestReward(bytes))
        sink += quests.RequestRewards().begin()->second.rewards.size();
    GameLogic::JewelShop::JewelShopState shop;
    if (GameLogic::JewelShop::ParseJewelShopState(frame, length, shop))
        sink += shop.entries.size();
    std::uint16_t bought = 0;
    if (GameLogic::JewelShop::ParseBuyResult(frame, length, bought))
        sink += bought;
    GameLogic::Roulette::RouletteState roulette;
    if (GameLogic::Roulette::ParseRouletteState(frame, length, roulette))
        sink += roulette.entries.size();
    GameLogic::Roulette::SpinResult spin;
    if (GameLogic::Roulette::ParseSpinResult(frame, length, spin))
        sink += spin.value;
    if (const auto chance = GameLogic::Items::ParseItemUpgradeChance(frame, length))
        sink += chance->percent;
    if (const auto upgrade = GameLogic::Items::ParseItemUpgradeResult(frame, length))
        sink += upgrade->place;
    if (const auto split = GameLogic::Items::ParseItemStackSplitResult(frame, length))
        sink += split->result;
    if (const auto state = GameLogic::LastManStanding::ParseLastManStandingState(frame, length))
        sink += state->bytes.size();
    sink += GameLogic::Resets::ParseResetRewardClaimResult(frame, length).value_or(0);
    if (const auto warps = GameLogic::Warps::ReadServerWarpList(frame, length))
        sink += warps->size();
    if (const auto requirements = GameLogic::Warps::ReadServerWarpRequirements(frame, length))
        sink += requirements->size();
    sink += GameLogic::Character::ParseLevelUpPoints(frame, length).value_or(0);
    GameLogic::Character::ServerCombatStatsModel stats;
    sink += stats.UpdateFromPacket(frame, length) ? stats.Bytes()[75] : 0;
    GameLogic::Character::ServerRateBonusesModel rates;
    sink += rates.UpdateFromPacket(frame, length) ? rates.Second() : 0;
}
