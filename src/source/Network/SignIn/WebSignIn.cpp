#include "Network/SignIn/WebSignIn.h"

#include <chrono>

#include <spdlog/spdlog.h>

#include "Core/Platform/Protected/SettingsStore.h"
#include "Core/Utilities/Log/Log.h"
#include "Network/SignIn/DeviceFile.h"
#include "Network/SignIn/Internal/NativeGoogleLogin.h"
#include "Network/SignIn/Pkce.h"
#include "Network/SignIn/SecretText.h"
#include "Network/SignIn/WebApi.h"
#include "Text/Utf8.h"

namespace vaar::net::loginticket {
namespace {

SignInHost g_defaultHost;
SignInHost* g_host = &g_defaultHost;

std::unique_ptr<NativeGoogleLogin>& Slot()
{
    static std::unique_ptr<NativeGoogleLogin> instance;
    return instance;
}

std::mutex g_slotMutex;

auto Log()
{
    return vaar::log::Get("network");
}

bool IsLoopbackAuthority(std::string_view rest)
{
    const std::size_t end = rest.find_first_of("/?#");
    const std::string_view authority = rest.substr(0, end);
    if (authority.find('@') != std::string_view::npos)
        return false;
    std::string_view host;
    std::string_view after;
    if (!authority.empty() && authority.front() == '[') {
        const std::size_t close = authority.find(']');
        if (close == std::string_view::npos)
            return false;
        host = authority.substr(0, close + 1);
        after = authority.substr(close + 1);
    } else {
        const std::size_t colon = authority.find(':');
        host = authority.substr(0, colon);
        after = colon == std::string_view::npos ? std::string_view{} : authority.substr(colon);
    }
    if (!after.empty() && after.front() != ':')
        return false;
    return host == "127.0.0.1" || host == "[::1]" || host == "localhost";
}

}  // namespace

const Core::Platform::Protected::SettingsStore& SignInHost::Store()
{
    return Core::Platform::Protected::SharedSettingsStore();
}

std::int64_t SignInHost::NowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void SetSignInHost(SignInHost* host)
{
    g_host = host != nullptr ? host : &g_defaultHost;
}

SignInHost& Host()
{
    return *g_host;
}

std::string AcceptedBaseAddress(const std::wstring& setting)
{
    std::string utf8;
    vaar_wchar_to_utf8(setting.c_str(), utf8);
    if (utf8.rfind("https://", 0) == 0)
        return utf8;
    // Plain http would carry passwords and tickets in the clear: only to
    // this machine.
    if (utf8.rfind("http://", 0) == 0 && IsLoopbackAuthority(std::string_view(utf8).substr(7)))
        return utf8;
    return {};
}

NativeGoogleLogin& NativeGoogleLogin::Instance()
{
    const std::lock_guard lock(g_slotMutex);
    auto& slot = Slot();
    if (!slot) {
        slot = std::make_unique<NativeGoogleLogin>();
        static const bool registered = [] {
            std::atexit([] { Slot().reset(); });
            return true;
        }();
        (void)registered;
    }
    return *slot;
}

void NativeGoogleLogin::Reset()
{
    std::unique_ptr<NativeGoogleLogin> old;
    {
        const std::lock_guard lock(g_slotMutex);
        old = std::move(Slot());
    }
    old.reset();
}

NativeGoogleLogin::~NativeGoogleLogin()
{
    cancelRequested = true;
    if (worker.joinable())
        worker.join();
    // Sign-out requests are bounded by the request time-out; they end
    // before logging and networking are torn down.
    for (auto& signOut : signOutThreads) {
        if (signOut.thread.joinable())
            signOut.thread.join();
    }
}

void NativeGoogleLogin::WaitForWorkers()
{
    if (worker.joinable())
        worker.join();
    for (auto& signOut : signOutThreads) {
        if (signOut.thread.joinable())
            signOut.thread.join();
    }
    signOutThreads.clear();
}

std::int64_t NativeGoogleLogin::Now()
{
    return Host().NowNs();
}

bool NativeGoogleLogin::PrepareWorker()
{
    if (worker.joinable() && !workerDone.load())
        return false;
    if (worker.joinable())
        worker.join();
    cancelRequested = false;
    workerDone = false;
    return true;
}

void NativeGoogleLogin::DeliverLocked(std::string loginName, std::string ticket, bool forReconnect)
{
    if (pending) {
        Wipe(pending->ticket);
    }
    pending = PendingTicket{std::move(loginName), std::move(ticket), Now(), forReconnect, false};
}

void NativeGoogleLogin::Deliver(std::string loginName, std::string ticket, bool forReconnect)
{
    const std::lock_guard lock(mutex);
    DeliverLocked(std::move(loginName), std::move(ticket), forReconnect);
}

void NativeGoogleLogin::Fail(const char* reason)
{
    SPDLOG_LOGGER_WARN(Log(), "Google sign-in: {}", reason);
    failedAt = Now();
    phase = static_cast<int>(GoogleLoginPhase::Failed);
}

std::string NativeGoogleLogin::ConfiguredApiBase()
{
    std::string base = AcceptedBaseAddress(Host().AuthApiBaseSetting());
    return base.empty() ? Host().DefaultApiBase() : base;
}

void NativeGoogleLogin::Update()
{
    const std::int64_t now = Now();
    // 1. Kept password login.
    if (!classicPassword.empty() && now - classicSentAt > kKeptPasswordLifeNs) {
        Wipe(classicLogin);
        Wipe(classicPassword);
    }
    // 2. Remembered devices, once.
    CheckAutoResume();

    // 3. Armed password-login device.
    std::string classicToken;
    {
        const std::lock_guard lock(mutex);
        if (classicResumePending) {
            if (classicResumeDeadline < now) {
                classicResumePending = false;
            } else if (!WorkerRunning() && Host().LoginTicketReadyNow()) {
                classicResumePending = false;
                classicToken = classicDeviceToken;
            }
        }
    }
    if (!classicToken.empty()) {
        if (PrepareWorker())
            worker = std::thread(&NativeGoogleLogin::RunClassicTicket, this, classicToken, ConfiguredApiBase(), false,
                                 std::string());
        Wipe(classicToken);
    } else {
        // 4. Automatic play of the remembered Google device's last account.
        std::string play;
        {
            const std::lock_guard lock(mutex);
            if (!resumeLogin.empty()) {
                if (resumeDeadline < now) {
                    resumeLogin.clear();
                } else if (!WorkerRunning() && Host().LoginTicketReadyNow()) {
                    play = std::move(resumeLogin);
                    resumeLogin.clear();
                }
            }
        }
        if (!play.empty())
            StartAccountsRequest(AccountsRequest::Play, play, std::string(), true);
    }

    // 5. Refused reconnect.
    if (reconnectTicketRefused.exchange(false))
        Host().ReconnectTicketUnavailable();

    // 6. Failure display.
    if (phase.load() == static_cast<int>(GoogleLoginPhase::Failed) && now - failedAt.load() > kFailedShownNs)
        phase = static_cast<int>(GoogleLoginPhase::Idle);

    // 7. Pending ticket.
    const std::lock_guard lock(mutex);
    if (!pending)
        return;
    if (now - pending->receivedAt > kTicketLifeNs) {
        Wipe(pending->ticket);
        pending.reset();
        if (phase.load() == static_cast<int>(GoogleLoginPhase::Redeeming))
            Fail("the game was not ready to log in before the ticket expired");
        return;
    }
    if (!Host().LoginTicketReadyNow())
        return;
    if (!pending->forReconnect && !Host().IsConnectedToGameServer()) {
        if (!pending->connectRequested) {
            pending->connectRequested = true;
            Host().EnsureGameServerConnection();
        }
        return;
    }
    const bool sent = Host().SubmitLoginTicketNow(pending->loginName, pending->ticket);
    const bool forReconnect = pending->forReconnect;
    Wipe(pending->ticket);
    pending.reset();
    if (!forReconnect) {
        if (sent)
            phase = static_cast<int>(GoogleLoginPhase::Idle);
        else
            Fail("the game could not send the ticket");
    }
}

void NativeGoogleLogin::Start()
{
    const int current = phase.load();
    if (current == static_cast<int>(GoogleLoginPhase::Waiting) ||
        current == static_cast<int>(GoogleLoginPhase::Redeeming)) {
        cancelRequested = true;
        phase = static_cast<int>(GoogleLoginPhase::Idle);
        return;
    }
    if (!PrepareWorker())
        return;
    workerDone = true;

    auto verifier = MakeCodeVerifier();
    auto state = MakeState();
    auto challenge = verifier ? MakeCodeChallenge(*verifier) : std::nullopt;
    if (!verifier || !state || !challenge) {
        if (verifier)
            Wipe(*verifier);
        Fail("no secure random bytes");
        return;
    }
    auto listener = std::make_unique<LoopbackListener>();
    if (!listener->Open()) {
        Wipe(*verifier);
        Fail("the loopback listener could not open");
        return;
    }
    std::string siteBase = AcceptedBaseAddress(Host().LoginWebBaseSetting());
    if (siteBase.empty())
        siteBase = Host().DefaultLoginWebBase();
    const int port = listener->BoundPort();
    const std::string url = BuildHandoffPageUrl(siteBase, port, *state, *challenge);
    if (!Host().OpenUrl(url)) {
        Wipe(*verifier);
        Fail("the system browser could not be opened");
        return;
    }
    SPDLOG_LOGGER_INFO(Log(), "Google sign-in: browser opened, listening on 127.0.0.1:{}", port);
    phase = static_cast<int>(GoogleLoginPhase::Waiting);
    workerDone = false;
    worker = std::thread(&NativeGoogleLogin::RunHandoff, this, std::move(listener), std::move(*verifier),
                         std::move(*state), ConfiguredApiBase());
}

void NativeGoogleLogin::RunHandoff(std::unique_ptr<LoopbackListener> listener, std::string verifier,
                                   std::string state, std::string apiBase)
{
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::nanoseconds(kBrowserWaitNs);
    std::string code;
    std::string request;
    for (;;) {
        const auto left = deadline - Clock::now();
        if (left <= std::chrono::nanoseconds(999'999)) {
            Fail("timed out waiting for the browser");
            break;
        }
        const auto leftMs = std::chrono::duration_cast<std::chrono::milliseconds>(left).count();
        const WaitResult waited = listener->WaitForRequest(request, static_cast<int>(leftMs), cancelRequested);
        if (waited == WaitResult::Cancelled)
            break;
        if (waited == WaitResult::Failed) {
            Fail("the loopback listener broke");
            break;
        }
        if (waited == WaitResult::TimedOut) {
            Fail("timed out waiting for the browser");
            break;
        }
        CallbackResult callback = ParseCallbackRequest(request, state);
        Wipe(request);
        if (callback.outcome == CallbackStatus::Accepted) {
            listener->Respond(200, CallbackPageHtml(true));
            code = std::move(callback.authCode);
            break;
        }
        if (callback.outcome == CallbackStatus::StateMismatch) {
            listener->Respond(400, CallbackPageHtml(false));
            continue;
        }
        if (callback.outcome == CallbackStatus::CodeMissing) {
            listener->Respond(400, CallbackPageHtml(false));
            Fail("the browser came back without a usable code");
            break;
        }
        listener->Respond(404, "");
    }
    listener->Close();
    listener.reset();

    if (code.empty() || cancelRequested.load()) {
        Wipe(code);
        Wipe(verifier);
        workerDone = true;
        return;
    }
    phase = static_cast<int>(GoogleLoginPhase::Redeeming);
    std::string body = BuildRedeemRequestBody(code, verifier);
    Wipe(code);
    Wipe(verifier);

    PostResult answer;
    const std::string url = BuildAuthApiUrl(apiBase, "/handoff/redeem");
    for (int attempt = 1;; ++attempt) {
        Wipe(answer.responseBody);
        answer = PostJson(url, body, "");
        if (!ShouldRetryAuthRequest(static_cast<long>(answer.httpStatus), attempt) || cancelRequested.load())
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(Host().RetryPauseMs()));
    }
    Wipe(body);
    if (cancelRequested.load()) {
        Wipe(answer.responseBody);
        workerDone = true;
        return;
    }

    std::optional<IdentityRedeemResult> identity;
    std::optional<RedeemResult> direct;
    if (answer.httpStatus == 200) {
        identity = ParseIdentityRedeemResponse(answer.responseBody);
        if (!identity)
            direct = ParseRedeemResponse(answer.responseBody);
    }

    if (identity) {
        Wipe(answer.responseBody);
        std::string session;
        {
            const std::lock_guard lock(mutex);
            Wipe(sessionToken);
            sessionToken = identity->sessionToken;
            sessionLogin.clear();
            identitySession = true;
            accountsState.open = true;
            accountsState.busy = false;
            accountsState.email = identity->identity.email;
            accountsState.maxAccounts = identity->identity.maxAccounts;
            accountsState.accounts = identity->identity.accounts;
            accountsState.status = 0;
            accountsState.subject.clear();
            accountsState.errorCode.clear();
            ++accountsState.revision;
            session = sessionToken;
        }
        Wipe(identity->sessionToken);
        SPDLOG_LOGGER_INFO(Log(), "Google sign-in: signed in, showing the account picker");
        if (!googleDevicePath.empty()) {
            if (auto existing = LoadDevice(googleDevicePath, Host().Store())) {
                Wipe(existing->deviceToken);
                Wipe(session);
            } else {
                PostResult device = PostJson(BuildAuthApiUrl(apiBase, "/device"), "{}", session);
                Wipe(session);
                std::optional<std::string> token;
                if (device.httpStatus == 200)
                    token = ParseDeviceResponse(device.responseBody);
                Wipe(device.responseBody);
                if (token) {
                    ForgetOtherDevice(classicDevicePath, BuildClassicApiUrl(apiBase, "/forget"));
                    {
                        const std::lock_guard lock(mutex);
                        Wipe(classicDeviceToken);
                    }
                    if (SaveDevice(googleDevicePath, DeviceRecord{*token, ""}, Host().Store()))
                        SPDLOG_LOGGER_INFO(Log(), "Google sign-in: this device is remembered");
                    else
                        SPDLOG_LOGGER_WARN(Log(), "Google sign-in: the device file could not be written");
                    Wipe(*token);
                } else {
                    SPDLOG_LOGGER_WARN(Log(), "Google sign-in: this device was not remembered, HTTP {}",
                                       device.httpStatus);
                }
            }
        }
        Wipe(session);
        phase = static_cast<int>(GoogleLoginPhase::Idle);
        workerDone = true;
        return;
    }

    if (direct) {
        Wipe(answer.responseBody);
        {
            const std::lock_guard lock(mutex);
            Wipe(sessionToken);
            sessionToken = std::move(direct->sessionToken);
            sessionLogin = direct->loginName;
            identitySession = false;
        }
        SPDLOG_LOGGER_INFO(Log(), "Google sign-in: ticket received for {}", direct->loginName);
        Deliver(std::move(direct->loginName), std::move(direct->ticket), false);
        workerDone = true;
        return;
    }

    const std::string errorCode = answer.httpStatus != 0 ? ParseErrorCode(answer.responseBody) : "network";
    Wipe(answer.responseBody);
    SPDLOG_LOGGER_WARN(Log(), "Google sign-in: redeem refused, HTTP {} {}", answer.httpStatus, errorCode);
    Fail("the code could not be redeemed");
    workerDone = true;
}

void NativeGoogleLogin::ForgetOtherDevice(const std::filesystem::path& path, const std::string& forgetUrl)
{
    if (path.empty())
        return;
    if (auto record = LoadDevice(path, Host().Store())) {
        std::string body = BuildDeviceTokenRequestBody(record->deviceToken);
        Wipe(record->deviceToken);
        PostResult answer = PostJson(forgetUrl, body, "");
        Wipe(body);
        Wipe(answer.responseBody);
    }
    DeleteDevice(path);
}

void ResetWebSignInForTests()
{
    NativeGoogleLogin::Reset();
}

void WaitForSignInWorkersForTests()
{
    NativeGoogleLogin::Instance().WaitForWorkers();
}

}  // namespace vaar::net::loginticket

namespace vaar {

using net::loginticket::NativeGoogleLogin;

void OpenGoogleLogin()
{
    NativeGoogleLogin::Instance().Start();
}

void UpdateGoogleLogin()
{
    NativeGoogleLogin::Instance().Update();
}

int GetGoogleLoginPhase()
{
    return NativeGoogleLogin::Instance().phase.load();
}

}  // namespace vaar
