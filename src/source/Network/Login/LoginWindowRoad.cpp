#include "Network/Login/LoginWindowRoad.h"

#include <algorithm>
#include <cwchar>

#include "Dotnet/Connection.h"
#include "Dotnet/PacketIntake.h"
#include "Network/Login/ClientIdentity.h"
#include "Network/Login/InGameReconnect.h"
#include "Network/Login/LoginHandlers.h"
#include "Network/Login/LoginSceneReconnect.h"
#include "Network/Login/SelectionState.h"
#include "Network/Packets/PacketFunctions_ClientToServer.h"
#include "Network/Packets/PacketFunctions_ClientToServer_Custom.h"
#include "Network/Packets/PacketFunctions_ConnectServer.h"
#include "Network/Protocol/ProtocolState.h"
#include "Network/SignIn/WebSignIn.h"

namespace Network::Login {

GameLoginWindowRoad& LoginWindowRoad()
{
    static GameLoginWindowRoad road;
    return road;
}

bool GameLoginWindowRoad::EnsureConnected(UI::LoginScene::LoginPeer peer, Continuation continuation)
{
    const LoginServer server =
        peer == UI::LoginScene::LoginPeer::GameServer ? LoginServer::GameServer : LoginServer::ConnectServer;
    return LoginSceneReconnect::Instance().EnsureConnected(server, std::move(continuation));
}

void GameLoginWindowRoad::RequestServerList()
{
    LoginSceneReconnect::Instance().RequestServerList();
}

void GameLoginWindowRoad::ReturnToServerList()
{
    LoginSceneReconnect::Instance().ReturnToServerList();
}

void GameLoginWindowRoad::Retry()
{
    LoginSceneReconnect::Instance().Retry();
}

void GameLoginWindowRoad::SendConnectionInfoRequest(std::uint16_t serverCode)
{
    if (SocketClient != nullptr && SocketClient->ToConnectServer() != nullptr)
        SocketClient->ToConnectServer()->SendConnectionInfoRequest(serverCode);
}

int GameLoginWindowRoad::ProtocolState() const
{
    return CurrentProtocolState;
}

void GameLoginWindowRoad::SetProtocolState(int state)
{
    CurrentProtocolState = state;
}

void GameLoginWindowRoad::SetLoginUnderWay(int logIn, std::wstring_view account)
{
    LogIn = logIn;
    if (logIn == 0)
        return;
    const std::size_t length = std::min<std::size_t>(account.size(), 10);
    std::wmemcpy(LogInID, account.data(), length);
    LogInID[length] = L'\0';
}

void GameLoginWindowRoad::SendLogin(const std::wstring& account, const std::wstring& password)
{
    // The builder refuses names and passwords too long for their fields
    // with their login messages; the login state stays as the window set it.
    const int logIn = LogIn;
    const int state = CurrentProtocolState;
    if (!SendAccountLogin(account.c_str(), password.c_str())) {
        LogIn = logIn;
        CurrentProtocolState = state;
    }
}

bool GameLoginWindowRoad::SendLoginWithTicket(std::string_view ticket)
{
    const ClientIdentity& identity = CurrentClientIdentity();
    if (!identity.serial || SocketClient == nullptr || SocketClient->ToGameServer() == nullptr)
        return false;
    const PacketFunctions_ClientToServer_Custom requests(*SocketClient->ToGameServer());
    return requests.SendLoginWithTicket(ticket, Version.data(), identity.serial->data());
}

void GameLoginWindowRoad::CacheCredentials(const std::wstring& account, const std::wstring& password)
{
    ReconnectManager::Instance().CacheCredentials(account.c_str(), password.c_str());
}

void GameLoginWindowRoad::ClassicLoginSent(const std::wstring& account, const std::wstring& password)
{
    vaar::ClassicLoginSent(account.c_str(), password.c_str());
}

void GameLoginWindowRoad::ClassicLoginTicketSent()
{
    vaar::ClassicLoginTicketSent();
}

void GameLoginWindowRoad::OpenWebSignIn()
{
    vaar::OpenGoogleLogin();
}

int GameLoginWindowRoad::WebSignInPhase() const
{
    return vaar::GetGoogleLoginPhase();
}

void GameLoginWindowRoad::CacheTicketLogin(const std::wstring& account)
{
    ReconnectManager::Instance().CacheTicketLogin(account.c_str());
}

void GameLoginWindowRoad::LogOutToServerList()
{
    LogOut = true;
    if (SocketClient != nullptr && SocketClient->ToGameServer() != nullptr)
        SocketClient->ToGameServer()->SendLogOut(LogOutType::BackToServerSelection);
}

void GameLoginWindowRoad::SendCreateCharacter(const std::u16string& name, int classIndex, int skin)
{
    SetCharacterPreview({static_cast<std::uint8_t>(classIndex), static_cast<std::uint8_t>(skin)});
    if (SocketClient != nullptr && SocketClient->ToGameServer() != nullptr)
        SocketClient->ToGameServer()->SendCreateCharacter(
            name.c_str(), static_cast<CharacterClassNumber>(4 * classIndex + skin));
}

void GameLoginWindowRoad::SendDeleteCharacter(const std::u16string& name, const std::u16string& confirmation)
{
    if (SocketClient != nullptr && SocketClient->ToGameServer() != nullptr)
        SocketClient->ToGameServer()->SendDeleteCharacter(name.c_str(), confirmation.c_str());
}

bool GameLoginWindowRoad::ClassCardEnabled(int card) const
{
    return card >= 0 && card < static_cast<int>(g_CharCardEnable.size()) && g_CharCardEnable[card] != 0;
}

}  // namespace Network::Login
