#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Dotnet/Connection.h"
#include "Dotnet/ConnectionTable.h"
#include "Network/TcpSocket.h"
#include "Dotnet/PacketIntake.h"
#include "Network/Packets/Latency.h"
#include "Network/Packets/LoginMessageBox.h"
#include "Network/Packets/PacketFunctions_ClientToServer.h"
#include "Network/Packets/PacketFunctions_ClientToServer_Custom.h"
#include "Network/Packets/PacketFunctions_ConnectServer.h"
#include "Network/PacketCipherKeys.h"
#include "Network/Packets/RequestConnection.h"
#include "Support/LogCapture.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

const std::uint8_t kVersion[5] = {'1', '0', '5', '5', '6'};
const std::uint8_t kSerial[16] = {'S', 'e', 'r', 'i', 'a', 'l', 'N', 'u', 'm', 'b', 'e', 'r', '0', '0', '0', '1'};

Bytes Concat(std::initializer_list<Bytes> parts)
{
    Bytes out;
    for (const Bytes& part : parts)
        out.insert(out.end(), part.begin(), part.end());
    return out;
}

Bytes Zeros(std::size_t count) { return Bytes(count, 0); }

Bytes Text(const std::string& text) { return Bytes(text.begin(), text.end()); }

Bytes Version(std::size_t count) { return Bytes(kVersion, kVersion + count); }

Bytes Serial() { return Bytes(kSerial, kSerial + 16); }

struct RequestCase {
    const char* name;
    std::function<void(std::int32_t handle)> send;
    Bytes expected;
    const char* logName;  // the request's name in the packet log line; null: no line
};

class LoginRequestTest : public vaar::test::RequestConnectionTest, public ::testing::WithParamInterface<RequestCase> {};

TEST_P(LoginRequestTest, SendsExactlyTheFrameOfItsLayout)
{
    const RequestCase& c = GetParam();
    c.send(Handle());
    const auto sent = Sent(c.expected.size());
    ASSERT_TRUE(sent) << "nothing or too little arrived";
    EXPECT_EQ(*sent, c.expected);
    EXPECT_TRUE(NothingMoreSent());
    if (c.logName != nullptr) {
        const std::string line = std::string("net -- sending ") + c.logName + ", " +
                                 std::to_string(c.expected.size()) + " bytes, handle " + std::to_string(Handle());
        EXPECT_EQ(std::count(ConsoleLines().begin(), ConsoleLines().end(), line), 1) << line;
    }
}

const std::uint8_t kName[] = {'h', 'e', 'r', 'o'};
const std::uint8_t kTwelve[] = {'p', 'a', 's', 's', 'w', 'o', 'r', 'd', '1', '2', '3', '4'};

