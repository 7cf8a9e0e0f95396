// The chat server's requests, byte for byte: the older class by the common
// send sequence, and the room login and chat line from the scrambling
// builders with their own console lines.

#include <algorithm>
#include <string>

#include "Network/PacketCipherKeys.h"
#include "Network/Packets/PacketFunctions_ChatServer.h"
#include "Network/Packets/PacketFunctions_ChatServer_Custom.h"
#include "Network/Packets/RequestCases.h"

namespace vaar::test {
namespace {

const std::uint8_t kTicket[12] = {'T', '0', '1', '2', '3', '4', '5', '6', '7', '8', '9', 'X'};
const std::string k250Bytes(250, 'c');
const std::string k251Bytes(251, 'c');

const std::uint8_t* BytesOf(const std::string& text) { return reinterpret_cast<const std::uint8_t*>(text.data()); }

// The field scrambler with the test table.
Bytes Scrambled(Bytes field)
{
    const std::uint8_t table[3] = {0xFC, 0xCF, 0xAB};
    for (std::size_t i = 0; i < field.size(); ++i)
        field[i] ^= table[i % 3];
    return field;
}

INSTANTIATE_TEST_SUITE_P(
    ChatServer, RequestFrameTest,
    ::testing::Values(
        RequestCase{"Authenticate_TwelveTicketBytesGiveTen", VAAR_CHAT(SendAuthenticate(0x0203, kTicket, 12)),
                    Concat({{0xC1, 0x10, 0x00, 0x00, 0x03, 0x02}, Bytes(kTicket, kTicket + 10)})},
        RequestCase{"Authenticate_NullTicket", VAAR_CHAT(SendAuthenticate(0xFFFF, nullptr, 10)),
                    Concat({{0xC1, 0x10, 0x00, 0x00, 0xFF, 0xFF}, Zeros(10)})},
        RequestCase{"LeaveChatRoom", VAAR_CHAT(SendLeaveChatRoom()), {0xC1, 0x03, 0x01}},
        RequestCase{"ChatMessage_NullText", VAAR_CHAT(SendChatMessage(1, 2, nullptr, 9)), {0xC1, 0x05, 0x04, 1, 2}},
        RequestCase{"ChatMessage", VAAR_CHAT(SendChatMessage(0, 5, BytesOf("hello"), 5)),
                    Concat({{0xC1, 0x0A, 0x04, 0, 5}, Text("hello")})},
        RequestCase{"ChatMessage_LongestText", VAAR_CHAT(SendChatMessage(0, 250, BytesOf(k250Bytes), 250)),
                    Concat({{0xC1, 0xFF, 0x04, 0, 250}, Text(k250Bytes)})},
        RequestCase{"KeepAlive", VAAR_CHAT(SendKeepAlive()), {0xC1, 0x03, 0x05}},
        RequestCase{"ChatRoomClientJoined", VAAR_CHAT(SendChatRoomClientJoined(3, u"Bob")),
                    Concat({{0xC1, 0x0F, 0x01, 0x00, 3}, Text("Bob"), Zeros(7)})},
        RequestCase{"ChatRoomClientLeft", VAAR_CHAT(SendChatRoomClientLeft(255, u"Bob")),
                    Concat({{0xC1, 0x0F, 0x01, 0x01, 255}, Text("Bob"), Zeros(7)})}),
    CaseName<RequestCase>);

INSTANTIATE_TEST_SUITE_P(TooLongForTheirFrame, RefusedRequestTest,
                         ::testing::Values(RefusedCase{"ChatMessageOf251Bytes",
                                                       VAAR_CHAT(SendChatMessage(0, 0, BytesOf(k251Bytes), 251)),
                    "ChatMessage not sent: its frame would be 256 bytes, longer than the 255 its length field holds"}),
                         CaseName<RefusedCase>);

class ChatServerCustomTest : public RequestConnectionTest {
protected:
    std::ptrdiff_t Lines(const std::string& line) const
    {
        return std::count(ConsoleLines().begin(), ConsoleLines().end(), line);
    }
};

TEST_F(ChatServerCustomTest, RoomLoginScramblesTheTicketDigitsAndLogsTheRoom)
{
    EXPECT_TRUE(PacketFunctions_ChatServer_Custom(Handle()).SendAuthenticateExt(0x0203, 4294967295u));
    EXPECT_EQ(Sent(16), Concat({{0xC1, 0x10, 0x00, 0x00, 0x03, 0x02}, Scrambled(Text("4294967295"))}));
    EXPECT_EQ(Lines("net -- sending chat Authenticate for room 515, 16 bytes, handle " + std::to_string(Handle())), 1);
}

TEST_F(ChatServerCustomTest, ChatLineIsCutAtACharacterAndScrambled)
{
    // 249 ASCII bytes and a two-byte character: the character would pass 250.
    std::wstring text(249, L'a');
    text += L"\u00E9tail";
    EXPECT_TRUE(PacketFunctions_ChatServer_Custom(Handle()).SendChatMessageExt(0, text.c_str()));
    EXPECT_EQ(Sent(254), Concat({{0xC1, 0xFE, 0x04, 0x00, 249}, Scrambled(Repeat('a', 249))}));
    EXPECT_TRUE(NothingMoreSent());
    EXPECT_EQ(Lines("net -- sending chat ChatMessage, 254 bytes, handle " + std::to_string(Handle())), 1);
}

TEST_F(ChatServerCustomTest, NothingGoesOutWithoutTheScramblingTable)
{
    vaar::net::ClearPacketCipherKeys();
    EXPECT_FALSE(PacketFunctions_ChatServer_Custom(Handle()).SendAuthenticateExt(1, 2));
    EXPECT_FALSE(PacketFunctions_ChatServer_Custom(Handle()).SendChatMessageExt(0, L"hi"));
    PacketFunctions_ChatServer(Handle()).SendKeepAlive();
    EXPECT_EQ(Sent(3), (Bytes{0xC1, 0x03, 0x05})) << "something went out before the marker";
    EXPECT_EQ(std::count_if(ConsoleLines().begin(), ConsoleLines().end(),
                            [](const std::string& line) { return line.rfind("net -- sending chat", 0) == 0; }),
              0);
}

}  // namespace
}  // namespace vaar::test
