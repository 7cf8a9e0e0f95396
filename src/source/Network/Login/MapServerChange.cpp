#include "Network/Login/MapServerChange.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>

#include <spdlog/spdlog.h>

#include "Core/Platform/DebugConsole.h"
#include "Core/Utilities/Log/Log.h"
#include "Dotnet/Connection.h"
#include "Dotnet/PacketIntake.h"
#include "Engine/Object/SelectionCharacters.h"
#include "Network/Login/ClientIdentity.h"
#include "Network/Packets/PacketFunctions_ClientToServer.h"
#include "Network/Protocol/GameConnection.h"
#include "Network/Protocol/PacketDebugRing.h"
#include "Network/Protocol/ProtocolState.h"
#include "Scenes/SceneServices.h"
#include "Text/Utf8.h"

namespace {

constexpr int kDiagnostics = 2;
constexpr std::size_t kFieldBytes = 10;

std::string AddressText(const std::array<std::uint8_t, 16>& address)
{
    std::string text;
    for (const std::uint8_t byte : address) {
        if (byte == 0)
            break;
        text.push_back(static_cast<char>(byte));
    }
    return text;
}

std::uint32_t SteadyMilliseconds()
{
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

void Call(const std::function<void()>& hook)
{
    if (hook)
        hook();
}

}  // namespace

CSMServer& CSMServer::Instance()
{
    static CSMServer instance;
    return instance;
}

void CSMServer::Init()
{
    m_infoSet = false;
    m_info = Network::Login::MapServerInfo{};
    m_heroName.clear();
}

void CSMServer::SetHeroID(const wchar_t* name)
{
    m_heroName = name != nullptr ? name : L"";
}

void CSMServer::SetServerInfo(const Network::Login::MapServerInfo& info)
{
    m_info = info;
    m_infoSet = true;
}

void CSMServer::GetServerInfo(Network::Login::MapServerInfo& out) const
{
    out = m_infoSet ? m_info : Network::Login::MapServerInfo{};
}

std::wstring CSMServer::GetServerAddress() const
{
    if (!m_infoSet)
        return {};
    return Core::Text::FromUtf8(AddressText(m_info.address));
}

void CSMServer::ConnectChangeMapServer(const Network::Login::MapServerInfo& info)
{
    SetServerInfo(info);
    if (LogIn == 0)
        return;
    Call(Network::Login::GetMapServerChangeHooks().saveBeforeLeaving);
    DeleteSocket();
    // The old server sees the connection close before the new one is opened.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    if (CreateSocket(Core::Text::FromUtf8(AddressText(info.address)), info.port))
        g_bGameServerConnected = 1;
}

void CSMServer::SendChangeMapServer()
{
    if (!m_infoSet || LogIn == 0)
        return;
    const Network::Login::ClientIdentity& identity = Network::Login::CurrentClientIdentity();
    auto network = vaar::log::Get("network");
    if (!identity.serial || !identity.fieldKey) {
        SPDLOG_LOGGER_ERROR(network, "NET: server change not authenticated: deployment.cfg lacks {}",
                            !identity.serial ? "network.clientSerial" : "records.xorTable");
        return;
    }
    const Network::Login::ServerChangeFields fields =
        Network::Login::ScrambleServerChangeFields(m_heroName, *identity.fieldKey);
    ClearCharacters(-1);
    InitGame();
    if (SocketClient == nullptr || SocketClient->ToGameServer() == nullptr) {
        SPDLOG_LOGGER_ERROR(network, "NET: server change not authenticated: no game server connection");
        return;
    }
    SocketClient->ToGameServer()->SendServerChangeAuthentication(
        fields.account.data(), fields.account.size(), fields.name.data(), fields.name.size(), m_info.joinCodes[0],
        m_info.joinCodes[1], m_info.joinCodes[2], m_info.joinCodes[3], SteadyMilliseconds(), Version.data(),
        Version.size(), identity.serial->data(), identity.serial->size());
}

namespace Network::Login {

MapServerChangeHooks& GetMapServerChangeHooks()
{
    static MapServerChangeHooks hooks;
    return hooks;
}

ServerChangeFields ScrambleServerChangeFields(const std::wstring& heroName, const std::array<std::uint8_t, 3>& key)
{
    ServerChangeFields fields;
    const std::string name = Core::Text::ToUtf8(heroName.c_str());
    std::memcpy(fields.name.data(), name.data(), std::min(name.size(), kFieldBytes));
    for (std::size_t i = 0; i < kFieldBytes; ++i) {
        fields.account[i] ^= key[i % 3];
        fields.name[i] ^= key[i % 3];
    }
    return fields;
}

void ReceiveChangeMapServerInfo(std::span<const std::uint8_t> frame)
{
    const std::optional<MapServerInfo> info = ParseChangeMapServerInfo(frame);
    if (!info) {
        LogSafeCastSizeMismatch("PMSG_ANS_MAPSERVERAUTH", frame.size(), kChangeMapServerBytes);
        return;
    }
    if (info->port == 0) {
        LoadingWorld = 0;
        return;
    }
    Call(GetMapServerChangeHooks().resetPortals);
    CSMServer::Instance().ConnectChangeMapServer(*info);
}

void ReceiveChangeMapServerResult(std::span<const std::uint8_t> /*frame*/)
{
    CvaarConsoleDebug::GetInstance().Write(kDiagnostics, L"0xB1 [ReceiveChangeMapServerResult]");
}

}  // namespace Network::Login
