// The client's own libraries against the test server in one process: the
// operations the login windows and scenes call (reconnect, server choice,
// login, character list, creation, start), then the world: the hero placed
// by the server, a monster that walks, takes three hits and dies, and the
// server's ping answered. The server checks every request the client's
// builders made against its own layouts; the client checks every frame the
// server wrote with its own handlers.

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <sstream>

#include "Client/DeploymentCipherKeys.h"
#include "Core/Shell/ConnectServer.h"
#include "Core/Shell/SceneState.h"
#include "Data/Deployment/DeploymentConfig.h"
#include "Dotnet/Connection.h"
#include "Dotnet/ConnectionTable.h"
#include "Dotnet/PacketIntake.h"
#include "Engine/Object/CharacterMachine.h"
#include "Engine/Object/CharacterTable.h"
#include "Network/Login/ClientIdentity.h"
#include "Network/Login/LoginHandlers.h"
#include "Network/Login/LoginRoutes.h"
#include "Network/Login/LoginSceneReconnect.h"
#include "Network/Login/SelectionState.h"
#include "Network/Packets/PacketFunctions_ClientToServer.h"
#include "Network/Packets/PacketFunctions_ConnectServer.h"
#include "Network/Packets/RequestValues.h"
#include "Network/PacketCipherKeys.h"
#include "Network/Protocol/GameConnection.h"
#include "Network/Protocol/PacketDispatcher.h"
#include "Network/Protocol/ProtocolInstall.h"
#include "Network/Protocol/ProtocolState.h"
#include "Network/ServerList/ServerListManager.h"
#include "Network/World/WorldHooks.h"
#include "Network/World/WorldTestSupport.h"
#include "Scenes/Character/CharacterScene.h"
#include "Scenes/Loading/LoadingScene.h"
#include "Scenes/Login/LoginScene.h"
#include "Scenes/SceneServices.h"
#include "TestServer.h"
#include "UI/LoginScene/LoginScene.h"
#include "World/MapLoad/MapLoad.h"

namespace {

using Network::Login::LoginSceneReconnect;
using Network::Login::LoginServer;
using namespace Tools::TestServer;

constexpr const char* kSetup = R"({
  "servers": [ { "number": 0, "load": 20 }, { "number": 1, "load": 65 }, { "number": 100, "load": 5 } ],
  "accounts": [ { "name": "tester", "password": "sample1",
                  "characters": [ { "slot": 0, "name": "Rovan", "classCode": 0, "level": 1 },
                                  { "slot": 1, "name": "Tesha", "classCode": 4, "level": 12 } ] } ],
  "world": { "map": 3, "x": 130, "y": 131, "direction": 3, "heroKey": 4001 },
  "monster": { "type": 2, "firstKey": 1200, "from": [133, 130], "to": [136, 130], "hits": 3, "damage": 25,
               "experience": 50 },
  "timing": { "pingMs": 300, "monsterWalkMs": 100, "removalMs": 200, "respawnMs": 100 }
})";

Data::Deployment::DeploymentConfig SampleDeployment()
{
    std::ifstream file(VAAR_SAMPLE_DATA_DIR "/deployment.cfg");
    std::ostringstream text;
    text << file.rdbuf();
    std::vector<std::string> problems;
    return Data::Deployment::DeploymentConfig::Parse(text.str(), problems);
}

class InProcessLoginRoadTest : public vaar::test::WorldTest {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        const auto deployment = SampleDeployment();
        std::vector<std::string> problems;
        const auto clientKeys = vaar::client::ReadPacketCipherKeys(deployment, problems);
        ASSERT_TRUE(clientKeys.has_value());
        vaar::net::SetPacketCipherKeys(*clientKeys);
        Network::Login::SetClientIdentity(Network::Login::ReadClientIdentity(deployment, problems));
        Network::Login::InstallLoginRoad(Network::Protocol::PacketDispatcher::Instance());
        UI::LoginScene::ResetForTests();
        LoginSceneReconnect::Instance().Reset();
        // The client answers the server's ping on its connection.
        Network::World::GetWorldHooks().sendPingResponse = [] {
            if (SocketClient != nullptr && SocketClient->ToGameServer() != nullptr)
                SocketClient->ToGameServer()->SendPingResponse();
        };
        m_scene = SceneFlag;
        SceneFlag = 2;

