#include "Network/Protocol/GameConnection.h"

#include <spdlog/spdlog.h>

#include "Audio/DSPlaySound.h"
#include "Core/Platform/DebugConsole.h"
#include "Core/Platform/Dialogs.h"
#include "Core/Platform/ErrorReport.h"
#include "Core/Platform/WideFormat.h"
#include "Core/Shell/SceneState.h"
#include "Core/Utilities/Log/Log.h"
#include "Data/SceneData/SceneData.h"
#include "Dotnet/Connection.h"
#include "Dotnet/PacketIntake.h"
#include "GameLogic/Direction.h"
#include "GameLogic/EventMatch.h"
#include "GameLogic/MoveCommandData.h"
#include "GameLogic/PlayerShop.h"
#include "Gameplay/CharacterStats/PartyList.h"
#include "Gameplay/Helper/VaarHelper.h"
#include "Gameplay/Hero/HeroSession.h"
#include "Gameplay/Quests/QuestState.h"
#include "I18N/GameTexts.h"
#include "Network/EndpointDescription.h"
#include "Network/IncomingPacketQueue.h"
#include "Network/Packets/PacketFunctions_ClientToServer.h"
#include "Network/Packets/RegisterAccountSession.h"
#include "Network/Protocol/PacketDebugRing.h"
#include "Network/Protocol/ProtocolState.h"
#include "Scenes/SceneServices.h"
#include "Text/Utf8.h"
#include "UI/CharacterWindows/SummonLife.h"
#include "UI/Chat/Chat.h"
#include "UI/EventBattle/BattleSoccer.h"
#include "UI/EventEntry/EventChips.h"
#include "UI/Guild/GuildCache.h"
#include "UI/Hud/Hud.h"
#include "UI/Inventory/PickedItem.h"
#include "UI/LoginScene/LoginScene.h"
#include "UI/Shop/OwnShop.h"
#include "UI/Siege/Siege.h"
#include "UI/Social/Social.h"
#include "UI/Windows/Windows.h"
#include "World/Events/DizOvez.h"
#include "World/MapLoad/MapLoad.h"

bool connectErrorDisplayed = false;

namespace {

constexpr std::uint16_t kFirstConnectServerPort = 0xAD00;
constexpr std::uint16_t kLastConnectServerPort = 0xADFF;
constexpr int kLoginServerGame = 1;
constexpr int kLoginScene = 2;
constexpr int kSystemLine = 3;
constexpr int kMessageDisconnected = 112;
constexpr int kMessageNewVersion = 111;
constexpr std::size_t kServerConnectBytes = 22;
constexpr std::size_t kJoinServerBytes = 12;
constexpr int kKeepNoFace = -1;
constexpr int kWindowClosedOnNewSession = 51;

ConnectAttempt s_connectAttempt;
// The object behind SocketClient: the connection flow is its only owner.
std::unique_ptr<Connection> s_ownedSocket;

Network::Protocol::ConnectionFlowHooks& Hooks()
{
    return Network::Protocol::GetConnectionFlowHooks();
}

bool InGameReconnectActive()
{
    return Hooks().inGameReconnectActive && Hooks().inGameReconnectActive();
}

std::unique_ptr<Connection> MakeConnection(const std::wstring& address, std::uint16_t port, bool deliverAtOnce)
{
    const std::u16string host = vaar_wchar_to_char16(address.c_str());
    return std::make_unique<Connection>(host.c_str(), port, IsGameServerPort(port), HandleIncomingPacket,
                                        deliverAtOnce);
}

void Adopt(std::unique_ptr<Connection> connection)
{
    s_ownedSocket = std::move(connection);
    SocketClient = s_ownedSocket.get();
}

void ReportFailedConnect()
{
    const std::wstring text = Core::Platform::FormatWide(256, L"Cannot connect to %ls:%d. Server may be offline.",
                                                         s_connectAttempt.address.c_str(),
                                                         static_cast<int>(s_connectAttempt.port));
    std::string address;
    vaar_wchar_to_utf8(s_connectAttempt.address.c_str(), address);
    const std::string endpoint = Network::DescribeEndpointForLog(address, s_connectAttempt.port);
    g_ErrorReport.Write(L"NET: Cannot connect to %hs. Server may be offline.\r\n", endpoint.c_str());
    g_ErrorReport.WriteCurrentTime();
    if (InGameReconnectActive() || SceneFlag == kLoginScene || connectErrorDisplayed)
        return;
    connectErrorDisplayed = true;
    Core::Platform::ShowError("Connection Error", Core::Text::ToUtf8(text.c_str()));
}

// Five ASCII bytes read as one unsigned 40-bit number, first byte most significant.
std::uint64_t VersionNumber(std::span<const std::uint8_t> bytes)
{
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < 5 && i < bytes.size(); ++i)
        value = (value << 8) | bytes[i];
    return value;
}

}  // namespace

