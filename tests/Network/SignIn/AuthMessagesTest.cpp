#include <gtest/gtest.h>

#include "Network/SignIn/AuthMessages.h"
#include "Network/SignIn/TextChecks.h"

namespace {

using namespace vaar::net::loginticket;

const std::string kTicket(43, 'T');
const std::string kSession16(16, 's');

std::string Identity(const std::string& accounts, const std::string& max = "3")
{
    return R"({"email":"p@example.invalid","maxAccounts":)" + max + R"(,"accounts":)" + accounts + "}";
}

TEST(AuthMessagesTest, BodiesAreCompactSortedAndEscaped)
{
    EXPECT_EQ(BuildRedeemRequestBody("codeA", "verB"), R"({"code":"codeA","codeVerifier":"verB"})");
    EXPECT_EQ(BuildTicketRequestBody("hero"), R"({"loginName":"hero"})");
    EXPECT_EQ(BuildDeviceTokenRequestBody("tok"), R"({"deviceToken":"tok"})");
    EXPECT_EQ(BuildCredentialsRequestBody("a\"b\\c", "p\x01\xc3\xa9"),
              "{\"loginName\":\"a\\\"b\\\\c\",\"password\":\"p\\u0001\xc3\xa9\"}");
}

struct RedeemCase {
    const char* name;
    std::string body;
    bool accepted;
};

class RedeemAnswers : public testing::TestWithParam<RedeemCase> {};

TEST_P(RedeemAnswers, AcceptOnlyWellFormedTokens)
{
    const auto& c = GetParam();
    const auto result = ParseRedeemResponse(c.body);
    EXPECT_EQ(result.has_value(), c.accepted) << c.body;
}

std::string Redeem(const std::string& ticket, const std::string& name, const std::string& session)
{
    return R"({"ticket":")" + ticket + R"(","loginName":")" + name + R"(","sessionToken":")" + session + R"("})";
}

INSTANTIATE_TEST_SUITE_P(
    AuthMessagesTest, RedeemAnswers,
    testing::Values(RedeemCase{"Valid", Redeem(kTicket, "hero", kSession16), true},
                    RedeemCase{"Session128", Redeem(kTicket, "hero", std::string(128, 'x')), true},
                    RedeemCase{"Ticket42", Redeem(std::string(42, 'T'), "hero", kSession16), false},
                    RedeemCase{"Ticket44", Redeem(std::string(44, 'T'), "hero", kSession16), false},
                    RedeemCase{"TicketPlus", Redeem(std::string(42, 'T') + "+", "hero", kSession16), false},
                    RedeemCase{"TicketEquals", Redeem(std::string(42, 'T') + "=", "hero", kSession16), false},
                    RedeemCase{"Session15", Redeem(kTicket, "hero", std::string(15, 's')), false},
                    RedeemCase{"Session129", Redeem(kTicket, "hero", std::string(129, 's')), false},
                    RedeemCase{"NameEleven", Redeem(kTicket, "abcdefghijk", kSession16), false},
                    RedeemCase{"TrailingText", Redeem(kTicket, "hero", kSession16) + "x", false},
                    RedeemCase{"Comment", "/*c*/" + Redeem(kTicket, "hero", kSession16), false},
                    RedeemCase{"TopArray", "[" + Redeem(kTicket, "hero", kSession16) + "]", false},
                    RedeemCase{"Truncated", Redeem(kTicket, "hero", kSession16).substr(0, 30), false},
                    RedeemCase{"TicketNumber", R"({"ticket":5,"loginName":"hero","sessionToken":")" + kSession16 +
                                                   R"("})",
                               false}),
    [](const auto& tested) { return std::string(tested.param.name); });

struct IdentityCase {
    const char* name;
    std::string body;
    bool accepted;
};

class IdentityAnswers : public testing::TestWithParam<IdentityCase> {};

TEST_P(IdentityAnswers, FollowTheMemberRules)
{
    const auto& c = GetParam();
    EXPECT_EQ(ParseAccountsResponse(c.body).has_value(), c.accepted) << c.body;
}

