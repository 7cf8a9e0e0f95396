#include <gtest/gtest.h>

#include "Network/SignIn/TicketRules.h"

namespace {

using namespace vaar::net::loginticket;

struct ReadyCase {
    const char* name;
    ReadinessInput input;
    bool ready;
};

class Readiness : public testing::TestWithParam<ReadyCase> {};

TEST_P(Readiness, FollowsTheGameState)
{
    EXPECT_EQ(IsLoginTicketReady(GetParam().input), GetParam().ready);
}

INSTANTIATE_TEST_SUITE_P(TicketRulesTest, Readiness,
                         testing::Values(ReadyCase{"WaitingForLogin", {true, true, false, false}, true},
                                         ReadyCase{"OtherScene", {true, false, false, false}, false},
                                         ReadyCase{"OtherProtocolState", {false, true, false, false}, false},
                                         ReadyCase{"ReconnectRunning", {true, true, true, false}, false},
                                         ReadyCase{"ReconnectAskedForTicket", {true, true, true, true}, true},
                                         ReadyCase{"AskedButNotConnected", {false, true, true, true}, false}),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST(TicketRulesTest, ReconnectRoutes)
{
    EXPECT_EQ(ChooseReconnectLogin(true, true), ReconnectLoginRoute::RequestTicket);
    EXPECT_EQ(ChooseReconnectLogin(true, false), ReconnectLoginRoute::RequestTicket);
    EXPECT_EQ(ChooseReconnectLogin(false, false), ReconnectLoginRoute::GiveUp);
    EXPECT_EQ(ChooseReconnectLogin(false, true), ReconnectLoginRoute::ResendPassword);
}

struct ResumeCase {
    const char* name;
    std::vector<IdentityAccount> accounts;
    std::string last;
    ResumeAction action;
    std::string loginName;
};

class Resume : public testing::TestWithParam<ResumeCase> {};

TEST_P(Resume, PlaysOnlyAFreeLastAccount)
{
    const auto& c = GetParam();
    IdentityAccounts identity{"", 3, c.accounts};
    const ResumeDecision decision = DecideResume(identity, c.last);
    EXPECT_EQ(decision.action, c.action);
    EXPECT_EQ(decision.loginName, c.loginName);
}

INSTANTIATE_TEST_SUITE_P(
    TicketRulesTest, Resume,
    testing::Values(ResumeCase{"NoLastName", {{"hero", false, false}}, "", ResumeAction::ShowPicker, ""},
                    ResumeCase{"Free", {{"hero", false, false}}, "hero", ResumeAction::PlayLast, "hero"},
                    ResumeCase{"OtherCase", {{"Hero", false, false}}, "hero", ResumeAction::ShowPicker, ""},
                    ResumeCase{"Banned", {{"hero", true, false}}, "hero", ResumeAction::ShowPicker, ""},
                    ResumeCase{"Online", {{"hero", false, true}}, "hero", ResumeAction::ShowPicker, ""},
                    ResumeCase{"NotListed", {{"other", false, false}}, "hero", ResumeAction::ShowPicker, ""},
                    ResumeCase{"FirstListingCounts",
                               {{"hero", true, false}, {"hero", false, false}},
                               "hero",
                               ResumeAction::ShowPicker,
                               ""}),
    [](const auto& tested) { return std::string(tested.param.name); });

}  // namespace
