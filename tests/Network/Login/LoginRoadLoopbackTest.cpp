// The login road end to end: loopback peers play the connect server and two
// game servers, from the connect server's greeting to the filled character
// selection and a map-server change.

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include <string>
#include <vector>

#include "Core/Shell/ConnectServer.h"
#include "Data/Config/GameConfig.h"
#include "Support/TempFolder.h"
#include "Core/Shell/SceneState.h"
#include "Dotnet/Connection.h"
#include "Core/Shell/FrameTiming.h"
#include "Dotnet/ConnectionTable.h"
#include "Dotnet/PacketIntake.h"
#include "Engine/Object/CharacterTable.h"
#include "Network/Login/ClientIdentity.h"
#include "Network/Login/LoginHandlers.h"
#include "Network/Login/LoginRoutes.h"
#include "Network/Login/LoginSceneReconnect.h"
#include "Network/Login/InGameReconnect.h"
#include "Network/Login/MapServerChange.h"
#include "Network/Login/SelectionState.h"
#include "Network/Login/GameLoginSceneLink.h"
#include "Network/Login/WebSignInHost.h"
#include "Network/SignIn/WebSignIn.h"
#include "StandInService.h"
#include "Support/LogCapture.h"
#include "TestBrowser.h"
#include "TestStore.h"
#include "UI/LoginScene/LoginRoad.h"
#include "Network/PacketCipherKeys.h"
#include "Network/Protocol/GameConnection.h"
#include "Network/Protocol/PacketDispatcher.h"
#include "Network/Protocol/ProtocolInstall.h"
#include "Network/Protocol/ProtocolState.h"
#include "Network/Protocol/ProtocolTestSupport.h"
#include "Network/ServerList/ServerListManager.h"
#include "Network/SimpleModulus.h"
#include "Network/Support/Loopback.h"
#include "Network/Support/TestCipherKeys.h"
#include "Network/TcpSocket.h"
#include "Scenes/SceneServices.h"
#include "Text/MultiLanguage.h"
#include "Network/XorCipher.h"
#include "UI/Chat/Chat.h"
#include "UI/LoginScene/LoginScene.h"
#include "UI/LoginScene/LoginWin.h"

namespace {

using Network::Login::LoginSceneReconnect;
using Network::Login::LoginServer;
using vaar::test::MakeFrame;

constexpr std::array<std::uint8_t, 16> kSerial = {'V', 'a', 'a', 'r', 'T', 'e', 's', 't',
                                                  'S', 'e', 'r', 'i', 'a', 'l', '0', '1'};
constexpr std::array<std::uint8_t, 3> kFieldKey = {0x8B, 0xE1, 0xA2};

std::vector<std::uint8_t> Entry(std::uint8_t slot, const std::string& name)
{
    std::vector<std::uint8_t> entry(44, 0xFF);
    entry[0] = slot;
    std::fill(entry.begin() + 1, entry.begin() + 17, 0);
    std::copy(name.begin(), name.end(), entry.begin() + 1);
    entry[12] = slot + 1;
    entry[15] = 20;
    return entry;
}

std::vector<std::uint8_t> JoinGreeting()
{
    return MakeFrame(0xC1, 0xF1, {0x00, 0x01, 0x12, 0x34, '2', '0', '4', '0', '4'});
}

class LoginRoadLoopbackTest : public testing::Test {
protected:
    vaar::test::TempFolder m_user{"vaar-loopback-user"};
    std::unique_ptr<GameConfig> m_config;

    void SetUp() override
    {
        vaar::test::ResetProtocolState();
        Engine::Object::ResetCharactersForTests();
        UI::LoginScene::ResetForTests();
        vaar::net::SetPacketCipherKeys(vaar::test::ClientSideKeys());
        Network::Login::ClientIdentity identity;
        identity.serial = kSerial;
        identity.fieldKey = kFieldKey;
        Network::Login::SetClientIdentity(identity);
        Network::Login::InstallLoginRoad(Network::Protocol::PacketDispatcher::Instance());
        LoginSceneReconnect::Instance().Reset();
        CSMServer::Instance().Init();
        m_scene = SceneFlag;
        SceneFlag = 2;
        // The login window keeps the remembered login in a configuration of the test's own.
        GameConfigSetup setup;
        setup.userFolder = m_user.Path();
        m_config = std::make_unique<GameConfig>(std::move(setup));
        m_config->Load();
        vaar::ui::window::CLoginWin::SetConfig(m_config.get());
    }