const ConnectAttempt& LastConnectAttempt()
{
    return s_connectAttempt;
}

bool IsGameServerPort(std::uint16_t port)
{
    return port < kFirstConnectServerPort || port > kLastConnectServerPort;
}

bool CreateSocket(const std::wstring& address, std::uint16_t port)
{
    CvaarConsoleDebug::GetInstance().Write(4, L"[Connect to Server] ip address = %ls, port = %d", address.c_str(),
                                           static_cast<int>(port));
    s_connectAttempt = ConnectAttempt{address, port, false};
    Adopt(MakeConnection(address, port, true));
    const Connection& connection = *s_ownedSocket;
    if (connection.GetState() == Connection::State::Closed && !connection.EverOpened() &&
        !connection.ClosedByOwner()) {
        ReportFailedConnect();
        DeleteSocket();
        return false;
    }
    return true;
}

bool ConnectForLogin(const std::wstring& address, std::uint16_t port, std::unique_ptr<Connection> standby)
{
    DeleteSocket();
    LogIn = 0;
    g_bGameServerConnected = 0;
    CurrentProtocolState = Network::Protocol::kProtocolIdle;
    if (standby != nullptr) {
        s_connectAttempt = ConnectAttempt{address, port, false};
        Adopt(std::move(standby));
        SocketClient->StartReceiving();
        g_bGameServerConnected = IsGameServerPort(port) ? 1 : 0;
        return true;
    }
    if (!CreateSocket(address, port))
        return false;
    g_bGameServerConnected = IsGameServerPort(port) ? 1 : 0;
    return true;
}

std::unique_ptr<Connection> OpenConnectionForLater(const std::wstring& address, std::uint16_t port)
{
    return MakeConnection(address, port, false);
}

void DeleteSocket()
{
    SocketClient = nullptr;
    s_ownedSocket.reset();
}

void CloseGameServerConnection()
{
    if (SocketClient != nullptr)
        SocketClient->Close();
    g_bGameServerConnected = 0;
}

bool FinishFailedConnect()
{
    ReportFailedConnect();
    DeleteSocket();
    if (!s_connectAttempt.announcedGameServer || SceneFlag != kLoginScene)
        return false;
    if (Hooks().onServerUnreachable)
        Hooks().onServerUnreachable(kLoginServerGame);
    return true;
}

void ReleaseWorldSession()
{
    M34DizOvez1st::DizOvezMVPInit();
    StopMusic();
    AllStopSound();
    UI::Inventory::RestorePickedItem();
    VAARHelper::CVaarHelper::Instance().EndSession();
    ReleaseMainData();
}

void ResetGuildMarks()
{
    g_GuildCache.Reset();
    GuildMark.back().key = -1;  // the edit slot behind the table
    SelectMarkColor = 0;
}

void ResetClientToLoginScene()
{
    World::MapLoad::Cancel();
    HideLoadingSceneOverlay();

    ReleaseWorldSession();
    ResetGuildMarks();

    if (SocketClient != nullptr) {
        SocketClient->Close();
        g_bGameServerConnected = 0;
    }
    Network::IncomingPacketQueue::Instance().Clear();
    ReleaseCharacterSceneData(kKeepNoFace);

    SceneFlag = kLoginScene;
    g_sceneInit.fill(false);
    CurrentProtocolState = Network::Protocol::kProtocolIdle;
    LogIn = 0;

    if (Hooks().resetMapServerChange)
        Hooks().resetMapServerChange();
    InitGame();
    UI::Social::Reset();
}

