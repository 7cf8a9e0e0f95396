#include "Network/Login/LoginSceneReconnect.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Network::Login::LoginSceneReconnect;
using Network::Login::LoginServer;
using Phase = LoginSceneReconnect::Phase;

// A link whose connection, windows and clock the test sets by hand, and
// which records what the reconnect asked of it.
class FakeLink final : public Network::Login::LoginSceneReconnectLink {
public:
    bool IsConnected() const override { return connected; }
    LoginServer ConnectedServer() const override { return server; }
    int ConnectionId() const override { return connected ? connectionId : 0; }
    std::optional<LoginServer> AwaitedServer() const override { return awaited; }
    bool IsServerListShown() const override { return listShown && server == LoginServer::ConnectServer; }
    bool Connect(LoginServer target) override
    {
        connects.push_back(target);
        if (!connectSucceeds)
            return false;
        connected = false;  // the new connection greets later
        ++connectionId;
        server = target;
        return true;
    }
    void SendServerListRequest() override { ++listRequests; }
    void ShowConnecting() override { ++connectingShown; }
    void ShowFailure() override { failureShown = true; ++failures; }
    bool IsFailureShown() const override { return failureShown; }
    void HideFailure() override { failureShown = false; }
    double NowMs() const override { return now; }

    bool connected = true;
    LoginServer server = LoginServer::ConnectServer;
    int connectionId = 1;
    std::optional<LoginServer> awaited;
    bool listShown = false;
    bool connectSucceeds = true;
    bool failureShown = false;
    std::vector<LoginServer> connects;
    int listRequests = 0;
    int connectingShown = 0;
    int failures = 0;
    double now = 1000.0;
};

class LoginSceneReconnectTest : public testing::Test {
protected:
    // The connection that Connect started greets: it is up now.
    void Greet(LoginServer server, bool accepted = true)
    {
        m_link.connected = true;
        m_link.server = server;
        m_reconnect.OnGreeting(server, accepted);
    }

    FakeLink m_link;
    LoginSceneReconnect m_reconnect{m_link};
};

TEST_F(LoginSceneReconnectTest, AlreadyConnectedToTheKindAnswersTrueAndDoesNotRunTheContinuation)
{
    int runs = 0;
    EXPECT_TRUE(m_reconnect.EnsureConnected(LoginServer::ConnectServer, [&] { ++runs; }));
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(m_link.connects.empty());
    EXPECT_EQ(m_reconnect.CurrentPhase(), Phase::Idle);
}

TEST_F(LoginSceneReconnectTest, SecondEnsureForTheSameTargetReplacesTheContinuation)
{
    m_link.connected = false;
    std::vector<int> runs;
    EXPECT_FALSE(m_reconnect.EnsureConnected(LoginServer::GameServer, [&] { runs.push_back(1); }));
    EXPECT_FALSE(m_reconnect.EnsureConnected(LoginServer::GameServer, [&] { runs.push_back(2); }));
    EXPECT_EQ(m_link.connects.size(), 1u);
    Greet(LoginServer::GameServer);
    EXPECT_EQ(runs, std::vector<int>{2});
    EXPECT_EQ(m_reconnect.CurrentPhase(), Phase::Idle);
}

TEST_F(LoginSceneReconnectTest, EnsureForTheOtherKindDuringAReconnectIsDiscarded)
{
    m_link.connected = false;
    int first = 0;
    int other = 0;
    EXPECT_FALSE(m_reconnect.EnsureConnected(LoginServer::ConnectServer, [&] { ++first; }));
    EXPECT_FALSE(m_reconnect.EnsureConnected(LoginServer::GameServer, [&] { ++other; }));
    Greet(LoginServer::ConnectServer);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(other, 0);
}

TEST_F(LoginSceneReconnectTest, RefusedGameServerGreetingEndsTheReconnectWithoutTheContinuation)
{
    m_link.connected = false;
    int runs = 0;
    (void)m_reconnect.EnsureConnected(LoginServer::GameServer, [&] { ++runs; });
    Greet(LoginServer::GameServer, false);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(m_reconnect.CurrentPhase(), Phase::Idle);
    EXPECT_FALSE(m_reconnect.HasContinuation());
}

TEST_F(LoginSceneReconnectTest, AttemptTimesOutAfterTenSecondsWithTheFailureBox)
{
    m_link.connected = false;
    (void)m_reconnect.EnsureConnected(LoginServer::ConnectServer, nullptr);
    m_link.now += 10000.0;
    m_reconnect.Update();
    EXPECT_EQ(m_reconnect.CurrentPhase(), Phase::Reconnecting);
    m_link.now += 1.0;
    m_reconnect.Update();
    EXPECT_EQ(m_reconnect.CurrentPhase(), Phase::Failed);
    EXPECT_TRUE(m_link.failureShown);
}

TEST_F(LoginSceneReconnectTest, ConnectFailingAtOnceShowsTheFailure)
{
    m_link.connected = false;
    m_link.connectSucceeds = false;
    EXPECT_FALSE(m_reconnect.EnsureConnected(LoginServer::ConnectServer, nullptr));
    EXPECT_EQ(m_reconnect.CurrentPhase(), Phase::Failed);
    EXPECT_EQ(m_link.failures, 1);
    EXPECT_EQ(m_link.connectingShown, 1);
}

