// The game server's requests of the newer features: frames built here, by
// the game logic or by the custom message builders, or by the caller.

#include <array>
#include <span>
#include <string>
#include <vector>

#include "Dotnet/ConnectionTable.h"
#include "GameLogic/Inspect/InspectRequest.h"
#include "GameLogic/Items/ItemRequests.h"
#include "GameLogic/JewelShop/JewelShopRequests.h"
#include "GameLogic/MonsterDrops/MonsterDropRequests.h"
#include "GameLogic/Roulette/RouletteRequests.h"
#include "GameLogic/Vote/VoteRequests.h"
#include "Network/Packets/CustomMessages.h"
#include "Network/Packets/PacketFunctions_ClientToServer_Custom.h"
#include "Network/Packets/PacketWriter.h"
#include "Text/Utf8.h"

namespace {

void Send(std::int32_t handle, std::span<const std::uint8_t> frame)
{
    if (!frame.empty())
        (void)SendOnConnection(handle, frame.data(), static_cast<std::int32_t>(frame.size()));
}

// The game logic packs its short requests into one integer, first byte lowest.
void SendPacked(std::int32_t handle, std::uint64_t packed, std::size_t length)
{
    std::array<std::uint8_t, 8> frame{};
    for (std::size_t i = 0; i < frame.size(); ++i)
        frame[i] = static_cast<std::uint8_t>(packed >> (8 * i));
    Send(handle, std::span<const std::uint8_t>(frame.data(), length));
}

void PutStats(std::uint8_t* at, const std::uint16_t* stats)
{
    for (std::size_t i = 0; i < 5; ++i) {
        at[2 * i] = static_cast<std::uint8_t>(stats[i]);
        at[2 * i + 1] = static_cast<std::uint8_t>(stats[i] >> 8);
    }
}

void SendCallerBytes(std::int32_t handle, const std::uint8_t* bytes, std::int32_t length)
{
    if (bytes != nullptr && length > 0)
        (void)SendOnConnection(handle, bytes, length);
}

constexpr std::size_t kLargestHudLayout = 8192;

}  // namespace

void PacketFunctions_ClientToServer_Custom::SendAutoResetRequest(std::uint8_t automatic,
                                                                 const std::uint16_t* stats) const
{
    if (stats == nullptr)
        return;
    std::uint8_t frame[15] = {0xC1, 0x0F, 0x58, 0x01, static_cast<std::uint8_t>(automatic != 0 ? 1 : 0)};
    PutStats(frame + 5, stats);
    Send(m_handle, frame);
}

void PacketFunctions_ClientToServer_Custom::SendStatAddRequest(const std::uint16_t* stats) const
{
    if (stats == nullptr)
        return;
    std::uint8_t frame[14] = {0xC1, 0x0E, 0x58, 0x02};
    PutStats(frame + 4, stats);
    Send(m_handle, frame);
}

void PacketFunctions_ClientToServer_Custom::SendJewelBankTransferRequest(GameLogic::Items::JewelBankOperation operation,
                                                                         std::uint8_t jewelKind, std::uint16_t count,
                                                                         std::uint8_t slot) const
{
    const std::uint8_t frame[8] = {0xC1,
                                   0x08,
                                   0xFA,
                                   static_cast<std::uint8_t>(operation),
                                   jewelKind,
                                   static_cast<std::uint8_t>(count),
                                   static_cast<std::uint8_t>(count >> 8),
                                   slot};
    Send(m_handle, frame);
}

void PacketFunctions_ClientToServer_Custom::SendQuestChainClaimRequest(std::uint8_t value) const
{
    const std::uint8_t frame[5] = {0xC1, 0x05, 0xEE, 0x01, value};
    Send(m_handle, frame);
}

void PacketFunctions_ClientToServer_Custom::SendResetRewardsStateRequest() const
{
    const std::uint8_t frame[4] = {0xC1, 0x04, 0xCE, 0x00};
    Send(m_handle, frame);
}

void PacketFunctions_ClientToServer_Custom::SendEventTimersRequest() const
{
    const std::uint8_t frame[4] = {0xC1, 0x04, 0xF4, 0x00};
    Send(m_handle, frame);
}

void PacketFunctions_ClientToServer_Custom::SendEventEntryLevelsRequest() const
{
    const std::uint8_t frame[3] = {0xC1, 0x03, 0xF0};
    Send(m_handle, frame);
}

