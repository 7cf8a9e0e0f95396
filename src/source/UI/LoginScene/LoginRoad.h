#pragma once
// What the login-scene windows ask of the connection flow, as one narrow
// interface: keeping the login screen connected (with a continuation that
// runs once the wanted server greets), the requests they send, the protocol
// state they read and write, and the caches of the reconnect and the web
// sign-in. The windows sit below the network layer, so the network layer
// installs its implementation at start-up (Network::Login::
// InstallLoginRoad); until then, and in tests that install nothing, a road
// that is never connected and sends nothing answers.
//
// Main thread only. The installed road must outlive its installation.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace UI::LoginScene {

/// The kind of login peer.
enum class LoginPeer : std::uint8_t { ConnectServer = 0, GameServer = 1 };

class LoginRoad {
public:
    using Continuation = std::function<void()>;

    virtual ~LoginRoad() = default;

    /// True when the login screen is connected to `peer` now (the
    /// continuation is dropped); false when a reconnect was started or
    /// joined, which runs the continuation once that server greets.
    virtual bool EnsureConnected(LoginPeer peer, Continuation continuation);
    /// Asks the connect server for the list; the answer arrives later
    /// through UI::LoginScene::ServerListReceived.
    virtual void RequestServerList() {}
    /// Reconnects to the connect server, which leads back to the list.
    virtual void ReturnToServerList() {}
    /// Retries a failed login-screen connection.
    virtual void Retry() {}
    /// Asks the connect server for a game server's address.
    virtual void SendConnectionInfoRequest(std::uint16_t /*serverCode*/) {}

    /// The connection flow's state (0 idle, 2 greeted, 19 login sent ...).
    [[nodiscard]] virtual int ProtocolState() const { return 0; }
    virtual void SetProtocolState(int /*state*/) {}
    /// Marks a login request as sent (1) or not (0), with its account name.
    virtual void SetLoginUnderWay(int /*logIn*/, std::wstring_view /*account*/) {}

    /// Sends the login with the deployment's client version and serial.
    virtual void SendLogin(const std::wstring& /*account*/, const std::wstring& /*password*/) {}
    /// False when the ticket login was not handed to the connection.
    [[nodiscard]] virtual bool SendLoginWithTicket(std::string_view /*ticket*/) { return false; }
    /// The reconnect manager's copies for logging in again.
    virtual void CacheCredentials(const std::wstring& /*account*/, const std::wstring& /*password*/) {}
    virtual void CacheTicketLogin(const std::wstring& /*account*/) {}
    /// The web sign-in service's record of a classic login.
    virtual void ClassicLoginSent(const std::wstring& /*account*/, const std::wstring& /*password*/) {}
    virtual void ClassicLoginTicketSent() {}

    /// Starts the web sign-in; its phase: 0 idle, 1 waiting for the
    /// browser, 2 redeeming, 3 failed.
    virtual void OpenWebSignIn() {}
    [[nodiscard]] virtual int WebSignInPhase() const { return 0; }

    /// Leaves the game server for the server list: sets the log-out flag
    /// and sends the log-out request of kind 2.
    virtual void LogOutToServerList() {}

    /// Sends the create-character request for the class index (0..7) and
    /// skin: class number 4 x index + skin. The answer builds the new slot
    /// from this class and skin.
    virtual void SendCreateCharacter(const std::u16string& /*name*/, int /*classIndex*/, int /*skin*/) {}
    /// Sends the delete-character request with the typed confirmation.
    virtual void SendDeleteCharacter(const std::u16string& /*name*/, const std::u16string& /*confirmation*/) {}
    /// Whether the server unlocked class card 0, 1 or 2.
    [[nodiscard]] virtual bool ClassCardEnabled(int /*card*/) const { return false; }
};

/// The installed road; the do-nothing road while none is installed.
[[nodiscard]] LoginRoad& Road();
/// Installs `road` (null restores the do-nothing road).
void SetLoginRoad(LoginRoad* road);

}  // namespace UI::LoginScene
