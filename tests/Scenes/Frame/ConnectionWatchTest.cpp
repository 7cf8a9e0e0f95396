// The connection watch: expected closes within their 10 seconds, the
// automatic reconnect, the login screen's reconnect, the once-per-process
// message box, a failed connect and a running reconnect.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Shell/SceneState.h"
#include "Dotnet/ExpectedDisconnect.h"
#include "Scenes/Frame/ConnectionWatch.h"
#include "Scenes/Frame/SceneManager.h"
#include "Support/LogCapture.h"

namespace {

using Scenes::Frame::ConnectionView;
using Scenes::Frame::ConnectionWatchServices;

class ConnectionWatchTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_saved = Scenes::Frame::GetConnectionWatchServices();
        Scenes::Frame::ResetConnectionWatchForTests();
        (void)vaar::net::GlobalExpectedDisconnect().Take();
        g_sessionTeardown = false;
        ConnectionWatchServices& s = Scenes::Frame::GetConnectionWatchServices();
        s = {};
        s.connection = [this] { return m_connection; };
        s.finishFailedConnect = [this] {
            m_calls.push_back("finish failed connect");
            return m_failedConnectHandled;
        };
        s.reconnectBusy = [this] { return m_reconnectBusy; };
        s.reconnectHasLogin = [this] { return m_hasLogin; };
        s.clearReconnectLogin = [this] { m_calls.push_back("clear login"); };
        s.requestReconnect = [this] { m_calls.push_back("reconnect"); };
        s.captureReconnectBackground = [this] { m_calls.push_back("capture"); };
        s.loginSceneConnectionLost = [this] { m_calls.push_back("login reconnect"); };
        s.queueLoginNotice = [this](int code) { m_calls.push_back("notice " + std::to_string(code)); };
        s.popUpMessage = [this](int code) { m_calls.push_back("message " + std::to_string(code)); };
        s.now = [this] { return m_now; };
        m_connection = {true, 2, true, false};
        SceneFlag = 5;
    }

    void TearDown() override
    {
        Scenes::Frame::GetConnectionWatchServices() = m_saved;
        Scenes::Frame::ResetConnectionWatchForTests();
        (void)vaar::net::GlobalExpectedDisconnect().Take();
        g_sessionTeardown = false;
        SceneFlag = 0;
    }

    void Arm(vaar::net::ExpectedDisconnect::State kind, std::uint64_t at)
    {
        vaar::net::GlobalExpectedDisconnect().Arm(kind, at);
    }

    ConnectionWatchServices m_saved;
    ConnectionView m_connection;
    bool m_failedConnectHandled = true;
    bool m_reconnectBusy = false;
    bool m_hasLogin = true;
    std::uint64_t m_now = 100000;
    std::vector<std::string> m_calls;
    vaar::test::LogCapture m_core{"core"};
};

using Calls = std::vector<std::string>;

TEST_F(ConnectionWatchTest, OffLevelWithinTenSecondsEndsTheSessionWithoutReconnect)
{
    Arm(vaar::net::ExpectedDisconnect::OffLevel, m_now - 5000);
    CheckServerConnection();
    EXPECT_EQ(m_calls, (Calls{"clear login", "notice 171"}));
    EXPECT_TRUE(g_sessionTeardown);
    EXPECT_EQ(vaar::net::GlobalExpectedDisconnect().GetState(), vaar::net::ExpectedDisconnect::None);
    EXPECT_EQ(m_core.Count("info", "> Connection closed by /offlevel. "), 1u) << m_core.Text();

    m_calls.clear();
    CheckServerConnection();
    EXPECT_TRUE(m_calls.empty()) << "silent until the teardown is consumed";
}

TEST_F(ConnectionWatchTest, ATakeoverQueuesItsNotice)
{
    Arm(vaar::net::ExpectedDisconnect::TakenOver, m_now);
    CheckServerConnection();
    EXPECT_EQ(m_calls, (Calls{"clear login", "notice 170"}));
    EXPECT_TRUE(g_sessionTeardown);
    EXPECT_EQ(m_core.Count("info", "> Connection closed: the account was logged in from another place. "), 1u);
}

TEST_F(ConnectionWatchTest, AStaleExpectationIsDroppedAndTheReconnectStarts)
{
    Arm(vaar::net::ExpectedDisconnect::OffLevel, m_now - 11000);
    CheckServerConnection();
    EXPECT_EQ(m_calls, (Calls{"capture", "reconnect"}));
    EXPECT_FALSE(g_sessionTeardown);
    EXPECT_EQ(vaar::net::GlobalExpectedDisconnect().GetState(), vaar::net::ExpectedDisconnect::None);
    EXPECT_EQ(m_core.Count("info", "> Connection lost in game - starting auto-reconnect. "), 1u);
}

TEST_F(ConnectionWatchTest, OtherLossesShowTheMessageBoxOncePerProcess)
{
    m_hasLogin = false;  // a world loss without a cached login falls through
    CheckServerConnection();
    SceneFlag = 4;
    CheckServerConnection();
    EXPECT_EQ(m_calls, (Calls{"message 112"}));
    EXPECT_EQ(m_core.Count("info", "> Connection closed. "), 1u);
}

TEST_F(ConnectionWatchTest, TheLoginSceneHandsTheLossToItsReconnect)
{
    SceneFlag = 2;
    m_connection.exists = false;  // no connection at all counts as a loss
    CheckServerConnection();
    EXPECT_EQ(m_calls, (Calls{"login reconnect"}));
}

struct QuietCase {
    const char* name;
    ConnectionView connection;
    bool failedConnectHandled;
    bool reconnectBusy;
    bool teardown;
    std::vector<std::string> calls;
};

class ConnectionWatchQuietTest : public ConnectionWatchTest, public testing::WithParamInterface<QuietCase> {};

TEST_P(ConnectionWatchQuietTest, SaysNothing)
{
    const QuietCase& c = GetParam();
    m_connection = c.connection;
    m_failedConnectHandled = c.failedConnectHandled;
    m_reconnectBusy = c.reconnectBusy;
    g_sessionTeardown = c.teardown;
    SceneFlag = 2;
    CheckServerConnection();
    EXPECT_EQ(m_calls, c.calls);
    EXPECT_EQ(m_core.Count("info", "Connection"), 0u) << m_core.Text();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ConnectionWatchQuietTest,
    testing::Values(QuietCase{"OpenConnection", {true, 1, true, false}, true, false, false, {}},
                    QuietCase{"StillConnecting", {true, 0, false, true}, true, false, false, {}},
                    QuietCase{"NeverOpenedAndHandled", {true, 2, false, false}, true, false, false,
                              {"finish failed connect"}},
                    QuietCase{"ReconnectRunning", {true, 2, true, false}, true, true, false, {}},
                    QuietCase{"TeardownPending", {true, 2, true, false}, true, false, true, {}}),
    [](const testing::TestParamInfo<QuietCase>& info) { return std::string(info.param.name); });

TEST_F(ConnectionWatchTest, AFailedConnectNotHandledGoesOn)
{
    SceneFlag = 2;
    m_connection = {true, 2, false, false};
    m_failedConnectHandled = false;
    CheckServerConnectionNow();
    EXPECT_EQ(m_calls, (Calls{"finish failed connect", "login reconnect"}));
}

}  // namespace
