#include "Network/Protocol/ProtocolInstall.h"

#include "Core/Shell/Client.h"
#include "Core/Shell/FrameSteps.h"
#include "Core/Shell/TeardownStack.h"
#include "Dotnet/ConnectionTable.h"
#include "Dotnet/PacketIntake.h"
#include "Network/IncomingPacketQueue.h"
#include "Network/Packets/Latency.h"
#include "Network/Packets/RegisterAccountSession.h"
#include "Network/Protocol/GameConnection.h"
#include "Network/Protocol/PacketDispatcher.h"
#include "World/MapLoad/MapLoad.h"

namespace Network::Protocol {
namespace {

// The queue consumer has checked the handle already.
void DispatchFrame(std::int32_t /*handle*/, const std::uint8_t* frame, std::int32_t length)
{
    ProcessPacket(frame, length);
}

}  // namespace

void BindBuiltRoutes(PacketDispatcher& dispatcher)
{
    dispatcher.Bind("ReceiveServerConnect", [](const ReceivedFrame& frame) {
        ReceiveServerConnect(frame.bytes);
        return 1;
    });
    dispatcher.Bind("ReceiveJoinServer", [](const ReceivedFrame& frame) {
        ReceiveJoinServer(frame.bytes);
        return 1;
    });
    dispatcher.Bind("ReceiveRegisterAccountResult", [](const ReceivedFrame& frame) {
        (void)vaar::net::accountregistration::ReceiveRegisterAccountResult(
            frame.bytes.data(), frame.bytes.size(), vaar::net::accountregistration::GlobalRegisterAccountSession());
        return 1;
    });
    dispatcher.Bind("ReceiveClientPingEcho", [](const ReceivedFrame& frame) {
        vaar::net::latency::ReceiveClientPingEcho(frame.bytes);
        return 1;
    });
}

void DrainIncomingPackets()
{
    Network::IncomingPacketQueue::Instance().DrainTo(ProcessPacketCallback, World::MapLoad::Active, nullptr);
}

void InstallGameProtocol(Core::FrameSteps& steps)
{
    (void)SetPacketDispatcher(DispatchFrame);
    BindBuiltRoutes(PacketDispatcher::Instance());
    steps.pollConnections = [] { PollBrowserConnections(); };
    steps.drainIncomingPackets = [] { DrainIncomingPackets(); };
    // The game connection closes with the shell, before the systems it
    // reports to go.
    Core::AddStartupStep(Core::StartupStage::Systems, "game connection", [](Core::TeardownStack& teardown) {
        teardown.Push("game connection", [] { DeleteSocket(); });
        return true;
    });
}

}  // namespace Network::Protocol
