#include "Network/Protocol/GameConnection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Core/Platform/Dialogs.h"
#include "Core/Shell/SceneState.h"
#include "Dotnet/Connection.h"
#include "Dotnet/ConnectionTable.h"
#include "Dotnet/PacketIntake.h"
#include "Network/PacketCipherKeys.h"
#include "Network/Protocol/PacketDispatcher.h"
#include "Network/Protocol/ProtocolInstall.h"
#include "Network/Protocol/ProtocolState.h"
#include "Network/Protocol/ProtocolTestSupport.h"
#include "Network/Support/Loopback.h"
#include "Network/Support/TestCipherKeys.h"
#include "Network/TcpSocket.h"
#include "Audio/DSPlaySound.h"
#include "Data/SceneData/SceneData.h"
#include "GameLogic/Direction.h"
#include "GameLogic/EventMatch.h"
#include "GameLogic/MoveCommandData.h"
#include "GameLogic/PlayerShop.h"
#include "Gameplay/CharacterStats/PartyList.h"
#include "Gameplay/Helper/VaarHelper.h"
#include "Gameplay/Hero/HeroSession.h"
#include "Gameplay/Quests/QuestState.h"
#include "Scenes/SceneServices.h"
#include "UI/CharacterWindows/SummonLife.h"
#include "UI/Chat/Chat.h"
#include "UI/EventBattle/BattleSoccer.h"
#include "UI/EventEntry/EventChips.h"
#include "UI/Guild/GuildCache.h"
#include "UI/Hud/Hud.h"
#include "UI/Inventory/PickedItem.h"
#include "UI/LoginScene/LoginScene.h"
#include "UI/Shop/OwnShop.h"
#include "UI/Siege/Siege.h"
#include "UI/Social/Social.h"
#include "UI/WindowCore/WindowManager.h"
#include "UI/WindowCore/WindowObject.h"
#include "UI/Windows/WindowSystem.h"
#include "UI/Windows/Windows.h"
#include "World/Events/DizOvez.h"
#include "World/MapLoad/MapLoad.h"

namespace {

using Network::Protocol::PacketDispatcher;
using Network::Protocol::ReceivedFrame;
using Network::Protocol::Routes;
using vaar::test::MakeFrame;

class GameConnectionTest : public testing::Test {
protected:
    void SetUp() override
    {
        vaar::test::ResetProtocolState();
        vaar::net::SetPacketCipherKeys(vaar::test::ClientSideKeys());
        Core::Platform::SetDialogPresenter([this](const Core::Platform::ErrorDialogRequest&) {
            ++m_dialogs;
            return Core::Platform::ErrorDialogChoice{};
        });
        m_scene = SceneFlag;
    }

    void TearDown() override
    {
        World::MapLoad::Cancel();
        vaar::test::ResetProtocolState();
        vaar::net::ClearPacketCipherKeys();
        Core::Platform::ResetDialogsForTests();
        SceneFlag = m_scene;
    }

    // Every route records its handler name.
    void RecordEveryRoute()
    {
        auto& dispatcher = PacketDispatcher::Instance();
        for (std::size_t i = 0; i < Routes().size(); ++i) {
            const auto name = Routes()[i].handler;
            dispatcher.Bind(static_cast<Network::Protocol::RouteId>(i), [this, name](const ReceivedFrame&) {
                m_routed.emplace_back(name);
                return 1;
            });
        }
    }

    static void RunFrame()
    {
        PollBrowserConnections();
        Network::Protocol::DrainIncomingPackets();
    }

    static bool Drive(const std::function<bool()>& done)
    {
        return vaar::test::DriveUntil(
            [] { RunFrame(); }, done,
            [] {
                return SocketClient != nullptr && SocketClient->GetSocket() ? SocketClient->GetSocket()->Descriptor()
                                                                              : -1;
            },
            [] { return SocketClient != nullptr && SocketClient->GetState() == Connection::State::Connecting; });
    }

    static void Deliver(const std::vector<std::uint8_t>& frame)
    {
        HandleIncomingPacket(SocketClient->GetDeliveryHandle(), frame.data(), static_cast<std::int32_t>(frame.size()));
    }

