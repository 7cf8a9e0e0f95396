#include <gtest/gtest.h>

#include "Network/SignIn/WebApi.h"
#include "StandInService.h"
#include "Support/LogCapture.h"

namespace {

using namespace vaar::net::loginticket;
using vaar::test::StandInAnswer;
using vaar::test::StandInService;

std::vector<std::string> HeadersNamed(const vaar::test::StandInRequest& request,
                                      const std::vector<std::string>& names)
{
    std::vector<std::string> found;
    for (const auto& header : request.headers) {
        for (const auto& name : names) {
            if (header.rfind(name + ":", 0) == 0)
                found.push_back(header);
        }
    }
    return found;
}

TEST(WebApiTest, PostsJsonWithoutBearerWhenTokenEmpty)
{
    StandInService service;
    service.Answer("/api/auth/google/ticket", {200, R"({"ok":true})", ""});
    const PostResult result = PostJson(service.Base() + "/api/auth/google/ticket", R"({"loginName":"abc"})", "");
    EXPECT_EQ(result.httpStatus, 200);
    EXPECT_EQ(result.responseBody, R"({"ok":true})");
    const auto requests = service.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].body, R"({"loginName":"abc"})");
    EXPECT_EQ(HeadersNamed(requests[0], {"Content-Type", "Accept", "Authorization"}),
              (std::vector<std::string>{"Content-Type: application/json", "Accept: application/json"}));
}

TEST(WebApiTest, SendsBearerTokenAsThirdHeader)
{
    StandInService service;
    service.Answer("/x", {200, "{}", ""});
    const PostResult result = PostJson(service.Base() + "/x", "{}", "sessionTokenValue123");
    EXPECT_EQ(result.httpStatus, 200);
    const auto requests = service.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(HeadersNamed(requests[0], {"Content-Type", "Accept", "Authorization"}),
              (std::vector<std::string>{"Content-Type: application/json", "Accept: application/json",
                                        "Authorization: Bearer sessionTokenValue123"}));
}

TEST(WebApiTest, ErrorStatusesAndRedirectsComeBackUnfollowed)
{
    StandInService service;
    service.Answer("/moved", {302, "", "Location: /elsewhere\r\n"});
    service.Answer("/elsewhere", {200, "{}", ""});
    service.Answer("/denied", {401, R"({"error":"invalid_device"})", ""});
    EXPECT_EQ(PostJson(service.Base() + "/moved", "{}", "").httpStatus, 302);
    EXPECT_EQ(service.CountFor("/elsewhere"), 0u);
    const PostResult denied = PostJson(service.Base() + "/denied", "{}", "");
    EXPECT_EQ(denied.httpStatus, 401);
    EXPECT_EQ(denied.responseBody, R"({"error":"invalid_device"})");
}

TEST(WebApiTest, AnswerBodyIsCappedAt64KiB)
{
    StandInService service;
    service.Answer("/full", {200, std::string(kMaxAnswerBytes, 'a'), ""});
    service.Answer("/over", {200, std::string(kMaxAnswerBytes + 1, 'a'), ""});
    vaar::test::LogCapture log("network");
    const PostResult full = PostJson(service.Base() + "/full", "{}", "");
    EXPECT_EQ(full.httpStatus, 200);
    EXPECT_EQ(full.responseBody.size(), kMaxAnswerBytes);
    EXPECT_EQ(log.Count("warning", "auth request failed"), 0u);
    const PostResult over = PostJson(service.Base() + "/over", "{}", "");
    EXPECT_EQ(over.httpStatus, 0);
    EXPECT_TRUE(over.responseBody.empty());
    EXPECT_EQ(log.Count("warning", "auth request failed: curl 23"), 1u) << log.Text();
}

TEST(WebApiTest, RefusedConnectionIsStatusZeroWithOneWarning)
{
    std::uint16_t port = 0;
    {
        StandInService closed;
        port = closed.Port();
    }
    vaar::test::LogCapture log("network");
    const PostResult result = PostJson("http://127.0.0.1:" + std::to_string(port) + "/x", "{}", "secretBearer");
    EXPECT_EQ(result.httpStatus, 0);
    EXPECT_TRUE(result.responseBody.empty());
    EXPECT_EQ(log.Count("warning", "auth request failed: curl"), 1u);
    EXPECT_EQ(log.Text().find("secretBearer"), std::string::npos);
}

TEST(WebApiTest, OtherSchemesAreRefused)
{
    vaar::test::LogCapture log("network");
    EXPECT_EQ(PostJson("file:///etc/hostname", "{}", "").httpStatus, 0);
    EXPECT_EQ(log.Count("warning", "auth request failed"), 1u);
}

struct RetryCase {
    const char* name;
    long status;
    int attempt;
    bool retry;
};

class RetryRule : public testing::TestWithParam<RetryCase> {};

TEST_P(RetryRule, RetriesOnlyWithoutAnAnswerBelowFifteenAttempts)
{
    const RetryCase& c = GetParam();
    EXPECT_EQ(ShouldRetryAuthRequest(c.status, c.attempt), c.retry) << c.status << " at " << c.attempt;
}

INSTANTIATE_TEST_SUITE_P(WebApiTest, RetryRule,
                         testing::Values(RetryCase{"NoAnswerFirst", 0, 1, true}, RetryCase{"NoAnswer14", 0, 14, true},
                                         RetryCase{"NoAnswer15", 0, 15, false},
                                         RetryCase{"ServerError", 500, 1, false},
                                         RetryCase{"Unauthorised", 401, 3, false}),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST(WebApiTest, UrlsDropTrailingSlashesOfTheBase)
{
    EXPECT_EQ(BuildAuthApiUrl("https://a.example//", "/ticket"), "https://a.example/api/auth/google/ticket");
    EXPECT_EQ(BuildAuthApiUrl("https://a.example", "/ticket"), "https://a.example/api/auth/google/ticket");
    EXPECT_EQ(BuildClassicApiUrl("http://127.0.0.1:9/", "/forget"), "http://127.0.0.1:9/api/auth/classic/forget");
    EXPECT_EQ(BuildAuthApiUrl("", "/device"), "/api/auth/google/device");
    EXPECT_EQ(BuildClassicApiUrl("///", "/ticket"), "/api/auth/classic/ticket");
}

}  // namespace
