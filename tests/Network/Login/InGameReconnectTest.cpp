#include "Network/Login/InGameReconnect.h"

#include <gtest/gtest.h>

#include "Core/Shell/FrameTiming.h"
#include "Core/Shell/SceneState.h"
#include "Core/Time/Ticks.h"
#include "Dotnet/ExpectedDisconnect.h"
#include "Network/Protocol/ProtocolState.h"
#include "Network/Protocol/ProtocolTestSupport.h"
#include "UI/LoginScene/LoginScene.h"
#include "UI/LoginScene/SceneUICoordinator.h"

namespace {

using Network::Login::ReconnectManager;

double g_now = 0.0;
double TestClock()
{
    return g_now;
}

/// What the client does next: the world scene goes, the login scene's
/// windows are built and its step shows the queued notice.
void EnterLoginScreen()
{
    CSceneUICoordinator::Instance().CreateLoginScene();
    UI::LoginScene::ShowQueuedNotice();
}

class InGameReconnectTest : public testing::Test {
protected:
    void SetUp() override
    {
        vaar::test::ResetProtocolState();
        UI::LoginScene::ResetForTests();
        manager.ResetForTests();
        g_now = 50000.0;
        Core::Time::SetTickSourceForTests(&TestClock);
        m_scene = SceneFlag;
        SceneFlag = 5;
        WorldTime = 200000.0;
    }

    void TearDown() override
    {
        Core::Time::SetTickSourceForTests(nullptr);
        (void)vaar::net::GlobalExpectedDisconnect().Take();
        SceneFlag = m_scene;
        manager.ResetForTests();
    }

    void CacheSession(const wchar_t* character = L"Vedo")
    {
        // Port 9 on the loopback: nothing listens, so a probe closes.
        manager.CacheServer(L"127.0.0.1", 9);
        manager.CacheCredentials(L"zud", L"secret");
        manager.CacheCharacter(character);
    }

    ReconnectManager manager;
    int m_scene = 0;
};

TEST_F(InGameReconnectTest, OffLevelCommandForms)
{
    struct Case {
        const char* name;
        const wchar_t* text;
        bool arms;
    };
    const Case cases[] = {
        {"alone", L"/offlevel", true},
        {"leading_blanks_and_tabs", L" \t /offlevel", true},
        {"upper_case", L"/OffLevel", true},
        {"followed_by_text", L"/offlevel now please", true},
        {"followed_by_tab", L"/offlevel\tx", true},
        {"followed_by_letter", L"/offlevels", false},
        {"preceded_by_text", L"say /offlevel", false},
        {"cut", L"/offleve", false},
    };
    for (const Case& c : cases) {
        (void)vaar::net::GlobalExpectedDisconnect().Take();
        manager.NoteOutgoingPublicChat(c.text);
        EXPECT_EQ(vaar::net::GlobalExpectedDisconnect().IsOpen(Core::Time::TickMilliseconds()), c.arms) << c.name;
    }
}

TEST_F(InGameReconnectTest, LossWithinTenSecondsOfOffLevelIsNotReconnected)
{
    CacheSession();
    manager.NoteOutgoingPublicChat(L"/offlevel");
    g_now += 9000.0;
    manager.OnWorldConnectionLost();
    EXPECT_FALSE(manager.IsRunning());
    EXPECT_FALSE(manager.IsSessionReady());
    EXPECT_FALSE(manager.HasCachedPassword());
    EnterLoginScreen();
    EXPECT_EQ(UI::LoginScene::ShownMessage(), 171);
}

TEST_F(InGameReconnectTest, LossLaterThanTenSecondsAfterOffLevelReconnects)
{
    CacheSession();
    manager.NoteOutgoingPublicChat(L"/offlevel");
    g_now += 10001.0;
    manager.OnWorldConnectionLost();
    EXPECT_TRUE(manager.IsRunning());
    EXPECT_EQ(manager.GetPhase(), ReconnectManager::Phase::Probing);
}

TEST_F(InGameReconnectTest, CachedNamesAreBoundedAndTheSessionFollows)
{
    struct Case {
        const char* name;
        const wchar_t* character;
        bool ready;
    };
    const Case cases[] = {{"ten_characters", L"Abcdefghij", true}, {"eleven_characters", L"Abcdefghijk", false}};
    for (const Case& c : cases) {
        manager.ResetForTests();
        CacheSession(c.character);
        EXPECT_EQ(manager.IsSessionReady(), c.ready) << c.name;
        manager.OnWorldConnectionLost();
        EXPECT_EQ(manager.IsRunning(), c.ready) << c.name;
    }
    manager.ResetForTests();
    manager.CacheServer(std::wstring(256, L'a').c_str(), 1);
    manager.CacheCredentials(L"zud", std::wstring(21, L'p').c_str());
    manager.CacheCharacter(L"Vedo");
    EXPECT_FALSE(manager.IsSessionReady());
    EXPECT_FALSE(manager.HasCachedPassword());
}

TEST_F(InGameReconnectTest, ClearSessionWipesThePassword)
{
    CacheSession();
    ASSERT_TRUE(manager.HasCachedPassword());
    manager.ClearSession();
    EXPECT_FALSE(manager.HasCachedPassword());
    EXPECT_TRUE(manager.CachedAccount().empty());
    manager.CacheCredentials(L"zud", L"secret");
    manager.CacheTicketLogin(L"zud");
    EXPECT_FALSE(manager.HasCachedPassword());
}

TEST_F(InGameReconnectTest, CountdownBeforeTheNextProbe)
{
    CacheSession();
    manager.RequestBegin();
    EXPECT_EQ(manager.GetCountdownSeconds(), 0);
    manager.Update();  // opens the probe at once
    ASSERT_TRUE(manager.HasStandby());
    // Still connecting after more than two seconds, or closed: dropped.
    WorldTime += 2001.0;
    manager.Update();
    ASSERT_FALSE(manager.HasStandby());
    std::vector<int> shown;
    for (int i = 0; i < 5; ++i) {
        shown.push_back(manager.GetCountdownSeconds());
        WorldTime += 1000.0;
    }
    EXPECT_EQ(shown, (std::vector<int>{5, 4, 3, 2, 1}));
    EXPECT_EQ(manager.GetCountdownSeconds(), 0);
}

TEST_F(InGameReconnectTest, CancelWhileProbingInTheWorldReturnsToTheLoginSceneWithoutReconnecting)
{
    CacheSession();
    manager.RequestBegin();
    manager.RequestCancel();
    manager.Update();
    EXPECT_TRUE(manager.IsBeginRequested());
    manager.Begin();
    EXPECT_FALSE(manager.IsRunning());
    EXPECT_EQ(manager.GetPhase(), ReconnectManager::Phase::Idle);
    EXPECT_EQ(SceneFlag, 2);
    EXPECT_EQ(CurrentProtocolState, 0);
    EXPECT_TRUE(manager.IsSessionReady());
}

TEST_F(InGameReconnectTest, MapFilesFailureEndsTheRunWithItsMessage)
{
    CacheSession();
    manager.RequestBegin();
    manager.OnMapFilesFailed();
    EXPECT_FALSE(manager.IsRunning());
    EXPECT_EQ(SceneFlag, 2);
    EnterLoginScreen();
    EXPECT_EQ(UI::LoginScene::ShownMessage(), 173);
}

}  // namespace
