#include "Network/World/FeaturePackets.h"

#include <chrono>
#include <spdlog/spdlog.h>
#include <vector>

#include "Core/Time/Ticks.h"
#include "Core/Utilities/Log/Log.h"
#include "GameLogic/EventSessions.h"
#include "GameLogic/Events/EventSchedule.h"
#include "GameLogic/Events/InvasionCounter.h"
#include "GameLogic/Items/JewelBank.h"
#include "GameLogic/JewelShop.h"
#include "GameLogic/JewelUpgrade.h"
#include "GameLogic/MonsterDrops/MonsterDropList.h"
#include "GameLogic/MoveCommandData.h"
#include "GameLogic/Roulette.h"
#include "Gameplay/Helper/VaarHelper.h"
#include "Network/Packets/BossDamageRanking.h"
#include "Network/Packets/CustomMessages.h"
#include "Network/Packets/InvasionHunterRanking.h"
#include "Network/Packets/PvpRingRanking.h"
#include "Network/World/Internal/FeatureSupport.h"
#include "Network/World/Internal/FrameFields.h"
#include "UI/Windows/HudFacade.h"

namespace Network::World {
namespace {

using namespace Feature;

constexpr unsigned kJewelShopWindow = 184;
constexpr unsigned kPhoneJewelShopWindow = 185;
constexpr unsigned kRouletteWindow = 127;
constexpr unsigned kPhoneRouletteWindow = 145;
constexpr std::uint32_t kPurchaseRefreshMilliseconds = 1500;

int Bytes(std::span<const std::uint8_t> frame)
{
    return static_cast<int>(frame.size());
}

std::uint32_t TickNow()
{
    return static_cast<std::uint32_t>(Core::Time::TickMilliseconds());
}

}  // namespace

void ReceiveJewelShopState(std::span<const std::uint8_t> frame)
{
    GameLogic::JewelShop::JewelShopState state;
    if (!GameLogic::JewelShop::ParseJewelShopState(frame.data(), Bytes(frame), state)) {
        Trace(L"Recv [0xCC] (not a jewel shop state: %d bytes)", Bytes(frame));
        return;
    }
    auto& session = GameLogic::JewelShop::JewelShop();
    // A state right after a purchase refreshes the shop without reopening it.
    const bool justBought = session.purchaseTimeSet && TickNow() - session.purchaseTime <= kPurchaseRefreshMilliseconds;
    session.ApplyState(std::move(state));
    if (!justBought && !WindowVisible(kJewelShopWindow) && !WindowVisible(kPhoneJewelShopWindow))
        ShowWindow(kJewelShopWindow);
}

void ReceiveJewelShopPurchaseResult(std::span<const std::uint8_t> frame)
{
    std::uint16_t result = 0;
    if (!GameLogic::JewelShop::ParseBuyResult(frame.data(), Bytes(frame), result)) {
        Trace(L"Recv [0xCC] (not a buy result: %d bytes)", Bytes(frame));
        return;
    }
    auto& session = GameLogic::JewelShop::JewelShop();
    session.purchaseTime = TickNow();
    session.purchaseTimeSet = true;
    session.ApplyBuyResult(result);
}

void ReceiveRouletteState(std::span<const std::uint8_t> frame)
{
    GameLogic::Roulette::RouletteState state;
    if (!GameLogic::Roulette::ParseRouletteState(frame.data(), Bytes(frame), state)) {
        Trace(L"Recv [0xED] (not a roulette state: %d bytes)", Bytes(frame));
        return;
    }
    GameLogic::Roulette::Roulette().ApplyState(std::move(state));
    if (!WindowVisible(kRouletteWindow) && !WindowVisible(kPhoneRouletteWindow))
        ShowWindow(kRouletteWindow);
}

void ReceiveRouletteSpinResult(std::span<const std::uint8_t> frame)
{
    GameLogic::Roulette::SpinResult result;
    if (!GameLogic::Roulette::ParseSpinResult(frame.data(), Bytes(frame), result)) {
        Trace(L"Recv [0xED] (not a spin result: %d bytes)", Bytes(frame));
        return;
    }
    GameLogic::Roulette::Roulette().ApplySpinResult(result);
}

void ReceiveJewelUpgradeChance(std::span<const std::uint8_t> frame)
{
    const auto chance = GameLogic::Items::ParseItemUpgradeChance(frame.data(), Bytes(frame));
    if (!chance)
        return;
    SPDLOG_LOGGER_INFO(vaar::log::Get("gamelogic"), "jewel -- chance {} on {}: verdict {}, {}%, fail effect {}",
                       chance->jewelPlace, chance->itemPlace, chance->verdict, chance->percent, chance->failEffect);
    GameLogic::Items::LiveJewelUpgradeWatch().OnChance(*chance);
}

void ReceiveJewelUpgradeResult(std::span<const std::uint8_t> frame)
{
    const auto result = GameLogic::Items::ParseItemUpgradeResult(frame.data(), Bytes(frame));
    if (!result)
        return;
    const bool waited = GameLogic::Items::LiveJewelUpgradeWatch().OnResult(*result, Core::Time::TickMilliseconds());
    SPDLOG_LOGGER_INFO(vaar::log::Get("gamelogic"), "jewel -- result on {}: {}{}", result->place,
                       result->success ? "success" : "failure", waited ? "" : " (nothing waited for it)");
}

void ReceiveStackSplitResult(std::span<const std::uint8_t> frame)
{
    const auto result = GameLogic::Items::ParseItemStackSplitResult(frame.data(), Bytes(frame));
    if (!result)
        return;
    SPDLOG_LOGGER_INFO(vaar::log::Get("gamelogic"), "split -- result on {}: {}", result->place, result->result);
    GameLogic::Items::LiveStackSplitWatch().OnResult(*result);
}

void ReceiveResetRewardClaimResult(std::span<const std::uint8_t> frame)
{
    // A refused claim result is dropped without a line.
    if (const auto result = GameLogic::Resets::ParseResetRewardClaimResult(frame.data(), Bytes(frame)))
        GameLogic::Resets::ResetRewards::Instance().ApplyClaimResult(*result, TickNow());
}

void ReceivePartySummonTeleportExpected(std::span<const std::uint8_t> /*frame*/)
{
    const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
    VAARHelper::CVaarHelper::Instance().ExpectSummonTeleport(static_cast<std::uint64_t>(now.count()));
}

void ReceiveBossDamageRanking(std::span<const std::uint8_t> frame)
{
    Network::BossDamageRanking::Ranking ranking;
    if (!Network::BossDamageRanking::Parse(frame.data(), Bytes(frame), ranking)) {
        Trace(L"Recv [0xCD 0x01] (not a boss damage ranking: %d bytes)", Bytes(frame));
        return;
    }
    Network::BossDamageRanking::Rankings().Apply(ranking, Core::Time::TickMilliseconds());
}

void ReceivePvpRingRanking(std::span<const std::uint8_t> frame)
{
    Network::PvpRingRanking::Ranking ranking;
    if (!Network::PvpRingRanking::Parse(frame.data(), Bytes(frame), ranking)) {
        Trace(L"Recv [0xCD 0x02] (not a PvP ring ranking: %d bytes)", Bytes(frame));
        return;
    }
    Network::PvpRingRanking::Rankings().Apply(ranking);
}

void ReceiveInvasionHunterRanking(std::span<const std::uint8_t> frame)
{
    Network::InvasionHunterRanking::Ranking ranking;
    if (!Network::InvasionHunterRanking::Parse(frame.data(), Bytes(frame), ranking)) {
        Trace(L"Recv [0xCD 0x03] (not an invasion hunter ranking: %d bytes)", Bytes(frame));
        return;
    }
    Network::InvasionHunterRanking::Rankings().Apply(ranking);
}

void ReceiveLastManStandingState(std::span<const std::uint8_t> frame)
{
    auto state = GameLogic::LastManStanding::ParseLastManStandingState(frame.data(), Bytes(frame));
    if (!state) {
        Trace(L"Recv [0xCD 0x05] (not a last man standing state: %d bytes)", Bytes(frame));
        return;
    }
    GameLogic::LastManStanding::Session().state = std::move(*state);
}

void ReceivePartyFinderList(std::span<const std::uint8_t> frame)
{
    std::vector<vaar::net::packets::PartyFinderListing> parsed;
    if (!vaar::net::packets::ParsePartyFinderList(frame.data(), frame.size(), parsed)) {
        Trace(L"Recv [0x8D 00] (malformed party list: %d bytes)", Bytes(frame));
        return;
    }
    std::vector<GameLogic::Party::Listing> listings;
    listings.reserve(parsed.size());
    for (auto& row : parsed)
        listings.push_back({std::move(row.name), row.locked, row.members, row.memberLimit, std::move(row.master)});
    GameLogic::Party::Finder().ApplyList(std::move(listings));
}

void ReceivePartyFinderResult(std::span<const std::uint8_t> frame)
{
    bool result = false;
    if (!vaar::net::packets::ParsePartyFinderResult(frame.data(), frame.size(), result)) {
        Trace(L"Recv [0x8D] (malformed party finder message: %d bytes)", Bytes(frame));
        return;
    }
    GameLogic::Party::Finder().ApplyResult(result);
}

void ReceiveServerWarpList(std::span<const std::uint8_t> frame)
{
    auto list = GameLogic::Warps::ReadServerWarpList(frame.data(), Bytes(frame));
    if (!list) {
        Trace(L"Recv [0xF5][0x09] (too short: %d bytes)", Bytes(frame));
        return;
    }
    EPOCH3B::CMoveCommandData::GetInstance()->ApplyServerWarpList(std::move(*list));
}

void ReceiveServerWarpRequirements(std::span<const std::uint8_t> frame)
{
    auto list = GameLogic::Warps::ReadServerWarpRequirements(frame.data(), Bytes(frame));
    if (!list) {
        Trace(L"Recv [0xF5][0x0B] (too short: %d bytes)", Bytes(frame));
        return;
    }
    EPOCH3B::CMoveCommandData::GetInstance()->ApplyServerWarpRequirements(std::move(*list));
}

void ReceiveEventEntryLevels(std::span<const std::uint8_t> frame)
{
    if (!GameLogic::Events::EventEntryLevels::Instance().UpdateFromPacket(frame.data(), Bytes(frame)))
        Trace(L"Recv [0xF0] (too short: %d bytes)", Bytes(frame));
}

void ReceiveEventTimers(std::span<const std::uint8_t> frame)
{
    if (!GameLogic::Events::EventTimers::Instance().UpdateFromPacket(frame.data(), Bytes(frame), TickNow()))
        Trace(L"Recv [0xF4] (too short: %d bytes)", Bytes(frame));
}

void ReceiveInvasionCounter(std::span<const std::uint8_t> frame)
{
    if (!GameLogic::Events::InvasionCounter::Instance().UpdateFromPacket(frame.data(), Bytes(frame)))
        Trace(L"Recv [0xFD] (too short: %d bytes)", Bytes(frame));
}

void ReceiveJewelBank(std::span<const std::uint8_t> frame)
{
    if (!GameLogic::Items::JewelBank::Instance().UpdateFromPacket(frame.data(), Bytes(frame)))
        Trace(L"Recv [0xFA] (too short: %d bytes)", Bytes(frame));
}

void ReceiveMonsterDropListPage(std::span<const std::uint8_t> frame)
{
    GameLogic::MonsterDrops::MonsterDropPage page;
    if (!GameLogic::MonsterDrops::ParseMonsterDropPage(frame.data(), Bytes(frame), page)) {
        Trace(L"Recv [0xF9] (not a drop list page: %d bytes)", Bytes(frame));
        return;
    }
    const int pageIndex = page.pageIndex;
    const int monster = page.monster;
    if (!GameLogic::MonsterDrops::DropLists().AcceptPage(std::move(page)))
        Trace(L"Recv [0xF9] (drop list page %d of monster %d not wanted)", pageIndex, monster);
}

void ReceiveMoveMapChecksum(std::span<const std::uint8_t> frame)
{
    if (!HoldsOrReport(frame, 8, "ReceiveMoveMapChecksum"))
        return;
    UI::Hud::SetMoveCommandKey(Fields::Le32(frame, 4));
}

void ReceiveRequestMoveMap(std::span<const std::uint8_t> /*frame*/) {}

}  // namespace Network::World