    void TearDown() override
    {
        vaar::ui::window::CLoginWin::SetConfig(nullptr);
        SceneFlag = m_scene;
        LoginSceneReconnect::Instance().Reset();
        CSMServer::Instance().Init();
        Network::Login::SetClientIdentity({});
        Engine::Object::ResetCharactersForTests();
        vaar::test::ResetProtocolState();
        vaar::net::ClearPacketCipherKeys();
    }

    static bool Drive(const std::function<bool()>& done)
    {
        return vaar::test::DriveUntil(
            [] {
                PollBrowserConnections();
                Network::Protocol::DrainIncomingPackets();
                Network::Login::LoginSceneFrameStep();
            },
            done,
            [] {
                return SocketClient != nullptr && SocketClient->GetSocket() ? SocketClient->GetSocket()->Descriptor()
                                                                              : -1;
            },
            [] { return SocketClient != nullptr && SocketClient->GetState() == Connection::State::Connecting; });
    }

    // A few frame turns: a frame the peer sent is already in the kernel's
    // buffer, so the first turn reads and handles it.
    static void RunFrames(int turns)
    {
        int done = 0;
        (void)Drive([&] { return ++done > turns; });
    }

    // A plain frame the client sent: only the outgoing XOR pass to undo.
    // Only game servers' connections have it; a port of the kernel's choosing
    // may fall in the connect servers' range.
    static std::optional<std::vector<std::uint8_t>> ReadPlain(vaar::test::LoopbackPeer& peer, std::size_t size,
                                                              std::uint16_t port)
    {
        auto bytes = peer.ReadExactly(size);
        if (bytes && IsGameServerPort(port))
            vaar::net::Xor32Decrypt(*bytes, vaar::test::ServerSideKeys().xor32Key);
        return bytes;
    }

    // A listener whose port the client treats as a game server's.
    static std::unique_ptr<vaar::test::LoopbackListener> GameServerListener()
    {
        auto listener = std::make_unique<vaar::test::LoopbackListener>();
        while (!IsGameServerPort(listener->Port()))
            listener = std::make_unique<vaar::test::LoopbackListener>();
        return listener;
    }

    // An enciphered C3 frame the client sent, deciphered as its server would.
    static std::optional<std::vector<std::uint8_t>> ReadEnciphered(vaar::test::LoopbackPeer& peer)
    {
        auto head = peer.ReadExactly(2);
        if (!head || (*head)[0] != 0xC3) {
            ADD_FAILURE() << "not a C3 frame: " << (head ? int((*head)[0]) : -1);
            return std::nullopt;
        }
        auto rest = peer.ReadExactly((*head)[1] - 2u);
        if (!rest)
            return std::nullopt;
        head->insert(head->end(), rest->begin(), rest->end());
        const vaar::net::PacketCipherKeys keys = vaar::test::ServerSideKeys();
        vaar::net::SimpleModulusDecryptor decryptor(keys.clientDecryption, keys.blockFormat);
        auto plain = decryptor.Decrypt(*head);
        if (!plain)
            ADD_FAILURE() << "not deciphered, " << head->size() << " bytes";
        if (plain)
            vaar::net::Xor32Decrypt(*plain, keys.xor32Key);
        return plain;
    }

