#include <gtest/gtest.h>

#include "Network/SignIn/Pkce.h"

namespace {

using namespace vaar::net::loginticket;

TEST(PkceTest, Base64UrlLengthsAndAlphabet)
{
    const std::uint8_t bytes[] = {0xfb, 0xff, 0xfe};
    EXPECT_EQ(Base64UrlEncode(bytes, 0), "");
    EXPECT_EQ(Base64UrlEncode(bytes, 1), "-w");
    EXPECT_EQ(Base64UrlEncode(bytes, 2), "-_8");
    EXPECT_EQ(Base64UrlEncode(bytes, 3), "-__-");
}

TEST(PkceTest, ChallengeOfTheRfcExample)
{
    EXPECT_EQ(MakeCodeChallenge("dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXk"),
              "E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM");
}

TEST(PkceTest, ChallengeRefusesBadVerifiers)
{
    EXPECT_FALSE(MakeCodeChallenge(std::string(42, 'a')));
    EXPECT_FALSE(MakeCodeChallenge(std::string(129, 'a')));
    EXPECT_FALSE(MakeCodeChallenge(std::string(42, 'a') + "+"));
    EXPECT_FALSE(MakeCodeChallenge(std::string(42, 'a') + " "));
    EXPECT_TRUE(MakeCodeChallenge(std::string(126, 'a') + ".~"));
}

TEST(PkceTest, MadeValuesHaveTheirLengthsAndDiffer)
{
    const auto verifier = MakeCodeVerifier();
    const auto other = MakeCodeVerifier();
    const auto state = MakeState();
    ASSERT_TRUE(verifier && other && state);
    EXPECT_EQ(verifier->size(), 43u);
    EXPECT_EQ(state->size(), 22u);
    EXPECT_NE(*verifier, *other);
    EXPECT_TRUE(MakeCodeChallenge(*verifier));
}

TEST(PkceTest, HandoffPageUrl)
{
    EXPECT_EQ(BuildHandoffPageUrl("https://play.example/game/", 5000, "st", "ch"),
              "https://play.example/game/google-login.html?native=1&port=5000&state=st&challenge=ch");
    EXPECT_EQ(BuildHandoffPageUrl("https://play.example/game", -1, "s", "c"),
              "https://play.example/game/google-login.html?native=1&port=-1&state=s&challenge=c");
    EXPECT_EQ(BuildHandoffPageUrl("", 1, "s", "c"), "/google-login.html?native=1&port=1&state=s&challenge=c");
}

TEST(PkceTest, ConstantTimeEquals)
{
    EXPECT_TRUE(ConstantTimeEquals("", ""));
    EXPECT_TRUE(ConstantTimeEquals("abc", "abc"));
    EXPECT_FALSE(ConstantTimeEquals("abc", "abd"));
    EXPECT_FALSE(ConstantTimeEquals("abc", "abcd"));
}

const std::string kState = "stateValue0123456789ab";
const std::string kCode = "codeValue_0123456789-";

struct CallbackCase {
    const char* name;
    std::string request;
    std::string expectedState;
    CallbackStatus outcome;
    std::string code;
};

class CallbackRequests : public testing::TestWithParam<CallbackCase> {};

TEST_P(CallbackRequests, AreJudgedByTheRequestLine)
{
    const auto& c = GetParam();
    const CallbackResult result = ParseCallbackRequest(c.request, c.expectedState);
    EXPECT_EQ(static_cast<int>(result.outcome), static_cast<int>(c.outcome)) << c.request;
    EXPECT_EQ(result.authCode, c.code);
}

std::string Line(const std::string& query, const std::string& tail = " HTTP/1.1\r\nHost: x\r\n\r\n")
{
    return "GET /callback?" + query + tail;
}

INSTANTIATE_TEST_SUITE_P(
    PkceTest, CallbackRequests,
    testing::Values(
        CallbackCase{"Accepted", Line("state=" + kState + "&code=" + kCode), kState, CallbackStatus::Accepted, kCode},
        CallbackCase{"AcceptedAnyOrder", Line("code=" + kCode + "&&x&state=" + kState), kState,
                     CallbackStatus::Accepted, kCode},
        CallbackCase{"NoCrLf", "GET /callback?state=" + kState + "&code=" + kCode + " HTTP/1.0", kState,
                     CallbackStatus::Accepted, kCode},
        CallbackCase{"FirstMatchWins", Line("state=" + kState + "&state=x&code=" + kCode), kState,
                     CallbackStatus::Accepted, kCode},
        CallbackCase{"StateOneCharOff", Line("state=" + kState.substr(0, 21) + "c&code=" + kCode), kState,
                     CallbackStatus::StateMismatch, ""},
        CallbackCase{"StateMissing", Line("code=" + kCode), kState, CallbackStatus::StateMismatch, ""},
        CallbackCase{"StateKeyCase", Line("State=" + kState + "&code=" + kCode), kState,
                     CallbackStatus::StateMismatch, ""},
        CallbackCase{"StateKeyLonger", Line("states=" + kState + "&code=" + kCode), kState,
                     CallbackStatus::StateMismatch, ""},
        CallbackCase{"ExpectedEmpty", Line("state=&code=" + kCode), "", CallbackStatus::StateMismatch, ""},
        CallbackCase{"CodeFifteen", Line("state=" + kState + "&code=" + kCode.substr(0, 15)), kState,
                     CallbackStatus::CodeMissing, ""},
        CallbackCase{"CodeWithEquals", Line("state=" + kState + "&code=" + kCode + "="), kState,
                     CallbackStatus::CodeMissing, ""},
        CallbackCase{"CodeEncoded", Line("state=" + kState + "&code=" + kCode + "%2B"), kState,
                     CallbackStatus::CodeMissing, ""},
        CallbackCase{"NoCode", Line("state=" + kState), kState, CallbackStatus::CodeMissing, ""},
        CallbackCase{"NoQuestionMark", "GET /callback HTTP/1.1\r\n\r\n", kState, CallbackStatus::NotCallback, ""},
        CallbackCase{"Post", "POST /callback?state=" + kState + " HTTP/1.1\r\n\r\n", kState,
                     CallbackStatus::NotCallback, ""},
        CallbackCase{"Icon", "GET /favicon.ico HTTP/1.1\r\n\r\n", kState, CallbackStatus::NotCallback, ""},
        CallbackCase{"Http2", Line("state=" + kState + "&code=" + kCode, " HTTP/2\r\n\r\n"), kState,
                     CallbackStatus::NotCallback, ""},
        CallbackCase{"NoBlank", Line("state=" + kState + "&code=" + kCode, "\r\n\r\n"), kState,
                     CallbackStatus::NotCallback, ""},
        CallbackCase{"Empty", "", kState, CallbackStatus::NotCallback, ""},
        CallbackCase{"ShortLine", "GET /callback?", kState, CallbackStatus::NotCallback, ""}),
    [](const auto& tested) { return std::string(tested.param.name); });

}  // namespace
