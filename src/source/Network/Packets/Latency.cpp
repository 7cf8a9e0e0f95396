#include "Network/Packets/Latency.h"

#include "Core/Time/Ticks.h"
#include "Dotnet/Connection.h"
#include "Dotnet/PacketIntake.h"
#include "Network/Packets/PacketFunctions_ClientToServer.h"
#include "Network/Packets/PacketFunctions_ClientToServer_Custom.h"

namespace vaar::net::latency {

PingTracker& GameServerPing()
{
    static PingTracker tracker;
    return tracker;
}

std::uint32_t PingClockNow()
{
    return static_cast<std::uint32_t>(Core::Time::TickMilliseconds());
}

void SendDueClientPing(PingTracker& tracker, std::uint32_t now)
{
    if (SocketClient == nullptr)
        return;
    if (tracker.pingSent && now - tracker.lastSentAt < kPingSpacingMs)
        return;
    tracker.pingSent = true;
    tracker.lastSentAt = now;
    const PacketFunctions_ClientToServer* requests = SocketClient->ToGameServer();
    const PacketFunctions_ClientToServer_Custom custom(requests != nullptr ? requests->GetHandle() : 0);
    custom.SendClientPing(now);
}

void SendDueClientPing()
{
    SendDueClientPing(GameServerPing(), PingClockNow());
}

void ReceiveClientPingEcho(PingTracker& tracker, std::span<const std::uint8_t> frame, std::uint32_t now)
{
    if (frame.size() < 7)
        return;
    const std::uint32_t sent = static_cast<std::uint32_t>(frame[3]) | (static_cast<std::uint32_t>(frame[4]) << 8) |
                               (static_cast<std::uint32_t>(frame[5]) << 16) |
                               (static_cast<std::uint32_t>(frame[6]) << 24);
    const std::uint32_t roundTrip = now - sent;
    if (roundTrip > kLongestRoundTripMs)
        return;
    tracker.samples[tracker.nextSample] = roundTrip;
    tracker.nextSample = (tracker.nextSample + 1) % tracker.samples.size();
    if (tracker.sampleCount < tracker.samples.size())
        ++tracker.sampleCount;
    ++tracker.echoCount;
    tracker.lastEchoAt = now;
}

void ReceiveClientPingEcho(std::span<const std::uint8_t> frame)
{
    ReceiveClientPingEcho(GameServerPing(), frame, PingClockNow());
}

}  // namespace vaar::net::latency