    int m_scene = 0;
    vaar::test::ProtocolLogCapture m_log;
};

TEST_F(LoginRoadLoopbackTest, FromTheGreetingToFiveFilledSlots)
{
    vaar::test::LoopbackListener connectServer;
    const auto gameServerOwner = GameServerListener();
    vaar::test::LoopbackListener& gameServer = *gameServerOwner;
    Core::SetConnectServer({"127.0.0.1", connectServer.Port()});

    EXPECT_FALSE(LoginSceneReconnect::Instance().EnsureConnected(LoginServer::ConnectServer, nullptr));
    vaar::test::LoopbackPeer connectPeer = connectServer.Accept();
    ASSERT_TRUE(connectPeer.IsValid());
    ASSERT_TRUE(Drive([] { return SocketClient->GetState() == Connection::State::Open; }));
    g_bGameServerConnected = 0;  // the test's port lies outside the connect servers' range

    // Greeting: the client asks for the list.
    ASSERT_TRUE(connectPeer.SendAll(std::vector<std::uint8_t>{0xC1, 0x04, 0x00, 0x01}));
    RunFrames(5);
    EXPECT_EQ(ReadPlain(connectPeer, 4, connectServer.Port()), (std::vector<std::uint8_t>{0xC1, 0x04, 0xF4, 0x06}));
    EXPECT_TRUE(UI::Chat::ChatLines().empty());

    // The list: the manager and the reconnect's greeting.
    ASSERT_TRUE(connectPeer.SendAll(std::vector<std::uint8_t>{0xC2, 0x00, 0x0F, 0xF4, 0x06, 0x00, 0x02, 0x00, 0x00,
                                                               40, 0, 0x01, 0x00, 90, 0}));
    ASSERT_TRUE(Drive([] { return UI::LoginScene::ServerListsReceived() == 1; }));
    EXPECT_EQ(CServerListManager::GetInstance()->GetTotalServer(), 2);
    EXPECT_TRUE(UI::LoginScene::IsServerListShown());
    EXPECT_EQ(LoginSceneReconnect::Instance().CurrentPhase(), LoginSceneReconnect::Phase::Idle);
    // The greeting's request counted, a window's request goes out.
    LoginSceneReconnect::Instance().RequestServerList();
    EXPECT_EQ(ReadPlain(connectPeer, 4, connectServer.Port()), (std::vector<std::uint8_t>{0xC1, 0x04, 0xF4, 0x06}));

    // The chosen server's address.
    std::vector<std::uint8_t> address = MakeFrame(0xC1, 0xF4, {0x03, '1', '2', '7', '.', '0', '.', '0', '.', '1'}, 22);
    address[20] = static_cast<std::uint8_t>(gameServer.Port() & 0xFF);
    address[21] = static_cast<std::uint8_t>(gameServer.Port() >> 8);
    ASSERT_TRUE(connectPeer.SendAll(address));
    ASSERT_TRUE(Drive([] { return g_bGameServerConnected == 1; }));
    vaar::test::LoopbackPeer gamePeer = gameServer.Accept();
    ASSERT_TRUE(gamePeer.IsValid());
    ASSERT_TRUE(Drive([] { return SocketClient->GetState() == Connection::State::Open; }));

    // Join greeting: the login window.
    UI::LoginScene::HideServerList();
    ASSERT_TRUE(gamePeer.SendAll(JoinGreeting()));
    ASSERT_TRUE(Drive([] { return UI::LoginScene::IsLoginWindowShown(); }));
    EXPECT_EQ(CurrentProtocolState, 2);

    // Login from the window: account, password, version and serial.
    g_LoginWin.Type(false, "zud");
    g_LoginWin.Type(true, "secret");
    g_LoginWin.SubmitLogin();
    const auto login = ReadEnciphered(gamePeer);
    ASSERT_TRUE(login.has_value());
    ASSERT_EQ(login->size(), 60u);
    EXPECT_EQ((*login)[2], 0xF1);
    const auto field = [&login](std::size_t from, std::size_t bytes) {
        constexpr std::uint8_t kScramble[3] = {0xFC, 0xCF, 0xAB};  // the test keys' field table
        std::string text;
        for (std::size_t i = 0; i < bytes; ++i) {
            const auto c = static_cast<char>((*login)[from + i] ^ kScramble[i % 3]);
            if (c == '\0')
                break;
            text += c;
        }
        return text;
    };
    EXPECT_EQ(field(4, 10), "zud");
    EXPECT_EQ(field(14, 20), "secret");
    EXPECT_EQ(std::string(login->begin() + 38, login->begin() + 43), "20404");
    EXPECT_EQ(std::vector<std::uint8_t>(login->begin() + 43, login->begin() + 59),
              std::vector<std::uint8_t>(kSerial.begin(), kSerial.end()));
    EXPECT_EQ(CurrentProtocolState, 19);
    EXPECT_EQ(LogIn, 1);
    EXPECT_EQ(std::wstring(LogInID), L"zud");
    ASSERT_TRUE(gamePeer.SendAll(MakeFrame(0xC1, 0xF1, {0x01, 0x01})));
    ASSERT_TRUE(Drive([] { return LogIn == 2; }));
    EXPECT_EQ(CurrentProtocolState, 20);

    // Character list with five entries.
    std::vector<std::uint8_t> body = {0x00, 7, 0, 5, 0};
    for (std::uint8_t slot = 0; slot < 5; ++slot) {
        const auto entry = Entry(slot, "zud" + std::to_string(slot));
        body.insert(body.end(), entry.begin(), entry.end());
    }
    ASSERT_TRUE(gamePeer.SendAll(MakeFrame(0xC1, 0xF3, body)));
    ASSERT_TRUE(Drive([] { return CurrentProtocolState == 51; }));
    const float places[5][3] = {{8008, 18885, 115}, {7986, 19145, 90}, {8046, 19400, 75}, {8133, 19645, 60},
                                {8282, 19845, 35}};
    for (int slot = 0; slot < 5; ++slot) {
        const CHARACTER& character = CharactersClient[slot];
        EXPECT_TRUE(character.Object.Live);
        EXPECT_EQ(std::wstring(character.Name), L"zud" + std::to_wstring(slot));
        EXPECT_FLOAT_EQ(character.Object.Position[0], places[slot][0]);
        EXPECT_FLOAT_EQ(character.Object.Position[1], places[slot][1]);
        EXPECT_FLOAT_EQ(character.Object.Angle[2], places[slot][2]);
    }

    // Deletion, then creation in the freed slot.
    *SelectedHero = 3;
    ASSERT_TRUE(gamePeer.SendAll(MakeFrame(0xC1, 0xF3, {0x02, 1})));
    ASSERT_TRUE(Drive([] { return UI::LoginScene::ShownMessage() == 96; }));
    EXPECT_FALSE(CharactersClient[3].Object.Live);
    Network::Login::SetCharacterPreview({2, 2});
    ASSERT_TRUE(gamePeer.SendAll(MakeFrame(0xC1, 0xF3, {0x01, 1, 'v', 'a', 'a', 'r', 'u', 0, 0, 0, 0, 0, 3, 1, 0, 64})));
    ASSERT_TRUE(Drive([] { return CurrentProtocolState == 53; }));
    EXPECT_TRUE(CharactersClient[3].Object.Live);
    EXPECT_EQ(CharactersClient[3].Class, 2);
    EXPECT_EQ(UI::LoginScene::ShownMessage(), 0);
}

TEST_F(LoginRoadLoopbackTest, LogOutToTheSelectionAsksForTheListThenToTheLoginSceneCloses)
{
    const auto gameServerOwner = GameServerListener();
    vaar::test::LoopbackListener& gameServer = *gameServerOwner;
    ASSERT_TRUE(ConnectForLogin(L"127.0.0.1", gameServer.Port(), nullptr));
    vaar::test::LoopbackPeer gamePeer = gameServer.Accept();
    ASSERT_TRUE(gamePeer.IsValid());
    ASSERT_TRUE(Drive([] { return SocketClient->GetState() == Connection::State::Open; }));
    g_bGameServerConnected = 1;
    LogIn = 2;
    SceneFlag = 5;
    const CMultiLanguage language(L"POR");

    // Back to the selection: the connection stays and the list is asked for
    // in the legacy language, before the session's own reset goes out.
    ASSERT_TRUE(gamePeer.SendAll(MakeFrame(0xC1, 0xF1, {0x02, 1})));
    ASSERT_TRUE(Drive([] { return SceneFlag == 4; }));
    EXPECT_EQ(ReadPlain(gamePeer, 5, gameServer.Port()), (std::vector<std::uint8_t>{0xC1, 0x05, 0xF3, 0x00, 0x01}));
    EXPECT_EQ(ReadPlain(gamePeer, 3, gameServer.Port()), (std::vector<std::uint8_t>{0xC1, 0x03, 0x31}));
    EXPECT_EQ(SocketClient->GetState(), Connection::State::Open);
    EXPECT_EQ(LogIn, 2);

    // Back to the login scene: the connection closes and the login ends.
    ASSERT_TRUE(gamePeer.SendAll(MakeFrame(0xC1, 0xF1, {0x02, 2})));
    ASSERT_TRUE(Drive([] { return SceneFlag == 2; }));
    EXPECT_TRUE(gamePeer.WaitForClose());
    EXPECT_EQ(LogIn, 0);
    EXPECT_EQ(g_bGameServerConnected, 0);
}

TEST_F(LoginRoadLoopbackTest, MapServerChangeAuthenticatesOnTheNewServer)
{
    const auto oldServerOwner = GameServerListener();
    const auto newServerOwner = GameServerListener();
    vaar::test::LoopbackListener& oldServer = *oldServerOwner;
    vaar::test::LoopbackListener& newServer = *newServerOwner;
    ASSERT_TRUE(ConnectForLogin(L"127.0.0.1", oldServer.Port(), nullptr));
    vaar::test::LoopbackPeer oldPeer = oldServer.Accept();
    ASSERT_TRUE(Drive([] { return SocketClient->GetState() == Connection::State::Open; }));
    SceneFlag = 5;
    LogIn = 2;
    CSMServer::Instance().SetHeroID(L"zud");

    std::vector<std::uint8_t> change = MakeFrame(0xC1, 0xB1, {0x00, '1', '2', '7', '.', '0', '.', '0', '.', '1'}, 40);
    change[20] = static_cast<std::uint8_t>(newServer.Port() & 0xFF);
    change[21] = static_cast<std::uint8_t>(newServer.Port() >> 8);
    for (int i = 0; i < 16; ++i)
        change[24 + i] = static_cast<std::uint8_t>(0x11 * (i / 4 + 1));
    ASSERT_TRUE(oldPeer.SendAll(change));
    vaar::test::LoopbackPeer newPeer;
    ASSERT_TRUE(Drive([&] {
        if (!newPeer.IsValid())
            newPeer = newServer.Accept(10);
        return newPeer.IsValid();
    }));
    EXPECT_TRUE(oldPeer.WaitForClose());
    ASSERT_TRUE(Drive([] { return SocketClient->GetState() == Connection::State::Open; }));
    EXPECT_EQ(g_bGameServerConnected, 1);

    ASSERT_TRUE(newPeer.SendAll(JoinGreeting()));
    // The session reset closes the server's NPC dialog first.
    ASSERT_TRUE(Drive([] { return HeroKey == 0x1234; }));
    EXPECT_EQ(ReadPlain(newPeer, 3, newServer.Port()), (std::vector<std::uint8_t>{0xC1, 0x03, 0x31}));
    const auto sent = ReadEnciphered(newPeer);
    ASSERT_TRUE(sent.has_value());
    ASSERT_EQ(sent->size(), 69u);

    std::vector<std::uint8_t> expected = {0xC3, 69, 0xB1, 0x01};
    const std::uint8_t name[10] = {'z', 'u', 'd'};
    for (int i = 0; i < 12; ++i)
        expected.push_back(i < 10 ? kFieldKey[i % 3] : 0);
    for (int i = 0; i < 12; ++i)
        expected.push_back(i < 10 ? static_cast<std::uint8_t>(name[i] ^ kFieldKey[i % 3]) : 0);
    for (int code = 1; code <= 4; ++code)
        expected.insert(expected.end(), 4, static_cast<std::uint8_t>(0x11 * code));
    expected.insert(expected.end(), sent->begin() + 44, sent->begin() + 48);  // the tick
    expected.insert(expected.end(), {'2', '0', '4', '0', '4'});
    expected.insert(expected.end(), kSerial.begin(), kSerial.end());
    EXPECT_EQ(*sent, expected);
}

TEST_F(LoginRoadLoopbackTest, RefusedConnectServerShowsTheDisconnectedMessage)
{
    vaar::test::RefusingPort refusing;
    Core::SetConnectServer({"127.0.0.1", refusing.Port()});
    EXPECT_FALSE(LoginSceneReconnect::Instance().EnsureConnected(LoginServer::ConnectServer, nullptr));
    ASSERT_TRUE(Drive([] { return UI::LoginScene::ShownMessage() == 172; }));
    EXPECT_EQ(LoginSceneReconnect::Instance().CurrentPhase(), LoginSceneReconnect::Phase::Failed);
}

TEST_F(LoginRoadLoopbackTest, InGameReconnectComesBackToTheSameCharacter)
{
    using Network::Login::ReconnectManager;
    const auto gameServerOwner = GameServerListener();
    vaar::test::LoopbackListener& gameServer = *gameServerOwner;
    ReconnectManager& reconnect = ReconnectManager::Instance();
    reconnect.ResetForTests();
    auto& hooks = Network::Login::GetReconnectHooks();
    int startedSlot = -1;
    int helperStarts = 0;
    hooks.helperRunning = [] { return true; };
    hooks.helperStart = [&] { ++helperStarts; };
    hooks.startGame = [&](int slot) { startedSlot = slot; };
    reconnect.CacheServer(L"127.0.0.1", gameServer.Port());
    reconnect.CacheCredentials(L"zud", L"secret");
    reconnect.CacheCharacter(L"zud2");
    ASSERT_TRUE(reconnect.IsSessionReady());

    // The connection is lost in the world: the probe opens a standby connection.
    SceneFlag = 5;
    WorldTime = 100000.0;
    reconnect.OnWorldConnectionLost();
    EXPECT_TRUE(reconnect.IsRunning());
    EXPECT_EQ(reconnect.GetStepIndex(), 1);
    const auto step = [] {
        PollBrowserConnections();
        Network::Protocol::DrainIncomingPackets();
        Network::Login::InGameReconnectFrameStep();
    };
    const auto driveReconnect = [&](const std::function<bool()>& done) {
        return vaar::test::DriveUntil(step, done, [] {
            return SocketClient != nullptr && SocketClient->GetSocket() ? SocketClient->GetSocket()->Descriptor() : -1;
        });
    };
    ASSERT_TRUE(driveReconnect([&] { return reconnect.GetPhase() == ReconnectManager::Phase::Connecting; }));
    EXPECT_EQ(SceneFlag, 2);  // reset to the login scene
    vaar::test::LoopbackPeer gamePeer = gameServer.Accept();
    ASSERT_TRUE(gamePeer.IsValid());

    // Greeting, then the cached login goes out.
    ASSERT_TRUE(gamePeer.SendAll(JoinGreeting()));
    ASSERT_TRUE(driveReconnect([&] { return reconnect.GetPhase() == ReconnectManager::Phase::LoggingIn; }));
    const auto login = ReadEnciphered(gamePeer);
    ASSERT_TRUE(login.has_value());
    EXPECT_EQ((*login)[2], 0xF1);
    EXPECT_EQ(reconnect.GetStepIndex(), 2);
    ASSERT_TRUE(gamePeer.SendAll(MakeFrame(0xC1, 0xF1, {0x01, 0x01})));
    ASSERT_TRUE(driveReconnect([] { return LogIn == 2; }));

    // The character scene receives the list; the same character is started.
    SceneFlag = 4;
    std::vector<std::uint8_t> body = {0x00, 7, 0, 5, 0};
    for (std::uint8_t slot = 0; slot < 5; ++slot) {
        const auto entry = Entry(slot, "zud" + std::to_string(slot));
        body.insert(body.end(), entry.begin(), entry.end());
    }
    ASSERT_TRUE(gamePeer.SendAll(MakeFrame(0xC1, 0xF3, body)));
    ASSERT_TRUE(driveReconnect([&] { return reconnect.GetPhase() == ReconnectManager::Phase::Joining; }));
    EXPECT_EQ(startedSlot, 2);
    EXPECT_EQ(*SelectedHero, 2);

    // In the world again: done.
    SceneFlag = 5;
    ASSERT_TRUE(driveReconnect([&] { return !reconnect.IsRunning(); }));
    EXPECT_EQ(helperStarts, 1);
    ASSERT_FALSE(UI::Chat::SystemLines().empty());
    EXPECT_EQ(UI::Chat::SystemLines().back().text, L"Reconnected: the connection to the server was lost.");
    for (const std::string& line : m_log.Lines())
        EXPECT_EQ(line.find("secret"), std::string::npos) << line;

    hooks = {};
    reconnect.ResetForTests();
}

}  // namespace

