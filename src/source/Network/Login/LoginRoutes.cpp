#include "Network/Login/LoginRoutes.h"

#include "Core/Shell/FrameSteps.h"
#include "Core/Shell/SceneState.h"
#include "Dotnet/Connection.h"
#include "Dotnet/PacketIntake.h"
#include "Network/Login/ChatHandlers.h"
#include "Network/Login/GameLoginSceneLink.h"
#include "Network/Login/InGameReconnect.h"
#include "Network/Login/LogOutHandler.h"
#include "Network/Login/WebSignInHost.h"
#include "Network/SignIn/WebSignIn.h"
#include "Network/Login/LoginHandlers.h"
#include "Network/Login/LoginSceneReconnect.h"
#include "Network/Login/LoginWindowRoad.h"
#include "Network/Login/MapServerChange.h"
#include "Network/Protocol/GameConnection.h"
#include "Network/Protocol/PacketDispatcher.h"

namespace Network::Login {
namespace {

constexpr int kLoginScene = 2;

using Network::Protocol::ReceivedFrame;

using Network::Protocol::BindSpan;

bool s_wasConnected = false;

bool GameConnectionUp()
{
    return SocketClient != nullptr && SocketClient->GetState() != Connection::State::Closed;
}

bool TicketLogin()
{
    const auto& hook = GetLoginRoadHooks().ticketLogin;
    return hook && hook();
}

}  // namespace

LoginRoadHooks& GetLoginRoadHooks()
{
    static LoginRoadHooks hooks;
    return hooks;
}

void BindLoginRoutes(Network::Protocol::PacketDispatcher& dispatcher)
{
    dispatcher.Bind("ReceiveChat", [](const ReceivedFrame& frame) {
        // In the login scene this code is the connect server's greeting.
        if (SceneFlag == kLoginScene)
            ReceiveConnectServerGreeting(frame.bytes);
        else
            ReceiveChat(frame.bytes);
        return 1;
    });
    BindSpan<&ReceiveChatKey>(dispatcher, "ReceiveChatKey");
    BindSpan<&ReceiveChatWhisper>(dispatcher, "ReceiveChatWhisper");
    BindSpan<&ReceiveChatWhisperResult>(dispatcher, "ReceiveChatWhisperResult");
    BindSpan<&ReceiveNotice>(dispatcher, "ReceiveNotice");
    BindSpan<&ReceiveServerList>(dispatcher, "ReceiveServerList");
    BindSpan<&ReceiveServerConnectBusy>(dispatcher, "ReceiveServerConnectBusy");
    dispatcher.Bind("LoginResult", [](const ReceivedFrame& frame) {
        ReceiveLoginResult(frame.bytes, TicketLogin());
        return 1;
    });
    BindSpan<&ReceiveCharacterListExtended>(dispatcher, "ReceiveCharacterListExtended");
    BindSpan<&ReceiveCreateCharacter>(dispatcher, "ReceiveCreateCharacter");
    BindSpan<&ReceiveDeleteCharacter>(dispatcher, "ReceiveDeleteCharacter");
    BindSpan<&ReceiveLogOut>(dispatcher, "ReceiveLogOut");
    BindSpan<&ReceiveConfirmPassword>(dispatcher, "ReceiveConfirmPassword");
    BindSpan<&ReceiveConfirmPassword2>(dispatcher, "ReceiveConfirmPassword2");
    BindSpan<&ReceiveChangePassword>(dispatcher, "ReceiveChangePassword");
    BindSpan<&ReceiveCharacterCard>(dispatcher, "ReceiveCharacterCard_New");
    BindSpan<&ReceiveChangeMapServerInfo>(dispatcher, "ReceiveChangeMapServerInfo");
    BindSpan<&ReceiveChangeMapServerResult>(dispatcher, "ReceiveChangeMapServerResult");
}

void LoginSceneFrameStep()
{
    LoginSceneReconnect& reconnect = LoginSceneReconnect::Instance();
    const ReconnectManager& inGame = ReconnectManager::Instance();
    // While the in-game reconnect brings the player back, it owns the connection.
    if (SceneFlag != kLoginScene || inGame.IsRunning() || inGame.IsBeginRequested()) {
        s_wasConnected = false;
        reconnect.Reset();
        return;
    }
    const bool up = GameConnectionUp();
    if (!up && (s_wasConnected || reconnect.IsReconnecting()))
        reconnect.OnConnectionLost();
    s_wasConnected = up;
    reconnect.Update();
}

void InstallLoginRoad(Network::Protocol::PacketDispatcher& dispatcher, Core::FrameSteps& steps)
{
    InstallLoginRoad(dispatcher);
    steps.frameTimers.push_back([] { LoginSceneFrameStep(); });
    steps.frameTimers.push_back([] { InGameReconnectFrameStep(); });
    steps.frameTimers.push_back([] { vaar::UpdateGoogleLogin(); });
}

void InstallLoginRoad(Network::Protocol::PacketDispatcher& dispatcher)
{
    BindLoginRoutes(dispatcher);
    UI::LoginScene::SetLoginRoad(&LoginWindowRoad());
    InstallWebSignInHost();
    auto& hooks = Network::Protocol::GetConnectionFlowHooks();
    hooks.onServerUnreachable = [](int loginServer) {
        LoginSceneReconnect::Instance().OnServerUnreachable(static_cast<LoginServer>(loginServer));
    };
    hooks.onGreeting = [](int loginServer, bool accepted) {
        LoginSceneReconnect::Instance().OnGreeting(static_cast<LoginServer>(loginServer), accepted);
    };
    if (!hooks.cacheServer) {
        hooks.cacheServer = [](const std::wstring& address, std::uint16_t port) {
            CacheGameServer(address, port);
            ReconnectManager::Instance().CacheServer(address.c_str(), port);
        };
    }
    if (!hooks.inGameReconnectActive) {
        hooks.inGameReconnectActive = [] {
            const ReconnectManager& inGame = ReconnectManager::Instance();
            return inGame.IsRunning() || inGame.IsBeginRequested();
        };
    }
    hooks.sendChangeMapServer = [] { CSMServer::Instance().SendChangeMapServer(); };
    hooks.resetMapServerChange = [] { CSMServer::Instance().Init(); };
}

}  // namespace Network::Login
