// Chat, party, guild, friend, letter, chat room and duel requests of the
// game server.

#include <optional>
#include <string>

#include "Network/Packets/Internal/RequestFrame.h"
#include "Network/Packets/PacketFunctions_ClientToServer.h"

using vaar::net::packets::RequestFrame;
using vaar::net::packets::Utf16ToUtf8;
using namespace vaar::net::packets::shorthand;

namespace {

// A name in the 10-byte field at 3, then the text and its zero byte.
void SendNameAndText(const char* name, std::int32_t handle, std::uint8_t code, const char16_t* first,
                     const char16_t* second)
{
    std::string text = Utf16ToUtf8(second);
    const std::optional<std::size_t> length =
        vaar::net::packets::VariableLength(name, 14, text.size(), vaar::net::packets::kLargestC1Frame);
    if (length) {
        RequestFrame(C1, *length, code)
            .Text(3, 10, Utf16ToUtf8(first))
            .Text(13, text.size(), text)
            .Send(name, handle);
    }
    // The guild kick carries the guild password.
    vaar::net::packets::WipeText(text);
}

}  // namespace

void PacketFunctions_ClientToServer::SendPublicChatMessage(const char16_t* ownName, const char16_t* text) const
{
    SendNameAndText("PublicChatMessage", m_handle, 0x00, ownName, text);
}

void PacketFunctions_ClientToServer::SendWhisperMessage(const char16_t* recipient, const char16_t* text) const
{
    SendNameAndText("WhisperMessage", m_handle, 0x02, recipient, text);
}

void PacketFunctions_ClientToServer::SendChatCommandListRequest() const
{
    SendBare("ChatCommandListRequest", m_handle, C1, 4, 0xF5, 0x00);
}

void PacketFunctions_ClientToServer::SendDiscordIntegrationInfoRequest() const
{
    SendBare("DiscordIntegrationInfoRequest", m_handle, C1, 4, 0xF5, 0x02);
}

void PacketFunctions_ClientToServer::SendDiscordLinkCodeRequest() const
{
    SendBare("DiscordLinkCodeRequest", m_handle, C1, 4, 0xF5, 0x04);
}

void PacketFunctions_ClientToServer::SendDiscordUnlinkRequest() const
{
    SendBare("DiscordUnlinkRequest", m_handle, C1, 4, 0xF5, 0x06);
}

void PacketFunctions_ClientToServer::SendPartyInviteRequest(std::uint16_t playerNumber) const
{
    RequestFrame(C1, 5, 0x40).Be16(3, playerNumber).Send("PartyInviteRequest", m_handle);
}

void PacketFunctions_ClientToServer::SendPartyInviteResponse(std::uint8_t accept, std::uint16_t inviterNumber) const
{
    RequestFrame(C1, 6, 0x41).Flag(3, accept).Be16(4, inviterNumber).Send("PartyInviteResponse", m_handle);
}

void PacketFunctions_ClientToServer::SendPartyListRequest() const
{
    SendBare("PartyListRequest", m_handle, C1, 3, 0x42);
}

void PacketFunctions_ClientToServer::SendPartyPlayerKickRequest(std::uint8_t memberIndex) const
{
    RequestFrame(C1, 4, 0x43).Byte(3, memberIndex).Send("PartyPlayerKickRequest", m_handle);
}

void PacketFunctions_ClientToServer::SendGuildJoinRequest(std::uint16_t masterNumber) const
{
    RequestFrame(C1, 5, 0x50).Be16(3, masterNumber).Send("GuildJoinRequest", m_handle);
}

void PacketFunctions_ClientToServer::SendGuildJoinResponse(std::uint8_t accept, std::uint16_t playerNumber) const
{
    RequestFrame(C1, 6, 0x51).Flag(3, accept).Be16(4, playerNumber).Send("GuildJoinResponse", m_handle);
}

void PacketFunctions_ClientToServer::SendGuildListRequest() const
{
    SendBare("GuildListRequest", m_handle, C1, 3, 0x52);
}

void PacketFunctions_ClientToServer::SendGuildKickPlayerRequest(const char16_t* memberName,
                                                                const char16_t* password) const
{
    SendNameAndText("GuildKickPlayerRequest", m_handle, 0x53, memberName, password);
}

void PacketFunctions_ClientToServer::SendGuildMasterAnswer(std::uint8_t goOn) const
{
    RequestFrame(C1, 4, 0x54).Flag(3, goOn).Send("GuildMasterAnswer", m_handle);
}

