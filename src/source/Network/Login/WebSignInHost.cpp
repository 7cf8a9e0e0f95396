#include "Network/Login/WebSignInHost.h"

#include <SDL3/SDL_misc.h>

#include "Core/Shell/SceneState.h"
#include "Data/Config/GameConfig.h"
#include "Data/Deployment/DeploymentConfig.h"
#include "Network/Login/InGameReconnect.h"
#include "Network/Login/LoginSceneReconnect.h"
#include "Network/Packets/CustomMessages.h"
#include "Network/Protocol/ProtocolState.h"
#include "Network/SignIn/TextChecks.h"
#include "Network/SignIn/TicketRules.h"
#include "Network/SignIn/WebSignIn.h"
#include "UI/LoginScene/LoginWin.h"

namespace vaar {
namespace {

constexpr int kLoginScene = 2;

}  // namespace

bool LoginTicketReadyNow()
{
    net::loginticket::ReadinessInput input;
    input.connectionReady = CurrentProtocolState == Network::Protocol::kProtocolGreeted;
    input.loginScene = SceneFlag == kLoginScene;
    const auto& reconnect = Network::Login::ReconnectManager::Instance();
    if (reconnect.IsRunning()) {
        input.reconnectBusy = true;
        input.reconnectWaitsForTicket = reconnect.GetPhase() == Network::Login::ReconnectManager::Phase::Connecting &&
                                        reconnect.WaitsForTicket();
    } else {
        input.reconnectBusy = reconnect.IsBeginRequested();
    }
    return net::loginticket::IsLoginTicketReady(input);
}

bool SubmitLoginTicketNow(std::string_view loginName, std::string_view ticket)
{
    if (!LoginTicketReadyNow() || !net::loginticket::IsValidTicketLoginName(loginName) ||
        !net::packets::IsValidLoginTicket(ticket))
        return false;
    // A valid ticket login name is ASCII: one wide character per byte.
    const std::wstring wide(loginName.begin(), loginName.end());
    return g_LoginWin.SubmitLoginTicket(wide.c_str(), ticket);
}

}  // namespace vaar

namespace Network::Login {
namespace {

const GameConfig* g_config = nullptr;
const Core::Platform::Protected::SettingsStore* g_store = nullptr;
std::function<bool(const std::string&)> g_openUrl;

const GameConfig& Config()
{
    return g_config != nullptr ? *g_config : GameConfig::GetInstance();
}

class GameSignInHost final : public vaar::net::loginticket::SignInHost {
public:
    bool LoginTicketReadyNow() override { return vaar::LoginTicketReadyNow(); }
    bool SubmitLoginTicketNow(std::string_view loginName, std::string_view ticket) override
    {
        return vaar::SubmitLoginTicketNow(loginName, ticket);
    }
    bool IsConnectedToGameServer() override
    {
        return LoginSceneReconnect::Instance().IsConnectedTo(LoginServer::GameServer);
    }
    void EnsureGameServerConnection() override
    {
        (void)LoginSceneReconnect::Instance().EnsureConnected(LoginServer::GameServer, {});
    }
    bool OpenUrl(const std::string& url) override { return g_openUrl ? g_openUrl(url) : SDL_OpenURL(url.c_str()); }
    std::filesystem::path ConfigFilePath() override { return Config().GetConfigPath(); }
    std::wstring AuthApiBaseSetting() override { return Config().Values().authApiBase; }
    std::wstring LoginWebBaseSetting() override { return Config().Values().googleLoginWebBase; }
    std::string DefaultApiBase() override
    {
        return std::string(Data::Deployment::Current().Find("server.signIn.apiBase").value_or(""));
    }
    std::string DefaultLoginWebBase() override
    {
        return std::string(Data::Deployment::Current().Find("server.signIn.handoffBase").value_or(""));
    }
    const Core::Platform::Protected::SettingsStore& Store() override
    {
        return g_store != nullptr ? *g_store : SignInHost::Store();
    }
    void ReconnectTicketUnavailable() override { ReconnectManager::Instance().OnReconnectTicketUnavailable(); }
};

}  // namespace

void InstallWebSignInHost()
{
    static GameSignInHost host;
    vaar::net::loginticket::SetSignInHost(&host);
}

void SetWebSignInHostSources(const GameConfig* config, const Core::Platform::Protected::SettingsStore* store,
                             std::function<bool(const std::string&)> openUrl)
{
    g_config = config;
    g_store = store;
    g_openUrl = std::move(openUrl);
}

}  // namespace Network::Login
