#pragma once
// The in-game reconnect: when the game connection drops while the player is
// in the world, wait until the game server answers again, log in with the
// cached account, select the same character, enter the world and restart
// the hunting helper if it ran. ReconnectManager runs this as a phase
// machine driven once a frame (Begin after the map-load pump, Update from
// the scene update). It probes the server with a standby connection before
// it tears the world down, so the player keeps seeing the world until a
// server is reachable. A disconnect after the player's "/offlevel" command
// or a takeover of the account is not reconnected.
//
// The cached password stays in memory only: ClearSession and a ticket login
// wipe it, and it is never written to a log. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class Connection;

namespace Network::Login {

/// What the reconnect reaches of parts not built yet; an empty hook is skipped.
struct ReconnectHooks {
    std::function<bool()> helperRunning;
    std::function<void()> helperStart;
    /// The character scene's start of the game with the selected slot.
    std::function<void(int slot)> startGame;
    /// Sends the cached password login; without the hook the game
    /// connection's login request goes out.
    std::function<bool(const std::wstring& account, const std::wstring& password)> sendLogin;
};
[[nodiscard]] ReconnectHooks& GetReconnectHooks();

class ReconnectManager {
public:
    enum class Phase : int {
        Idle = 0,
        Probing = 1,
        Connecting = 2,
        LoggingIn = 3,
        SelectingCharacter = 4,
        Joining = 5,
        Retrying = 6,
    };

    static constexpr double kProbeIntervalMs = 5000.0;
    static constexpr double kProbeTimeoutMs = 2000.0;
    static constexpr double kPhaseTimeoutMs = 10000.0;
    static constexpr double kRetryIntervalMs = 5000.0;

    /// The client's reconnect, made on first use.
    static ReconnectManager& Instance();

    ReconnectManager();
    ~ReconnectManager();
    ReconnectManager(const ReconnectManager&) = delete;
    ReconnectManager& operator=(const ReconnectManager&) = delete;

    /// The game server to come back to; an address of 256 characters or
    /// more is stored empty.
    void CacheServer(const wchar_t* address, std::uint16_t port);
    /// A password login: account (empty when longer than 10) and password
    /// (empty when longer than 20).
    void CacheCredentials(const wchar_t* account, const wchar_t* password);
    /// A ticket login: the account, no password.
    void CacheTicketLogin(const wchar_t* account);
    /// The hero's name; the session is ready once server, account and name are set.
    void CacheCharacter(const wchar_t* name);
    /// Forgets the session, the password wiped.
    void ClearSession();

    void RequestBegin();
    void Begin();
    void Update();
    void RequestCancel();
    void OnConnectionLostDuringMapLoad();
    void OnMapFilesFailed();
    void OnReconnectTicketUnavailable();
    /// Hands the standby connection over (may be empty).
    [[nodiscard]] std::unique_ptr<Connection> TakeStandby();
    /// Arms the expected-disconnect window for "/offlevel".
    void NoteOutgoingPublicChat(const wchar_t* text);

    /// The scene layer's check on a lost connection in the world: an
    /// expected disconnect ends the session with its login message;
    /// otherwise, with a session ready, a run begins.
    void OnWorldConnectionLost();

    [[nodiscard]] static constexpr int GetStepCount() { return 4; }
    [[nodiscard]] int GetStepIndex() const;
    [[nodiscard]] int GetCountdownSeconds() const;

    [[nodiscard]] bool IsRunning() const { return m_running; }
    [[nodiscard]] bool IsBeginRequested() const { return m_beginRequested; }
    [[nodiscard]] bool IsSessionReady() const { return m_sessionReady; }
    [[nodiscard]] Phase GetPhase() const { return m_phase; }
    [[nodiscard]] bool HasStandby() const { return m_standby != nullptr; }
    [[nodiscard]] const std::wstring& CachedAccount() const { return m_account; }
    [[nodiscard]] const std::wstring& CachedCharacter() const { return m_character; }
    [[nodiscard]] bool HasCachedPassword() const { return !m_password.empty(); }
    /// The running reconnect asked for a reconnect ticket and waits for it
    /// (cleared at every change of phase).
    [[nodiscard]] bool WaitsForTicket() const { return m_ticketPending; }

    /// Back to a fresh manager: for tests.
    void ResetForTests();

private:
    void Enter(Phase phase);
    [[nodiscard]] double Elapsed() const;
    void Abort();
    void SendCachedLogin();
    void StepProbing();
    void StepConnecting();
    void StepLoggingIn();
    void StepSelectingCharacter();
    void StepJoining();
    void StepRetrying();
    void WipePassword();

    bool m_running = false;
    bool m_beginRequested = false;
    bool m_cancelRequested = false;
    bool m_abortAfterReset = false;
    bool m_sessionReady = false;
    bool m_helperWasRunning = false;
    bool m_ticketLogin = false;
    bool m_ticketPending = false;
    Phase m_phase = Phase::Idle;
    double m_phaseStart = 0.0;
    std::unique_ptr<Connection> m_standby;
    std::wstring m_address;
    std::uint16_t m_port = 0;
    std::wstring m_account;
    std::wstring m_password;
    std::wstring m_character;
};

/// Once a frame: the world scene's connection check, a loss during a map
/// load, a map load whose files failed, then Begin and Update.
void InGameReconnectFrameStep();

}  // namespace Network::Login
