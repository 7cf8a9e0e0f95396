#include "Network/Login/LogOutHandler.h"

#include "Core/Platform/DebugConsole.h"
#include "Core/Platform/ErrorReport.h"
#include "Core/Platform/Quit.h"
#include "Core/Shell/SceneState.h"
#include "Core/Time/Ticks.h"
#include "Data/SceneData/SceneData.h"
#include "Dotnet/Connection.h"
#include "Dotnet/ExpectedDisconnect.h"
#include "Dotnet/PacketIntake.h"
#include "Network/Login/LoginFrames.h"
#include "Network/Login/MapServerChange.h"
#include "Network/Packets/PacketFunctions_ClientToServer.h"
#include "Network/Protocol/GameConnection.h"
#include "Network/Protocol/PacketDebugRing.h"
#include "Network/Protocol/ProtocolState.h"
#include "Scenes/SceneServices.h"
#include "Text/MultiLanguage.h"
#include "UI/Social/Social.h"

namespace Network::Login {
namespace {

constexpr int kDiagnostics = 2;
constexpr int kLoginScene = 2;
constexpr int kCharacterScene = 4;
constexpr int kWorldScene = 5;
constexpr int kStateCharacterListRequested = 50;
constexpr int kKeepNoFace = -1;

void BackToCharacterSelection()
{
    ReleaseWorldSession();
    SceneFlag = kCharacterScene;
    CurrentProtocolState = kStateCharacterListRequested;
    if (SocketClient != nullptr) {
        if (const PacketFunctions_ClientToServer* requests = SocketClient->ToGameServer()) {
            const std::uint8_t language = CMultiLanguage::ms_Singleton != nullptr
                                              ? CMultiLanguage::ms_Singleton->GetLanguage()
                                              : std::uint8_t{0};
            requests->SendRequestCharacterList(language);
        }
    }
    // The character scene asks for nothing while the step is idle; the list
    // that answers the request sets it to 51.
    CurrentProtocolState = Network::Protocol::kProtocolIdle;
    g_sceneInit.fill(false);
    InitGame();
}

void BackToLoginScene()
{
    if (SceneFlag == kWorldScene)
        ReleaseWorldSession();
    ResetGuildMarks();
    g_ErrorReport.Write(L"[ReceiveLogOut]\r\n");
    CloseGameServerConnection();
    ReleaseCharacterSceneData(kKeepNoFace);
    SceneFlag = kLoginScene;
    g_sceneInit.fill(false);
    CurrentProtocolState = Network::Protocol::kProtocolIdle;
    LogIn = 0;
    CSMServer::Instance().Init();
    InitGame();
}

void LeaveProgram()
{
    // After "/offlevel" the character stays in the world: the connection
    // loss that follows is expected, and the client keeps running.
    if (SceneFlag == kWorldScene && vaar::net::GlobalExpectedDisconnect().IsOpen(Core::Time::TickMilliseconds()))
        return;
    ResetGuildMarks();
    Core::Platform::RequestQuit();
}

}  // namespace

void ReceiveLogOut(std::span<const std::uint8_t> frame)
{
    const std::optional<std::uint8_t> kind = ParseLogOut(frame);
    if (!kind) {
        LogSafeCastSizeMismatch("PMSG_RESULT_LOGOUT", frame.size(), kLogOutBytes);
        return;
    }
    LogOut = false;
    switch (static_cast<LogOutKind>(*kind)) {
    case LogOutKind::CharacterSelection:
        BackToCharacterSelection();
        break;
    case LogOutKind::LoginScene:
        BackToLoginScene();
        break;
    case LogOutKind::LeaveProgram:
        LeaveProgram();
        break;
    }
    UI::Social::Reset();
    CvaarConsoleDebug::GetInstance().Write(kDiagnostics, L"0xF1 [ReceiveLogOut(%d)]", static_cast<int>(*kind));
}

}  // namespace Network::Login
