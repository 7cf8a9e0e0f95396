// The linked game accounts of a signed-in identity: the state the picker
// renders, the play, link, create and unlink requests, close and sign-out.

#include <spdlog/spdlog.h>

#include "Core/Utilities/Log/Log.h"
#include "Network/SignIn/DeviceFile.h"
#include "Network/SignIn/Internal/NativeGoogleLogin.h"
#include "Network/SignIn/SecretText.h"
#include "Network/SignIn/WebApi.h"

namespace vaar::net::loginticket {
namespace {

const char* PathOf(NativeGoogleLogin::AccountsRequest kind)
{
    switch (kind) {
    case NativeGoogleLogin::AccountsRequest::Play:
        return "/ticket";
    case NativeGoogleLogin::AccountsRequest::Link:
        return "/link";
    case NativeGoogleLogin::AccountsRequest::Create:
        return "/create";
    case NativeGoogleLogin::AccountsRequest::Unlink:
        return "/unlink";
    }
    return "/ticket";
}

void ResetKeepingRevision(GoogleAccountsState& state)
{
    const std::int32_t revision = state.revision;
    state = GoogleAccountsState{};
    state.revision = revision + 1;
}

}  // namespace

GoogleAccountsState NativeGoogleLogin::Accounts()
{
    const std::lock_guard lock(mutex);
    return accountsState;
}

void NativeGoogleLogin::StartAccountsRequest(AccountsRequest kind, const std::string& loginName, std::string password,
                                             bool automatic)
{
    std::string token;
    {
        const std::lock_guard lock(mutex);
        if (!((accountsState.open || automatic) && !accountsState.busy && !sessionToken.empty() && identitySession)) {
            Wipe(password);
            return;
        }
        token = sessionToken;
    }
    if (!PrepareWorker()) {
        Wipe(password);
        Wipe(token);
        return;
    }
    {
        const std::lock_guard lock(mutex);
        accountsState.busy = true;
        accountsState.done = false;
        accountsState.status = 1;
        accountsState.subject = loginName;
        accountsState.errorCode.clear();
        ++accountsState.revision;
    }
    if (kind == AccountsRequest::Play)
        phase = static_cast<int>(GoogleLoginPhase::Redeeming);
    worker = std::thread(&NativeGoogleLogin::RunAccountsRequest, this, kind, loginName, std::move(password),
                         std::move(token), ConfiguredApiBase(), automatic);
}

void NativeGoogleLogin::RunAccountsRequest(AccountsRequest kind, std::string loginName, std::string password,
                                           std::string token, std::string apiBase, bool automatic)
{
    std::string body = (kind == AccountsRequest::Link || kind == AccountsRequest::Create)
                           ? BuildCredentialsRequestBody(loginName, password)
                           : BuildTicketRequestBody(loginName);
    Wipe(password);
    PostResult answer = PostJson(BuildAuthApiUrl(apiBase, PathOf(kind)), body, token);
    Wipe(body);
    Wipe(token);

    std::optional<std::string> ticket;
    std::optional<IdentityAccounts> identity;
    if (answer.httpStatus == 200) {
        if (kind == AccountsRequest::Play)
            ticket = ParseTicketResponse(answer.responseBody);
        else
            identity = ParseAccountsResponse(answer.responseBody);
    }
    const bool succeeded = ticket.has_value() || identity.has_value();
    std::string errorCode;
    if (!succeeded) {
        errorCode = answer.httpStatus != 0 ? ParseErrorCode(answer.responseBody) : "network";
        if (errorCode.empty())
            errorCode = "unknown";
        SPDLOG_LOGGER_WARN(vaar::log::Get("network"), "Google sign-in: {} refused, HTTP {} {}", PathOf(kind),
                           answer.httpStatus, errorCode);
    }
    Wipe(answer.responseBody);

    if (ticket && !googleDevicePath.empty()) {
        if (auto record = LoadDevice(googleDevicePath, Host().Store())) {
            record->lastLoginName = loginName;
            (void)SaveDevice(googleDevicePath, *record, Host().Store());
            Wipe(record->deviceToken);
        }
    }

    const std::lock_guard lock(mutex);
    accountsState.busy = false;
    if (ticket) {
        sessionLogin = loginName;
        accountsState.open = false;
        accountsState.status = 0;
        accountsState.subject.clear();
        accountsState.errorCode.clear();
        ++accountsState.revision;
        SPDLOG_LOGGER_INFO(vaar::log::Get("network"), "Google sign-in: ticket received for {}", loginName);
        DeliverLocked(loginName, std::move(*ticket), false);
    } else if (identity) {
        accountsState.email = std::move(identity->email);
        accountsState.maxAccounts = identity->maxAccounts;
        accountsState.accounts = std::move(identity->accounts);
        accountsState.done = kind != AccountsRequest::Unlink;
        accountsState.status = kind == AccountsRequest::Link ? 2 : kind == AccountsRequest::Create ? 3 : 4;
        accountsState.subject = loginName;
        accountsState.errorCode.clear();
        ++accountsState.revision;
    } else {
        if (kind == AccountsRequest::Play)
            phase = static_cast<int>(GoogleLoginPhase::Idle);
        if (answer.httpStatus == 401) {
            Wipe(sessionToken);
            identitySession = false;
        } else if (automatic) {
            accountsState.open = true;
        }
        accountsState.status = 5;
        accountsState.subject = loginName;
        accountsState.errorCode = errorCode;
        ++accountsState.revision;
    }
    workerDone = true;
}

void NativeGoogleLogin::CloseAccounts()
{
    std::string token;
    {
        const std::lock_guard lock(mutex);
        if (!accountsState.open)
            return;
        ResetKeepingRevision(accountsState);
        if (identitySession && sessionLogin.empty()) {
            token = std::move(sessionToken);
            Wipe(sessionToken);
            identitySession = false;
        }
    }
    if (token.empty())
        return;
    if (!PrepareWorker()) {
        Wipe(token);
        return;
    }
    worker = std::thread(
        [this](std::string apiBase, std::string session) {
            PostResult answer = PostJson(BuildAuthApiUrl(apiBase, "/signout"), "{}", session);
            Wipe(session);
            Wipe(answer.responseBody);
            workerDone = true;
        },
        ConfiguredApiBase(), std::move(token));
}

void NativeGoogleLogin::SignOut()
{
    std::string session;
    {
        const std::lock_guard lock(mutex);
        ResetKeepingRevision(accountsState);
        session = std::move(sessionToken);
        Wipe(sessionToken);
        identitySession = false;
        sessionLogin.clear();
        resumeLogin.clear();
    }
    std::string device;
    if (!googleDevicePath.empty()) {
        if (auto record = LoadDevice(googleDevicePath, Host().Store()))
            device = std::move(record->deviceToken);
        DeleteDevice(googleDevicePath);
    }
    if (session.empty() && device.empty())
        return;

    // Finished sign-out threads are joined here; the rest at exit.
    for (auto it = signOutThreads.begin(); it != signOutThreads.end();) {
        if (it->done->load()) {
            it->thread.join();
            it = signOutThreads.erase(it);
        } else {
            ++it;
        }
    }
    auto done = std::make_shared<std::atomic<bool>>(false);
    std::thread thread(
        [done](std::string apiBase, std::string deviceToken, std::string sessionCopy) {
            if (!deviceToken.empty()) {
                std::string body = BuildDeviceTokenRequestBody(deviceToken);
                Wipe(deviceToken);
                PostResult answer = PostJson(BuildAuthApiUrl(apiBase, "/device/forget"), body, "");
                Wipe(body);
                Wipe(answer.responseBody);
            }
            if (!sessionCopy.empty()) {
                PostResult answer = PostJson(BuildAuthApiUrl(apiBase, "/signout"), "{}", sessionCopy);
                Wipe(sessionCopy);
                Wipe(answer.responseBody);
            }
            *done = true;
        },
        ConfiguredApiBase(), std::move(device), std::move(session));
    signOutThreads.push_back({std::move(thread), std::move(done)});
    SPDLOG_LOGGER_INFO(vaar::log::Get("network"), "Google sign-in: signed out, this device is forgotten");
}

}  // namespace vaar::net::loginticket