INSTANTIATE_TEST_SUITE_P(
    ConnectServer, LoginRequestTest,
    ::testing::Values(
        RequestCase{"Hello", [](std::int32_t h) { PacketFunctions_ConnectServer(h).SendHello(); },
                    {0xC1, 0x04, 0x00, 0x01}, "Hello"},
        RequestCase{"ServerListRequest", [](std::int32_t h) { PacketFunctions_ConnectServer(h).SendServerListRequest(); },
                    {0xC1, 0x04, 0xF4, 0x06}, "ServerListRequest"},
        RequestCase{"ServerListRequestOld",
                    [](std::int32_t h) { PacketFunctions_ConnectServer(h).SendServerListRequestOld(); },
                    {0xC1, 0x04, 0xF4, 0x02}, "ServerListRequestOld"},
        RequestCase{"ConnectionInfoRequest",
                    [](std::int32_t h) { PacketFunctions_ConnectServer(h).SendConnectionInfoRequest(0x0102); },
                    {0xC1, 0x06, 0xF4, 0x03, 0x02, 0x01}, "ConnectionInfoRequest"},
        RequestCase{"ConnectionInfoRequest075",
                    [](std::int32_t h) { PacketFunctions_ConnectServer(h).SendConnectionInfoRequest075(7); },
                    {0xC1, 0x05, 0xF4, 0x03, 0x07}, "ConnectionInfoRequest075"},
        RequestCase{"ConnectionInfo",
                    [](std::int32_t h) { PacketFunctions_ConnectServer(h).SendConnectionInfo(u"10.0.0.1", 44406); },
                    Concat({{0xC1, 0x16, 0xF4, 0x03}, Text("10.0.0.1"), Zeros(8), {0x76, 0xAD}}), "ConnectionInfo"},
        RequestCase{"ConnectionInfoAddressFillsItsField",
                    [](std::int32_t h) {
                        PacketFunctions_ConnectServer(h).SendConnectionInfo(u"123.123.123.123:9", 1);
                    },
                    Concat({{0xC1, 0x16, 0xF4, 0x03}, Text("123.123.123.123:"), {0x01, 0x00}}), "ConnectionInfo"},
        RequestCase{"PatchCheckRequest", [](std::int32_t h) { PacketFunctions_ConnectServer(h).SendPatchCheckRequest(1, 2, 3); },
                    {0xC1, 0x06, 0x02, 0x01, 0x02, 0x03}, "PatchCheckRequest"},
        RequestCase{"PatchVersionOkay", [](std::int32_t h) { PacketFunctions_ConnectServer(h).SendPatchVersionOkay(); },
                    {0xC1, 0x04, 0x02, 0x00}, "PatchVersionOkay"},
        RequestCase{"ClientNeedsPatch",
                    [](std::int32_t h) { PacketFunctions_ConnectServer(h).SendClientNeedsPatch(9, u"\u00E9t\u00E9"); },
                    Concat({{0xC1, 0x8A, 0x05, 0x01, 0x09, 0x00}, {0xC3, 0xA9, 't', 0xC3, 0xA9}, Zeros(127)}),
                    "ClientNeedsPatch"}),
    [](const ::testing::TestParamInfo<RequestCase>& test) { return test.param.name; });

