#pragma once
// The client's road for the login windows (UI::LoginScene::LoginRoad):
// the login-scene reconnect, the connect-server and game-server requests on
// SocketClient, the protocol globals, the reconnect manager's login cache.
// InstallLoginRoad installs it. Main thread only.

#include "UI/LoginScene/LoginRoad.h"

namespace Network::Login {

class GameLoginWindowRoad final : public UI::LoginScene::LoginRoad {
public:
    bool EnsureConnected(UI::LoginScene::LoginPeer peer, Continuation continuation) override;
    void RequestServerList() override;
    void ReturnToServerList() override;
    void Retry() override;
    void SendConnectionInfoRequest(std::uint16_t serverCode) override;
    [[nodiscard]] int ProtocolState() const override;
    void SetProtocolState(int state) override;
    void SetLoginUnderWay(int logIn, std::wstring_view account) override;
    void SendLogin(const std::wstring& account, const std::wstring& password) override;
    [[nodiscard]] bool SendLoginWithTicket(std::string_view ticket) override;
    void CacheCredentials(const std::wstring& account, const std::wstring& password) override;
    void CacheTicketLogin(const std::wstring& account) override;
    void ClassicLoginSent(const std::wstring& account, const std::wstring& password) override;
    void ClassicLoginTicketSent() override;
    void OpenWebSignIn() override;
    [[nodiscard]] int WebSignInPhase() const override;
    void LogOutToServerList() override;
    void SendCreateCharacter(const std::u16string& name, int classIndex, int skin) override;
    void SendDeleteCharacter(const std::u16string& name, const std::u16string& confirmation) override;
    [[nodiscard]] bool ClassCardEnabled(int card) const override;
};

/// The one road, installed by InstallLoginRoad.
[[nodiscard]] GameLoginWindowRoad& LoginWindowRoad();

}  // namespace Network::Login