void PacketFunctions_ClientToServer_Custom::SendFreeCameraPositionUpdate(std::uint8_t x, std::uint8_t y) const
{
    const std::uint8_t frame[5] = {0xC1, 0x05, 0xE7, x, y};
    Send(m_handle, frame);
}

void PacketFunctions_ClientToServer_Custom::SendInspectRequest(std::uint16_t playerIndex) const
{
    Send(m_handle, GameLogic::Inspect::BuildInspectRequest(playerIndex));
}

void PacketFunctions_ClientToServer_Custom::SendVoteClaimRequest(std::uint8_t site) const
{
    SendPacked(m_handle, GameLogic::Vote::BuildVoteClaimRequest(site), 5);
}

void PacketFunctions_ClientToServer_Custom::SendJewelShopBuyRequest(std::uint8_t productIndex) const
{
    Send(m_handle, GameLogic::JewelShop::BuildBuyRequest(productIndex));
}

void PacketFunctions_ClientToServer_Custom::SendItemUpgradeChanceRequest(std::uint8_t jewelSlot,
                                                                         std::uint8_t targetSlot) const
{
    Send(m_handle, GameLogic::Items::BuildItemUpgradeChanceRequest(jewelSlot, targetSlot));
}

void PacketFunctions_ClientToServer_Custom::SendItemStackSplitRequest(std::uint8_t slot, std::uint8_t amount) const
{
    Send(m_handle, GameLogic::Items::BuildItemStackSplitRequest(slot, amount));
}

void PacketFunctions_ClientToServer_Custom::SendMonsterDropListRequest(std::uint16_t monsterType) const
{
    SendPacked(m_handle, GameLogic::MonsterDrops::BuildMonsterDropListRequest(monsterType), 5);
}

void PacketFunctions_ClientToServer_Custom::SendRouletteSpinRequest(std::uint8_t kind) const
{
    SendPacked(m_handle, GameLogic::Roulette::BuildSpinRequest(kind), 5);
}

void PacketFunctions_ClientToServer_Custom::SendBugReportRequest(const wchar_t* text) const
{
    if (text == nullptr)
        return;
    const std::u16string text16 = vaar_wchar_to_char16(text);
    const std::string utf8 = vaar::net::packets::Utf16ToUtf8(text16.c_str());
    if (const auto frame = vaar::net::packets::BuildBugReportPacket(utf8))
        Send(m_handle, *frame);
}

void PacketFunctions_ClientToServer_Custom::SendDudeFactionJoinRequest(vaar::net::packets::DudeFaction faction) const
{
    Send(m_handle, vaar::net::packets::BuildDudeJoinRequest(faction));
}

void PacketFunctions_ClientToServer_Custom::SendDudeFactionRewardRequest(vaar::net::packets::DudeFaction faction) const
{
    Send(m_handle, vaar::net::packets::BuildDudeRewardRequest(faction));
}

void PacketFunctions_ClientToServer_Custom::SendHudLayoutSave(std::string_view layout) const
{
    if (layout.size() <= kLargestHudLayout)
        Send(m_handle, vaar::net::packets::BuildHudLayoutSavePacket(layout));
}

void PacketFunctions_ClientToServer_Custom::SendInvasionHunterRankingRequest(
    Network::InvasionHunterRanking::Board board) const
{
    Send(m_handle, Network::InvasionHunterRanking::BuildRequest(board));
}

void PacketFunctions_ClientToServer_Custom::SendPartyFinderListRequest() const
{
    Send(m_handle, vaar::net::packets::BuildPartyFinderListRequest());
}

void PacketFunctions_ClientToServer_Custom::SendPartyFinderCreateRequest(std::string_view partyName,
                                                                         std::string_view code) const
{
    Send(m_handle, vaar::net::packets::BuildPartyFinderCreateRequest(partyName, code));
}

void PacketFunctions_ClientToServer_Custom::SendPartyFinderJoinRequest(std::string_view partyName,
                                                                       std::string_view code) const
{
    Send(m_handle, vaar::net::packets::BuildPartyFinderJoinRequest(partyName, code));
}

void PacketFunctions_ClientToServer_Custom::SendCashPointQrRequest(const std::uint8_t* bytes,
                                                                   std::int32_t length) const
{
    SendCallerBytes(m_handle, bytes, length);
}

void PacketFunctions_ClientToServer_Custom::SendMarketRequest(const std::uint8_t* bytes, std::int32_t length) const
{
    SendCallerBytes(m_handle, bytes, length);
}