INSTANTIATE_TEST_SUITE_P(
    AuthMessagesTest, IdentityAnswers,
    testing::Values(IdentityCase{"EmptyList", Identity("[]", "1"), true},
                    IdentityCase{"MaxZero", Identity("[]", "0"), false},
                    IdentityCase{"MaxNegative", Identity("[]", "-2"), false},
                    IdentityCase{"MaxFraction", Identity("[]", "2.0"), false},
                    IdentityCase{"MaxString", Identity("[]", "\"2\""), false},
                    IdentityCase{"MaxTooBig", Identity("[]", "2147483648"), false},
                    IdentityCase{"MaxLargest", Identity("[]", "2147483647"), true},
                    IdentityCase{"NoAccounts", R"({"maxAccounts":1})", false},
                    IdentityCase{"AccountsObject", R"({"maxAccounts":1,"accounts":{}})", false},
                    IdentityCase{"AccountAsString", Identity(R"(["hero"])"), false},
                    IdentityCase{"NameTooLong", Identity(R"([{"loginName":"abcdefghijk"}])"), false},
                    IdentityCase{"NameWithBlank", Identity(R"([{"loginName":"a b"}])"), false},
                    IdentityCase{"MoreThanMax", Identity(R"([{"loginName":"a"},{"loginName":"a"}])", "1"), true}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST(AuthMessagesTest, AccountsReadStateAndOnlineStrictly)
{
    const auto result = ParseAccountsResponse(Identity(
        R"([{"loginName":"one","state":"banned"},{"loginName":"two","state":"temporarilyBanned","online":true},)"
        R"({"loginName":"three","state":"Banned","online":1},{"loginName":"four","online":"true"}])"));
    ASSERT_TRUE(result);
    EXPECT_EQ(result->email, "p@example.invalid");
    EXPECT_EQ(result->maxAccounts, 3);
    const std::vector<IdentityAccount> expected{
        {"one", true, false}, {"two", true, true}, {"three", false, false}, {"four", false, false}};
    EXPECT_EQ(result->accounts, expected);
}

TEST(AuthMessagesTest, IdentityRedeemNeedsSessionAndIdentityObject)
{
    const std::string identity = Identity(R"([{"loginName":"hero"}])");
    const auto ok = ParseIdentityRedeemResponse(R"({"sessionToken":")" + kSession16 + R"(","identity":)" + identity + "}");
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->sessionToken, kSession16);
    EXPECT_EQ(ok->identity.accounts.size(), 1u);
    EXPECT_FALSE(ParseIdentityRedeemResponse(R"({"sessionToken":")" + kSession16 + R"("})"));
    EXPECT_FALSE(ParseIdentityRedeemResponse(R"({"sessionToken":")" + kSession16 + R"(","identity":[]})"));
    EXPECT_FALSE(ParseIdentityRedeemResponse(R"({"sessionToken":"short","identity":)" + identity + "}"));
    // The session answer carries the identity members at the top level.
    const auto session = ParseSessionResponse(R"({"sessionToken":")" + kSession16 +
                                              R"(","maxAccounts":2,"accounts":[]})");
    ASSERT_TRUE(session);
    EXPECT_EQ(session->identity.maxAccounts, 2);
    EXPECT_FALSE(ParseSessionResponse(R"({"maxAccounts":2,"accounts":[]})"));
}

TEST(AuthMessagesTest, DeviceAndTicketAnswers)
{
    EXPECT_EQ(ParseDeviceResponse(R"({"deviceToken":")" + kTicket + R"("})"), kTicket);
    EXPECT_FALSE(ParseDeviceResponse(R"({"deviceToken":")" + std::string(42, 'd') + R"("})"));
    EXPECT_EQ(ParseTicketResponse(R"({"ticket":")" + kTicket + R"("})"), kTicket);
    EXPECT_FALSE(ParseTicketResponse(R"({"ticket":null})"));
}

TEST(AuthMessagesTest, ClassicTicketOnlineNeedsNoTicket)
{
    const auto online = ParseClassicTicketResponse(R"({"loginName":"hero","online":true,"ticket":"x"})");
    ASSERT_TRUE(online);
    EXPECT_TRUE(online->online);
    EXPECT_TRUE(online->ticket.empty());
    const auto offline = ParseClassicTicketResponse(R"({"loginName":"hero","ticket":")" + kTicket + R"("})");
    ASSERT_TRUE(offline);
    EXPECT_FALSE(offline->online);
    EXPECT_EQ(offline->ticket, kTicket);
    EXPECT_FALSE(ParseClassicTicketResponse(R"({"loginName":"hero","online":false})"));
    EXPECT_FALSE(ParseClassicTicketResponse(R"({"loginName":"","online":true})"));
    EXPECT_FALSE(ParseClassicTicketResponse(R"({"loginName":"hero","online":"true"})"));
}

TEST(AuthMessagesTest, ErrorCodeIsEmptyUnlessAStringMember)
{
    EXPECT_EQ(ParseErrorCode(R"({"error":"invalid_device"})"), "invalid_device");
    EXPECT_EQ(ParseErrorCode(""), "");
    EXPECT_EQ(ParseErrorCode("[]"), "");
    EXPECT_EQ(ParseErrorCode(R"({"error":7})"), "");
    EXPECT_EQ(ParseErrorCode("<html>"), "");
}

TEST(AuthMessagesTest, TextChecks)
{
    EXPECT_TRUE(IsValidTicketLoginName("A~z!"));
    EXPECT_TRUE(IsValidTicketLoginName("abcdefghij"));
    EXPECT_FALSE(IsValidTicketLoginName(""));
    EXPECT_FALSE(IsValidTicketLoginName("a b"));
    EXPECT_FALSE(IsValidTicketLoginName("a\x7f"));
    EXPECT_FALSE(IsValidTicketLoginName("\xc3\xa9"));
    EXPECT_FALSE(IsValidTicketLoginName("abcdefghijk"));
    EXPECT_TRUE(IsBase64UrlText("-_Az09", 6, 6));
    EXPECT_FALSE(IsBase64UrlText("abc=", 1, 10));
    EXPECT_FALSE(IsBase64UrlText("abc", 4, 10));
}

}  // namespace
