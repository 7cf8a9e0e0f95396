#include "Network/Login/LogOutHandler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Core/Platform/Quit.h"
#include "Core/Shell/SceneState.h"
#include "Core/Time/Ticks.h"
#include "Data/SceneData/SceneData.h"
#include "Dotnet/ExpectedDisconnect.h"
#include "Network/Login/LoginRoutes.h"
#include "Network/Login/MapServerChange.h"
#include "Network/Protocol/PacketDispatcher.h"
#include "Network/Protocol/ProtocolState.h"
#include "Network/Protocol/ProtocolTestSupport.h"
#include "Scenes/SceneServices.h"
#include "UI/Guild/GuildCache.h"
#include "UI/Social/Social.h"

namespace {

using vaar::test::MakeFrame;

// What each kind of log-out answer leaves behind, without a connection (the
// loopback test covers what goes over the wire).
struct LogOutCase {
    const char* name;
    std::uint8_t kind;
    int sceneBefore;
    bool offLevelArmed;
    int scene;          ///< SceneFlag after
    int logIn;          ///< LogIn after (2 before)
    int worldReleases;  ///< ReleaseMainData calls
    int sceneReleases;  ///< ReleaseCharacterSceneData calls
    bool guildMarksReset;
    bool quit;
};

class LogOutHandlerTest : public testing::TestWithParam<LogOutCase> {
protected:
    void SetUp() override
    {
        vaar::test::ResetProtocolState();
        Network::Login::BindLoginRoutes(Network::Protocol::PacketDispatcher::Instance());
        CSMServer::Instance().Init();
        m_scene = SceneFlag;
    }

    void TearDown() override
    {
        SceneFlag = m_scene;
        LogOut = false;
        CSMServer::Instance().Init();
        vaar::test::ResetProtocolState();
    }

    int m_scene = 0;
    vaar::test::ProtocolLogCapture m_log;
};

TEST_P(LogOutHandlerTest, KindDecidesWhereTheClientGoes)
{
    const LogOutCase& c = GetParam();
    SceneFlag = c.sceneBefore;
    LogIn = 2;
    LogOut = true;
    CurrentProtocolState = 51;
    g_bGameServerConnected = 1;
    g_sceneInit.fill(true);
    GuildMark.back().key = 77;
    SelectMarkColor = 3;
    CSMServer::Instance().SetServerInfo(Network::Login::MapServerInfo{});
    if (c.offLevelArmed)
        vaar::net::GlobalExpectedDisconnect().Arm(vaar::net::ExpectedDisconnect::OffLevel,
                                                  Core::Time::TickMilliseconds());
    const ReleaseRecord releases = Releases();
    const int social = UI::Social::ResetCount();
    const int guildResets = g_GuildCache.ResetCount();

    (void)Network::Protocol::PacketDispatcher::Instance().Dispatch(MakeFrame(0xC1, 0xF1, {0x02, c.kind}));

    EXPECT_FALSE(LogOut) << c.name;
    EXPECT_EQ(SceneFlag, c.scene) << c.name;
    EXPECT_EQ(LogIn, c.logIn) << c.name;
    EXPECT_EQ(Releases().mainData - releases.mainData, c.worldReleases) << c.name;
    EXPECT_EQ(Releases().characterScene - releases.characterScene, c.sceneReleases) << c.name;
    EXPECT_EQ(g_GuildCache.ResetCount() - guildResets, c.guildMarksReset ? 1 : 0) << c.name;
    EXPECT_EQ(GuildMark.back().key, c.guildMarksReset ? -1 : 77) << c.name;
    EXPECT_EQ(SelectMarkColor, c.guildMarksReset ? 0 : 3) << c.name;
    EXPECT_EQ(Core::Platform::QuitRequested(), c.quit) << c.name;
    // Every kind, also an unknown one, resets the social windows.
    EXPECT_EQ(UI::Social::ResetCount(), social + 1) << c.name;
    const bool leftTheSession = c.kind == 1 || c.kind == 2;
    EXPECT_EQ(CurrentProtocolState, leftTheSession ? 0 : 51) << c.name;
    EXPECT_EQ(std::count(g_sceneInit.begin(), g_sceneInit.end(), true), leftTheSession ? 0 : 5) << c.name;
    // Only the return to the login scene leaves the game server and forgets
    // a map-server change.
    EXPECT_EQ(g_bGameServerConnected, c.kind == 2 ? 0 : 1) << c.name;
    EXPECT_EQ(CSMServer::Instance().IsInfoSet(), c.kind != 2) << c.name;
    const std::string line = "0xF1 [ReceiveLogOut(" + std::to_string(c.kind) + ")]";
    const auto lines = m_log.Lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [&](const std::string& l) { return l.find(line) != std::string::npos; }),
              1)
        << c.name;
}

const LogOutCase kLogOutCases[] = {
    {"CharacterSelectionFromTheWorld", 1, 5, false, 4, 2, 1, 0, false, false},
    {"LoginSceneFromTheWorld", 2, 5, false, 2, 0, 1, 1, true, false},
    {"LoginSceneFromTheCharacterScene", 2, 4, false, 2, 0, 0, 1, true, false},
    {"LeaveTheProgram", 0, 5, false, 5, 2, 0, 0, true, true},
    {"LeaveTheProgramFromTheCharacterScene", 0, 4, false, 4, 2, 0, 0, true, true},
    {"LeaveAfterOffLevelStaysInTheWorld", 0, 5, true, 5, 2, 0, 0, false, false},
    {"OffLevelOutsideTheWorldStillQuits", 0, 4, true, 4, 2, 0, 0, true, true},
    {"UnknownKindOnlyResetsTheSocialWindows", 7, 5, false, 5, 2, 0, 0, false, false},
};

INSTANTIATE_TEST_SUITE_P(Cases, LogOutHandlerTest, testing::ValuesIn(kLogOutCases),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
