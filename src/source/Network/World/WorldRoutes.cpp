#include "Network/World/WorldRoutes.h"

#include "Network/Protocol/PacketDispatcher.h"
#include "Network/World/BuffEffects.h"
#include "Network/World/SmallWorldPackets.h"
#include "Network/World/ViewportCreate.h"
#include "Network/World/ViewportRemove.h"
#include "Network/World/WorldEntry.h"

namespace Network::World {
namespace {

using Network::Protocol::ReceivedFrame;

template <void (*Handler)(std::span<const std::uint8_t>)>
void BindSpan(Network::Protocol::PacketDispatcher& dispatcher, const char* name)
{
    dispatcher.Bind(name, [](const ReceivedFrame& frame) {
        Handler(frame.bytes);
        return 1;
    });
}

}  // namespace

void BindWorldRoutes(Network::Protocol::PacketDispatcher& dispatcher)
{
    BindSpan<&ReceiveCreatePlayerViewportExtended>(dispatcher, "ReceiveCreatePlayerViewportExtended");
    BindSpan<&ReceiveCreateMonsterViewport>(dispatcher, "ReceiveCreateMonsterViewport");
    BindSpan<&ReceiveDeleteCharacterViewport>(dispatcher, "ReceiveDeleteCharacterViewport");
    BindSpan<&ReceiveCreateSummonViewport>(dispatcher, "ReceiveCreateSummonViewport");
    BindSpan<&ReceiveCreateItemViewportExtended>(dispatcher, "ReceiveCreateItemViewportExtended");
    BindSpan<&ReceiveDeleteItemViewport>(dispatcher, "ReceiveDeleteItemViewport");
    BindSpan<&ReceiveDropItem>(dispatcher, "ReceiveDropItem");
    BindSpan<&ReceiveCreateMoney>(dispatcher, "ReceiveCreateMoney");
    BindSpan<&ReceiveCreateTransformViewport>(dispatcher, "ReceiveCreateTransformViewport");
    BindSpan<&ReceiveDisplayEffectViewport>(dispatcher, "ReceiveDisplayEffectViewport");
    BindSpan<&ReceivePreviewPort>(dispatcher, "ReceivePreviewPort");
    BindSpan<&ReceiveBuffState>(dispatcher, "ReceiveBuffState");
    BindSpan<&ReceiveEvent>(dispatcher, "ReceiveEvent");
    BindSpan<&ReceiveWeather>(dispatcher, "ReceiveWeather");
    BindSpan<&ReceivePing>(dispatcher, "ReceivePing");
    BindSpan<&ReceiveServerImmigration>(dispatcher, "ReceiveServerImmigration");
    BindSpan<&ReceivePlaySoundEffect>(dispatcher, "ReceivePlaySoundEffect");
    BindSpan<&ReceiveOption>(dispatcher, "ReceiveOption");
    dispatcher.Bind("ReceiveJoinMapServer",
                    [](const ReceivedFrame& frame) { return ReceiveJoinMapServer(frame.bytes); });
}

}  // namespace Network::World
