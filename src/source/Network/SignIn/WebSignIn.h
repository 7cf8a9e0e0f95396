#pragma once
// The web sign-in driver: every request the client makes to the account web
// service (the browser sign-in and its redeem, the linked-accounts requests,
// the remembered-device sign-ins and reconnect tickets) runs on one tracked
// worker thread at a time; a second request while one runs is dropped. The
// shared state sits under one mutex; the main thread reads the phase and the
// accounts state each frame and, in UpdateGoogleLogin, hands a received
// login ticket to the login window once the game can take it.
//
// Flow of a browser sign-in: OpenGoogleLogin makes the PKCE values, opens
// the loopback listener and the system browser on the hand-off page, and
// starts the worker; the worker waits for the callback, redeems the code,
// then either publishes the linked accounts (the picker opens) or delivers a
// ticket that the per-frame update sends.
//
// The game state the driver reads and changes comes through SignInHost,
// installed once at start-up by the client (tests install their own).
// Entry points run on the main thread; the driver logs on "network" and
// never logs a password, token, ticket, verifier or code.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "Network/SignIn/AuthMessages.h"

namespace Core::Platform::Protected {
class SettingsStore;
}

namespace vaar {

enum class GoogleLoginPhase : int { Idle = 0, Waiting = 1, Redeeming = 2, Failed = 3 };

/// What the linked-accounts picker renders; copied out whole each frame.
struct GoogleAccountsState {
    bool open = false;
    bool busy = false;
    std::string email;
    std::int32_t maxAccounts = 0;
    std::vector<net::loginticket::IdentityAccount> accounts;
    /// 0 nothing, 1 working, 2 linked, 3 created, 4 unlinked, 5 failed.
    std::int32_t status = 0;
    std::string subject;
    std::string errorCode;
    bool done = false;
    std::int32_t revision = 0;
};

void OpenGoogleLogin();
/// Once every frame in every scene, on the main thread.
void UpdateGoogleLogin();
[[nodiscard]] int GetGoogleLoginPhase();
void ClassicLoginSent(const wchar_t* loginName, const wchar_t* password);
void ClassicLoginTicketSent();
void ClassicLoginSucceeded();
/// False when no credential can serve `loginName`; true otherwise, also when
/// a running request made this one drop.
[[nodiscard]] bool RequestReconnectTicket(const wchar_t* loginName);
[[nodiscard]] GoogleAccountsState GetGoogleAccounts();
void GoogleAccountsPlay(const std::string& loginName);
void GoogleAccountsLink(const std::string& loginName, std::string password);
void GoogleAccountsCreate(const std::string& loginName, std::string password);
void GoogleAccountsUnlink(const std::string& loginName);
void GoogleAccountsClose();
void GoogleAccountsSignOut();

}  // namespace vaar

namespace vaar::net::loginticket {

/// The game state and services the driver uses. Called on the main thread
/// unless noted.
class SignInHost {
public:
    virtual ~SignInHost() = default;
    /// The game can send a ticket login now.
    [[nodiscard]] virtual bool LoginTicketReadyNow() { return false; }
    /// Hands the ticket to the login window; true when it was sent.
    [[nodiscard]] virtual bool SubmitLoginTicketNow(std::string_view /*loginName*/, std::string_view /*ticket*/)
    {
        return false;
    }
    [[nodiscard]] virtual bool IsConnectedToGameServer() { return false; }
    /// Asks the login screen to connect to the game server.
    virtual void EnsureGameServerConnection() {}
    /// Opens the system browser on `url`.
    [[nodiscard]] virtual bool OpenUrl(const std::string& /*url*/) { return false; }
    /// The configuration file's path; the device files sit beside it.
    [[nodiscard]] virtual std::filesystem::path ConfigFilePath() { return {}; }
    /// The settings AuthApiBase and GoogleLoginWebBase as loaded.
    [[nodiscard]] virtual std::wstring AuthApiBaseSetting() { return {}; }
    [[nodiscard]] virtual std::wstring LoginWebBaseSetting() { return {}; }
    /// The deployment's addresses for a configuration that sets none.
    [[nodiscard]] virtual std::string DefaultApiBase() { return {}; }
    [[nodiscard]] virtual std::string DefaultLoginWebBase() { return {}; }
    /// Tells the reconnect manager that no reconnect ticket will come.
    virtual void ReconnectTicketUnavailable() {}
    /// The store that seals device tokens; any thread.
    [[nodiscard]] virtual const Core::Platform::Protected::SettingsStore& Store();
    /// Monotonic nanoseconds; any thread.
    [[nodiscard]] virtual std::int64_t NowNs();
    /// Pause between redeem attempts without an answer; any thread.
    [[nodiscard]] virtual int RetryPauseMs() { return 1000; }
};

/// Installs the host (null: a host that is never ready and opens nothing).
/// Install before the first entry point; the host must outlive the driver.
void SetSignInHost(SignInHost* host);

/// An address taken from a setting: UTF-8 of `setting` when it is https, or
/// plain http to a loopback host (127.0.0.1, [::1], localhost); else empty.
[[nodiscard]] std::string AcceptedBaseAddress(const std::wstring& setting);

/// Ends the driver (cancels and joins its worker and sign-out threads) and
/// starts a fresh one: for tests.
void ResetWebSignInForTests();
/// Waits until no tracked worker or sign-out thread runs: for tests.
void WaitForSignInWorkersForTests();

}  // namespace vaar::net::loginticket