    int m_dialogs = 0;
    int m_scene = 0;
    std::vector<std::string> m_routed;
    vaar::test::ProtocolLogCapture m_log;
};

struct PortCase {
    const char* name;
    std::uint16_t port;
    bool gameServer;
};

class GameServerPortTest : public testing::TestWithParam<PortCase> {};

TEST_P(GameServerPortTest, ConnectServerRangeIsExactlyAD00ToADFF)
{
    EXPECT_EQ(IsGameServerPort(GetParam().port), GetParam().gameServer);
}

const PortCase kPortCases[] = {
    {"BelowRange", 44287, true}, {"FirstConnectPort", 44288, false}, {"Inside", 44405, false},
    {"LastConnectPort", 44543, false}, {"AboveRange", 44544, true}, {"Zero", 0, true}, {"Highest", 65535, true},
};

INSTANTIATE_TEST_SUITE_P(Cases, GameServerPortTest, testing::ValuesIn(kPortCases),
                         [](const auto& param) { return std::string(param.param.name); });

// The wire's frames and where each must land; dropped frames land nowhere.
struct WireCase {
    std::vector<std::uint8_t> frame;
    const char* route;  // null: dropped
};

TEST_F(GameConnectionTest, LoopbackPeerFramesReachTheirRoutesThenTheConnectionCloses)
{
    RecordEveryRoute();
    vaar::test::LoopbackListener listener;
    ASSERT_TRUE(ConnectForLogin(L"127.0.0.1", listener.Port(), nullptr));
    EXPECT_EQ(g_bGameServerConnected, IsGameServerPort(listener.Port()) ? 1 : 0);
    EXPECT_EQ(SocketClient->IsEncrypted(), IsGameServerPort(listener.Port()));
    vaar::test::LoopbackPeer peer = listener.Accept();
    ASSERT_TRUE(peer.IsValid());
    ASSERT_TRUE(Drive([] { return SocketClient->GetState() == Connection::State::Open; }));

    const std::vector<WireCase> wire = {
        {MakeFrame(0xC1, 0x00, {'h', 'i'}), "ReceiveChat"},
        {MakeFrame(0xC2, 0x00, {'h', 'i'}), "ReceiveChat"},
        {MakeFrame(0xC1, 0x04, {1}), nullptr},
        {MakeFrame(0xC1, 0x3F, {0x02}), "ReceiveCreatePersonalShop"},
        {MakeFrame(0xC2, 0x3F, {0x05}), "ReceivePersonalShopItemList"},
        {MakeFrame(0xC1, 0x3F, {0x04}), nullptr},
        {MakeFrame(0xC1, 0x16, {}, 15), "ReceiveDieExp"},
        {MakeFrame(0xC1, 0x16, {}, 16), "ReceiveDieExpLarge"},
        {MakeFrame(0xC1, 0xF3, {0x06}, 24), "ReceiveAddPointExtended"},
        {MakeFrame(0xC2, 0xF9, {0x01}), "MonsterDropListPage"},
        {MakeFrame(0xC1, 0xF9, {0x01}), "ReceiveNPCDlgUIStart"},
        {MakeFrame(0xC2, 0xF1, {0x00}), nullptr},
        {MakeFrame(0xC1, 0xF1, {0x02}), "ReceiveLogOut"},
        {MakeFrame(0xC1, 0xEB, {0x02}), nullptr},
        {MakeFrame(0xC1, 0xFE, {0}), nullptr},
        {MakeFrame(0xC1, 0xFE, {0, 0}), "HeroResetCount"},
    };
    std::vector<std::string> expected;
    for (const WireCase& c : wire) {
        ASSERT_TRUE(peer.SendAll(c.frame));
        if (c.route != nullptr)
            expected.emplace_back(c.route);
    }
    ASSERT_TRUE(Drive([&] { return m_routed.size() >= expected.size(); }));
    EXPECT_EQ(m_routed, expected);

    peer.Close();
    ASSERT_TRUE(Drive([] { return SocketClient->GetState() == Connection::State::Closed; }));
    EXPECT_TRUE(SocketClient->EverOpened());
}

TEST_F(GameConnectionTest, FramesOfAStaleHandleAreDroppedAndEventsStillApply)
{
    RecordEveryRoute();
    vaar::test::LoopbackListener listener;
    ASSERT_TRUE(ConnectForLogin(L"127.0.0.1", listener.Port(), nullptr));
    const std::int32_t first = SocketClient->GetDeliveryHandle();
    const auto frame = MakeFrame(0xC1, 0x00, {1});
    HandleIncomingPacket(first, frame.data(), static_cast<std::int32_t>(frame.size()));
    ASSERT_TRUE(ConnectForLogin(L"127.0.0.1", listener.Port(), nullptr));
    EXPECT_NE(SocketClient->GetDeliveryHandle(), first);
    RunFrame();
    EXPECT_TRUE(m_routed.empty());

    Deliver(MakeFrame(0xC1, 0x01, {1}));
    CloseGameServerConnection();
    EXPECT_EQ(g_bGameServerConnected, 0);
    ASSERT_NE(SocketClient, nullptr);  // a closed connection stays allocated
    EXPECT_EQ(SocketClient->GetState(), Connection::State::Closed);
    RunFrame();
    EXPECT_TRUE(m_routed.empty());
}

TEST_F(GameConnectionTest, FramesWaitWhileAMapLoadRunsAndKeepTheirOrder)
{
    RecordEveryRoute();
    vaar::test::LoopbackListener listener;
    ASSERT_TRUE(ConnectForLogin(L"127.0.0.1", listener.Port(), nullptr));
    World::MapLoad::Begin("", {}, {});
    Deliver(MakeFrame(0xC1, 0x00, {1}));
    Deliver(MakeFrame(0xC1, 0x01, {1}));
    RunFrame();
    EXPECT_TRUE(m_routed.empty());
    World::MapLoad::Cancel();
    Deliver(MakeFrame(0xC1, 0x02, {1}));
    RunFrame();
    EXPECT_EQ(m_routed, (std::vector<std::string>{"ReceiveChat", "ReceiveChatKey", "ReceiveChatWhisper"}));
}

TEST_F(GameConnectionTest, ThrowingHandlerWritesOneLineAndTheDrainGoesOn)
{
    RecordEveryRoute();
    PacketDispatcher::Instance().Bind("ReceiveChat", [](const ReceivedFrame&) -> int {
        throw std::runtime_error("broken chat");
    });
    PacketDispatcher::Instance().Bind("ReceiveNotice", [](const ReceivedFrame&) -> int { throw 5; });
    vaar::test::LoopbackListener listener;
    ASSERT_TRUE(ConnectForLogin(L"127.0.0.1", listener.Port(), nullptr));
    const std::int32_t handle = SocketClient->GetDeliveryHandle();
    Deliver(MakeFrame(0xC1, 0x00, {1}));
    Deliver(MakeFrame(0xC1, 0x0D, {1}));
    Deliver(MakeFrame(0xC1, 0x01, {1}));
    RunFrame();
    EXPECT_EQ(m_routed, (std::vector<std::string>{"ReceiveChatKey"}));
    const std::string prefix = "[network] [error] NET: Packet processing failed, handle=" + std::to_string(handle);
    EXPECT_EQ(m_log.Count(prefix + ", bytes=4: broken chat"), 1u);
    EXPECT_EQ(m_log.Count(prefix + ", bytes=4: unknown exception"), 1u);
}

TEST_F(GameConnectionTest, StandbyConnectionDeliversItsHeldFramesFirst)
{
    RecordEveryRoute();
    vaar::test::LoopbackListener listener;
    std::unique_ptr<Connection> standby = OpenConnectionForLater(L"127.0.0.1", listener.Port());
    EXPECT_EQ(SocketClient, nullptr);
    vaar::test::LoopbackPeer peer = listener.Accept();
    ASSERT_TRUE(peer.IsValid());
    ASSERT_TRUE(peer.SendAll(MakeFrame(0xC1, 0x00, {1})));
    ASSERT_TRUE(peer.SendAll(MakeFrame(0xC1, 0x01, {1})));
    Connection* raw = standby.get();
    ASSERT_TRUE(vaar::test::DriveUntil([] { PollBrowserConnections(); }, [raw] { return raw->HeldFrameCount() == 2; },
                                       [raw] { return raw->GetSocket() ? raw->GetSocket()->Descriptor() : -1; },
                                       [raw] { return raw->GetState() == Connection::State::Connecting; }));
    ASSERT_TRUE(ConnectForLogin(L"127.0.0.1", listener.Port(), std::move(standby)));
    EXPECT_EQ(SocketClient, raw);
    EXPECT_EQ(LastConnectAttempt().port, listener.Port());
    ASSERT_TRUE(peer.SendAll(MakeFrame(0xC1, 0x02, {1})));
    ASSERT_TRUE(Drive([&] { return m_routed.size() >= 3; }));
    EXPECT_EQ(m_routed, (std::vector<std::string>{"ReceiveChat", "ReceiveChatKey", "ReceiveChatWhisper"}));
}

TEST_F(GameConnectionTest, ConnectFailureShowsTheDialogOnceAndLogsEveryTime)
{
    SceneFlag = 5;
    EXPECT_FALSE(CreateSocket(L"", 44406));
    EXPECT_EQ(SocketClient, nullptr);
    EXPECT_FALSE(CreateSocket(L"", 44407));
    EXPECT_EQ(m_dialogs, 1);
    EXPECT_TRUE(connectErrorDisplayed);
    EXPECT_EQ(m_log.Count("[core] [info] NET: Cannot connect to no address:44406. Server may be offline."), 1u);
    EXPECT_EQ(m_log.Count("[core] [info] NET: Cannot connect to no address:44407. Server may be offline."), 1u);
}

TEST_F(GameConnectionTest, ConnectFailureInTheLoginSceneShowsNoDialog)
{
    SceneFlag = 2;
    EXPECT_FALSE(ConnectForLogin(L"", 44406, nullptr));
    EXPECT_EQ(m_dialogs, 0);
    EXPECT_FALSE(connectErrorDisplayed);
}

TEST_F(GameConnectionTest, ServerAddressAnswerConnectsToTheGameServer)
{
    vaar::test::LoopbackListener connectServer;
    vaar::test::LoopbackListener gameServer;
    ASSERT_TRUE(ConnectForLogin(L"127.0.0.1", connectServer.Port(), nullptr));
    g_bGameServerConnected = 0;
    std::vector<std::uint8_t> answer = MakeFrame(0xC1, 0xF4, {0x03}, 22);
    const std::string address = "127.0.0.1";
    std::copy(address.begin(), address.end(), answer.begin() + 4);
    answer[20] = static_cast<std::uint8_t>(gameServer.Port() & 0xFF);
    answer[21] = static_cast<std::uint8_t>(gameServer.Port() >> 8);
    Deliver(answer);
    RunFrame();
    EXPECT_EQ(g_bGameServerConnected, 1);
    EXPECT_EQ(LastConnectAttempt().address, L"127.0.0.1");
    EXPECT_EQ(LastConnectAttempt().port, gameServer.Port());
    EXPECT_TRUE(LastConnectAttempt().announcedGameServer);
    ASSERT_EQ(UI::Chat::SystemLines().size(), 1u);
    EXPECT_EQ(UI::Chat::SystemLines()[0].text, L"You are connected to the server");
    EXPECT_EQ(UI::Chat::SystemLines()[0].messageType, 3);
    EXPECT_TRUE(gameServer.Accept().IsValid());
}

struct FailedConnectCase {
    const char* name;
    bool announcedGameServer;
    int scene;
    bool handedToReconnect;
};

class FinishFailedConnectTest : public GameConnectionTest, public testing::WithParamInterface<FailedConnectCase> {};

TEST_P(FinishFailedConnectTest, OnlyTheAnnouncedGameServerInTheLoginSceneGoesToTheReconnect)
{
    const FailedConnectCase& c = GetParam();
    std::vector<int> unreachable;
    Network::Protocol::GetConnectionFlowHooks().onServerUnreachable = [&](int server) { unreachable.push_back(server); };
    vaar::test::LoopbackListener connectServer;
    vaar::test::LoopbackListener gameServer;
    ASSERT_TRUE(ConnectForLogin(L"127.0.0.1", connectServer.Port(), nullptr));
    if (c.announcedGameServer) {
        std::vector<std::uint8_t> answer = MakeFrame(0xC1, 0xF4, {0x03, '1', '2', '7', '.', '0', '.', '0', '.', '1'}, 22);
        answer[20] = static_cast<std::uint8_t>(gameServer.Port() & 0xFF);
        answer[21] = static_cast<std::uint8_t>(gameServer.Port() >> 8);
        ReceiveServerConnect(answer);
        ASSERT_TRUE(LastConnectAttempt().announcedGameServer);
    }
    SceneFlag = c.scene;
    EXPECT_EQ(FinishFailedConnect(), c.handedToReconnect);
    EXPECT_EQ(SocketClient, nullptr);
    EXPECT_EQ(unreachable, c.handedToReconnect ? std::vector<int>{1} : std::vector<int>{});
    EXPECT_EQ(m_log.Count("[core] [info] NET: Cannot connect to 127.0.0.1:" +
                          std::to_string(c.announcedGameServer ? gameServer.Port() : connectServer.Port()) +
                          ". Server may be offline."),
              1u);
}

const FailedConnectCase kFailedConnectCases[] = {
    {"AnnouncedInLoginScene", true, 2, true},
    {"AnnouncedInWorld", true, 5, false},
    {"ConnectServerInLoginScene", false, 2, false},
};

INSTANTIATE_TEST_SUITE_P(Cases, FinishFailedConnectTest, testing::ValuesIn(kFailedConnectCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(GameConnectionTest, ShortServerAddressAnswerIsDropped)
{
    const auto frame = MakeFrame(0xC1, 0xF4, {0x03}, 21);
    ReceiveServerConnect(frame);
    EXPECT_EQ(SocketClient, nullptr);
    EXPECT_EQ(m_log.Count("[core] [error] safe_cast<PRECEIVE_SERVER_ADDRESS>: received 21 bytes, expected at least "
                          "22 -- packet dropped"),
              1u);
}

struct GreetingCase {
    const char* name;
    std::uint8_t result;
    const char* serverVersion;
    bool accepted;
    int message;  // 0: none
    bool loginWindow;
    int protocolState;
};

class JoinGreetingTest : public GameConnectionTest, public testing::WithParamInterface<GreetingCase> {};

TEST_P(JoinGreetingTest, ComparesVersionsAndTellsTheReconnect)
{
    const GreetingCase& c = GetParam();
    std::vector<std::pair<int, bool>> greetings;
    Network::Protocol::GetConnectionFlowHooks().onGreeting = [&](int server, bool accepted) {
        greetings.emplace_back(server, accepted);
    };
    const int resets = g_GuildCache.ResetCount();
    std::vector<std::uint8_t> frame = MakeFrame(0xC1, 0xF1, {0x00, c.result, 0x12, 0x34}, 12);
    std::copy(c.serverVersion, c.serverVersion + 5, frame.begin() + 7);
    ReceiveJoinServer(frame);
    ASSERT_EQ(greetings.size(), 1u);
    EXPECT_EQ(greetings[0], std::make_pair(1, c.accepted));
    EXPECT_EQ(UI::LoginScene::ShownMessage(), c.message);
    EXPECT_EQ(UI::LoginScene::IsLoginWindowShown(), c.loginWindow);
    EXPECT_EQ(CurrentProtocolState, c.protocolState);
    EXPECT_EQ(g_GuildCache.ResetCount(), resets + 1);
    if (c.result == 1) {
        EXPECT_EQ(HeroKey, 0x1234);
    }
}

const GreetingCase kGreetingCases[] = {
    {"SameVersion", 1, "20404", true, 0, true, 2},
    {"OlderServer", 1, "20403", true, 0, true, 2},
    {"NewerServerLastDigit", 1, "20405", false, 111, false, 2},
    {"Refused", 0, "20404", false, 112, false, 0},
};

INSTANTIATE_TEST_SUITE_P(Cases, JoinGreetingTest, testing::ValuesIn(kGreetingCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(GameConnectionTest, GreetingAfterLoginAuthenticatesTheMapServerChange)
{
    int changes = 0;
    int greetings = 0;
    auto& hooks = Network::Protocol::GetConnectionFlowHooks();
    hooks.sendChangeMapServer = [&] { ++changes; };
    hooks.onGreeting = [&](int, bool) { ++greetings; };
    for (int login : {1, 2}) {
        LogIn = login;
        ReceiveJoinServer(MakeFrame(0xC1, 0xF1, {0x00, 1, 0x00, 0x2A, '2', '0', '4', '0', '4'}));
        EXPECT_EQ(HeroKey, 0x2A);
    }
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(greetings, 0);
    EXPECT_FALSE(UI::LoginScene::IsLoginWindowShown());
}

TEST_F(GameConnectionTest, ResetToLoginSceneClosesTheConnectionAndEmptiesTheQueue)
{
    RecordEveryRoute();
    vaar::test::LoopbackListener listener;
    ASSERT_TRUE(ConnectForLogin(L"127.0.0.1", listener.Port(), nullptr));
    g_bGameServerConnected = 1;
    LogIn = 2;
    CurrentProtocolState = 51;
    World::MapLoad::Begin("", {}, {});
    Deliver(MakeFrame(0xC1, 0x00, {1}));
    std::vector<std::string> order;
    auto& hooks = Network::Protocol::GetConnectionFlowHooks();
    hooks.resetMapServerChange = [&] { order.emplace_back("map server change"); };
    hooks.initGame.push_back([&] { order.emplace_back("init game"); });
    ResetClientToLoginScene();
    EXPECT_FALSE(World::MapLoad::Active());
    ASSERT_NE(SocketClient, nullptr);
    EXPECT_EQ(SocketClient->GetState(), Connection::State::Closed);
    EXPECT_EQ(g_bGameServerConnected, 0);
    EXPECT_EQ(SceneFlag, 2);
    EXPECT_EQ(LogIn, 0);
    EXPECT_EQ(CurrentProtocolState, 0);
    EXPECT_EQ(order, (std::vector<std::string>{"map server change", "init game"}));
    RunFrame();
    EXPECT_TRUE(m_routed.empty());
}

// A window that only keeps the base's state, for the window-system facade.
class PlainWindow final : public vaar::ui::window::CObject {
public:
    void Render() override {}
    bool UpdateMouseEvent() override { return true; }
    bool UpdateKeyEvent() override { return true; }
    float GetLayerDepth() override { return 1.0f; }
};

TEST_F(GameConnectionTest, ResetToLoginSceneClearsTheSessionOfEverySubsystem)
{
    int overlayCloses = 0;
    SetLoadingOverlayDocument({[] { return true; }, [&overlayCloses] { ++overlayCloses; }});
    ShowLoadingSceneOverlay();
    ASSERT_TRUE(IsLoadingSceneOverlayOpen());
    g_sceneInit.fill(true);
    UI::Inventory::PickItem(20);
    VAARHelper::CVaarHelper::Instance().Start();
    UI::Notices::Add(L"notice");
    UI::Chat::Whisper::Register(5, L"friend");
    vaar::ui::window::CSystem& windows = vaar::ui::window::CSystem::GetInstance();
    ASSERT_TRUE(windows.CreateManager());
    PlainWindow duel;
    PlainWindow other;
    for (auto [id, window] : {std::pair{51u, &duel}, std::pair{52u, &other}}) {
        window->Show(false);
        windows.GetNewUIManager()->AddUIObj(id, window);
    }
    UI::Windows::Show(51);
    UI::Windows::Show(52);
    UI::Hud::SetGameOver(true);
    UI::Shop::SetOwnShopTitle(L"shop");
    UI::Chat::SetLogFilter(3);
    UI::Guild::AddNotice(L"guild notice");
    GuildMark.back().key = 77;
    const int stops = AllStopSoundCount();
    const ReleaseRecord releases = Releases();
    const int dizovez = M34DizOvez1st::MVPInitCount();
    const int social = UI::Social::ResetCount();
    const int siege = UI::Siege::MiniMapResets();
    const int panels = UI::Windows::LegacyPanelResets();
    const int sessions = VAARHelper::CVaarHelper::Instance().EndedSessions();

    ResetClientToLoginScene();

    EXPECT_FALSE(IsLoadingSceneOverlayOpen());
    EXPECT_EQ(overlayCloses, 1);
    SetLoadingOverlayDocument({});
    EXPECT_EQ(std::count(g_sceneInit.begin(), g_sceneInit.end(), true), 0);
    EXPECT_FALSE(UI::Inventory::HasPickedItem());
    EXPECT_FALSE(VAARHelper::CVaarHelper::Instance().IsRunning());
    EXPECT_EQ(VAARHelper::CVaarHelper::Instance().EndedSessions(), sessions + 1);
    EXPECT_TRUE(UI::Notices::Current().empty());
    EXPECT_TRUE(UI::Chat::Whisper::Names().empty());
    EXPECT_FALSE(UI::Windows::IsVisible(51));
    EXPECT_TRUE(UI::Windows::IsVisible(52));
    EXPECT_FALSE(UI::Hud::IsGameOver());
    EXPECT_TRUE(UI::Shop::OwnShopTitle().empty());
    EXPECT_TRUE(UI::Chat::IsLogFilterReset());
    EXPECT_TRUE(UI::Guild::Notice().empty());
    EXPECT_EQ(GuildMark.back().key, -1);
    EXPECT_EQ(AllStopSoundCount(), stops + 1);
    EXPECT_EQ(Releases().mainData, releases.mainData + 1);
    EXPECT_EQ(Releases().characterScene, releases.characterScene + 1);
    EXPECT_EQ(Releases().lastKeptFace, -1);
    EXPECT_EQ(M34DizOvez1st::MVPInitCount(), dizovez + 1);
    EXPECT_EQ(UI::Social::ResetCount(), social + 1);
    EXPECT_EQ(UI::Siege::MiniMapResets(), siege + 1);
    EXPECT_EQ(UI::Windows::LegacyPanelResets(), panels + 1);
    windows.DestroyManager();
}

TEST_F(GameConnectionTest, InitGameClosesTheNpcDialogOnTheOpenGameConnection)
{
    vaar::test::LoopbackListener listener;
    ASSERT_TRUE(ConnectForLogin(L"127.0.0.1", listener.Port(), nullptr));
    vaar::test::LoopbackPeer peer = listener.Accept();
    ASSERT_TRUE(peer.IsValid());
    ASSERT_TRUE(Drive([] { return SocketClient->GetState() == Connection::State::Open; }));

    InitGame();
    // A three-byte C1 frame passes the outgoing cipher unchanged.
    EXPECT_EQ(peer.ReadExactly(3, 2000), (std::vector<std::uint8_t>{0xC1, 0x03, 0x31}));

    // The return to the login scene closes the connection first: nothing more goes out.
    ResetClientToLoginScene();
    EXPECT_TRUE(peer.WaitForClose(2000));
    DeleteSocket();
    InitGame();
}

TEST_F(GameConnectionTest, InitGameResetsTheSessionStateOfTheModels)
{
    SummonLife = 40;
    SoccerObserver = true;
    g_wtMatchTimeLeft = {2, 30};
    g_iFollowCharacter = 7;
    g_shEventChipCount = 12;
    g_shVaartoNumber = {1, 2, 3};
    PartyNumber = 3;
    PartyKey = 99;
    g_DuelMgr.StartDuel(5);
    GameLogic::Items::PlayerShop::SetAllowedTypes({1, 2});
    GameLogic::Items::PlayerShop::NoteCoinsEarned(50);
    EPOCH3B::CMoveCommandData::GetInstance()->NoteServerWarpList();
    matchEvent::g_csMatchInfo = std::make_unique<CSBaseMatch>();
    const int quests = g_csQuest.ClearCount();
    const int directions = g_Direction.InitCount();
    const int summoned = g_Direction.DeleteCount();

    InitGame();

    EXPECT_EQ(SummonLife, 0);
    EXPECT_FALSE(SoccerObserver);
    EXPECT_EQ(g_wtMatchTimeLeft.kind, 0);
    EXPECT_EQ(g_wtMatchTimeLeft.seconds, 0);
    EXPECT_EQ(g_iFollowCharacter, -1);
    EXPECT_EQ(g_shEventChipCount, 0);
    EXPECT_EQ(g_shVaartoNumber, (std::array<short, 3>{-1, -1, -1}));
    EXPECT_EQ(PartyNumber, 0);
    EXPECT_EQ(PartyKey, 0);
    EXPECT_FALSE(g_DuelMgr.IsDuelEnabled());
    EXPECT_TRUE(GameLogic::Items::PlayerShop::AllowedTypes().empty());
    EXPECT_EQ(GameLogic::Items::PlayerShop::Balance(), 0);
    EXPECT_FALSE(EPOCH3B::CMoveCommandData::GetInstance()->UsesServerWarpList());
    EXPECT_EQ(matchEvent::g_csMatchInfo->ClearCount(), 1);
    EXPECT_EQ(g_csQuest.ClearCount(), quests + 1);
    EXPECT_EQ(g_Direction.InitCount(), directions + 1);
    EXPECT_EQ(g_Direction.DeleteCount(), summoned + 1);
    matchEvent::g_csMatchInfo.reset();
    InitGame();  // no current match: nothing to clear, nothing breaks
}

}  // namespace
