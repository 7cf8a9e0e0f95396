// Chat, party, guild, friend, letter, chat room and duel requests, byte for
// byte, and the variable-length ones that refuse texts too long for their
// frame.

#include <string>

#include "Network/Packets/PacketFunctions_ClientToServer.h"
#include "Network/Packets/RequestCases.h"

namespace vaar::test {
namespace {

const std::uint8_t kMark[40] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20,
                                21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40};

const std::u16string k241Units(241, u'a');
const std::u16string k242Units(242, u'a');
const std::u16string k300Units(300, u'm');
const std::u16string k65452Units(65452, u'z');
const std::u16string k65453Units(65453, u'z');

Bytes MarkBytes(std::size_t count) { return Bytes(kMark, kMark + count); }

INSTANTIATE_TEST_SUITE_P(
    ChatAndCommands, RequestFrameTest,
    ::testing::Values(
        RequestCase{"WhisperMessage", VAAR_GAME(SendWhisperMessage(u"Bob", u"hi")),
                    Concat({{0xC1, 0x10, 0x02}, Text("Bob"), Zeros(7), Text("hi"), {0}})},
        RequestCase{"PublicChatMessage_EmptyText", VAAR_GAME(SendPublicChatMessage(u"Hero", u"")),
                    Concat({{0xC1, 0x0E, 0x00}, Text("Hero"), Zeros(6), {0}})},
        RequestCase{"PublicChatMessage_NullTexts", VAAR_GAME(SendPublicChatMessage(nullptr, nullptr)),
                    Concat({{0xC1, 0x0E, 0x00}, Zeros(11)})},
        RequestCase{"PublicChatMessage_LongestText", VAAR_GAME(SendPublicChatMessage(u"Hero", k241Units.c_str())),
                    Concat({{0xC1, 0xFF, 0x00}, Text("Hero"), Zeros(6), Repeat('a', 241), {0}})},
        RequestCase{"PublicChatMessage_Utf8Text", VAAR_GAME(SendPublicChatMessage(u"Hero", u"\u00E9\U0001F600")),
                    Concat({{0xC1, 20, 0x00}, Text("Hero"), Zeros(6), {0xC3, 0xA9, 0xF0, 0x9F, 0x98, 0x80}, {0}})},
        RequestCase{"ChatCommandListRequest", VAAR_GAME(SendChatCommandListRequest()), {0xC1, 0x04, 0xF5, 0x00}},
        RequestCase{"DiscordIntegrationInfoRequest", VAAR_GAME(SendDiscordIntegrationInfoRequest()),
                    {0xC1, 0x04, 0xF5, 0x02}},
        RequestCase{"DiscordLinkCodeRequest", VAAR_GAME(SendDiscordLinkCodeRequest()), {0xC1, 0x04, 0xF5, 0x04}},
        RequestCase{"DiscordUnlinkRequest", VAAR_GAME(SendDiscordUnlinkRequest()), {0xC1, 0x04, 0xF5, 0x06}}),
    CaseName<RequestCase>);

INSTANTIATE_TEST_SUITE_P(
    Party, RequestFrameTest,
    ::testing::Values(
        RequestCase{"PartyInviteRequest", VAAR_GAME(SendPartyInviteRequest(0x0102)), {0xC1, 0x05, 0x40, 0x01, 0x02}},
        RequestCase{"PartyInviteResponse", VAAR_GAME(SendPartyInviteResponse(5, 0x0304)),
                    {0xC1, 0x06, 0x41, 1, 0x03, 0x04}},
        RequestCase{"PartyListRequest", VAAR_GAME(SendPartyListRequest()), {0xC1, 0x03, 0x42}},
        RequestCase{"PartyPlayerKickRequest", VAAR_GAME(SendPartyPlayerKickRequest(4)), {0xC1, 0x04, 0x43, 4}}),
    CaseName<RequestCase>);

INSTANTIATE_TEST_SUITE_P(
    Guild, RequestFrameTest,
    ::testing::Values(
        RequestCase{"GuildJoinRequest", VAAR_GAME(SendGuildJoinRequest(0x8000)), {0xC1, 0x05, 0x50, 0x80, 0x00}},
        RequestCase{"GuildJoinResponse", VAAR_GAME(SendGuildJoinResponse(0, 0x0102)),
                    {0xC1, 0x06, 0x51, 0, 0x01, 0x02}},
        RequestCase{"GuildListRequest", VAAR_GAME(SendGuildListRequest()), {0xC1, 0x03, 0x52}},
        RequestCase{"GuildKickPlayerRequest", VAAR_GAME(SendGuildKickPlayerRequest(u"Member", u"secret")),
                    Concat({{0xC1, 20, 0x53}, Text("Member"), Zeros(4), Text("secret"), {0}})},
        RequestCase{"GuildMasterAnswer", VAAR_GAME(SendGuildMasterAnswer(1)), {0xC1, 0x04, 0x54, 1}},
        RequestCase{"GuildCreateRequest", VAAR_GAME(SendGuildCreateRequest(u"Guild", kMark, 32)),
                    Concat({{0xC1, 0x2C, 0x55, 0x00}, Text("Guild"), Zeros(3), MarkBytes(32)})},
        RequestCase{"GuildCreateRequest_FortyMarkBytesGiveThirtyTwo",
                    VAAR_GAME(SendGuildCreateRequest(u"GuildName", kMark, 40)),
                    Concat({{0xC1, 0x2C, 0x55, 0x00}, Text("GuildNam"), MarkBytes(32)})},
        RequestCase{"GuildCreateRequest_NullMark", VAAR_GAME(SendGuildCreateRequest(u"G", nullptr, 32)),
                    Concat({{0xC1, 0x2C, 0x55, 0x00}, Text("G"), Zeros(7), Zeros(32)})},
        RequestCase{"GuildCreateRequest075", VAAR_GAME(SendGuildCreateRequest075(u"Guild", kMark, 3)),
                    Concat({{0xC1, 0x2B, 0x55}, Text("Guild"), Zeros(3), MarkBytes(3), Zeros(29)})},
        RequestCase{"CancelGuildCreation", VAAR_GAME(SendCancelGuildCreation()), {0xC1, 0x03, 0x57}},
        RequestCase{"GuildWarResponse", VAAR_GAME(SendGuildWarResponse(255)), {0xC1, 0x04, 0x61, 1}},
        RequestCase{"GuildInfoRequest", VAAR_GAME(SendGuildInfoRequest(0xFFFFFFFF)),
                    {0xC1, 0x08, 0x66, 0x00, 0xFF, 0xFF, 0xFF, 0xFF}},
        RequestCase{"GuildRoleAssignRequest_LowByteOfKind",
                    VAAR_GAME(SendGuildRoleAssignRequest(0x12345678, u"Member", 128)),
                    Concat({{0xC1, 0x0F, 0xE1, 128, 0x78}, Text("Member"), Zeros(4)})},
        RequestCase{"GuildTypeChangeRequest", VAAR_GAME(SendGuildTypeChangeRequest(2)), {0xC1, 0x04, 0xE2, 2}},
        RequestCase{"GuildRelationshipChangeRequest",
                    VAAR_GAME(SendGuildRelationshipChangeRequest(GuildRelationshipType::Rivalry,
                                                                 GuildRequestType::Leave, 0x0A0B)),
                    {0xC1, 0x07, 0xE5, 2, 2, 0x0A, 0x0B}},
        RequestCase{"GuildRelationshipChangeResponse",
                    VAAR_GAME(SendGuildRelationshipChangeResponse(GuildRelationshipType::Alliance,
                                                                  GuildRequestType::Join, 3, 0x0C0D)),
                    {0xC1, 0x08, 0xE6, 1, 1, 1, 0x0C, 0x0D}},
        RequestCase{"RequestAllianceList", VAAR_GAME(SendRequestAllianceList()), {0xC1, 0x03, 0xE9}},
        RequestCase{"RemoveAllianceGuildRequest_NameFillsItsField",
                    VAAR_GAME(SendRemoveAllianceGuildRequest(u"EightChr")),
                    Concat({{0xC1, 0x0C, 0xEB, 0x01}, Text("EightChr")})}),
    CaseName<RequestCase>);

INSTANTIATE_TEST_SUITE_P(
    FriendsLettersAndRooms, RequestFrameTest,
    ::testing::Values(
        RequestCase{"FriendListRequest", VAAR_GAME(SendFriendListRequest()), {0xC1, 0x03, 0xC0}},
        RequestCase{"FriendAddRequest", VAAR_GAME(SendFriendAddRequest(u"Pal")),
                    Concat({{0xC1, 0x0D, 0xC1}, Text("Pal"), Zeros(7)})},
        RequestCase{"FriendAddResponse", VAAR_GAME(SendFriendAddResponse(1, u"Pal")),
                    Concat({{0xC1, 0x0E, 0xC2, 1}, Text("Pal"), Zeros(7)})},
        RequestCase{"FriendDelete", VAAR_GAME(SendFriendDelete(u"Pal")),
                    Concat({{0xC1, 0x0D, 0xC3}, Text("Pal"), Zeros(7)})},
        RequestCase{"SetFriendOnlineState_TwoWritesOne", VAAR_GAME(SendSetFriendOnlineState(2)),
                    {0xC1, 0x04, 0xC4, 1}},
        RequestCase{"LetterSendRequest",
                    VAAR_GAME(SendLetterSendRequest(0x01020304, u"Pal", u"Title", 0xC5, 3, 2, u"Hi")),
                    Concat({{0xC4, 0x00, 85, 0xC5, 0x04, 0x03, 0x02, 0x01}, Text("Pal"), Zeros(7), Text("Title"),
                            Zeros(55), {0xC5, 3, 2, 0}, Text("Hi"), {0}})},
        RequestCase{"LetterSendRequest_ThreeHundredBytes",
                    VAAR_GAME(SendLetterSendRequest(1, u"Pal", nullptr, 0, 0, 1000, k300Units.c_str())),
                    Concat({{0xC4, 0x01, 0x7F, 0xC5, 1, 0, 0, 0}, Text("Pal"), Zeros(7), Zeros(60),
                            {0, 0, 0xE8, 0x03}, Repeat('m', 300), {0}})},
        RequestCase{"LetterSendRequest_LargestFrame",
                    VAAR_GAME(SendLetterSendRequest(1, u"P", u"T", 0, 0, 1000, k65452Units.c_str())),
                    Concat({{0xC4, 0xFF, 0xFF, 0xC5, 1, 0, 0, 0}, Text("P"), Zeros(9), Text("T"), Zeros(59),
                            {0, 0, 0xE8, 0x03}, Repeat('z', 65452), {0}})},
        RequestCase{"LetterReadRequest", VAAR_GAME(SendLetterReadRequest(0x0102)),
                    {0xC1, 0x06, 0xC7, 0x00, 0x02, 0x01}},
        RequestCase{"LetterDeleteRequest", VAAR_GAME(SendLetterDeleteRequest(0xFFFF)),
                    {0xC1, 0x06, 0xC8, 0x00, 0xFF, 0xFF}},
        RequestCase{"LetterListRequest", VAAR_GAME(SendLetterListRequest()), {0xC1, 0x03, 0xC9}},
        RequestCase{"ChatRoomCreateRequest", VAAR_GAME(SendChatRoomCreateRequest(u"Pal")),
                    Concat({{0xC1, 0x0D, 0xCA}, Text("Pal"), Zeros(7)})},
        RequestCase{"ChatRoomInvitationRequest", VAAR_GAME(SendChatRoomInvitationRequest(u"Pal", 0x0102, 0xA0B0C0D0)),
                    Concat({{0xC1, 0x14, 0xCB}, Text("Pal"), Zeros(7), {0, 0x02, 0x01, 0xD0, 0xC0, 0xB0, 0xA0}})}),
    CaseName<RequestCase>);

INSTANTIATE_TEST_SUITE_P(
    Duel, RequestFrameTest,
    ::testing::Values(
        RequestCase{"DuelStartRequest", VAAR_GAME(SendDuelStartRequest(0x0102, u"Rival")),
                    Concat({{0xC3, 0x10, 0xAA, 0x01, 0x01, 0x02}, Text("Rival"), Zeros(5)})},
        RequestCase{"DuelStartResponse", VAAR_GAME(SendDuelStartResponse(4, 0x0304, u"Rival")),
                    Concat({{0xC3, 0x11, 0xAA, 0x02, 1, 0x03, 0x04}, Text("Rival"), Zeros(5)})},
        RequestCase{"DuelStopRequest", VAAR_GAME(SendDuelStopRequest()), {0xC3, 0x04, 0xAA, 0x03}},
        RequestCase{"DuelChannelJoinRequest", VAAR_GAME(SendDuelChannelJoinRequest(3)),
                    {0xC3, 0x05, 0xAA, 0x07, 3}},
        RequestCase{"DuelChannelQuitRequest", VAAR_GAME(SendDuelChannelQuitRequest(3)),
                    {0xC3, 0x05, 0xAA, 0x09, 3}}),
    CaseName<RequestCase>);

INSTANTIATE_TEST_SUITE_P(
    TooLongForTheirFrame, RefusedRequestTest,
    ::testing::Values(
        RefusedCase{"PublicChatMessageOf242Bytes", VAAR_GAME(SendPublicChatMessage(u"Hero", k242Units.c_str())),
                    "PublicChatMessage not sent: its frame would be 256 bytes, longer than the 255 its length field holds"},
        RefusedCase{"WhisperMessageOf300Bytes", VAAR_GAME(SendWhisperMessage(u"Bob", k300Units.c_str())),
                    "WhisperMessage not sent: its frame would be 314 bytes, longer than the 255 its length field holds"},
        RefusedCase{"GuildKickPlayerRequestOf300Bytes",
                    VAAR_GAME(SendGuildKickPlayerRequest(u"Member", k300Units.c_str())),
                    "GuildKickPlayerRequest not sent: its frame would be 314 bytes, longer than the 255 its length field holds"},
        RefusedCase{"LetterOf65453Bytes",
                    VAAR_GAME(SendLetterSendRequest(1, u"P", u"T", 0, 0, 1000, k65453Units.c_str())),
                    "LetterSendRequest not sent: its frame would be 65536 bytes, longer than the 65535 its length field holds"}),
    CaseName<RefusedCase>);

}  // namespace
}  // namespace vaar::test