void PacketFunctions_ClientToServer::SendGuildCreateRequest(const char16_t* guildName, const std::uint8_t* mark,
                                                            std::size_t markLength) const
{
    RequestFrame(C1, 44, 0x55, 0x00)
        .Text(4, 8, Utf16ToUtf8(guildName))
        .Binary(12, 32, mark, markLength)
        .Send("GuildCreateRequest", m_handle);
}

void PacketFunctions_ClientToServer::SendGuildCreateRequest075(const char16_t* guildName, const std::uint8_t* mark,
                                                               std::size_t markLength) const
{
    RequestFrame(C1, 43, 0x55)
        .Text(3, 8, Utf16ToUtf8(guildName))
        .Binary(11, 32, mark, markLength)
        .Send("GuildCreateRequest075", m_handle);
}

void PacketFunctions_ClientToServer::SendCancelGuildCreation() const
{
    SendBare("CancelGuildCreation", m_handle, C1, 3, 0x57);
}

void PacketFunctions_ClientToServer::SendGuildWarResponse(std::uint8_t accept) const
{
    RequestFrame(C1, 4, 0x61).Flag(3, accept).Send("GuildWarResponse", m_handle);
}

void PacketFunctions_ClientToServer::SendGuildInfoRequest(std::uint32_t guildNumber) const
{
    RequestFrame(C1, 8, 0x66, 0x00).Le32(4, guildNumber).Send("GuildInfoRequest", m_handle);
}

void PacketFunctions_ClientToServer::SendGuildRoleAssignRequest(std::uint32_t kind, const char16_t* memberName,
                                                                std::uint8_t role) const
{
    RequestFrame(C1, 15, 0xE1)
        .Byte(3, role)
        .Byte(4, static_cast<std::uint8_t>(kind))
        .Text(5, 10, Utf16ToUtf8(memberName))
        .Send("GuildRoleAssignRequest", m_handle);
}

void PacketFunctions_ClientToServer::SendGuildTypeChangeRequest(std::uint8_t guildType) const
{
    RequestFrame(C1, 4, 0xE2).Byte(3, guildType).Send("GuildTypeChangeRequest", m_handle);
}

void PacketFunctions_ClientToServer::SendGuildRelationshipChangeRequest(GuildRelationshipType relationship,
                                                                        GuildRequestType request,
                                                                        std::uint16_t otherMasterNumber) const
{
    RequestFrame(C1, 7, 0xE5)
        .Byte(3, ByteOf(relationship))
        .Byte(4, ByteOf(request))
        .Be16(5, otherMasterNumber)
        .Send("GuildRelationshipChangeRequest", m_handle);
}

void PacketFunctions_ClientToServer::SendGuildRelationshipChangeResponse(GuildRelationshipType relationship,
                                                                         GuildRequestType request, std::uint8_t accept,
                                                                         std::uint16_t askingMasterNumber) const
{
    RequestFrame(C1, 8, 0xE6)
        .Byte(3, ByteOf(relationship))
        .Byte(4, ByteOf(request))
        .Flag(5, accept)
        .Be16(6, askingMasterNumber)
        .Send("GuildRelationshipChangeResponse", m_handle);
}

void PacketFunctions_ClientToServer::SendRequestAllianceList() const
{
    SendBare("RequestAllianceList", m_handle, C1, 3, 0xE9);
}

void PacketFunctions_ClientToServer::SendRemoveAllianceGuildRequest(const char16_t* guildName) const
{
    RequestFrame(C1, 12, 0xEB, 0x01).Text(4, 8, Utf16ToUtf8(guildName)).Send("RemoveAllianceGuildRequest", m_handle);
}

void PacketFunctions_ClientToServer::SendFriendListRequest() const
{
    SendBare("FriendListRequest", m_handle, C1, 3, 0xC0);
}

void PacketFunctions_ClientToServer::SendFriendAddRequest(const char16_t* name) const
{
    RequestFrame(C1, 13, 0xC1).Text(3, 10, Utf16ToUtf8(name)).Send("FriendAddRequest", m_handle);
}

void PacketFunctions_ClientToServer::SendFriendAddResponse(std::uint8_t accept, const char16_t* name) const
{
    RequestFrame(C1, 14, 0xC2).Flag(3, accept).Text(4, 10, Utf16ToUtf8(name)).Send("FriendAddResponse", m_handle);
}