namespace {

class WebSignInLoopbackTest : public LoginRoadLoopbackTest {
protected:
    void SetUp() override
    {
        LoginRoadLoopbackTest::SetUp();
        vaar::net::loginticket::ResetWebSignInForTests();
    }
    void TearDown() override
    {
        vaar::net::loginticket::ResetWebSignInForTests();
        Network::Login::SetWebSignInHostSources(nullptr, nullptr, {});
        LoginRoadLoopbackTest::TearDown();
    }

    static bool DriveSignIn(const std::function<bool()>& done)
    {
        return vaar::test::DriveUntil(
            [] {
                PollBrowserConnections();
                Network::Protocol::DrainIncomingPackets();
                Network::Login::LoginSceneFrameStep();
                vaar::UpdateGoogleLogin();
            },
            done,
            [] {
                return SocketClient != nullptr && SocketClient->GetSocket() ? SocketClient->GetSocket()->Descriptor()
                                                                              : -1;
            },
            [] { return SocketClient != nullptr && SocketClient->GetState() == Connection::State::Connecting; });
    }

    // The ticket login the game server received: C3, 72 bytes, F1 04, the
    // ticket, the time, the version and the serial.
    std::string ReadTicketLogin(vaar::test::LoopbackPeer& peer)
    {
        // One decryptor for the connection: enciphered frames carry a running count.
        auto head = peer.ReadExactly(2);
        if (!head || (*head)[0] != 0xC3) {
            ADD_FAILURE() << "not a C3 frame";
            return {};
        }
        auto rest = peer.ReadExactly((*head)[1] - 2u);
        if (!rest)
            return {};
        head->insert(head->end(), rest->begin(), rest->end());
        auto frame = m_decryptor.Decrypt(*head);
        if (frame)
            vaar::net::Xor32Decrypt(*frame, vaar::test::ServerSideKeys().xor32Key);
        if (!frame || frame->size() != 72u || (*frame)[2] != 0xF1 || (*frame)[3] != 0x04) {
            ADD_FAILURE() << "not a ticket login";
            return {};
        }
        EXPECT_EQ(std::string(frame->begin() + 51, frame->begin() + 56), "20404");
        EXPECT_EQ(std::vector<std::uint8_t>(frame->begin() + 56, frame->begin() + 72),
                  std::vector<std::uint8_t>(kSerial.begin(), kSerial.end()));
        return std::string(frame->begin() + 4, frame->begin() + 47);
    }

