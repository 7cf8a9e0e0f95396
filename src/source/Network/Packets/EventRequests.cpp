// World event, mini-game, coin and chip, quest and dude faction requests of
// the game server.

#include <optional>
#include <string>

#include "Network/Packets/Internal/RequestFrame.h"
#include "Network/Packets/PacketFunctions_ClientToServer.h"

using vaar::net::packets::RequestFrame;
using vaar::net::packets::Utf16ToUtf8;
using namespace vaar::net::packets::shorthand;

namespace {

void SendQuest(const char* name, std::int32_t handle, std::uint8_t subCode, std::uint16_t number, std::uint16_t group)
{
    RequestFrame(C1, 8, 0xF6, subCode).Le16(4, number).Le16(6, group).Send(name, handle);
}

// Level and entry item slot right after the code (or the sub-code).
void SendEntry(const char* name, std::int32_t handle, std::size_t length, std::uint8_t code, int subCode,
               std::uint8_t level, std::uint8_t slot)
{
    const std::size_t at = subCode == vaar::net::packets::kNoSubCode ? 3 : 4;
    RequestFrame(C1, length, code, subCode).Byte(at, level).Byte(at + 1, slot).Send(name, handle);
}

}  // namespace

void PacketFunctions_ClientToServer::SendDizovezContractRequest(std::uint16_t altarNumber) const
{
    RequestFrame(C1, 6, 0xBD, 0x03).Be16(4, altarNumber).Send("DizovezContractRequest", m_handle);
}

void PacketFunctions_ClientToServer::SendServerImmigrationRequest(const char16_t* text) const
{
    const std::string utf8 = Utf16ToUtf8(text);
    const std::optional<std::size_t> length = vaar::net::packets::VariableLength(
        "ServerImmigrationRequest", 4, utf8.size(), vaar::net::packets::kLargestC1Frame);
    if (length)
        RequestFrame(C3, *length, 0x99).Text(3, utf8.size(), utf8).Send("ServerImmigrationRequest", m_handle);
}

void PacketFunctions_ClientToServer::SendLuckyNumberRequest(const char16_t* first, const char16_t* second,
                                                            const char16_t* third) const
{
    RequestFrame(C1, 18, 0x9D)
        .Text(3, 4, Utf16ToUtf8(first))
        .Text(8, 4, Utf16ToUtf8(second))
        .Text(13, 4, Utf16ToUtf8(third))
        .Send("LuckyNumberRequest", m_handle);
}

void PacketFunctions_ClientToServer::SendRaduzIvovudEnterRequest(std::uint8_t level, std::uint8_t slot) const
{
    SendEntry("RaduzIvovudEnterRequest", m_handle, 5, 0x90, vaar::net::packets::kNoSubCode, level, slot);
}

void PacketFunctions_ClientToServer::SendMiniGameOpeningStateRequest(MiniGameType game,
                                                                     std::uint8_t levelOrCount) const
{
    RequestFrame(C1, 5, 0x91).Byte(3, ByteOf(game)).Byte(4, levelOrCount).Send("MiniGameOpeningStateRequest", m_handle);
}

void PacketFunctions_ClientToServer::SendEventChipRegistrationRequest(std::uint8_t kind, std::uint8_t slot) const
{
    RequestFrame(C1, 5, 0x95).Byte(3, kind).Byte(4, slot).Send("EventChipRegistrationRequest", m_handle);
}

void PacketFunctions_ClientToServer::SendEventChipExchangeRequest(std::uint8_t value) const
{
    RequestFrame(C1, 4, 0x98).Byte(3, value).Send("EventChipExchangeRequest", m_handle);
}

void PacketFunctions_ClientToServer::SendDederUvoverEnterRequest(std::uint8_t level, std::uint8_t slot) const
{
    SendEntry("DederUvoverEnterRequest", m_handle, 5, 0x9A, vaar::net::packets::kNoSubCode, level, slot);
}

void PacketFunctions_ClientToServer::SendMiniGameEventCountRequest(MiniGameType game) const
{
    RequestFrame(C1, 4, 0x9F).Byte(3, ByteOf(game)).Send("MiniGameEventCountRequest", m_handle);
}

void PacketFunctions_ClientToServer::SendVuzavUdurozEnterRequest(std::uint8_t level, std::uint8_t slot) const
{
    SendEntry("VuzavUdurozEnterRequest", m_handle, 6, 0xAF, 0x01, level, slot);
}