INSTANTIATE_TEST_SUITE_P(
    GameServer, LoginRequestTest,
    ::testing::Values(
        RequestCase{"LoginLongPassword",
                    [](std::int32_t h) {
                        PacketFunctions_ClientToServer(h).SendLoginLongPassword(kName, 4, kTwelve, 12, 0x01020304,
                                                                                kVersion, 5, kSerial, 16);
                    },
                    Concat({{0xC3, 0x3C, 0xF1, 0x01}, Text("hero"), Zeros(6), Text("password1234"), Zeros(8),
                            {0x01, 0x02, 0x03, 0x04}, Version(5), Serial(), Zeros(1)}),
                    "LoginLongPassword"},
        RequestCase{"LoginShortPasswordCutsThePassword",
                    [](std::int32_t h) {
                        PacketFunctions_ClientToServer(h).SendLoginShortPassword(kName, 4, kTwelve, 12, 0x0A0B0C0D,
                                                                                 kVersion, 5, kSerial, 16);
                    },
                    Concat({{0xC3, 0x32, 0xF1, 0x01}, Text("hero"), Zeros(6), Text("password12"),
                            {0x0A, 0x0B, 0x0C, 0x0D}, Version(5), Serial(), Zeros(1)}),
                    "LoginShortPassword"},
        RequestCase{"Login075TakesThreeVersionBytes",
                    [](std::int32_t h) {
                        PacketFunctions_ClientToServer(h).SendLogin075(kName, 4, nullptr, 0, 7, kVersion, 5, kSerial,
                                                                       16);
                    },
                    Concat({{0xC3, 0x30, 0xF1, 0x01}, Text("hero"), Zeros(6), Zeros(10), {0, 0, 0, 7}, Version(3),
                            Serial(), Zeros(1)}),
                    "Login075"},
        RequestCase{"LogOut",
                    [](std::int32_t h) {
                        PacketFunctions_ClientToServer(h).SendLogOut(LogOutType::BackToServerSelection);
                    },
                    {0xC3, 0x05, 0xF1, 0x02, 0x02}, "LogOut"},
        RequestCase{"GameServerChannelRequest",
                    [](std::int32_t h) { PacketFunctions_ClientToServer(h).SendGameServerChannelRequest(3); },
                    {0xC1, 0x05, 0xF1, 0x06, 0x03}, "GameServerChannelRequest"},
        RequestCase{"ServerChangeAuthentication",
                    [](std::int32_t h) {
                        PacketFunctions_ClientToServer(h).SendServerChangeAuthentication(
                            kTwelve, 10, kName, 4, 1, 0x100, 0x10000, 0x1000000, 0x0A0B0C0D, kVersion, 5, kSerial, 16);
                    },
                    Concat({{0xC3, 0x45, 0xB1, 0x01}, Text("password12"), Zeros(2), Text("hero"), Zeros(8),
                            {1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}, {0x0D, 0x0C, 0x0B, 0x0A},
                            Version(5), Serial()}),
                    "ServerChangeAuthentication"},
        RequestCase{"RequestCharacterList",
                    [](std::int32_t h) { PacketFunctions_ClientToServer(h).SendRequestCharacterList(2); },
                    {0xC1, 0x05, 0xF3, 0x00, 0x02}, "RequestCharacterList"},
        RequestCase{"PingResponse", [](std::int32_t h) { PacketFunctions_ClientToServer(h).SendPingResponse(); },
                    {0xC1, 0x03, 0x71}, "PingResponse"},
        RequestCase{"ClientPing",
                    [](std::int32_t h) { PacketFunctions_ClientToServer_Custom(h).SendClientPing(0x11223344); },
                    {0xC1, 0x07, 0xFC, 0x44, 0x33, 0x22, 0x11}, nullptr},
        RequestCase{"RegisterAccountRequest",
                    [](std::int32_t h) {
                        EXPECT_TRUE(PacketFunctions_ClientToServer_Custom(h).SendRegisterAccountRequest(
                            "hero", "secret pw", "a@b.c"));
                    },
                    Concat({{0xC3, 0x61, 0xE4}, Text("hero"), Zeros(6), Text("secret pw"), Zeros(11), Text("a@b.c"),
                            Zeros(59)}),
                    nullptr}),
    [](const ::testing::TestParamInfo<RequestCase>& test) { return test.param.name; });

using LoginTest = vaar::test::RequestConnectionTest;

std::vector<int> g_boxes;
void RecordBox(int code) { g_boxes.push_back(code); }

TEST_F(LoginTest, SendsTheScrambledLoginAndNeverLogsThePassword)
{
    const PacketFunctions_ClientToServer_Custom custom(*m_connection->ToGameServer());
    EXPECT_TRUE(custom.SendLogin(L"hero", L"s3cr\u00E9t", kVersion, kSerial));
    const auto sent = Sent(60);
    ASSERT_TRUE(sent);
    EXPECT_EQ(Bytes(sent->begin(), sent->begin() + 4), (Bytes{0xC3, 0x3C, 0xF1, 0x01}));
    // Unscramble the two fields with the test table.
    const std::uint8_t table[3] = {0xFC, 0xCF, 0xAB};
    Bytes name(sent->begin() + 4, sent->begin() + 14);
    Bytes password(sent->begin() + 14, sent->begin() + 34);
    for (std::size_t i = 0; i < name.size(); ++i)
        name[i] ^= table[i % 3];
    for (std::size_t i = 0; i < password.size(); ++i)
        password[i] ^= table[i % 3];
    EXPECT_EQ(name, Concat({Text("hero"), Zeros(6)}));
    EXPECT_EQ(password, Concat({Text("s3cr\xC3\xA9t"), Zeros(13)}));
    EXPECT_EQ(Bytes(sent->begin() + 38, sent->begin() + 43), Version(5));
    EXPECT_EQ(Bytes(sent->begin() + 43, sent->begin() + 59), Serial());
    EXPECT_EQ((*sent)[59], 0);
    const std::string line = "net -- sending LoginLongPassword for a 4 byte user name, 60 bytes, handle " +
                             std::to_string(Handle());
    EXPECT_EQ(std::count(ConsoleLines().begin(), ConsoleLines().end(), line), 1);
    for (const std::string& console : ConsoleLines())
        EXPECT_EQ(console.find("s3cr"), std::string::npos) << console;
}