    vaar::net::SimpleModulusDecryptor m_decryptor{vaar::test::ServerSideKeys().clientDecryption,
                                                  vaar::test::ServerSideKeys().blockFormat};
};

TEST_F(WebSignInLoopbackTest, BrowserSignInLogsInWithTheTicketAndTheDeviceSignsInAgain)
{
    const std::string ticket = "loopTicket_0123456789abcdefghijklmnopqrstuv";
    const std::string secondTicket = "loopTicket_second_456789abcdefghijklmnopqrs";
    const std::string session = "loopSession_0123456789";
    vaar::test::StandInService service;
    service.Answer("/api/auth/google/handoff/redeem",
                   {200, R"({"sessionToken":")" + session +
                             R"(","identity":{"maxAccounts":2,"accounts":[{"loginName":"zud"}]}})",
                    ""});
    service.Answer("/api/auth/google/device",
                   {200, R"({"deviceToken":"loopDevice_0123456789abcdefghijklmnopqrstuv"})", ""});
    service.Answer("/api/auth/google/ticket", {200, R"({"ticket":")" + ticket + R"("})", ""});

    // The configuration names the stand-in as the sign-in service.
    vaar::test::TempFolder user("vaar-websignin-user");
    user.Write("config.ini", "[CONNECTION SETTINGS]\nAuthApiBase=" + service.Base() + "\n");
    GameConfigSetup setup;
    setup.userFolder = user.Path();
    GameConfig config(std::move(setup));
    config.Load();
    std::vector<std::string> opened;
    Network::Login::SetWebSignInHostSources(&config, &vaar::test::SignInTestStore(),
                                            [&opened](const std::string& url) {
                                                opened.push_back(url);
                                                return true;
                                            });
    vaar::test::LogCapture network("network");

    // The login screen is connected to the game server, which greeted.
    const auto gameServerOwner = GameServerListener();
    vaar::test::LoopbackListener& gameServer = *gameServerOwner;
    Network::Login::CacheGameServer(L"127.0.0.1", gameServer.Port());
    EXPECT_FALSE(LoginSceneReconnect::Instance().EnsureConnected(LoginServer::GameServer, nullptr));
    vaar::test::LoopbackPeer gamePeer = gameServer.Accept();
    ASSERT_TRUE(gamePeer.IsValid());
    ASSERT_TRUE(DriveSignIn([] { return SocketClient != nullptr && SocketClient->GetState() == Connection::State::Open; }));
    ASSERT_TRUE(gamePeer.SendAll(JoinGreeting()));
    ASSERT_TRUE(DriveSignIn([] { return CurrentProtocolState == 2; }));
    ASSERT_TRUE(LoginSceneReconnect::Instance().IsConnectedTo(LoginServer::GameServer));
    vaar::UpdateGoogleLogin();

    // The sign-in button: the browser opens on the hand-off page and comes
    // back to the listener with the right state.
    UI::LoginScene::Road().OpenWebSignIn();
    ASSERT_EQ(UI::LoginScene::Road().WebSignInPhase(), 1);
    ASSERT_EQ(opened.size(), 1u);
    const vaar::test::HandoffPage page = vaar::test::ReadHandoffPage(opened[0]);
    const std::string code = "loopCode_0123456789abcdef";
    const std::string answer = vaar::test::BrowserRequest(
        page.port, "GET /callback?state=" + page.state + "&code=" + code + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    EXPECT_EQ(answer.rfind("HTTP/1.1 200 OK", 0), 0u);
    vaar::net::loginticket::WaitForSignInWorkersForTests();
    ASSERT_TRUE(vaar::GetGoogleAccounts().open);
    EXPECT_TRUE(std::filesystem::exists(user.Path() / "google_device.json"));

    // The player picks the account: the login window sends the ticket login.
    vaar::GoogleAccountsPlay("zud");
    vaar::net::loginticket::WaitForSignInWorkersForTests();
    ASSERT_TRUE(DriveSignIn([] { return CurrentProtocolState == 19; }));
    EXPECT_EQ(ReadTicketLogin(gamePeer), ticket);
    EXPECT_EQ(std::wstring(LogInID), L"zud");
    EXPECT_EQ(UI::LoginScene::Road().WebSignInPhase(), 0);

    // The next start: the remembered device resumes and plays its last account.
    vaar::net::loginticket::ResetWebSignInForTests();
    service.Answer("/api/auth/google/device/resume",
                   {200, R"({"sessionToken":")" + session + R"(","maxAccounts":2,"accounts":[{"loginName":"zud"}]})",
                    ""});
    service.Answer("/api/auth/google/ticket", {200, R"({"ticket":")" + secondTicket + R"("})", ""});
    CurrentProtocolState = 2;  // joined again, waiting for a login
    vaar::UpdateGoogleLogin();
    vaar::net::loginticket::WaitForSignInWorkersForTests();
    ASSERT_TRUE(DriveSignIn([] { return CurrentProtocolState == 19; }));
    EXPECT_EQ(ReadTicketLogin(gamePeer), secondTicket);
    EXPECT_EQ(service.CountFor("/api/auth/google/device/resume"), 1u);

    for (const std::string& secret : {ticket, secondTicket, session, code, page.state})
        EXPECT_EQ(network.Text().find(secret), std::string::npos) << secret;
}

}  // namespace