TEST_F(LoginSceneReconnectTest, RetryGoesToTheConnectServerAndKeepsOnlyAConnectServerContinuation)
{
    m_link.connected = false;
    m_link.connectSucceeds = false;
    int runs = 0;
    (void)m_reconnect.EnsureConnected(LoginServer::GameServer, [&] { ++runs; });
    m_link.connectSucceeds = true;
    m_reconnect.Retry();
    EXPECT_EQ(m_link.connects.back(), LoginServer::ConnectServer);
    EXPECT_FALSE(m_reconnect.HasContinuation());

    m_reconnect.OnConnectionLost();  // the retry fails too
    m_link.connectSucceeds = false;
    ASSERT_EQ(m_reconnect.CurrentPhase(), Phase::Failed);
    (void)m_reconnect.EnsureConnected(LoginServer::ConnectServer, [&] { ++runs; });
    m_link.connectSucceeds = true;
    m_reconnect.Retry();
    Greet(LoginServer::ConnectServer);
    EXPECT_EQ(runs, 1);
}

TEST_F(LoginSceneReconnectTest, DismissedFailureDropsTheContinuationAndGoesIdle)
{
    m_link.connected = false;
    m_link.connectSucceeds = false;
    (void)m_reconnect.EnsureConnected(LoginServer::ConnectServer, [] {});
    m_link.failureShown = false;
    m_reconnect.Update();
    EXPECT_EQ(m_reconnect.CurrentPhase(), Phase::Idle);
    EXPECT_FALSE(m_reconnect.HasContinuation());
}

TEST_F(LoginSceneReconnectTest, ServerUnreachableAlwaysShowsTheBox)
{
    m_reconnect.OnServerUnreachable(LoginServer::GameServer);
    EXPECT_EQ(m_reconnect.CurrentPhase(), Phase::Failed);
    EXPECT_TRUE(m_link.failureShown);
}

TEST_F(LoginSceneReconnectTest, TwentiethRequestOnAConnectionIsRefusedAndRenewsIt)
{
    for (int i = 0; i < 19; ++i)
        m_reconnect.RequestServerList();
    // The greeting's request and 18 through here: the 20th here is refused.
    EXPECT_EQ(m_link.listRequests, 19);
    EXPECT_TRUE(m_link.connects.empty());
    m_reconnect.RequestServerList();
    EXPECT_EQ(m_link.listRequests, 19);
    ASSERT_EQ(m_link.connects.size(), 1u);
    EXPECT_EQ(m_link.connects[0], LoginServer::ConnectServer);
    // The new connection's handle restarts the count.
    Greet(LoginServer::ConnectServer);
    m_reconnect.RequestServerList();
    EXPECT_EQ(m_link.listRequests, 20);
}

TEST_F(LoginSceneReconnectTest, NoListRequestWhileAGameServerIsConnected)
{
    m_link.server = LoginServer::GameServer;
    m_reconnect.RequestServerList();
    EXPECT_EQ(m_link.listRequests, 0);
    EXPECT_TRUE(m_link.connects.empty());
}

TEST_F(LoginSceneReconnectTest, ShownListIsRefreshedEveryThirtySeconds)
{
    m_link.listShown = true;
    m_reconnect.OnGreeting(LoginServer::ConnectServer, true);
    m_link.now += 29999.0;
    m_reconnect.Update();
    EXPECT_EQ(m_link.listRequests, 0);
    m_link.now += 1.0;
    m_reconnect.Update();
    EXPECT_EQ(m_link.listRequests, 1);
    m_link.now += 30000.0;
    m_reconnect.Update();
    EXPECT_EQ(m_link.listRequests, 2);

    m_link.server = LoginServer::GameServer;
    m_link.now += 60000.0;
    m_reconnect.Update();
    EXPECT_EQ(m_link.listRequests, 2);
}

TEST_F(LoginSceneReconnectTest, QuietRenewalThatFailsShowsNothingAndStaysIdle)
{
    m_link.listShown = true;
    for (int i = 0; i < 19; ++i)
        m_reconnect.RequestServerList();
    m_link.connectSucceeds = false;
    m_link.now += 30000.0;
    m_reconnect.Update();
    ASSERT_EQ(m_link.connects.size(), 1u);
    EXPECT_EQ(m_reconnect.CurrentPhase(), Phase::Idle);
    EXPECT_EQ(m_link.failures, 0);
    EXPECT_EQ(m_link.connectingShown, 0);
}

TEST_F(LoginSceneReconnectTest, PlayerWaitingForAQuietRenewalSeesTheConnectingLines)
{
    m_link.listShown = true;
    for (int i = 0; i < 19; ++i)
        m_reconnect.RequestServerList();
    m_link.now += 30000.0;
    m_reconnect.Update();
    ASSERT_TRUE(m_reconnect.IsReconnecting());
    EXPECT_EQ(m_link.connectingShown, 0);
    m_reconnect.RequestServerList();
    EXPECT_EQ(m_link.connectingShown, 1);
}

TEST_F(LoginSceneReconnectTest, LostConnectionReconnectsToTheAwaitedServer)
{
    m_link.connected = false;
    m_reconnect.OnConnectionLost();
    EXPECT_TRUE(m_link.connects.empty());
    m_link.awaited = LoginServer::GameServer;
    m_reconnect.OnConnectionLost();
    ASSERT_EQ(m_link.connects.size(), 1u);
    EXPECT_EQ(m_link.connects[0], LoginServer::GameServer);
    m_reconnect.OnConnectionLost();  // during the attempt: it fails
    EXPECT_EQ(m_reconnect.CurrentPhase(), Phase::Failed);
}

TEST_F(LoginSceneReconnectTest, LeavingTheLoginSceneDropsTheWaitingContinuation)
{
    m_link.connected = false;
    int runs = 0;
    (void)m_reconnect.EnsureConnected(LoginServer::ConnectServer, [&] { ++runs; });
    m_reconnect.Reset();
    EXPECT_EQ(m_reconnect.CurrentPhase(), Phase::Idle);
    EXPECT_FALSE(m_reconnect.HasContinuation());
    Greet(LoginServer::ConnectServer);
    EXPECT_EQ(runs, 0);
}

}  // namespace
