// Remembered logins: the password-login device, the automatic sign-in at
// start with either remembered device, and reconnect tickets.

#include <cwchar>

#include <spdlog/spdlog.h>

#include "Core/Utilities/Log/Log.h"
#include "Network/SignIn/DeviceFile.h"
#include "Network/SignIn/Internal/NativeGoogleLogin.h"
#include "Network/SignIn/SecretText.h"
#include "Network/SignIn/TicketRules.h"
#include "Network/SignIn/WebApi.h"
#include "Text/Utf8.h"

namespace vaar::net::loginticket {
namespace {

auto Log()
{
    return vaar::log::Get("network");
}

}  // namespace

void NativeGoogleLogin::ClassicSent(const wchar_t* loginName, const wchar_t* password)
{
    Wipe(classicLogin);
    Wipe(classicPassword);
    {
        const std::lock_guard lock(mutex);
        classicResumePending = false;
        resumeLogin.clear();
    }
    if (loginName == nullptr || password == nullptr)
        return;
    vaar_wchar_to_utf8(loginName, classicLogin);
    // Reserve first so that the conversion writes into one buffer only.
    classicPassword.reserve(std::wcslen(password) * 4 + 1);
    vaar_wchar_to_utf8(password, classicPassword);
    classicSentAt = Now();
}

void NativeGoogleLogin::ClassicTicketSent()
{
    Wipe(classicLogin);
    Wipe(classicPassword);
}

void NativeGoogleLogin::ClassicSucceeded()
{
    if (!classicLogin.empty() && !classicPassword.empty() && !classicDevicePath.empty() && PrepareWorker()) {
        std::string login = classicLogin;
        std::string password = classicPassword;
        Wipe(classicLogin);
        Wipe(classicPassword);
        worker = std::thread(&NativeGoogleLogin::RunClassicRemember, this, std::move(login), std::move(password),
                             ConfiguredApiBase());
        return;
    }
    Wipe(classicLogin);
    Wipe(classicPassword);
}

void NativeGoogleLogin::RunClassicRemember(std::string loginName, std::string password, std::string apiBase)
{
    std::string body = BuildCredentialsRequestBody(loginName, password);
    Wipe(password);
    PostResult answer = PostJson(BuildClassicApiUrl(apiBase, "/device"), body, "");
    Wipe(body);
    std::optional<std::string> token;
    if (answer.httpStatus == 200)
        token = ParseDeviceResponse(answer.responseBody);
    Wipe(answer.responseBody);
    if (token) {
        ForgetOtherDevice(googleDevicePath, BuildAuthApiUrl(apiBase, "/device/forget"));
        ForgetOtherDevice(classicDevicePath, BuildClassicApiUrl(apiBase, "/forget"));
        if (SaveDevice(classicDevicePath, DeviceRecord{*token, ""}, Host().Store())) {
            SPDLOG_LOGGER_INFO(Log(), "Login: this device remembers the login of {}", loginName);
            const std::lock_guard lock(mutex);
            Wipe(classicDeviceToken);
            classicDeviceToken = *token;
        } else {
            SPDLOG_LOGGER_WARN(Log(), "Login: the device file could not be written");
        }
        Wipe(*token);
    } else {
        SPDLOG_LOGGER_WARN(Log(), "Login: this device was not remembered, HTTP {}", answer.httpStatus);
    }
    workerDone = true;
}

void NativeGoogleLogin::CheckAutoResume()
{
    if (devicesChecked)
        return;
    devicesChecked = true;
    const std::filesystem::path config = Host().ConfigFilePath();
    if (config.empty())
        return;
    googleDevicePath = DeviceFilePath(config);
    classicDevicePath = ClassicDeviceFilePath(config);

    if (auto google = LoadDevice(googleDevicePath, Host().Store())) {
        if (PrepareWorker()) {
            SPDLOG_LOGGER_INFO(Log(), "Google sign-in: a remembered device, signing in again");
            worker = std::thread(&NativeGoogleLogin::RunAutoResume, this, std::move(google->deviceToken),
                                 std::move(google->lastLoginName), ConfiguredApiBase());
        } else {
            Wipe(google->deviceToken);
        }
        return;
    }
    if (auto classic = LoadDevice(classicDevicePath, Host().Store())) {
        const std::lock_guard lock(mutex);
        Wipe(classicDeviceToken);
        classicDeviceToken = std::move(classic->deviceToken);
        classicResumePending = true;
        classicResumeDeadline = Now() + kArmedLoginLifeNs;
        SPDLOG_LOGGER_INFO(Log(), "Login: a remembered account, logging in once the login screen is up");
    }
}

void NativeGoogleLogin::RunAutoResume(std::string deviceToken, std::string lastLoginName, std::string apiBase)
{
    std::string body = BuildDeviceTokenRequestBody(deviceToken);
    Wipe(deviceToken);
    PostResult answer = PostJson(BuildAuthApiUrl(apiBase, "/device/resume"), body, "");
    Wipe(body);
    std::optional<IdentityRedeemResult> result;
    if (answer.httpStatus == 200)
        result = ParseSessionResponse(answer.responseBody);
    const std::string errorCode = result ? std::string() : ParseErrorCode(answer.responseBody);
    Wipe(answer.responseBody);

    if (result) {
        const ResumeDecision decision = DecideResume(result->identity, lastLoginName);
        {
            const std::lock_guard lock(mutex);
            Wipe(sessionToken);
            sessionToken = result->sessionToken;
            sessionLogin.clear();
            identitySession = true;
            accountsState.busy = false;
            accountsState.email = result->identity.email;
            accountsState.maxAccounts = result->identity.maxAccounts;
            accountsState.accounts = result->identity.accounts;
            if (decision.action == ResumeAction::PlayLast) {
                resumeLogin = decision.loginName;
                resumeDeadline = Now() + kArmedLoginLifeNs;
                accountsState.open = false;
            } else {
                accountsState.open = true;
            }
            accountsState.status = 0;
            accountsState.subject.clear();
            accountsState.errorCode.clear();
            ++accountsState.revision;
        }
        Wipe(result->sessionToken);
        SPDLOG_LOGGER_INFO(Log(), "Google sign-in: the remembered device signed in, {}",
                           decision.action == ResumeAction::PlayLast ? "logging in its last account"
                                                                      : "showing the account picker");
    } else if (answer.httpStatus == 401 && errorCode == "invalid_device") {
        DeleteDevice(googleDevicePath);
        SPDLOG_LOGGER_INFO(Log(), "Google sign-in: the remembered device is no longer accepted");
    } else {
        SPDLOG_LOGGER_WARN(Log(), "Google sign-in: the remembered device could not sign in, HTTP {} {}",
                           answer.httpStatus, errorCode);
    }
    workerDone = true;
}

void NativeGoogleLogin::RunClassicTicket(std::string deviceToken, std::string apiBase, bool forReconnect,
                                         std::string expectedLoginName)
{
    std::string body = BuildDeviceTokenRequestBody(deviceToken);
    PostResult answer = PostJson(BuildClassicApiUrl(apiBase, "/ticket"), body, "");
    Wipe(body);
    Wipe(deviceToken);
    std::optional<ClassicTicketResult> result;
    if (answer.httpStatus == 200)
        result = ParseClassicTicketResponse(answer.responseBody);
    const std::string errorCode = result ? std::string() : ParseErrorCode(answer.responseBody);
    Wipe(answer.responseBody);

    if (result) {
        if (forReconnect && !expectedLoginName.empty() && expectedLoginName != result->loginName) {
            SPDLOG_LOGGER_WARN(Log(), "Login: the remembered account is not the one that disconnected");
            reconnectTicketRefused = true;
            Wipe(result->ticket);
        } else if (result->online) {
            SPDLOG_LOGGER_INFO(Log(), "Login: the remembered account {} is online, showing the login screen",
                               result->loginName);
        } else {
            SPDLOG_LOGGER_INFO(Log(), "Login: ticket received for the remembered account {}", result->loginName);
            Deliver(std::move(result->loginName), std::move(result->ticket), forReconnect);
        }
    } else if (answer.httpStatus == 401 && errorCode == "invalid_device") {
        DeleteDevice(classicDevicePath);
        {
            const std::lock_guard lock(mutex);
            Wipe(classicDeviceToken);
        }
        SPDLOG_LOGGER_INFO(Log(), "Login: the remembered login is no longer accepted");
        if (forReconnect)
            reconnectTicketRefused = true;
    } else if (answer.httpStatus == 403 && forReconnect) {
        reconnectTicketRefused = true;
    } else {
        SPDLOG_LOGGER_WARN(Log(), "Login: the remembered login could not ask a ticket, HTTP {} {}", answer.httpStatus,
                           errorCode);
    }
    workerDone = true;
}

bool NativeGoogleLogin::RequestReconnect(const wchar_t* loginName)
{
    if (loginName == nullptr)
        return false;
    std::string name;
    vaar_wchar_to_utf8(loginName, name);
    std::string device;
    std::string session;
    {
        const std::lock_guard lock(mutex);
        if (sessionToken.empty()) {
            if (classicDeviceToken.empty())
                return false;
            device = classicDeviceToken;
        } else {
            if (!identitySession && sessionLogin != name)
                return false;
            session = sessionToken;
        }
    }
    if (!device.empty()) {
        if (PrepareWorker())
            worker = std::thread(&NativeGoogleLogin::RunClassicTicket, this, device, ConfiguredApiBase(), true, name);
        Wipe(device);
        return true;
    }
    if (PrepareWorker())
        worker = std::thread(&NativeGoogleLogin::RunReconnect, this, name, session, ConfiguredApiBase());
    Wipe(session);
    return true;
}

void NativeGoogleLogin::RunReconnect(std::string loginName, std::string session, std::string apiBase)
{
    std::string body = BuildTicketRequestBody(loginName);
    PostResult answer = PostJson(BuildAuthApiUrl(apiBase, "/ticket"), body, session);
    Wipe(session);
    std::optional<std::string> ticket;
    if (answer.httpStatus == 200)
        ticket = ParseTicketResponse(answer.responseBody);
    Wipe(answer.responseBody);
    if (ticket) {
        Deliver(std::move(loginName), std::move(*ticket), true);
    } else if (answer.httpStatus == 401 || answer.httpStatus == 403 || answer.httpStatus == 404) {
        SPDLOG_LOGGER_WARN(Log(), "Google sign-in: reconnect ticket refused, HTTP {}", answer.httpStatus);
        if (answer.httpStatus == 401) {
            const std::lock_guard lock(mutex);
            Wipe(sessionToken);
            identitySession = false;
        }
        reconnectTicketRefused = true;
    }
    workerDone = true;
}

}  // namespace vaar::net::loginticket

namespace vaar {

using net::loginticket::NativeGoogleLogin;

void ClassicLoginSent(const wchar_t* loginName, const wchar_t* password)
{
    NativeGoogleLogin::Instance().ClassicSent(loginName, password);
}

void ClassicLoginTicketSent()
{
    NativeGoogleLogin::Instance().ClassicTicketSent();
}

void ClassicLoginSucceeded()
{
    NativeGoogleLogin::Instance().ClassicSucceeded();
}

bool RequestReconnectTicket(const wchar_t* loginName)
{
    return NativeGoogleLogin::Instance().RequestReconnect(loginName);
}

}  // namespace vaar
