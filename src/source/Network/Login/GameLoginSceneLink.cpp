#include "Network/Login/GameLoginSceneLink.h"

#include "Core/Shell/ConnectServer.h"
#include "Core/Shell/FrameTiming.h"
#include "Dotnet/Connection.h"
#include "Dotnet/PacketIntake.h"
#include "Text/I18N/GameTexts.h"
#include "Network/Login/LoginSceneReconnect.h"
#include "Network/Packets/PacketFunctions_ConnectServer.h"
#include "Network/Protocol/GameConnection.h"
#include "Network/Protocol/ProtocolState.h"
#include "Text/Utf8.h"
#include "UI/Chat/Chat.h"
#include "UI/LoginScene/LoginScene.h"

namespace Network::Login {
namespace {

constexpr int kMessageDisconnected = 172;
constexpr int kSystemLine = 3;

struct CachedServer {
    std::wstring address;
    std::uint16_t port = 0;
};

CachedServer& Cached()
{
    static CachedServer server;
    return server;
}

}  // namespace

void CacheGameServer(const std::wstring& address, std::uint16_t port)
{
    Cached() = CachedServer{address, port};
}

void ForgetCachedGameServer()
{
    Cached() = CachedServer{};
}

LoginSceneReconnect& LoginSceneReconnect::Instance()
{
    static GameLoginSceneLink link;
    static LoginSceneReconnect instance(link);
    return instance;
}

bool GameLoginSceneLink::IsConnected() const
{
    return SocketClient != nullptr && SocketClient->GetState() != Connection::State::Closed;
}

LoginServer GameLoginSceneLink::ConnectedServer() const
{
    return g_bGameServerConnected != 0 ? LoginServer::GameServer : LoginServer::ConnectServer;
}

int GameLoginSceneLink::ConnectionId() const
{
    return SocketClient != nullptr ? SocketClient->GetHandle() : 0;
}

std::optional<LoginServer> GameLoginSceneLink::AwaitedServer() const
{
    if (!UI::LoginScene::IsWaitingForServer())
        return std::nullopt;
    return CurrentProtocolState == Network::Protocol::kProtocolLoginSent ? LoginServer::GameServer
                                                                         : LoginServer::ConnectServer;
}

bool GameLoginSceneLink::IsServerListShown() const
{
    return UI::LoginScene::IsServerListShown() && g_bGameServerConnected == 0;
}

bool GameLoginSceneLink::Connect(LoginServer server)
{
    std::wstring address;
    std::uint16_t port = 0;
    if (server == LoginServer::GameServer) {
        address = Cached().address;
        port = Cached().port;
    } else {
        const Core::ConnectServerAddress& connectServer = Core::GetConnectServer();
        address = Core::Text::FromUtf8(connectServer.host);
        port = connectServer.port;
    }
    if (address.empty() || port == 0)
        return false;
    return ConnectForLogin(address, port, nullptr);
}

void GameLoginSceneLink::SendServerListRequest()
{
    if (SocketClient == nullptr)
        return;
    if (const PacketFunctions_ConnectServer* requests = SocketClient->ToConnectServer())
        requests->SendServerListRequest();
}

void GameLoginSceneLink::ShowConnecting()
{
    UI::Chat::PostSystem(I18N::Game::ConnectingToTheServer, kSystemLine);
    UI::Chat::PostSystem(I18N::Game::PleaseWait, kSystemLine);
}

void GameLoginSceneLink::ShowFailure()
{
    UI::LoginScene::ShowMessage(kMessageDisconnected);
}

bool GameLoginSceneLink::IsFailureShown() const
{
    return UI::LoginScene::IsShowingMessage(kMessageDisconnected);
}

void GameLoginSceneLink::HideFailure()
{
    if (IsFailureShown())
        UI::LoginScene::CloseMessage();
}

double GameLoginSceneLink::NowMs() const
{
    return WorldTime;
}

}  // namespace Network::Login