void PacketFunctions_ClientToServer::SendFriendDelete(const char16_t* name) const
{
    RequestFrame(C1, 13, 0xC3).Text(3, 10, Utf16ToUtf8(name)).Send("FriendDelete", m_handle);
}

void PacketFunctions_ClientToServer::SendSetFriendOnlineState(std::uint8_t state) const
{
    RequestFrame(C1, 4, 0xC4).Flag(3, state).Send("SetFriendOnlineState", m_handle);
}

void PacketFunctions_ClientToServer::SendLetterSendRequest(std::uint32_t letterNumber, const char16_t* recipient,
                                                           const char16_t* title, std::uint8_t view, std::uint8_t pose,
                                                           std::uint16_t messageLength, const char16_t* message) const
{
    const std::string text = Utf16ToUtf8(message);
    const std::optional<std::size_t> length =
        vaar::net::packets::VariableLength("LetterSendRequest", 83, text.size(), vaar::net::packets::kLargestC4Frame);
    if (!length)
        return;
    RequestFrame(C4, *length, 0xC5)
        .Le32(4, letterNumber)
        .Text(8, 10, Utf16ToUtf8(recipient))
        .Text(18, 60, Utf16ToUtf8(title))
        .Byte(78, view)
        .Byte(79, pose)
        .Le16(80, messageLength)
        .Text(82, text.size(), text)
        .Send("LetterSendRequest", m_handle);
}

void PacketFunctions_ClientToServer::SendLetterReadRequest(std::uint16_t letterIndex) const
{
    RequestFrame(C1, 6, 0xC7, 0x00).Le16(4, letterIndex).Send("LetterReadRequest", m_handle);
}

void PacketFunctions_ClientToServer::SendLetterDeleteRequest(std::uint16_t letterIndex) const
{
    RequestFrame(C1, 6, 0xC8, 0x00).Le16(4, letterIndex).Send("LetterDeleteRequest", m_handle);
}

void PacketFunctions_ClientToServer::SendLetterListRequest() const
{
    SendBare("LetterListRequest", m_handle, C1, 3, 0xC9);
}

void PacketFunctions_ClientToServer::SendChatRoomCreateRequest(const char16_t* friendName) const
{
    RequestFrame(C1, 13, 0xCA).Text(3, 10, Utf16ToUtf8(friendName)).Send("ChatRoomCreateRequest", m_handle);
}

void PacketFunctions_ClientToServer::SendChatRoomInvitationRequest(const char16_t* friendName, std::uint16_t room,
                                                                   std::uint32_t ticket) const
{
    RequestFrame(C1, 20, 0xCB)
        .Text(3, 10, Utf16ToUtf8(friendName))
        .Le16(14, room)
        .Le32(16, ticket)
        .Send("ChatRoomInvitationRequest", m_handle);
}

void PacketFunctions_ClientToServer::SendDuelStartRequest(std::uint16_t opponentNumber,
                                                          const char16_t* opponentName) const
{
    RequestFrame(C3, 16, 0xAA, 0x01)
        .Be16(4, opponentNumber)
        .Text(6, 10, Utf16ToUtf8(opponentName))
        .Send("DuelStartRequest", m_handle);
}

void PacketFunctions_ClientToServer::SendDuelStartResponse(std::uint8_t accept, std::uint16_t challengerNumber,
                                                           const char16_t* challengerName) const
{
    RequestFrame(C3, 17, 0xAA, 0x02)
        .Flag(4, accept)
        .Be16(5, challengerNumber)
        .Text(7, 10, Utf16ToUtf8(challengerName))
        .Send("DuelStartResponse", m_handle);
}

void PacketFunctions_ClientToServer::SendDuelStopRequest() const
{
    SendBare("DuelStopRequest", m_handle, C3, 4, 0xAA, 0x03);
}

void PacketFunctions_ClientToServer::SendDuelChannelJoinRequest(std::uint8_t channel) const
{
    RequestFrame(C3, 5, 0xAA, 0x07).Byte(4, channel).Send("DuelChannelJoinRequest", m_handle);
}

void PacketFunctions_ClientToServer::SendDuelChannelQuitRequest(std::uint8_t channel) const
{
    RequestFrame(C3, 5, 0xAA, 0x09).Byte(4, channel).Send("DuelChannelQuitRequest", m_handle);
}
