#pragma once
// Keeps the login scene connected: the login windows and the web sign-in
// never connect by themselves; they ask EnsureConnected for the kind of
// server they need and hand over a continuation that runs once it greets.
//
// Flow: windows call EnsureConnected / RequestServerList / ReturnToServerList
// / Retry; the scene layer calls OnConnectionLost and, once a frame, Update
// in the login scene and Reset elsewhere; the connection flow calls
// OnServerUnreachable and OnGreeting. An attempt times out after 10 s and
// shows message 172 (unless it was a quiet background renewal); while the
// list is on screen it is refreshed every 30 s, at most 19 requests per
// connection. Main thread only.

#include <functional>
#include <memory>

#include "Network/Login/LoginSceneReconnectLink.h"

namespace Network::Login {

class LoginSceneReconnect {
public:
    enum class Phase : int { Idle = 0, Reconnecting = 1, Failed = 2 };
    using Continuation = std::function<void()>;

    static constexpr double kAttemptTimeoutMs = 10000.0;
    static constexpr double kListRefreshMs = 30000.0;
    static constexpr int kFirstCountedRequest = 2;
    static constexpr int kLastAllowedCount = 19;

    /// The client's instance with its GameLoginSceneLink, made on first use.
    static LoginSceneReconnect& Instance();

    /// `link` must outlive this object.
    explicit LoginSceneReconnect(LoginSceneReconnectLink& link);

    /// True when already connected to that kind (the continuation is
    /// dropped: the caller proceeds itself); false when a reconnect was
    /// started or joined (the continuation runs once it succeeds).
    bool EnsureConnected(LoginServer target, Continuation continuation);
    void RequestServerList();
    void ReturnToServerList();
    void Retry();
    void OnConnectionLost();
    void OnServerUnreachable(LoginServer target);
    void OnGreeting(LoginServer server, bool accepted);
    void Update();
    void Reset();

    [[nodiscard]] bool IsReconnecting() const { return m_phase == Phase::Reconnecting; }
    [[nodiscard]] bool IsConnectedTo(LoginServer server) const;
    [[nodiscard]] Phase CurrentPhase() const { return m_phase; }
    [[nodiscard]] bool HasContinuation() const { return static_cast<bool>(m_continuation); }

private:
    void EnterPhase(Phase phase);
    void Begin(LoginServer target, Continuation continuation, bool quiet);
    void Fail();
    void PlayerWaits();
    bool TakeListRequest();

    LoginSceneReconnectLink& m_link;
    Phase m_phase = Phase::Idle;
    LoginServer m_target = LoginServer::ConnectServer;
    Continuation m_continuation;
    bool m_quiet = false;
    double m_phaseStart = 0.0;
    double m_lastListTime = 0.0;
    int m_budgetConnection = 0;
    int m_requestCount = 0;
    bool m_lostLogged = false;
};

}  // namespace Network::Login
