#include "Network/Login/InGameReconnect.h"

#include <algorithm>
#include <cmath>
#include <cwctype>

#include "Core/Platform/ErrorReport.h"
#include "Core/Shell/FrameTiming.h"
#include "Core/Shell/SceneState.h"
#include "Core/Time/Ticks.h"
#include "Dotnet/Connection.h"
#include "Dotnet/ExpectedDisconnect.h"
#include "Dotnet/PacketIntake.h"
#include "Engine/Object/CharacterTable.h"
#include "I18N/GameTexts.h"
#include "Network/SignIn/TicketRules.h"
#include "Network/SignIn/WebSignIn.h"
#include "Network/Login/GameLoginSceneLink.h"
#include "Network/Login/LoginHandlers.h"
#include "Network/Protocol/GameConnection.h"
#include "Network/Protocol/ProtocolState.h"
#include "Scenes/SceneServices.h"
#include "UI/Chat/Chat.h"
#include "UI/LoginScene/LoginScene.h"
#include "World/MapLoad/MapLoad.h"

namespace Network::Login {
namespace {

constexpr int kLoginScene = 2;
constexpr int kCharacterScene = 4;
constexpr int kWorldScene = 5;
constexpr int kSelectionSlots = 5;
constexpr int kSystemLine = 3;
constexpr int kMessageTakenOver = 170;
constexpr int kMessageOffLevel = 171;
constexpr int kMessageMapFiles = 173;
constexpr std::size_t kMaxAddress = 255;
constexpr std::size_t kMaxAccount = 10;
constexpr std::size_t kMaxPassword = 20;
constexpr std::size_t kMaxCharacter = 10;

bool GameConnectionUp()
{
    return SocketClient != nullptr && SocketClient->GetState() != Connection::State::Closed;
}

std::wstring Bounded(const wchar_t* text, std::size_t limit)
{
    if (text == nullptr)
        return {};
    std::wstring value(text);
    return value.size() > limit ? std::wstring{} : value;
}

bool s_wasConnectedInWorld = false;

}  // namespace

ReconnectHooks& GetReconnectHooks()
{
    static ReconnectHooks hooks;
    return hooks;
}

ReconnectManager& ReconnectManager::Instance()
{
    static ReconnectManager instance;
    return instance;
}

ReconnectManager::ReconnectManager() = default;

ReconnectManager::~ReconnectManager()
{
    WipePassword();
}

void ReconnectManager::WipePassword()
{
    // Overwrite before release so the text does not linger in freed memory.
    std::fill(m_password.begin(), m_password.end(), L'\0');
    m_password.clear();
}

void ReconnectManager::CacheServer(const wchar_t* address, std::uint16_t port)
{
    if (address == nullptr)
        return;
    m_address = Bounded(address, kMaxAddress);
    m_port = port;
}

void ReconnectManager::CacheCredentials(const wchar_t* account, const wchar_t* password)
{
    if (account == nullptr || password == nullptr)
        return;
    m_account = Bounded(account, kMaxAccount);
    WipePassword();
    m_password = Bounded(password, kMaxPassword);
    m_ticketLogin = false;
}

void ReconnectManager::CacheTicketLogin(const wchar_t* account)
{
    m_account = Bounded(account, kMaxAccount);
    WipePassword();
    m_ticketLogin = true;
}

void ReconnectManager::CacheCharacter(const wchar_t* name)
{
    m_character = Bounded(name, kMaxCharacter);
    m_sessionReady = !m_address.empty() && !m_account.empty() && !m_character.empty();
}

void ReconnectManager::ClearSession()
{
    m_sessionReady = false;
    m_address.clear();
    m_account.clear();
    WipePassword();
    m_ticketLogin = false;
    m_character.clear();
}

void ReconnectManager::Enter(Phase phase)
{
    m_phase = phase;
    m_phaseStart = WorldTime;
    m_ticketPending = false;
}

double ReconnectManager::Elapsed() const
{
    return WorldTime - m_phaseStart;
}

void ReconnectManager::RequestBegin()
{
    if (m_running || m_beginRequested || !m_sessionReady)
        return;
    m_running = true;
    const auto& helperRunning = GetReconnectHooks().helperRunning;
    m_helperWasRunning = helperRunning && helperRunning();
    Enter(Phase::Probing);
    m_phaseStart = WorldTime - kProbeIntervalMs;
}

void ReconnectManager::Begin()
{
    if (!m_beginRequested)
        return;
    m_beginRequested = false;
    if (!m_running)
        return;
    ResetClientToLoginScene();
    if (m_abortAfterReset) {
        m_abortAfterReset = false;
        Abort();
        return;
    }
    Enter(Phase::Connecting);
    // The login scene's connect step: the standby connection carries the
    // frames the server sent meanwhile.
    if (!ConnectForLogin(m_address, m_port, TakeStandby()))
        Enter(Phase::Retrying);
}

void ReconnectManager::Update()
{
    if (m_cancelRequested) {
        m_cancelRequested = false;
        if (m_running) {
            if (m_phase == Phase::Probing && SceneFlag == kWorldScene) {
                m_abortAfterReset = true;
                m_beginRequested = true;
            } else {
                Abort();
            }
        }
        return;
    }
    if (!m_running)
        return;
    switch (m_phase) {
    case Phase::Probing: StepProbing(); break;
    case Phase::Connecting: StepConnecting(); break;
    case Phase::LoggingIn: StepLoggingIn(); break;
    case Phase::SelectingCharacter: StepSelectingCharacter(); break;
    case Phase::Joining: StepJoining(); break;
    case Phase::Retrying: StepRetrying(); break;
    case Phase::Idle: break;
    }
}

void ReconnectManager::StepProbing()
{
    if (m_beginRequested)
        return;
    if (m_standby == nullptr) {
        if (Elapsed() >= kProbeIntervalMs) {
            m_standby = OpenConnectionForLater(m_address, m_port);
            m_phaseStart = WorldTime;
        }
        return;
    }
    switch (m_standby->GetState()) {
    case Connection::State::Open:
        m_beginRequested = true;
        break;
    case Connection::State::Closed:
        m_standby.reset();
        Enter(Phase::Probing);
        break;
    case Connection::State::Connecting:
        if (Elapsed() > kProbeTimeoutMs) {
            m_standby.reset();
            Enter(Phase::Probing);
        }
        break;
    }
}

void ReconnectManager::StepConnecting()
{
    if (!GameConnectionUp()) {
        Enter(Phase::Retrying);
        return;
    }
    if (m_ticketPending) {
        if (CurrentProtocolState == Network::Protocol::kProtocolLoginSent)
            Enter(Phase::LoggingIn);
    } else if (CurrentProtocolState == Network::Protocol::kProtocolGreeted) {
        UI::LoginScene::HideLoginWindow();
        SendCachedLogin();
        return;
    }
    if (m_phase == Phase::Connecting && Elapsed() > kPhaseTimeoutMs)
        Enter(Phase::Retrying);
}

void ReconnectManager::SendCachedLogin()
{
    using vaar::net::loginticket::ReconnectLoginRoute;
    const ReconnectLoginRoute route = vaar::net::loginticket::ChooseReconnectLogin(m_ticketLogin, !m_password.empty());
    if (route == ReconnectLoginRoute::RequestTicket) {
        m_ticketPending = true;
        if (!vaar::RequestReconnectTicket(m_account.c_str()))
            Abort();
        return;
    }
    if (route == ReconnectLoginRoute::GiveUp) {
        Abort();
        return;
    }
    LogIn = 1;
    CurrentProtocolState = Network::Protocol::kProtocolLoginSent;
    const auto& sendLogin = GetReconnectHooks().sendLogin;
    if (sendLogin)
        (void)sendLogin(m_account, m_password);
    else
        (void)SendAccountLogin(m_account.c_str(), m_password.c_str());
    Enter(Phase::LoggingIn);
}

void ReconnectManager::StepLoggingIn()
{
    if (!GameConnectionUp()) {
        Enter(Phase::Retrying);
        return;
    }
    if (SceneFlag == kCharacterScene && CurrentProtocolState == Network::Protocol::kProtocolCharacterList) {
        Enter(Phase::SelectingCharacter);
        return;
    }
    if (Elapsed() > kPhaseTimeoutMs)
        Enter(Phase::Retrying);
}

void ReconnectManager::StepSelectingCharacter()
{
    if (!GameConnectionUp()) {
        Enter(Phase::Retrying);
        return;
    }
    if (!m_character.empty() && CharactersClient != nullptr) {
        for (int slot = 0; slot < kSelectionSlots; ++slot) {
            if (CharactersClient[slot].Object.Live && m_character == CharactersClient[slot].Name) {
                *SelectedHero = slot;
                if (const auto& startGame = GetReconnectHooks().startGame)
                    startGame(slot);
                Enter(Phase::Joining);
                return;
            }
        }
    }
    Abort();
}

void ReconnectManager::StepJoining()
{
    if (SceneFlag == kWorldScene) {
        if (m_helperWasRunning) {
            if (const auto& start = GetReconnectHooks().helperStart)
                start();
            m_helperWasRunning = false;
        }
        UI::Chat::PostSystem(I18N::Game::ReconnectedAfterConnectionLost, kSystemLine);
        m_running = false;
        Enter(Phase::Idle);
        return;
    }
    if (!GameConnectionUp())
        Enter(Phase::Retrying);
}

void ReconnectManager::StepRetrying()
{
    if (Elapsed() < kRetryIntervalMs)
        return;
    if (ConnectForLogin(m_address, m_port, nullptr))
        Enter(Phase::Connecting);
    else
        Enter(Phase::Retrying);
}

void ReconnectManager::Abort()
{
    m_running = false;
    m_beginRequested = false;
    m_cancelRequested = false;
    m_abortAfterReset = false;
    Enter(Phase::Idle);
    m_standby.reset();
    DeleteSocket();
    g_sceneInit.fill(false);
    SceneFlag = kLoginScene;
    LogIn = 0;
    CurrentProtocolState = Network::Protocol::kProtocolIdle;
}

void ReconnectManager::RequestCancel()
{
    if (m_running)
        m_cancelRequested = true;
}

void ReconnectManager::OnReconnectTicketUnavailable()
{
    if (m_running && m_ticketLogin)
        RequestCancel();
}

void ReconnectManager::OnConnectionLostDuringMapLoad()
{
    g_ErrorReport.Write(L"> Connection lost while loading a map - back to the login scene. ");
    g_ErrorReport.WriteCurrentTime();
    m_beginRequested = false;
    ResetClientToLoginScene();
    if (!m_running && !m_sessionReady)
        return;
    if (!m_running) {
        const auto& helperRunning = GetReconnectHooks().helperRunning;
        m_helperWasRunning = helperRunning && helperRunning();
    }
    m_running = true;
    Enter(Phase::Retrying);
    m_phaseStart = WorldTime - kRetryIntervalMs;
}

void ReconnectManager::OnMapFilesFailed()
{
    g_ErrorReport.Write(L"> A map's files couldn't be delivered - back to the login scene. ");
    g_ErrorReport.WriteCurrentTime();
    m_running = false;
    m_beginRequested = false;
    m_cancelRequested = false;
    m_abortAfterReset = false;
    Enter(Phase::Idle);
    m_standby.reset();
    ResetClientToLoginScene();
    // The world scene's windows are still up: the next login scene pops it.
    UI::LoginScene::ShowMessageOnReturn(kMessageMapFiles);
}

std::unique_ptr<Connection> ReconnectManager::TakeStandby()
{
    return std::move(m_standby);
}

int ReconnectManager::GetStepIndex() const
{
    switch (m_phase) {
    case Phase::Probing:
    case Phase::Connecting:
    case Phase::Retrying: return 1;
    case Phase::LoggingIn: return 2;
    case Phase::SelectingCharacter: return 3;
    case Phase::Joining: return 4;
    case Phase::Idle: break;
    }
    return 0;
}

int ReconnectManager::GetCountdownSeconds() const
{
    const bool waiting = (m_phase == Phase::Probing && m_standby == nullptr) || m_phase == Phase::Retrying;
    if (!waiting)
        return 0;
    const double left = kRetryIntervalMs - Elapsed();
    return left <= 0.0 ? 0 : static_cast<int>(std::ceil(left / 1000.0));
}

void ReconnectManager::NoteOutgoingPublicChat(const wchar_t* text)
{
    if (text == nullptr)
        return;
    std::wstring_view rest(text);
    while (!rest.empty() && (rest.front() == L' ' || rest.front() == L'\t'))
        rest.remove_prefix(1);
    constexpr std::wstring_view kCommand = L"/offlevel";
    if (rest.size() < kCommand.size())
        return;
    for (std::size_t i = 0; i < kCommand.size(); ++i) {
        wchar_t c = rest[i];
        if (c >= L'A' && c <= L'Z')
            c = static_cast<wchar_t>(c - L'A' + L'a');
        if (c != kCommand[i])
            return;
    }
    if (rest.size() > kCommand.size()) {
        const wchar_t next = rest[kCommand.size()];
        if (next != L' ' && next != L'\t')
            return;
    }
    vaar::net::GlobalExpectedDisconnect().Arm(vaar::net::ExpectedDisconnect::OffLevel,
                                              Core::Time::TickMilliseconds());
}

void ReconnectManager::OnWorldConnectionLost()
{
    auto& expected = vaar::net::GlobalExpectedDisconnect();
    if (expected.IsOpen(Core::Time::TickMilliseconds())) {
        const auto state = expected.Take();
        ClearSession();
        const bool offLevel = state == vaar::net::ExpectedDisconnect::OffLevel;
        g_ErrorReport.Write(offLevel ? L"> Connection closed by /offlevel. "
                                     : L"> Connection closed: the account was logged in from another place. ");
        ResetClientToLoginScene();
        // Carried over the world scene's teardown to the next login screen.
        UI::LoginScene::QueueNotice(offLevel ? kMessageOffLevel : kMessageTakenOver);
        return;
    }
    (void)expected.Take();
    if (m_sessionReady)
        RequestBegin();
}

void ReconnectManager::ResetForTests()
{
    m_standby.reset();
    ClearSession();
    m_running = m_beginRequested = m_cancelRequested = m_abortAfterReset = false;
    m_helperWasRunning = m_ticketPending = false;
    m_port = 0;
    m_phase = Phase::Idle;
    m_phaseStart = 0.0;
    s_wasConnectedInWorld = false;
}

void InGameReconnectFrameStep()
{
    ReconnectManager& reconnect = ReconnectManager::Instance();
    const bool up = GameConnectionUp();
    if (::World::MapLoad::Active()) {
        if (!up)
            reconnect.OnConnectionLostDuringMapLoad();
    } else if (const auto failure = ::World::MapLoad::TakeFailure()) {
        reconnect.OnMapFilesFailed();
    } else if (SceneFlag == kWorldScene) {
        if (s_wasConnectedInWorld && !up && !reconnect.IsRunning() && !reconnect.IsBeginRequested())
            reconnect.OnWorldConnectionLost();
    }
    s_wasConnectedInWorld = SceneFlag == kWorldScene && up;
    reconnect.Begin();
    reconnect.Update();
}

}  // namespace Network::Login
