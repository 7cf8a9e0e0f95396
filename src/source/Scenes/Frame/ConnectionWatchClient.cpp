// The connection watch's wiring to the client: the game connection, the two
// reconnects, the login screen's notices and the scene message box.

#include "Core/Time/Ticks.h"
#include "Dotnet/Connection.h"
#include "Dotnet/PacketIntake.h"
#include "Network/Login/InGameReconnect.h"
#include "Network/Login/LoginSceneReconnect.h"
#include "Network/Protocol/GameConnection.h"
#include "Scenes/Frame/ConnectionWatch.h"
#include "UI/LoginScene/LoginScene.h"
#include "UI/LoginScene/SceneUICoordinator.h"

namespace Scenes::Frame {

ConnectionWatchServices ClientConnectionWatchServices()
{
    using Network::Login::ReconnectManager;
    ConnectionWatchServices s;
    s.connection = [] {
        ConnectionView view;
        if (SocketClient != nullptr) {
            view.exists = true;
            view.state = static_cast<std::uint8_t>(SocketClient->GetState());
            view.everOpened = SocketClient->EverOpened();
            view.opening = SocketClient->GetState() == Connection::State::Connecting;
        }
        return view;
    };
    s.finishFailedConnect = [] { return FinishFailedConnect(); };
    s.reconnectBusy = [] {
        const ReconnectManager& reconnect = ReconnectManager::Instance();
        return reconnect.IsRunning() || reconnect.IsBeginRequested();
    };
    s.reconnectHasLogin = [] { return ReconnectManager::Instance().IsSessionReady(); };
    s.clearReconnectLogin = [] { ReconnectManager::Instance().ClearSession(); };
    s.requestReconnect = [] { ReconnectManager::Instance().RequestBegin(); };
    // The reconnect dialog keeps no captured background yet.
    s.captureReconnectBackground = {};
    s.loginSceneConnectionLost = [] { Network::Login::LoginSceneReconnect::Instance().OnConnectionLost(); };
    s.queueLoginNotice = [](int code) { UI::LoginScene::QueueNotice(code); };
    s.popUpMessage = [](int code) { CSceneUICoordinator::Instance().PopUpMsgWin(code); };
    s.now = [] { return Core::Time::TickMilliseconds(); };
    return s;
}

}  // namespace Scenes::Frame