struct RefusedLoginCase {
    const char* name;
    const wchar_t* account;
    const wchar_t* password;
    const char* line;
    int box;
};

class RefusedLoginTest : public vaar::test::RequestConnectionTest,
                         public ::testing::WithParamInterface<RefusedLoginCase> {};

TEST_P(RefusedLoginTest, SendsNothingAndShowsTheBox)
{
    const RefusedLoginCase& c = GetParam();
    g_boxes.clear();
    const LoginMessageBoxHandler previous = SetLoginMessageBoxHandler(RecordBox);
    EXPECT_FALSE(PacketFunctions_ClientToServer_Custom(Handle()).SendLogin(c.account, c.password, kVersion, kSerial));
    SetLoginMessageBoxHandler(previous);
    EXPECT_TRUE(NothingMoreSent());
    EXPECT_EQ(g_boxes, std::vector<int>{c.box});
    EXPECT_EQ(std::count(ConsoleLines().begin(), ConsoleLines().end(), std::string(c.line)), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Credentials, RefusedLoginTest,
    ::testing::Values(
        RefusedLoginCase{"AccountOf11Bytes", L"elevenbytes", L"pw",
                         "net -- login not sent: the user name is 11 UTF-8 bytes, its field holds 10", 22},
        RefusedLoginCase{"AccountOf11BytesWithAccent", L"\u00E9ighteen12", L"pw",
                         "net -- login not sent: the user name is 11 UTF-8 bytes, its field holds 10", 22},
        RefusedLoginCase{"PasswordOf21Bytes", L"hero", L"twentyone-characters!",
                         "net -- login not sent: the password is longer than the 20 UTF-8 bytes its field holds", 21},
        RefusedLoginCase{"BothTooLongNamesTheAccount", L"elevenbytes", L"twentyone-characters!",
                         "net -- login not sent: the user name is 11 UTF-8 bytes, its field holds 10", 22}),
    [](const ::testing::TestParamInfo<RefusedLoginCase>& test) { return test.param.name; });

TEST_F(LoginTest, WithoutCipherKeysNothingIsSentAndTheAnswerIsFalse)
{
    vaar::net::ClearPacketCipherKeys();
    const vaar::test::LogCapture log("network");
    EXPECT_FALSE(PacketFunctions_ClientToServer_Custom(Handle()).SendLogin(L"hero", L"pw", kVersion, kSerial));
    EXPECT_TRUE(NothingMoreSent());
    EXPECT_EQ(log.Count("error", "LoginLongPassword frame not built: no packet cipher keys"), 1u) << log.Text();
    for (const std::string& console : ConsoleLines())
        EXPECT_EQ(console.find("sending"), std::string::npos) << console;
}

TEST_F(LoginTest, LoginOnAnUnknownConnectionAnswersFalse)
{
    EXPECT_FALSE(PacketFunctions_ClientToServer_Custom(987654).SendLogin(L"hero", L"pw", kVersion, kSerial));
}

TEST_F(LoginTest, TicketLoginSendsItsFrameOrAnswersFalse)
{
    const std::string ticket(43, 'A');
    const PacketFunctions_ClientToServer_Custom custom(Handle());
    EXPECT_FALSE(custom.SendLoginWithTicket(ticket, kVersion, nullptr));
    EXPECT_FALSE(custom.SendLoginWithTicket(ticket, nullptr, kSerial));
    EXPECT_FALSE(custom.SendLoginWithTicket(std::string(42, 'A'), kVersion, kSerial));
    EXPECT_TRUE(NothingMoreSent());
    EXPECT_TRUE(custom.SendLoginWithTicket(ticket, kVersion, kSerial));
    const auto sent = Sent(72);
    ASSERT_TRUE(sent);
    EXPECT_EQ(Bytes(sent->begin(), sent->begin() + 47), Concat({{0xC3, 0x48, 0xF1, 0x04}, Text(ticket)}));
    EXPECT_EQ(Bytes(sent->begin() + 51, sent->end()), Concat({Version(5), Serial()}));
    for (const std::string& console : ConsoleLines())
        EXPECT_EQ(console.find(ticket), std::string::npos) << console;
    EXPECT_FALSE(PacketFunctions_ClientToServer_Custom(987654).SendLoginWithTicket(ticket, kVersion, kSerial));
}

TEST_F(LoginTest, RequestOnAClosedConnectionLeavesNoTrace)
{
    const std::int32_t handle = Handle();
    m_connection->Close();
    PacketFunctions_ClientToServer(handle).SendLogOut(LogOutType::LeaveGame);
    EXPECT_FALSE(PacketFunctions_ClientToServer_Custom(handle).SendRegisterAccountRequest("hero", "secret", "a@b.c"));
    EXPECT_TRUE(m_peer.WaitForClose(2000));
}

TEST_F(LoginTest, PingsGoOutAtMostEveryTwoSeconds)
{
    vaar::net::latency::PingTracker tracker;
    vaar::net::latency::SendDueClientPing(tracker, 5000);
    EXPECT_FALSE(tracker.pingSent) << "no game connection, no ping";
    SocketClient = m_connection.get();
    vaar::net::latency::SendDueClientPing(tracker, 5000);
    vaar::net::latency::SendDueClientPing(tracker, 6999);
    vaar::net::latency::SendDueClientPing(tracker, 7000);
    SocketClient = nullptr;
    EXPECT_EQ(Sent(14), Concat({{0xC1, 0x07, 0xFC, 0x88, 0x13, 0x00, 0x00}, {0xC1, 0x07, 0xFC, 0x58, 0x1B, 0x00, 0x00}}));
    EXPECT_TRUE(NothingMoreSent());
}

TEST_F(LoginTest, FirstEightReceivedFramesOfAConnectAreTraced)
{
    for (int i = 0; i < 9; ++i)
        ASSERT_TRUE(m_peer.SendAll(i % 2 == 0 ? Bytes{0xC2, 0x00, 0x05, 0xF3, 0x01} : Bytes{0xC1, 0x03, 0x0E}));
    const auto traced = [] {
        return std::count_if(ConsoleLines().begin(), ConsoleLines().end(),
                             [](const std::string& line) { return line.rfind("net -- received", 0) == 0; });
    };
    const auto* socket = m_connection->GetSocket();
    ASSERT_TRUE(vaar::test::DriveUntil([] { PollBrowserConnections(); },
                                       [&] { return socket->State() != vaar::net::SocketState::Open || traced() == 8; },
                                       [&] { return socket->Descriptor(); }));
    // The ninth frame may still be on its way: give it the chance to be (wrongly) traced.
    ASSERT_TRUE(m_peer.SendAll(Bytes{0xC1, 0x03, 0x0E}));
    for (int i = 0; i < 20; ++i)
        PollBrowserConnections();
    EXPECT_EQ(traced(), 8);
    const std::string handle = std::to_string(Handle());
    EXPECT_EQ(std::count(ConsoleLines().begin(), ConsoleLines().end(),
                         "net -- received C2 code F3 sub 01, 5 bytes, handle " + handle),
              4);
    EXPECT_EQ(std::count(ConsoleLines().begin(), ConsoleLines().end(),
                         "net -- received C1 code 0E sub 00, 3 bytes, handle " + handle),
              4);
}

}  // namespace
