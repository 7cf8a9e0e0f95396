#include <gtest/gtest.h>

#include "Core/Shell/SceneState.h"
#include "Network/Login/InGameReconnect.h"
#include "Network/Login/WebSignInHost.h"
#include "Network/Protocol/ProtocolState.h"
#include "Network/Protocol/ProtocolTestSupport.h"

namespace {

using Network::Login::ReconnectManager;

class WebSignInHostTest : public testing::Test {
protected:
    void SetUp() override
    {
        vaar::test::ResetProtocolState();
        ReconnectManager::Instance().ResetForTests();
        m_scene = SceneFlag;
        SceneFlag = 2;
        CurrentProtocolState = 2;
    }
    void TearDown() override
    {
        ReconnectManager::Instance().ResetForTests();
        SceneFlag = m_scene;
        vaar::test::ResetProtocolState();
    }
    int m_scene = 0;
};

TEST_F(WebSignInHostTest, ReadyOnlyWhenJoinedInTheLoginSceneWithoutAReconnect)
{
    EXPECT_TRUE(vaar::LoginTicketReadyNow());
    SceneFlag = 4;
    EXPECT_FALSE(vaar::LoginTicketReadyNow());
    SceneFlag = 2;
    CurrentProtocolState = 19;
    EXPECT_FALSE(vaar::LoginTicketReadyNow());
    CurrentProtocolState = 2;
    ReconnectManager::Instance().CacheServer(L"127.0.0.1", 1);
    ReconnectManager::Instance().CacheTicketLogin(L"hero");
    ReconnectManager::Instance().CacheCharacter(L"hero1");
    ReconnectManager::Instance().RequestBegin();
    ASSERT_TRUE(ReconnectManager::Instance().IsRunning() || ReconnectManager::Instance().IsBeginRequested());
    EXPECT_FALSE(vaar::LoginTicketReadyNow()) << "a reconnect under way blocks tickets";
}

struct Refusal {
    const char* name;
    std::string loginName;
    std::string ticket;
};

class SubmitRefusals : public WebSignInHostTest, public testing::WithParamInterface<Refusal> {};

TEST_P(SubmitRefusals, LeaveTheLoginWindowAlone)
{
    EXPECT_FALSE(vaar::SubmitLoginTicketNow(GetParam().loginName, GetParam().ticket));
    EXPECT_EQ(CurrentProtocolState, 2);
}

INSTANTIATE_TEST_SUITE_P(
    WebSignInHostTest, SubmitRefusals,
    testing::Values(Refusal{"NameEleven", "abcdefghijk", std::string(43, 'T')},
                    Refusal{"NameEmpty", "", std::string(43, 'T')},
                    Refusal{"Ticket42", "hero", std::string(42, 'T')},
                    Refusal{"TicketPadded", "hero", std::string(42, 'T') + "="}),
    [](const auto& tested) { return std::string(tested.param.name); });

}  // namespace