void InitGame()
{
    // The per-session resets registered by libraries this one does not link.
    for (const auto& step : Hooks().initGame) {
        if (step)
            step();
    }
    SummonLife = 0;
    SoccerObserver = false;
    g_wtMatchTimeLeft = {};
    // An NPC dialog the server still holds open for the hero ends with the
    // session; a closed connection sends nothing.
    if (SocketClient != nullptr) {
        if (const PacketFunctions_ClientToServer* requests = SocketClient->ToGameServer())
            requests->SendCloseNpcRequest();
    }
    g_iFollowCharacter = -1;
    UI::Notices::Clear();
    g_shEventChipCount = 0;
    g_shVaartoNumber.fill(-1);
    UI::Chat::Whisper::Clear();
    if (matchEvent::g_csMatchInfo != nullptr)
        matchEvent::g_csMatchInfo->clearMatchInfo();
    InitPartyList();
    g_csQuest.clearQuest();
    g_DuelMgr.Reset();
    UI::Windows::Hide(kWindowClosedOnNewSession);
    UI::Windows::ResetLegacyPanels();
    UI::Siege::ResetMiniMap();
    g_Direction.Init();
    g_Direction.DeleteMonster();
    GameLogic::Items::PlayerShop::ResetAllowedTypes();
    GameLogic::Items::PlayerShop::ResetBalances();
    UI::Hud::SetGameOver(false);
    UI::Shop::ResetOwnShopTitle();
    UI::Chat::ResetLogFilter();
    UI::Guild::ClearNotices();
    EPOCH3B::CMoveCommandData::GetInstance()->RestoreDataFileWarpList();
}

void ReceiveServerConnect(std::span<const std::uint8_t> frame)
{
    if (frame.size() < kServerConnectBytes) {
        LogSafeCastSizeMismatch("PRECEIVE_SERVER_ADDRESS", frame.size(), kServerConnectBytes);
        return;
    }
    std::string address;
    for (std::size_t i = 4; i < 20 && frame[i] != 0; ++i)
        address.push_back(static_cast<char>(frame[i]));
    const std::wstring wideAddress = Core::Text::FromUtf8(address);
    const auto port = static_cast<std::uint16_t>(frame[20] | (frame[21] << 8));
    g_ErrorReport.Write(L"[ReceiveServerConnect]");
    DeleteSocket();
    if (!CreateSocket(wideAddress, port)) {
        if (Hooks().onServerUnreachable)
            Hooks().onServerUnreachable(kLoginServerGame);
        return;
    }
    g_bGameServerConnected = 1;
    s_connectAttempt.announcedGameServer = true;
    // The text comes from the language pack, never from the peer.
    const std::wstring line = Core::Platform::FormatWide(100, I18N::Game::YouAreConnectedToTheServer,
                                                         wideAddress.c_str(), static_cast<int>(port));
    UI::Chat::PostSystem(line, kSystemLine);
}

void ReceiveJoinServer(std::span<const std::uint8_t> frame)
{
    if (frame.size() < kJoinServerBytes) {
        LogSafeCastSizeMismatch("PRECEIVE_JOIN_SERVER", frame.size(), kJoinServerBytes);
        return;
    }
    const std::uint8_t result = frame[4];
    const int key = (frame[5] << 8) | frame[6];
    SPDLOG_LOGGER_INFO(vaar::log::Get("network"), "NET: Login response result=0x{:02X}", result);
    if (IsGameServerPort(s_connectAttempt.port) && Hooks().cacheServer)
        Hooks().cacheServer(s_connectAttempt.address, s_connectAttempt.port);

    if (LogIn != 0) {
        // The new server of a map-server change greets a client that is logged in already.
        HeroKey = key;
        if (Hooks().sendChangeMapServer)
            Hooks().sendChangeMapServer();
        g_GuildCache.Reset();
        return;
    }
    if (result == 1) {
        vaar::net::accountregistration::GlobalRegisterAccountSession().NoteNewConnection();
        if (!InGameReconnectActive())
            UI::LoginScene::ShowLoginWindow();
        HeroKey = key;
        CurrentProtocolState = Network::Protocol::kProtocolGreeted;
    } else {
        g_ErrorReport.Write(L"Connecting error. ");
        g_ErrorReport.WriteCurrentTime();
        UI::LoginScene::ShowMessage(kMessageDisconnected);
    }
    bool accepted = result == 1;
    if (VersionNumber(Version) < VersionNumber(frame.subspan(7, 5))) {
        UI::LoginScene::HideLoginWindow();
        UI::LoginScene::ShowMessage(kMessageNewVersion);
        g_ErrorReport.Write(L"Version dismatch - Join server.\r\n");
        accepted = false;
    }
    g_GuildCache.Reset();
    if (Hooks().onGreeting)
        Hooks().onGreeting(kLoginServerGame, accepted);
}

namespace Network::Protocol {

ConnectionFlowHooks& GetConnectionFlowHooks()
{
    static ConnectionFlowHooks hooks;
    return hooks;
}

}  // namespace Network::Protocol
