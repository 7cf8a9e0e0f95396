#include <gtest/gtest.h>

#include <filesystem>

#include "Network/SignIn/DeviceFile.h"
#include "Network/SignIn/Pkce.h"
#include "TestBrowser.h"
#include "TestStore.h"
#include "WebSignInFixture.h"

namespace {

using namespace vaar::test;
namespace lt = vaar::net::loginticket;
namespace fs = std::filesystem;

std::string IdentityAnswer(const std::string& accounts)
{
    return R"({"sessionToken":")" + kSession + R"(","identity":{"email":"p@example.invalid","maxAccounts":3,)"
           R"("accounts":)" + accounts + "}}";
}

std::string Field(const std::string& body, const std::string& key)
{
    const std::string marker = "\"" + key + "\":\"";
    const std::size_t at = body.find(marker);
    if (at == std::string::npos)
        return {};
    const std::size_t start = at + marker.size();
    return body.substr(start, body.find('"', start) - start);
}

TEST_F(WebSignInTest, BrowserSignInOpensThePickerAndRemembersTheDevice)
{
    service.Answer("/api/auth/google/handoff/redeem", {200, IdentityAnswer(R"([{"loginName":"hero"}])"), ""});
    service.Answer("/api/auth/google/device", {200, R"({"deviceToken":")" + kDeviceToken + R"("})", ""});
    vaar::UpdateGoogleLogin();  // first frame: device paths known, nothing remembered yet

    vaar::OpenGoogleLogin();
    ASSERT_EQ(vaar::GetGoogleLoginPhase(), 1);
    ASSERT_EQ(host.openedUrls.size(), 1u);
    const std::string url = host.openedUrls[0];
    EXPECT_EQ(url.rfind("https://play.example.invalid/game/google-login.html?native=1&port=", 0), 0u) << url;
    const HandoffPage page = ReadHandoffPage(url);
    EXPECT_GT(page.port, 0);
    EXPECT_EQ(page.state.size(), 22u);

    // The browser asks for an icon, then comes back with a foreign state,
    // then with the right one.
    EXPECT_EQ(BrowserRequest(page.port, "GET /favicon.ico HTTP/1.1\r\n\r\n").rfind("HTTP/1.1 404 Not Found", 0), 0u);
    const std::string foreign = BrowserRequest(
        page.port, "GET /callback?state=AAAAAAAAAAAAAAAAAAAAAA&code=codeValue_0123456789 HTTP/1.1\r\n\r\n");
    EXPECT_EQ(foreign.rfind("HTTP/1.1 400 Bad Request", 0), 0u);
    EXPECT_NE(foreign.find("This sign-in link is not valid"), std::string::npos);
    const std::string code = "codeValue_right_0123456789";
    Secret(code);
    const std::string accepted = BrowserRequest(page.port, "GET /callback?state=" + page.state + "&code=" + code +
                                                               " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    EXPECT_EQ(accepted.rfind("HTTP/1.1 200 OK", 0), 0u);
    EXPECT_NE(accepted.find("You can return to Vaar Cindral"), std::string::npos);
    Wait();

    const auto requests = service.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].path, "/api/auth/google/handoff/redeem");
    EXPECT_EQ(Field(requests[0].body, "code"), code);
    const std::string verifier = Field(requests[0].body, "codeVerifier");
    EXPECT_EQ(lt::MakeCodeChallenge(verifier), page.challenge) << "the verifier answers the challenge sent";
    EXPECT_EQ(requests[1].path, "/api/auth/google/device");
    EXPECT_NE(std::find(requests[1].headers.begin(), requests[1].headers.end(), "Authorization: Bearer " + kSession),
              requests[1].headers.end());

    const vaar::GoogleAccountsState state = vaar::GetGoogleAccounts();
    EXPECT_TRUE(state.open);
    EXPECT_FALSE(state.busy);
    EXPECT_EQ(state.email, "p@example.invalid");
    ASSERT_EQ(state.accounts.size(), 1u);
    EXPECT_EQ(state.accounts[0].loginName, "hero");
    EXPECT_EQ(state.revision, 1);
    EXPECT_EQ(vaar::GetGoogleLoginPhase(), 0);
    const auto device = lt::LoadDevice(GoogleDevice(), SignInTestStore());
    ASSERT_TRUE(device);
    EXPECT_EQ(device->deviceToken, kDeviceToken);
    EXPECT_EQ(log.CountExact("info", "Google sign-in: this device is remembered"), 1u) << log.Text();