        auto keys = ReadServerKeys(deployment, problems);
        ASSERT_TRUE(keys.has_value());
        std::string error;
        auto setup = ParseServerSetup(kSetup, error);
        ASSERT_TRUE(setup.has_value()) << error;
        m_server = TestServer::Start(std::move(*setup), *keys, error);
        ASSERT_NE(m_server, nullptr) << error;
    }

    void TearDown() override
    {
        DeleteSocket();
        m_server.reset();
        SceneFlag = m_scene;
        LoginSceneReconnect::Instance().Reset();
        Network::Login::SetClientIdentity({});
        vaar::net::ClearPacketCipherKeys();
        WorldTest::TearDown();
    }

    // One turn of each side: the server's poll (waiting up to 5 ms for its
    // sockets), then the client's frame: its connections, the map load and
    // the packet drain, and the login scene's step.
    bool Drive(const std::function<bool()>& done, int timeoutMs = 10000)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (!done()) {
            if (std::chrono::steady_clock::now() >= deadline)
                return false;
            m_server->Poll(5);
            PollBrowserConnections();
            if (::World::MapLoad::Active())
                ::World::MapLoad::Pump({});
            Network::Protocol::DrainIncomingPackets();
            Network::Login::LoginSceneFrameStep();
        }
        return true;
    }

    [[nodiscard]] bool Noted(const std::string& text) const
    {
        for (const TranscriptEntry& entry : m_server->GetTranscript().Entries())
            if (entry.text.find(text) != std::string::npos)
                return true;
        return false;
    }

    static PacketFunctions_ClientToServer& Game() { return *SocketClient->ToGameServer(); }

    std::unique_ptr<TestServer> m_server;
    int m_scene = 0;
};

TEST_F(InProcessLoginRoadTest, FromTheServerListIntoTheWorldAndAKill)
{
    // Reconnect: the login scene connects to the connect server, whose
    // greeting asks for the list.
    Core::SetConnectServer({"127.0.0.1", m_server->ConnectPort()});
    (void)LoginSceneReconnect::Instance().EnsureConnected(LoginServer::ConnectServer, nullptr);
    ASSERT_TRUE(Drive([] { return UI::LoginScene::ServerListsReceived() == 1; }));
    EXPECT_EQ(CServerListManager::GetInstance()->GetTotalServer(), 3);
    EXPECT_EQ(g_bGameServerConnected, 0);

    // Server choice: the game server greets with the hero key.
    SocketClient->ToConnectServer()->SendConnectionInfoRequest(100);
    ASSERT_TRUE(Drive([] { return g_bGameServerConnected == 1 && CurrentProtocolState == 2; }));
    EXPECT_TRUE(UI::LoginScene::IsLoginWindowShown());
    EXPECT_EQ(HeroKey, 4001);

    // Login.
    ASSERT_TRUE(Network::Login::SendAccountLogin(L"tester", L"sample1"));
    ASSERT_TRUE(Drive([] { return LogIn == 2; }));

    // The account's characters fill their slots.
    CurrentProtocolState = 50;
    Game().SendRequestCharacterList(0);
    ASSERT_TRUE(Drive([] { return CurrentProtocolState == 51; }));
    EXPECT_STREQ(CharactersClient[0].Name, L"Rovan");
    EXPECT_STREQ(CharactersClient[1].Name, L"Tesha");
    EXPECT_EQ(CharactersClient[1].Level, 12);
    EXPECT_FALSE(CharactersClient[2].Object.Live);

    // A new character takes the first free slot.
    Network::Login::SetCharacterPreview({1, 1});
    CurrentProtocolState = 52;
    Game().SendCreateCharacter(u"Vaaru", CharacterClassNumber{4});
    ASSERT_TRUE(Drive([] { return CurrentProtocolState == 53; }));
    EXPECT_TRUE(CharactersClient[2].Object.Live);
    EXPECT_STREQ(CharactersClient[2].Name, L"Vaaru");

    // Start: the world loads and the hero stands at the server's tile.
    SceneFlag = 4;
    Game().SendSelectCharacter(u"Vaaru");
    ASSERT_TRUE(Drive([] { return CurrentProtocolState == 61; }));
    SceneFlag = 5;
    ASSERT_NE(Hero, nullptr);
    EXPECT_EQ(Hero->Key, 4001);
    EXPECT_EQ(Hero->PositionX, 130);
    EXPECT_EQ(Hero->PositionY, 131);

    // The monster is in view and walks between its two tiles.
    ASSERT_TRUE(Drive([] { return FindCharacterIndex(1200) != kNoCharacterSlot; }));
    CHARACTER& monster = CharactersClient[FindCharacterIndex(1200)];
    ASSERT_TRUE(Drive([&] { return monster.TargetX == 136; }));
    ASSERT_TRUE(Drive([&] { return monster.TargetX == 133; }));

    // Three hits: the last one kills, the experience is added, the monster
    // leaves the view and a new one comes.
    const std::uint64_t experience = CharacterAttribute->Experience;
    for (int hit = 0; hit < 3; ++hit)
        Game().SendHitRequest(1200, 120, 0);
    ASSERT_TRUE(Drive([&] { return CharacterAttribute->Experience == experience + 50; }));
    EXPECT_GT(monster.DeathTime, 0.0f);
    ASSERT_TRUE(Drive([] { return FindCharacterIndex(1200) == kNoCharacterSlot; }));
    ASSERT_TRUE(Drive([] { return FindCharacterIndex(1201) != kNoCharacterSlot; }));

    // The hero's walk of one step to the right comes back for its key: a
    // hero standing still takes the walk's end as its tile.
    Hero->Walking = 0;
    const std::uint8_t path[] = {0x30};
    Game().SendWalkRequest(130, 131, 1, 3, path, 1);
    ASSERT_TRUE(Drive([] { return Hero->PositionX == 131; }));
    EXPECT_EQ(Hero->PositionY, 131);

    // The server's ping is answered.
    ASSERT_TRUE(Drive([&] { return Noted("ping answered"); }));

    const Transcript& transcript = m_server->GetTranscript();
    for (const char* request : {"F4 06 server list", "F4 03 server address number=100", "F1 01 login account=\"tester\"",
                                "F3 00 character list", "F3 01 create character name=\"Vaaru\" class=4",
                                "F3 03 select character name=\"Vaaru\"", "11 hit target=1200", "D4 walk from=130,131 steps=1 to=131,131",
                                "71 ping answer"})
        EXPECT_TRUE(transcript.HasRequest(request)) << request;
    EXPECT_EQ(transcript.Count(EntryKind::LayoutError), 0u);
    for (const TranscriptEntry& entry : transcript.Entries()) {
        EXPECT_EQ(entry.text.find("not read here"), std::string::npos) << entry.text;
        EXPECT_EQ(entry.text.find("sample1"), std::string::npos) << entry.text;
    }
}