namespace vaar {

using net::loginticket::NativeGoogleLogin;

GoogleAccountsState GetGoogleAccounts()
{
    return NativeGoogleLogin::Instance().Accounts();
}

void GoogleAccountsPlay(const std::string& loginName)
{
    NativeGoogleLogin::Instance().StartAccountsRequest(NativeGoogleLogin::AccountsRequest::Play, loginName, {}, false);
}

void GoogleAccountsLink(const std::string& loginName, std::string password)
{
    NativeGoogleLogin::Instance().StartAccountsRequest(NativeGoogleLogin::AccountsRequest::Link, loginName,
                                                       std::move(password), false);
}

void GoogleAccountsCreate(const std::string& loginName, std::string password)
{
    NativeGoogleLogin::Instance().StartAccountsRequest(NativeGoogleLogin::AccountsRequest::Create, loginName,
                                                       std::move(password), false);
}

void GoogleAccountsUnlink(const std::string& loginName)
{
    NativeGoogleLogin::Instance().StartAccountsRequest(NativeGoogleLogin::AccountsRequest::Unlink, loginName, {},
                                                       false);
}

void GoogleAccountsClose()
{
    NativeGoogleLogin::Instance().CloseAccounts();
}

void GoogleAccountsSignOut()
{
    NativeGoogleLogin::Instance().SignOut();
}

}  // namespace vaar