    // Playing an account asks a ticket; the next frames send it once the
    // game is connected and ready.
    service.Answer("/api/auth/google/ticket", {200, R"({"ticket":")" + kTicketA + R"("})", ""});
    vaar::GoogleAccountsPlay("hero");
    EXPECT_EQ(vaar::GetGoogleLoginPhase(), 2);
    Wait();
    EXPECT_FALSE(vaar::GetGoogleAccounts().open);
    EXPECT_EQ(lt::LoadDevice(GoogleDevice(), SignInTestStore())->lastLoginName, "hero");
    vaar::UpdateGoogleLogin();
    EXPECT_TRUE(host.submitted.empty());
    host.ready = true;
    vaar::UpdateGoogleLogin();
    vaar::UpdateGoogleLogin();
    EXPECT_EQ(host.ensureConnectedCalls, 1) << "the connection is asked for once";
    host.connected = true;
    vaar::UpdateGoogleLogin();
    ASSERT_EQ(host.submitted.size(), 1u);
    EXPECT_EQ(host.submitted[0], std::make_pair(std::string("hero"), kTicketA));
    EXPECT_EQ(vaar::GetGoogleLoginPhase(), 0);
}

TEST_F(WebSignInTest, TicketAnswerDeliversWithoutThePicker)
{
    service.Answer("/api/auth/google/handoff/redeem",
                   {200, R"({"ticket":")" + kTicketA + R"(","loginName":"solo","sessionToken":")" + kSession + R"("})",
                    ""});
    host.ready = true;
    host.connected = true;
    SignInThroughBrowser("codeValue_0123456789abc");
    Wait();
    EXPECT_EQ(vaar::GetGoogleLoginPhase(), 2);
    EXPECT_FALSE(vaar::GetGoogleAccounts().open);
    vaar::UpdateGoogleLogin();
    ASSERT_EQ(host.submitted.size(), 1u);
    EXPECT_EQ(host.submitted[0].first, "solo");
    EXPECT_EQ(vaar::GetGoogleLoginPhase(), 0);
    EXPECT_EQ(service.CountFor("/api/auth/google/device"), 0u);
}

TEST_F(WebSignInTest, SecondPressCancelsTheWaitQuietly)
{
    vaar::OpenGoogleLogin();
    ASSERT_EQ(vaar::GetGoogleLoginPhase(), 1);
    const HandoffPage page = ReadHandoffPage(host.openedUrls.at(0));
    vaar::OpenGoogleLogin();
    EXPECT_EQ(vaar::GetGoogleLoginPhase(), 0);
    Wait();
    EXPECT_EQ(log.Count("warning", "Google sign-in"), 0u) << log.Text();
    EXPECT_EQ(BrowserRequest(page.port, "GET /callback?x HTTP/1.1\r\n\r\n"), "") << "the listener is closed";
    EXPECT_TRUE(service.Requests().empty());
}

TEST_F(WebSignInTest, BrowserThatDoesNotOpenFailsAndRecoversAfterSixSeconds)
{
    host.browserOpens = false;
    vaar::OpenGoogleLogin();
    EXPECT_EQ(vaar::GetGoogleLoginPhase(), 3);
    EXPECT_EQ(log.CountExact("warning", "Google sign-in: the system browser could not be opened"), 1u);
    host.Advance(6);
    vaar::UpdateGoogleLogin();
    EXPECT_EQ(vaar::GetGoogleLoginPhase(), 3);
    host.now += 1;
    vaar::UpdateGoogleLogin();
    EXPECT_EQ(vaar::GetGoogleLoginPhase(), 0);
}

struct RedeemFailure {
    const char* name;
    vaar::test::StandInAnswer answer;
    const char* line;
    std::size_t attempts;  // only answers that never arrive are tried again
};

class RedeemFailures : public WebSignInTest, public testing::WithParamInterface<RedeemFailure> {};