void PacketFunctions_ClientToServer::SendVuzavUdurozPositionSet(std::uint8_t x, std::uint8_t y) const
{
    RequestFrame(C1, 6, 0xAF, 0x02).Byte(4, x).Byte(5, y).Send("VuzavUdurozPositionSet", m_handle);
}

void PacketFunctions_ClientToServer::SendDoveruduZavodeEnterRequest(std::uint8_t level, std::uint8_t slot) const
{
    SendEntry("DoveruduZavodeEnterRequest", m_handle, 6, 0xBF, 0x00, level, slot);
}

void PacketFunctions_ClientToServer::SendDoveruduZavodeSkillRequest(std::uint16_t skill, std::uint16_t target,
                                                                    std::uint8_t value) const
{
    RequestFrame(C1, 9, 0xBF, 0x02)
        .Be16(4, skill)
        .Be16(6, target)
        .Byte(8, value)
        .Send("DoveruduZavodeSkillRequest", m_handle);
}

void PacketFunctions_ClientToServer::SendLuckyCoinExchangeRequest(std::uint32_t coins) const
{
    RequestFrame(C1, 8, 0xBF, 0x0D).Le32(4, coins).Send("LuckyCoinExchangeRequest", m_handle);
}

void PacketFunctions_ClientToServer::SendZivudezevizoEnterRequest(std::uint8_t slot) const
{
    RequestFrame(C1, 5, 0xBF, 0x0E).Byte(4, slot).Send("ZivudezevizoEnterRequest", m_handle);
}

void PacketFunctions_ClientToServer::SendEnterVizaroGuardianEvent(std::uint8_t value) const
{
    RequestFrame(C1, 5, 0xF7, 0x01).Byte(4, value).Send("EnterVizaroGuardianEvent", m_handle);
}

void PacketFunctions_ClientToServer::SendLegacyQuestStateSetRequest(std::uint8_t questIndex,
                                                                    LegacyQuestState state) const
{
    RequestFrame(C1, 5, 0xA2).Byte(3, questIndex).Byte(4, ByteOf(state)).Send("LegacyQuestStateSetRequest", m_handle);
}

void PacketFunctions_ClientToServer::SendQuestSelectRequest(std::uint16_t number, std::uint16_t group,
                                                            std::uint8_t answer) const
{
    RequestFrame(C1, 9, 0xF6, 0x0A).Le16(4, number).Le16(6, group).Byte(8, answer).Send("QuestSelectRequest", m_handle);
}

void PacketFunctions_ClientToServer::SendQuestProceedRequest(std::uint16_t number, std::uint16_t group,
                                                             QuestProceedAction action) const
{
    RequestFrame(C1, 9, 0xF6, 0x0B)
        .Le16(4, number)
        .Le16(6, group)
        .Byte(8, ByteOf(action))
        .Send("QuestProceedRequest", m_handle);
}

void PacketFunctions_ClientToServer::SendQuestCompletionRequest(std::uint16_t number, std::uint16_t group) const
{
    SendQuest("QuestCompletionRequest", m_handle, 0x0D, number, group);
}

void PacketFunctions_ClientToServer::SendQuestCancelRequest(std::uint16_t number, std::uint16_t group) const
{
    SendQuest("QuestCancelRequest", m_handle, 0x0F, number, group);
}

void PacketFunctions_ClientToServer::SendQuestClientActionRequest(std::uint16_t number, std::uint16_t group) const
{
    SendQuest("QuestClientActionRequest", m_handle, 0x10, number, group);
}

void PacketFunctions_ClientToServer::SendQuestStateRequest(std::uint16_t number, std::uint16_t group) const
{
    SendQuest("QuestStateRequest", m_handle, 0x1B, number, group);
}

void PacketFunctions_ClientToServer::SendDudeJoinRequest(DudeType faction) const
{
    RequestFrame(C1, 5, 0xF8, 0x01).Byte(4, ByteOf(faction)).Send("DudeJoinRequest", m_handle);
}

void PacketFunctions_ClientToServer::SendDudeRewardRequest(DudeType faction) const
{
    RequestFrame(C1, 5, 0xF8, 0x09).Byte(4, ByteOf(faction)).Send("DudeRewardRequest", m_handle);
}

// Requests that are their header alone.

void PacketFunctions_ClientToServer::SendDizovezInfoRequest() const
{
    SendBare("DizovezInfoRequest", m_handle, C1, 4, 0xBD, 0x00);
}

void PacketFunctions_ClientToServer::SendDizovezChaosRateBenefitRequest() const
{
    SendBare("DizovezChaosRateBenefitRequest", m_handle, C1, 4, 0xBD, 0x09);
}

