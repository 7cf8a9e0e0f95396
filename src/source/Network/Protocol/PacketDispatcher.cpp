#include "Network/Protocol/PacketDispatcher.h"

#include <spdlog/spdlog.h>

#include "Core/Platform/DebugConsole.h"
#include "Core/Utilities/Log/Log.h"
#include "Network/Protocol/PacketDebugRing.h"
#include "Network/Protocol/ProtocolState.h"

namespace Network::Protocol {
namespace {

constexpr int kNetworkDiagnostics = 2;
constexpr int kWarningLine = 3;

bool RecordsDebugText(std::uint8_t headCode)
{
    return headCode == 0x0B || headCode == 0x12 || headCode == 0x1C || headCode == 0x24 || headCode == 0x2A;
}

}  // namespace

PacketDispatcher& PacketDispatcher::Instance()
{
    static PacketDispatcher dispatcher;
    return dispatcher;
}

PacketDispatcher::PacketDispatcher() : m_handlers(Routes().size()) {}

bool PacketDispatcher::Bind(std::string_view handlerName, RouteHandler handler)
{
    const int route = FindRoute(handlerName);
    if (route < 0)
        return false;
    Bind(static_cast<RouteId>(route), std::move(handler));
    return true;
}

void PacketDispatcher::Bind(RouteId route, RouteHandler handler)
{
    if (route < m_handlers.size())
        m_handlers[route] = std::move(handler);
}

void PacketDispatcher::UnbindAll()
{
    for (RouteHandler& handler : m_handlers)
        handler = nullptr;
    m_unbound = 0;
}

bool PacketDispatcher::IsBound(RouteId route) const
{
    return route < m_handlers.size() && static_cast<bool>(m_handlers[route]);
}

Resolution PacketDispatcher::Dispatch(std::span<const std::uint8_t> frame)
{
    const Resolution resolution = ResolveRoute(frame, g_bGameServerConnected != 0);
    auto& console = CvaarConsoleDebug::GetInstance();
    if (resolution.headCode == 0xF3 && resolution.subCode >= 0)
        console.Write(kNetworkDiagnostics, L"Recv [0xF3][0x%02x]", resolution.subCode);
    if (resolution.outcome != DispatchOutcome::Routed) {
        ReportDropped(resolution, frame.size());
        return resolution;
    }
    const auto length = static_cast<std::int32_t>(frame.size());
    if (RecordsDebugText(resolution.headCode))
        AddDebugText(frame.data(), length);
    const RouteHandler& handler = m_handlers[resolution.route];
    if (!handler) {
        ++m_unbound;
        return resolution;
    }
    const int result = handler(ReceivedFrame{frame, length, resolution.c3c4 ? 1 : 0});
    if (result == 0 && resolution.headCode == 0xF3 && resolution.subCode == 0x03) {
        console.Write(kWarningLine,
                      L"[ReceiveJoinMapServer] dropped -- protocol state stays REQUEST_JOIN_MAP_SERVER, main render "
                      L"will not be enabled (loading screen will appear frozud).");
    }
    return resolution;
}

void PacketDispatcher::ReportDropped(const Resolution& resolution, std::size_t length)
{
    auto& console = CvaarConsoleDebug::GetInstance();
    const int bytes = static_cast<int>(length);
    switch (resolution.headCode) {
    case 0x58:
        if (resolution.outcome == DispatchOutcome::ConditionUnmet)
            console.Write(kNetworkDiagnostics, L"Recv [0x58] (not an auto reset state: %d bytes)", bytes);
        break;
    case 0xDD:
        if (resolution.outcome == DispatchOutcome::ConditionUnmet)
            console.Write(kNetworkDiagnostics, L"Recv [0xDD] (not a boss health: %d bytes)", bytes);
        break;
    case 0xFE:
        if (resolution.outcome == DispatchOutcome::ConditionUnmet)
            console.Write(kNetworkDiagnostics, L"Recv [0xFE] (too short: %d bytes)", bytes);
        break;
    case 0xEB:
        if (resolution.outcome == DispatchOutcome::TooShort)
            SPDLOG_LOGGER_WARN(vaar::log::Get("network"), "NET: EB packet without a subcode dropped");
        break;
    case 0xF5:
        if (resolution.outcome == DispatchOutcome::UnknownSubCode)
            console.Write(kNetworkDiagnostics, L"Recv [0xF5][0x%02x] (unknown)", resolution.subCode);
        break;
    case 0xCC:
        console.Write(kNetworkDiagnostics, L"Recv [0xCC] (unknown sub code %d)", resolution.subCode);
        break;
    case 0xED:
        console.Write(kNetworkDiagnostics, L"Recv [0xED] (unknown sub code %d)", resolution.subCode);
        break;
    case 0xEA:
        console.Write(kNetworkDiagnostics, L"Recv [0xEA] (not a jewel upgrade message: %d bytes)", bytes);
        break;
    default:
        break;
    }
}

}  // namespace Network::Protocol

void ProcessPacket(const std::uint8_t* frame, std::int32_t length)
{
    if (frame == nullptr || length <= 0)
        return;
    (void)Network::Protocol::PacketDispatcher::Instance().Dispatch(
        std::span<const std::uint8_t>(frame, static_cast<std::size_t>(length)));
}