TEST_P(RedeemFailures, EndFailedWithTheErrorCode)
{
    service.Answer("/api/auth/google/handoff/redeem", GetParam().answer);
    const std::string page = SignInThroughBrowser("codeValue_0123456789abc");
    EXPECT_EQ(page.rfind("HTTP/1.1 200 OK", 0), 0u);
    Wait();
    EXPECT_EQ(vaar::GetGoogleLoginPhase(), 3);
    EXPECT_EQ(log.CountExact("warning", GetParam().line), 1u) << log.Text();
    EXPECT_EQ(log.CountExact("warning", "Google sign-in: the code could not be redeemed"), 1u);
    EXPECT_EQ(service.CountFor("/api/auth/google/handoff/redeem"), GetParam().attempts);
}

INSTANTIATE_TEST_SUITE_P(
    WebSignInTest, RedeemFailures,
    testing::Values(RedeemFailure{"Refused", {400, R"({"error":"bad_code"})", ""},
                                  "Google sign-in: redeem refused, HTTP 400 bad_code", 1},
                    RedeemFailure{"Unreadable", {200, R"({"ticket":"short"})", ""},
                                  "Google sign-in: redeem refused, HTTP 200 ", 1},
                    RedeemFailure{"Oversized", {200, std::string(70000, ' '), ""},
                                  "Google sign-in: redeem refused, HTTP 0 network", 15}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(WebSignInTest, NoNetworkRedeemsFifteenTimesThenFails)
{
    std::uint16_t closedPort = 0;
    {
        StandInService gone;
        closedPort = gone.Port();
    }
    const std::string base = "http://127.0.0.1:" + std::to_string(closedPort);
    host.apiSetting = std::wstring(base.begin(), base.end());
    SignInThroughBrowser("codeValue_0123456789abc");
    Wait();
    EXPECT_EQ(log.Count("warning", "auth request failed: curl 7"), 15u) << log.Text();
    EXPECT_EQ(log.CountExact("warning", "Google sign-in: redeem refused, HTTP 0 network"), 1u);
    EXPECT_EQ(vaar::GetGoogleLoginPhase(), 3);
}

TEST_F(WebSignInTest, CallbackWithoutUsableCodeFails)
{
    vaar::OpenGoogleLogin();
    const HandoffPage page = ReadHandoffPage(host.openedUrls.at(0));
    Secret(page.state);
    const std::string answer = BrowserRequest(page.port, "GET /callback?state=" + page.state + "&code=short HTTP/1.1\r\n\r\n");
    EXPECT_EQ(answer.rfind("HTTP/1.1 400 Bad Request", 0), 0u);
    Wait();
    EXPECT_EQ(vaar::GetGoogleLoginPhase(), 3);
    EXPECT_EQ(log.CountExact("warning", "Google sign-in: the browser came back without a usable code"), 1u);
    EXPECT_TRUE(service.Requests().empty());
}

TEST_F(WebSignInTest, PendingTicketExpiresAfterFiftySeconds)
{
    service.Answer("/api/auth/google/handoff/redeem",
                   {200, R"({"ticket":")" + kTicketA + R"(","loginName":"solo","sessionToken":")" + kSession + R"("})",
                    ""});
    SignInThroughBrowser("codeValue_0123456789abc");
    Wait();
    host.Advance(50);
    vaar::UpdateGoogleLogin();
    EXPECT_EQ(vaar::GetGoogleLoginPhase(), 2);
    host.now += 1;
    vaar::UpdateGoogleLogin();
    EXPECT_EQ(vaar::GetGoogleLoginPhase(), 3);
    EXPECT_EQ(log.CountExact("warning", "Google sign-in: the game was not ready to log in before the ticket expired"),
              1u);
    host.ready = host.connected = true;
    vaar::UpdateGoogleLogin();
    EXPECT_TRUE(host.submitted.empty());
}

TEST_F(WebSignInTest, FailedSubmissionFails)
{
    service.Answer("/api/auth/google/handoff/redeem",
                   {200, R"({"ticket":")" + kTicketA + R"(","loginName":"solo","sessionToken":")" + kSession + R"("})",
                    ""});
    host.ready = host.connected = true;
    host.submitSucceeds = false;
    SignInThroughBrowser("codeValue_0123456789abc");
    Wait();
    vaar::UpdateGoogleLogin();
    EXPECT_EQ(vaar::GetGoogleLoginPhase(), 3);
    EXPECT_EQ(log.CountExact("warning", "Google sign-in: the game could not send the ticket"), 1u);
}

class AccountsTest : public WebSignInTest {
protected:
    void SignIn()
    {
        vaar::UpdateGoogleLogin();  // the device paths are known from the first frame on
        service.Answer("/api/auth/google/handoff/redeem",
                       {200, IdentityAnswer(R"([{"loginName":"hero"},{"loginName":"alt"}])"), ""});
        service.Answer("/api/auth/google/device", {500, "", ""});
        SignInThroughBrowser("codeValue_0123456789abc");
        Wait();
        ASSERT_TRUE(vaar::GetGoogleAccounts().open);
    }
};

TEST_F(AccountsTest, LinkReplacesTheListAndSetsDone)
{
    SignIn();
    service.Answer("/api/auth/google/link",
                   {200, R"({"maxAccounts":3,"accounts":[{"loginName":"hero"},{"loginName":"newer"}]})", ""});
    Secret("linkPassw0rd");
    vaar::GoogleAccountsLink("newer", "linkPassw0rd");
    EXPECT_TRUE(vaar::GetGoogleAccounts().busy);
    vaar::GoogleAccountsPlay("hero");  // a second request while busy is dropped
    Wait();
    const auto state = vaar::GetGoogleAccounts();
    EXPECT_EQ(state.status, 2);
    EXPECT_TRUE(state.done);
    EXPECT_TRUE(state.open);
    EXPECT_EQ(state.subject, "newer");
    ASSERT_EQ(state.accounts.size(), 2u);
    EXPECT_EQ(state.accounts[1].loginName, "newer");
    EXPECT_EQ(service.CountFor("/api/auth/google/ticket"), 0u);
    EXPECT_EQ(Field(service.Requests().back().body, "password"), "linkPassw0rd");
}

struct AccountFailure {
    const char* name;
    vaar::test::StandInAnswer answer;
    const char* errorCode;
    bool sessionEnds;
};

class AccountFailures : public AccountsTest, public testing::WithParamInterface<AccountFailure> {};

TEST_P(AccountFailures, ReportStatusFive)
{
    SignIn();
    service.Answer("/api/auth/google/unlink", GetParam().answer);
    vaar::GoogleAccountsUnlink("alt");
    Wait();
    const auto state = vaar::GetGoogleAccounts();
    EXPECT_EQ(state.status, 5);
    EXPECT_EQ(state.errorCode, GetParam().errorCode);
    EXPECT_EQ(state.subject, "alt");
    EXPECT_TRUE(state.open);
    vaar::GoogleAccountsUnlink("alt");
    Wait();
    EXPECT_EQ(service.CountFor("/api/auth/google/unlink"), GetParam().sessionEnds ? 1u : 2u);
}

INSTANTIATE_TEST_SUITE_P(WebSignInTest, AccountFailures,
                         testing::Values(AccountFailure{"Unreadable", {200, "{}", ""}, "unknown", false},
                                         AccountFailure{"Refused", {409, R"({"error":"linked"})", ""}, "linked", false},
                                         AccountFailure{"SessionGone", {401, R"({"error":"session_expired"})", ""},
                                                        "session_expired", true}),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(AccountsTest, CloseSignsAnUnusedSessionOut)
{
    SignIn();
    vaar::GoogleAccountsClose();
    Wait();
    EXPECT_FALSE(vaar::GetGoogleAccounts().open);
    ASSERT_EQ(service.CountFor("/api/auth/google/signout"), 1u);
    vaar::GoogleAccountsClose();  // already closed: nothing
    Wait();
    EXPECT_EQ(service.CountFor("/api/auth/google/signout"), 1u);
}

TEST_F(AccountsTest, SignOutForgetsTheDeviceAndTheSession)
{
    SignIn();
    ASSERT_TRUE(lt::SaveDevice(GoogleDevice(), {kDeviceToken, "hero"}, SignInTestStore()));
    const int revision = vaar::GetGoogleAccounts().revision;
    vaar::GoogleAccountsSignOut();
    Wait();
    EXPECT_FALSE(fs::exists(GoogleDevice()));
    EXPECT_EQ(service.CountFor("/api/auth/google/device/forget"), 1u);
    EXPECT_EQ(service.CountFor("/api/auth/google/signout"), 1u);
    EXPECT_EQ(vaar::GetGoogleAccounts().revision, revision + 1);
    EXPECT_FALSE(vaar::RequestReconnectTicket(L"hero"));
}

TEST_F(WebSignInTest, SignOutWithNothingSendsNothing)
{
    vaar::UpdateGoogleLogin();
    vaar::GoogleAccountsSignOut();
    Wait();
    EXPECT_TRUE(service.Requests().empty());
    EXPECT_EQ(log.Count("info", "signed out"), 0u);
    EXPECT_EQ(vaar::GetGoogleAccounts().revision, 1);
}

TEST_F(WebSignInTest, RememberedGoogleDevicePlaysItsLastAccountAtTheNextStart)
{
    ASSERT_TRUE(lt::SaveDevice(GoogleDevice(), {kDeviceToken, "hero"}, SignInTestStore()));
    ASSERT_TRUE(lt::SaveDevice(ClassicDevice(), {kDeviceToken2, ""}, SignInTestStore()));
    service.Answer("/api/auth/google/device/resume",
                   {200, R"({"sessionToken":")" + kSession + R"(","maxAccounts":2,"accounts":[{"loginName":"hero"}]})",
                    ""});
    service.Answer("/api/auth/google/ticket", {200, R"({"ticket":")" + kTicketB + R"("})", ""});
    vaar::UpdateGoogleLogin();
    Wait();
    EXPECT_EQ(Field(service.Requests().at(0).body, "deviceToken"), kDeviceToken);
    EXPECT_FALSE(vaar::GetGoogleAccounts().open);
    host.ready = host.connected = true;
    vaar::UpdateGoogleLogin();  // fires the automatic play
    EXPECT_EQ(vaar::GetGoogleLoginPhase(), 2);
    Wait();
    vaar::UpdateGoogleLogin();
    ASSERT_EQ(host.submitted.size(), 1u);
    EXPECT_EQ(host.submitted[0], std::make_pair(std::string("hero"), kTicketB));
    EXPECT_EQ(service.CountFor("/api/auth/classic/ticket"), 0u) << "the password-login device is not used";
}

TEST_F(WebSignInTest, ArmedAutomaticPlayIsDroppedAfterNinetySeconds)
{
    ASSERT_TRUE(lt::SaveDevice(GoogleDevice(), {kDeviceToken, "hero"}, SignInTestStore()));
    service.Answer("/api/auth/google/device/resume",
                   {200, R"({"sessionToken":")" + kSession + R"(","maxAccounts":2,"accounts":[{"loginName":"hero"}]})",
                    ""});
    vaar::UpdateGoogleLogin();
    Wait();
    host.Advance(91);
    host.ready = true;
    vaar::UpdateGoogleLogin();
    Wait();
    EXPECT_EQ(service.CountFor("/api/auth/google/ticket"), 0u);
}

TEST_F(WebSignInTest, RefusedRememberedDeviceIsDeleted)
{
    ASSERT_TRUE(lt::SaveDevice(GoogleDevice(), {kDeviceToken, ""}, SignInTestStore()));
    service.Answer("/api/auth/google/device/resume", {401, R"({"error":"invalid_device"})", ""});
    vaar::UpdateGoogleLogin();
    Wait();
    EXPECT_FALSE(fs::exists(GoogleDevice()));
    EXPECT_EQ(log.CountExact("info", "Google sign-in: the remembered device is no longer accepted"), 1u);
}

TEST_F(WebSignInTest, PasswordLoginIsRememberedAndSignsInAgain)
{
    service.Answer("/api/auth/classic/device", {200, R"({"deviceToken":")" + kDeviceToken2 + R"("})", ""});
    Secret("classicPw99");
    vaar::UpdateGoogleLogin();
    vaar::ClassicLoginSent(L"hero", L"classicPw99");
    vaar::ClassicLoginSucceeded();
    Wait();
    EXPECT_EQ(Field(service.Requests().at(0).body, "password"), "classicPw99");
    EXPECT_EQ(log.CountExact("info", "Login: this device remembers the login of hero"), 1u) << log.Text();
    ASSERT_TRUE(fs::exists(ClassicDevice()));

    // The next start: the armed login fires once the game is ready.
    lt::ResetWebSignInForTests();
    service.Answer("/api/auth/classic/ticket",
                   {200, R"({"loginName":"hero","ticket":")" + kTicketA + R"("})", ""});
    vaar::UpdateGoogleLogin();
    Wait();
    EXPECT_EQ(service.CountFor("/api/auth/classic/ticket"), 0u);
    host.ready = host.connected = true;
    vaar::UpdateGoogleLogin();
    Wait();
    vaar::UpdateGoogleLogin();
    ASSERT_EQ(host.submitted.size(), 1u);
    EXPECT_EQ(host.submitted[0], std::make_pair(std::string("hero"), kTicketA));
}

TEST_F(WebSignInTest, KeptPasswordIsWipedAfterSixtySeconds)
{
    vaar::UpdateGoogleLogin();
    vaar::ClassicLoginSent(L"hero", L"classicPw99");
    host.Advance(61);
    vaar::UpdateGoogleLogin();
    vaar::ClassicLoginSucceeded();
    Wait();
    EXPECT_TRUE(service.Requests().empty());
}

TEST_F(WebSignInTest, ReconnectTicketRoutes)
{
    EXPECT_FALSE(vaar::RequestReconnectTicket(L"hero")) << "no session and no device";
    EXPECT_FALSE(vaar::RequestReconnectTicket(nullptr));

    // A ticket-result session serves its own account only.
    service.Answer("/api/auth/google/handoff/redeem",
                   {200, R"({"ticket":")" + kTicketA + R"(","loginName":"solo","sessionToken":")" + kSession + R"("})",
                    ""});
    SignInThroughBrowser("codeValue_0123456789abc");
    Wait();
    EXPECT_FALSE(vaar::RequestReconnectTicket(L"other"));
    service.Answer("/api/auth/google/ticket", {200, R"({"ticket":")" + kTicketB + R"("})", ""});
    host.ready = true;
    ASSERT_TRUE(vaar::RequestReconnectTicket(L"solo"));
    Wait();
    vaar::UpdateGoogleLogin();
    // The redeem's own ticket was replaced by the reconnect ticket, which
    // goes out without asking for a connection.
    ASSERT_EQ(host.submitted.size(), 1u);
    EXPECT_EQ(host.submitted[0], std::make_pair(std::string("solo"), kTicketB));
    EXPECT_EQ(host.ensureConnectedCalls, 0);

    // A 401 ends the session and tells the reconnect manager.
    service.Answer("/api/auth/google/ticket", {401, "", ""});
    ASSERT_TRUE(vaar::RequestReconnectTicket(L"solo"));
    Wait();
    vaar::UpdateGoogleLogin();
    EXPECT_EQ(host.reconnectRefusals, 1);
    EXPECT_FALSE(vaar::RequestReconnectTicket(L"solo"));
}

TEST_F(WebSignInTest, ReconnectOverPasswordDeviceRefusesAnotherAccount)
{
    ASSERT_TRUE(lt::SaveDevice(ClassicDevice(), {kDeviceToken2, ""}, SignInTestStore()));
    service.Answer("/api/auth/classic/ticket",
                   {200, R"({"loginName":"other","ticket":")" + kTicketA + R"("})", ""});
    vaar::UpdateGoogleLogin();
    ASSERT_TRUE(vaar::RequestReconnectTicket(L"hero"));
    Wait();
    vaar::UpdateGoogleLogin();
    EXPECT_EQ(host.reconnectRefusals, 1);
    EXPECT_TRUE(host.submitted.empty());
}

struct BaseCase {
    const char* name;
    std::wstring setting;
    std::string accepted;
};

class BaseAddresses : public testing::TestWithParam<BaseCase> {};

TEST_P(BaseAddresses, AcceptHttpsAndLoopbackHttpOnly)
{
    EXPECT_EQ(lt::AcceptedBaseAddress(GetParam().setting), GetParam().accepted);
}

INSTANTIATE_TEST_SUITE_P(
    WebSignInTest, BaseAddresses,
    testing::Values(BaseCase{"Https", L"https://auth.example.invalid", "https://auth.example.invalid"},
                    BaseCase{"LoopbackHttp", L"http://127.0.0.1:8080/x", "http://127.0.0.1:8080/x"},
                    BaseCase{"LocalhostHttp", L"http://localhost", "http://localhost"},
                    BaseCase{"Ipv6LoopbackHttp", L"http://[::1]:9/", "http://[::1]:9/"},
                    BaseCase{"RemoteHttp", L"http://auth.example.invalid", ""},
                    BaseCase{"UserInfoTrick", L"http://127.0.0.1@auth.example.invalid/", ""},
                    BaseCase{"LoopbackPrefixHost", L"http://127.0.0.1.example.invalid/", ""},
                    BaseCase{"CapitalScheme", L"HTTPS://auth.example.invalid", ""},
                    BaseCase{"OtherScheme", L"ftp://auth.example.invalid", ""},
                    BaseCase{"Surrogate", std::wstring(L"https://a") + wchar_t(0xD800), ""},
                    BaseCase{"Empty", L"", ""}),
    [](const auto& tested) { return std::string(tested.param.name); });

}  // namespace

namespace {

TEST_F(AccountsTest, FailedAutomaticPlayReopensThePickerUnlessTheSessionEnded)
{
    ASSERT_TRUE(lt::SaveDevice(GoogleDevice(), {kDeviceToken, "hero"}, SignInTestStore()));
    service.Answer("/api/auth/google/device/resume",
                   {200, R"({"sessionToken":")" + kSession + R"(","maxAccounts":2,"accounts":[{"loginName":"hero"}]})",
                    ""});
    service.Answer("/api/auth/google/ticket", {403, R"({"error":"banned"})", ""});
    vaar::UpdateGoogleLogin();
    Wait();
    EXPECT_FALSE(vaar::GetGoogleAccounts().open);
    host.ready = true;
    vaar::UpdateGoogleLogin();
    Wait();
    const auto state = vaar::GetGoogleAccounts();
    EXPECT_TRUE(state.open);
    EXPECT_EQ(state.status, 5);
    EXPECT_EQ(state.errorCode, "banned");
    EXPECT_EQ(vaar::GetGoogleLoginPhase(), 0);
}

TEST_F(AccountsTest, CloseDuringARequestResetsAtOnceAndThePlayStillDelivers)
{
    SignIn();
    service.AnswerWith("/api/auth/google/ticket", [](const vaar::test::StandInRequest&) {
        return vaar::test::StandInAnswer{200, R"({"ticket":")" + kTicketA + R"("})", ""};
    });
    vaar::GoogleAccountsPlay("hero");
    vaar::GoogleAccountsClose();
    EXPECT_FALSE(vaar::GetGoogleAccounts().open);
    Wait();
    host.ready = host.connected = true;
    vaar::UpdateGoogleLogin();
    ASSERT_EQ(host.submitted.size(), 1u);
    EXPECT_EQ(service.CountFor("/api/auth/google/signout"), 0u) << "the close found a running worker";
}

TEST_F(WebSignInTest, IdentitySignInWithARememberedDeviceAsksNoNewOne)
{
    ASSERT_TRUE(lt::SaveDevice(GoogleDevice(), {kDeviceToken, "old"}, SignInTestStore()));
    service.Answer("/api/auth/google/device/resume", {500, "", ""});
    vaar::UpdateGoogleLogin();
    Wait();
    service.Answer("/api/auth/google/handoff/redeem", {200, IdentityAnswer("[]"), ""});
    SignInThroughBrowser("codeValue_0123456789abc");
    Wait();
    EXPECT_EQ(service.CountFor("/api/auth/google/device"), 0u);
    EXPECT_EQ(lt::LoadDevice(GoogleDevice(), SignInTestStore())->lastLoginName, "old");
    EXPECT_EQ(log.Count("warning", "the remembered device could not sign in, HTTP 500"), 1u);
}

TEST_F(WebSignInTest, GoogleDeviceForgetsThePasswordLoginDevice)
{
    vaar::UpdateGoogleLogin();
    ASSERT_TRUE(lt::SaveDevice(ClassicDevice(), {kDeviceToken2, ""}, SignInTestStore()));
    service.Answer("/api/auth/google/handoff/redeem", {200, IdentityAnswer("[]"), ""});
    service.Answer("/api/auth/google/device", {200, R"({"deviceToken":")" + kDeviceToken + R"("})", ""});
    SignInThroughBrowser("codeValue_0123456789abc");
    Wait();
    EXPECT_FALSE(fs::exists(ClassicDevice()));
    ASSERT_EQ(service.CountFor("/api/auth/classic/forget"), 1u);
    EXPECT_TRUE(fs::exists(GoogleDevice()));
}

TEST_F(WebSignInTest, RequestWhileAWorkerRunsIsDroppedWithoutATrace)
{
    ASSERT_TRUE(lt::SaveDevice(ClassicDevice(), {kDeviceToken2, ""}, SignInTestStore()));
    vaar::UpdateGoogleLogin();
    vaar::OpenGoogleLogin();  // the browser wait holds the worker
    ASSERT_EQ(vaar::GetGoogleLoginPhase(), 1);
    EXPECT_TRUE(vaar::RequestReconnectTicket(L"hero"));
    vaar::OpenGoogleLogin();  // cancel
    Wait();
    EXPECT_TRUE(service.Requests().empty());
}

TEST_F(WebSignInTest, ExpiredTicketAfterACancelIsDroppedSilently)
{
    service.Answer("/api/auth/google/handoff/redeem",
                   {200, R"({"ticket":")" + kTicketA + R"(","loginName":"solo","sessionToken":")" + kSession + R"("})",
                    ""});
    SignInThroughBrowser("codeValue_0123456789abc");
    Wait();
    ASSERT_EQ(vaar::GetGoogleLoginPhase(), 2);
    vaar::OpenGoogleLogin();  // the cancel: Idle at once
    EXPECT_EQ(vaar::GetGoogleLoginPhase(), 0);
    host.Advance(51);
    vaar::UpdateGoogleLogin();
    EXPECT_EQ(vaar::GetGoogleLoginPhase(), 0);
    EXPECT_EQ(log.Count("warning", "before the ticket expired"), 0u);
    // A new attempt starts at once from Failed as from Idle.
    host.browserOpens = false;
    vaar::OpenGoogleLogin();
    EXPECT_EQ(vaar::GetGoogleLoginPhase(), 3);
    host.browserOpens = true;
    vaar::OpenGoogleLogin();
    EXPECT_EQ(vaar::GetGoogleLoginPhase(), 1);
    vaar::OpenGoogleLogin();
    Wait();
}

TEST_F(WebSignInTest, OnlineRememberedAccountOnlyLogs)
{
    ASSERT_TRUE(lt::SaveDevice(ClassicDevice(), {kDeviceToken2, ""}, SignInTestStore()));
    service.Answer("/api/auth/classic/ticket", {200, R"({"loginName":"hero","online":true})", ""});
    host.ready = true;
    vaar::UpdateGoogleLogin();
    vaar::UpdateGoogleLogin();
    Wait();
    vaar::UpdateGoogleLogin();
    EXPECT_TRUE(host.submitted.empty());
    EXPECT_EQ(log.CountExact("info", "Login: the remembered account hero is online, showing the login screen"), 1u)
        << log.Text();
}

TEST_F(WebSignInTest, RefusedPasswordDeviceIsDeletedAndTheReconnectTold)
{
    ASSERT_TRUE(lt::SaveDevice(ClassicDevice(), {kDeviceToken2, ""}, SignInTestStore()));
    service.Answer("/api/auth/classic/ticket", {401, R"({"error":"invalid_device"})", ""});
    vaar::UpdateGoogleLogin();
    ASSERT_TRUE(vaar::RequestReconnectTicket(L"hero"));
    Wait();
    vaar::UpdateGoogleLogin();
    EXPECT_FALSE(fs::exists(ClassicDevice()));
    EXPECT_EQ(host.reconnectRefusals, 1);
    EXPECT_FALSE(vaar::RequestReconnectTicket(L"hero")) << "the device token is gone";
}

}  // namespace