void PacketFunctions_ClientToServer::SendRequestD000() const
{
    SendBare("RequestD000", m_handle, C1, 4, 0xD0, 0x00);
}

void PacketFunctions_ClientToServer::SendWhiteAngelItemRequest() const
{
    SendBare("WhiteAngelItemRequest", m_handle, C1, 4, 0xD0, 0x03);
}

void PacketFunctions_ClientToServer::SendEnterOnWerewolfRequest() const
{
    SendBare("EnterOnWerewolfRequest", m_handle, C1, 4, 0xD0, 0x07);
}

void PacketFunctions_ClientToServer::SendEnterOnGatekeeperRequest() const
{
    SendBare("EnterOnGatekeeperRequest", m_handle, C1, 4, 0xD0, 0x08);
}

void PacketFunctions_ClientToServer::SendLeoHelperItemRequest() const
{
    SendBare("LeoHelperItemRequest", m_handle, C1, 4, 0xD0, 0x09);
}

void PacketFunctions_ClientToServer::SendMoveToRizavuBySnowmanRequest() const
{
    SendBare("MoveToRizavuBySnowmanRequest", m_handle, C1, 4, 0xD0, 0x0A);
}

void PacketFunctions_ClientToServer::SendSantaClausItemRequest() const
{
    SendBare("SantaClausItemRequest", m_handle, C1, 4, 0xD0, 0x10);
}

void PacketFunctions_ClientToServer::SendRevuzuzInfoRequest() const
{
    SendBare("RevuzuzInfoRequest", m_handle, C1, 4, 0xD1, 0x00);
}

void PacketFunctions_ClientToServer::SendRevuzuzEnterRequest() const
{
    SendBare("RevuzuzEnterRequest", m_handle, C1, 4, 0xD1, 0x01);
}

void PacketFunctions_ClientToServer::SendRivazivStateInfoRequest() const
{
    SendBare("RivazivStateInfoRequest", m_handle, C1, 4, 0xD1, 0x10);
}

void PacketFunctions_ClientToServer::SendVaartoNumberRequest() const
{
    SendBare("VaartoNumberRequest", m_handle, C1, 3, 0x96);
}

void PacketFunctions_ClientToServer::SendEventChipExitDialog() const
{
    SendBare("EventChipExitDialog", m_handle, C1, 3, 0x97);
}

void PacketFunctions_ClientToServer::SendDoveruduZavodeRewardRequest() const
{
    SendBare("DoveruduZavodeRewardRequest", m_handle, C1, 4, 0xBF, 0x05);
}

void PacketFunctions_ClientToServer::SendLuckyCoinCountRequest() const
{
    SendBare("LuckyCoinCountRequest", m_handle, C1, 4, 0xBF, 0x0B);
}

void PacketFunctions_ClientToServer::SendLuckyCoinRegistrationRequest() const
{
    SendBare("LuckyCoinRegistrationRequest", m_handle, C1, 4, 0xBF, 0x0C);
}

void PacketFunctions_ClientToServer::SendEnterMarketPlaceRequest() const
{
    SendBare("EnterMarketPlaceRequest", m_handle, C1, 4, 0xBF, 0x17);
}

void PacketFunctions_ClientToServer::SendLegacyQuestStateRequest() const
{
    SendBare("LegacyQuestStateRequest", m_handle, C1, 3, 0xA0);
}

void PacketFunctions_ClientToServer::SendActiveQuestListRequest() const
{
    SendBare("ActiveQuestListRequest", m_handle, C1, 4, 0xF6, 0x1A);
}

void PacketFunctions_ClientToServer::SendEventQuestStateListRequest() const
{
    SendBare("EventQuestStateListRequest", m_handle, C1, 4, 0xF6, 0x21);
}

void PacketFunctions_ClientToServer::SendAvailableQuestsRequest() const
{
    SendBare("AvailableQuestsRequest", m_handle, C1, 4, 0xF6, 0x30);
}

void PacketFunctions_ClientToServer::SendNpcBuffRequest() const
{
    SendBare("NpcBuffRequest", m_handle, C1, 4, 0xF6, 0x31);
}

void PacketFunctions_ClientToServer::SendDudeLeaveRequest() const
{
    SendBare("DudeLeaveRequest", m_handle, C1, 4, 0xF8, 0x03);
}

void PacketFunctions_ClientToServer::SendDudeRankingRequest() const
{
    SendBare("DudeRankingRequest", m_handle, C1, 4, 0xF8, 0x0B);
}
