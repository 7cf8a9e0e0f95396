#include "Network/Login/LoginSceneReconnect.h"

#include <spdlog/spdlog.h>

#include "Core/Utilities/Log/Log.h"

namespace Network::Login {
namespace {

const char* Describe(LoginServer server)
{
    return server == LoginServer::GameServer ? "game server" : "connect server";
}

}  // namespace

LoginSceneReconnect::LoginSceneReconnect(LoginSceneReconnectLink& link) : m_link(link) {}

bool LoginSceneReconnect::IsConnectedTo(LoginServer server) const
{
    return m_link.IsConnected() && m_link.ConnectedServer() == server;
}

void LoginSceneReconnect::EnterPhase(Phase phase)
{
    m_phase = phase;
    m_phaseStart = m_link.NowMs();
}

void LoginSceneReconnect::Begin(LoginServer target, Continuation continuation, bool quiet)
{
    m_target = target;
    m_continuation = std::move(continuation);
    m_quiet = quiet;
    SPDLOG_LOGGER_INFO(vaar::log::Get("network"), "NET: reconnecting the login screen to the {}", Describe(target));
    if (!quiet)
        m_link.ShowConnecting();
    if (m_link.Connect(target))
        EnterPhase(Phase::Reconnecting);
    else
        Fail();
}

void LoginSceneReconnect::Fail()
{
    if (m_quiet) {
        SPDLOG_LOGGER_INFO(vaar::log::Get("network"), "NET: renewing the login screen's {} connection failed",
                           Describe(m_target));
        m_continuation = nullptr;
        EnterPhase(Phase::Idle);
        return;
    }
    EnterPhase(Phase::Failed);
    SPDLOG_LOGGER_WARN(vaar::log::Get("network"), "NET: the {} can't be reached from the login screen",
                       Describe(m_target));
    m_link.ShowFailure();
}

void LoginSceneReconnect::OnServerUnreachable(LoginServer target)
{
    m_target = target;
    m_continuation = nullptr;
    m_quiet = false;
    Fail();
}

bool LoginSceneReconnect::EnsureConnected(LoginServer target, Continuation continuation)
{
    if (m_phase == Phase::Failed) {
        m_link.HideFailure();
        m_continuation = nullptr;
        EnterPhase(Phase::Idle);
    }
    if (m_phase != Phase::Reconnecting) {
        if (IsConnectedTo(target))
            return true;
        Begin(target, std::move(continuation), false);
        return false;
    }
    if (m_target == target) {
        m_continuation = std::move(continuation);
        PlayerWaits();
    }
    return false;
}

void LoginSceneReconnect::PlayerWaits()
{
    if (!m_quiet)
        return;
    m_quiet = false;
    m_link.ShowConnecting();
}

bool LoginSceneReconnect::TakeListRequest()
{
    const int connection = m_link.ConnectionId();
    if (connection != m_budgetConnection) {
        m_budgetConnection = connection;
        m_requestCount = kFirstCountedRequest;
        return true;
    }
    if (m_requestCount > kLastAllowedCount)
        return false;
    ++m_requestCount;
    return true;
}

void LoginSceneReconnect::RequestServerList()
{
    if (m_phase == Phase::Reconnecting) {
        if (m_target == LoginServer::ConnectServer)
            PlayerWaits();
        return;
    }
    if (m_phase == Phase::Idle && m_link.IsConnected() && m_link.ConnectedServer() == LoginServer::GameServer)
        return;
    if (!EnsureConnected(LoginServer::ConnectServer, nullptr))
        return;  // the reconnect's greeting brings the list
    if (TakeListRequest()) {
        m_lastListTime = m_link.NowMs();
        m_link.SendServerListRequest();
    } else {
        Begin(LoginServer::ConnectServer, nullptr, false);
    }
}

void LoginSceneReconnect::ReturnToServerList()
{
    Begin(LoginServer::ConnectServer, nullptr, false);
}

void LoginSceneReconnect::Retry()
{
    if (m_phase != Phase::Failed)
        return;
    Continuation kept;
    if (m_target == LoginServer::ConnectServer)
        kept = std::move(m_continuation);
    m_continuation = nullptr;
    Begin(LoginServer::ConnectServer, std::move(kept), false);
}

void LoginSceneReconnect::OnConnectionLost()
{
    if (m_phase == Phase::Reconnecting) {
        Fail();
        return;
    }
    if (m_phase == Phase::Failed)
        return;
    if (!m_lostLogged) {
        m_lostLogged = true;
        SPDLOG_LOGGER_INFO(vaar::log::Get("network"),
                           "NET: the login screen lost its connection; it reconnects when needed");
    }
    if (const std::optional<LoginServer> awaited = m_link.AwaitedServer())
        Begin(*awaited, nullptr, false);
}

void LoginSceneReconnect::OnGreeting(LoginServer server, bool accepted)
{
    if (server == LoginServer::ConnectServer)
        m_lastListTime = m_link.NowMs();
    if (m_phase != Phase::Reconnecting)
        return;
    SPDLOG_LOGGER_INFO(vaar::log::Get("network"), "NET: reconnected to the {}", Describe(server));
    EnterPhase(Phase::Idle);
    Continuation continuation = std::move(m_continuation);
    m_continuation = nullptr;
    if (accepted && server == m_target && continuation)
        continuation();
}

void LoginSceneReconnect::Update()
{
    const double now = m_link.NowMs();
    switch (m_phase) {
    case Phase::Reconnecting:
        if (now - m_phaseStart > kAttemptTimeoutMs)
            Fail();
        return;
    case Phase::Failed:
        if (!m_link.IsFailureShown()) {
            m_continuation = nullptr;
            EnterPhase(Phase::Idle);
        }
        return;
    case Phase::Idle:
        break;
    }
    if (m_lostLogged && m_link.IsConnected())
        m_lostLogged = false;
    if (!m_link.IsServerListShown() || !m_link.IsConnected() || now - m_lastListTime < kListRefreshMs)
        return;
    m_lastListTime = now;
    if (TakeListRequest())
        m_link.SendServerListRequest();
    else
        Begin(LoginServer::ConnectServer, nullptr, true);
}

void LoginSceneReconnect::Reset()
{
    if (m_continuation || m_phase != Phase::Idle || m_lostLogged) {
        m_continuation = nullptr;
        m_lostLogged = false;
        EnterPhase(Phase::Idle);
    }
}

}  // namespace Network::Login
