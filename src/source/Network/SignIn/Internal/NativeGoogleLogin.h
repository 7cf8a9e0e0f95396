#pragma once
// The web sign-in driver's one instance, shared by its source files only.
// Fields above `mutex` belong to the main thread (or are atomics); fields
// below it are read and written under `mutex` only.

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "Network/SignIn/LoopbackListener.h"
#include "Network/SignIn/WebSignIn.h"

namespace vaar::net::loginticket {

class NativeGoogleLogin {
public:
    enum class AccountsRequest : std::uint8_t { Play = 0, Link = 1, Create = 2, Unlink = 3 };

    struct PendingTicket {
        std::string loginName;
        std::string ticket;
        std::int64_t receivedAt = 0;
        bool forReconnect = false;
        bool connectRequested = false;
    };

    static NativeGoogleLogin& Instance();
    static void Reset();

    NativeGoogleLogin() = default;
    ~NativeGoogleLogin();
    NativeGoogleLogin(const NativeGoogleLogin&) = delete;
    NativeGoogleLogin& operator=(const NativeGoogleLogin&) = delete;

    // Driver core (WebSignIn.cpp).
    bool PrepareWorker();
    void Deliver(std::string loginName, std::string ticket, bool forReconnect);
    void DeliverLocked(std::string loginName, std::string ticket, bool forReconnect);
    void Fail(const char* reason);
    std::string ConfiguredApiBase();
    void Update();
    void Start();
    void RunHandoff(std::unique_ptr<LoopbackListener> listener, std::string verifier, std::string state,
                    std::string apiBase);
    void ForgetOtherDevice(const std::filesystem::path& path, const std::string& forgetUrl);
    void WaitForWorkers();

    // Linked accounts (WebSignInAccounts.cpp).
    void StartAccountsRequest(AccountsRequest kind, const std::string& loginName, std::string password,
                              bool automatic);
    void RunAccountsRequest(AccountsRequest kind, std::string loginName, std::string password,
                            std::string sessionToken, std::string apiBase, bool automatic);
    void CloseAccounts();
    void SignOut();
    GoogleAccountsState Accounts();

    // Remembered logins and reconnect tickets (WebSignInRemembered.cpp).
    void ClassicSent(const wchar_t* loginName, const wchar_t* password);
    void ClassicTicketSent();
    void ClassicSucceeded();
    void CheckAutoResume();
    bool RequestReconnect(const wchar_t* loginName);
    void RunClassicRemember(std::string loginName, std::string password, std::string apiBase);
    void RunAutoResume(std::string deviceToken, std::string lastLoginName, std::string apiBase);
    void RunClassicTicket(std::string deviceToken, std::string apiBase, bool forReconnect,
                          std::string expectedLoginName);
    void RunReconnect(std::string loginName, std::string sessionToken, std::string apiBase);

    std::int64_t Now();
    bool WorkerRunning() const { return worker.joinable() && !workerDone.load(); }

    std::thread worker;
    std::atomic<bool> workerDone{true};
    std::atomic<bool> cancelRequested{false};
    std::atomic<int> phase{static_cast<int>(GoogleLoginPhase::Idle)};
    std::atomic<bool> reconnectTicketRefused{false};
    std::atomic<std::int64_t> failedAt{0};
    bool devicesChecked = false;
    std::filesystem::path googleDevicePath;
    std::filesystem::path classicDevicePath;
    std::string classicLogin;
    std::string classicPassword;
    std::int64_t classicSentAt = 0;

    struct SignOutThread {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };
    std::list<SignOutThread> signOutThreads;

    std::mutex mutex;
    std::optional<PendingTicket> pending;
    std::string sessionToken;
    std::string sessionLogin;
    bool identitySession = false;
    GoogleAccountsState accountsState;
    std::string resumeLogin;
    std::int64_t resumeDeadline = 0;
    std::string classicDeviceToken;
    bool classicResumePending = false;
    std::int64_t classicResumeDeadline = 0;
};

/// The installed host (never null).
SignInHost& Host();

/// Text forms of the seconds the driver waits, in steady-clock nanoseconds.
inline constexpr std::int64_t kSecondNs = 1'000'000'000;
inline constexpr std::int64_t kFailedShownNs = 6 * kSecondNs;
inline constexpr std::int64_t kTicketLifeNs = 50 * kSecondNs;
inline constexpr std::int64_t kArmedLoginLifeNs = 90 * kSecondNs;
inline constexpr std::int64_t kKeptPasswordLifeNs = 60 * kSecondNs;
inline constexpr std::int64_t kBrowserWaitNs = 300 * kSecondNs;

}  // namespace vaar::net::loginticket
