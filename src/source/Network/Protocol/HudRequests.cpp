#include "Network/Protocol/HudRequests.h"

#include "Dotnet/Connection.h"
#include "Dotnet/PacketIntake.h"
#include "Network/Packets/PacketFunctions_ClientToServer.h"
#include "Network/Protocol/ProtocolState.h"
#include "UI/Hud/BuffStrip.h"

namespace Network::Protocol {

void InstallHudRequests()
{
    vaar::ui::window::CBuffStrip::SetCancelSender([](std::uint16_t skill) {
        SendBuffCancel(SocketClient != nullptr ? SocketClient->ToGameServer() : nullptr, skill);
    });
}

void SendBuffCancel(const PacketFunctions_ClientToServer* requests, std::uint16_t skill)
{
    if (requests == nullptr)
        return;
    requests->SendMagicEffectCancelRequest(skill, static_cast<std::uint16_t>(HeroKey));
}

}  // namespace Network::Protocol
