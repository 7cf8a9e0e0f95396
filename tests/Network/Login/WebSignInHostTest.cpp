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

#include "Data/Config/GameConfig.h"
#include "Data/Deployment/DeploymentConfig.h"
#include "Network/SignIn/WebSignIn.h"
#include "StandInService.h"
#include "Support/TempFolder.h"
#include "TestStore.h"

namespace {

struct AddressCase {
    const char* name;
    std::string authApiBase;  // as config.ini sets it; "@" stands for the stand-in's address
    bool deploymentUsed;
};

class SignInAddresses : public WebSignInHostTest, public testing::WithParamInterface<AddressCase> {};

// A password login that the server accepted asks the service to remember the
// device: the request shows which address the game's host chose.
TEST_P(SignInAddresses, ComeFromTheConfigurationOrTheDeployment)
{
    vaar::test::StandInService configured;
    vaar::test::StandInService deployed;
    std::vector<std::string> problems;
    Data::Deployment::SetCurrent(
        Data::Deployment::DeploymentConfig::Parse("server.signIn.apiBase = " + deployed.Base() + "\n", problems));
    vaar::test::TempFolder user("vaar-signin-host");
    std::string setting = GetParam().authApiBase;
    if (setting == "@")
        setting = configured.Base();
    user.Write("config.ini", "[CONNECTION SETTINGS]\nAuthApiBase=" + setting + "\n");
    GameConfigSetup setup;
    setup.userFolder = user.Path();
    GameConfig config(std::move(setup));
    config.Load();
    Network::Login::InstallWebSignInHost();
    Network::Login::SetWebSignInHostSources(&config, &vaar::test::SignInTestStore(), {});
    vaar::net::loginticket::ResetWebSignInForTests();

    SceneFlag = 4;  // no remembered login fires
    vaar::UpdateGoogleLogin();
    vaar::ClassicLoginSent(L"hero", L"pass1234");
    vaar::ClassicLoginSucceeded();
    vaar::net::loginticket::WaitForSignInWorkersForTests();
    EXPECT_EQ(deployed.CountFor("/api/auth/classic/device"), GetParam().deploymentUsed ? 1u : 0u);
    EXPECT_EQ(configured.CountFor("/api/auth/classic/device"), GetParam().deploymentUsed ? 0u : 1u);

    vaar::net::loginticket::ResetWebSignInForTests();
    Network::Login::SetWebSignInHostSources(nullptr, nullptr, {});
    vaar::net::loginticket::SetSignInHost(nullptr);
    Data::Deployment::SetCurrent({});
}

INSTANTIATE_TEST_SUITE_P(WebSignInHostTest, SignInAddresses,
                         testing::Values(AddressCase{"LoopbackHttpSetting", "@", false},
                                         AddressCase{"NoSetting", "", true},
                                         AddressCase{"RemotePlainHttp", "http://auth.example.invalid", true},
                                         AddressCase{"OtherScheme", "ftp://127.0.0.1:1", true}),
                         [](const auto& tested) { return std::string(tested.param.name); });

}  // namespace