// The same road through the scenes' own steps: the login scene's update
// sees the accepted login and asks for the list once, the character scene
// starts the chosen character, one loading frame hands over to the world,
// whose entry asks to join.
TEST_F(InProcessLoginRoadTest, ThroughTheLoginCharacterAndLoadingScenesIntoTheWorld)
{
    Core::SetConnectServer({"127.0.0.1", m_server->ConnectPort()});
    (void)LoginSceneReconnect::Instance().EnsureConnected(LoginServer::ConnectServer, nullptr);
    ASSERT_TRUE(Drive([] { return UI::LoginScene::ServerListsReceived() == 1; }));
    SocketClient->ToConnectServer()->SendConnectionInfoRequest(100);
    ASSERT_TRUE(Drive([] { return g_bGameServerConnected == 1 && CurrentProtocolState == 2; }));
    ASSERT_TRUE(Network::Login::SendAccountLogin(L"tester", L"sample1"));
    ASSERT_TRUE(Drive([] { return CurrentProtocolState == 20; }));

    // Login scene: the accepted login leaves for character selection in the
    // same update, with one list request.
    *InitLogIn = true;
    NewMoveLogInScene();
    EXPECT_EQ(SceneFlag, 4);
    EXPECT_EQ(CurrentProtocolState, 50);
    ASSERT_TRUE(Drive([] { return CurrentProtocolState == 51; }));
    NewMoveLogInScene();
    EXPECT_EQ(Scenes::FindCharacterSlot(L"Tesha"), 1);
    EXPECT_EQ(Scenes::CharacterLevelInSlot(1), 12);

    // Character scene (built; its world 74 is not in these tests): the
    // second character starts the game.
    *InitCharacterScene = true;
    ASSERT_TRUE(Scenes::StartGameWithSlot(1));
    EXPECT_EQ(SceneFlag, 3);
    EXPECT_STREQ(CharacterAttribute->Name, L"Tesha");

    // One loading frame, not drawn: the world scene comes next and holds
    // its drawing until the join answer.
    AdvanceLoadingSceneWithoutDrawing();
    EXPECT_EQ(SceneFlag, 5);
    EXPECT_EQ(LoadingWorld, 9999999);

    // The world scene's entry asks to join with the chosen name.
    Game().SendSelectCharacter(u"Tesha");
    ASSERT_TRUE(Drive([] { return CurrentProtocolState == 61; }));
    ASSERT_NE(Hero, nullptr);
    EXPECT_EQ(Hero->Key, 4001);

    const Transcript& transcript = m_server->GetTranscript();
    int listRequests = 0;
    for (const TranscriptEntry& entry : transcript.Entries())
        if (entry.text.find("F3 00 character list") != std::string::npos)
            ++listRequests;
    EXPECT_EQ(listRequests, 1);
    EXPECT_TRUE(transcript.HasRequest("F3 03 select character name=\"Tesha\""));
    EXPECT_EQ(transcript.Count(EntryKind::LayoutError), 0u);
    *InitLogIn = false;
    *InitCharacterScene = false;
}

}  // namespace
