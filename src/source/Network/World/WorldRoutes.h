#pragma once
// Joins the world handlers to the dispatcher: the viewport (12, 13, 14, 1F,
// 20, 21, 23, 2F, 45, 48, 68), buffs (2D), the small world packets (0B, 0F,
// 71, 99, 9E, F3 30) and the world entry (F3 03), then the feature routes
// (FeatureRoutes.h). Main thread, once, during assembly (and in tests and the
// fuzz target).

namespace Network::Protocol {
class PacketDispatcher;
}

namespace Network::World {

void BindWorldRoutes(Network::Protocol::PacketDispatcher& dispatcher);

}  // namespace Network::World
