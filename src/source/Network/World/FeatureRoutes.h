#pragma once
// Joins the feature handlers to the dispatcher: trade, vault and container
// lists, mixing, personal shops, party, guilds, unions and guild wars,
// lucky coins, fruits and helper settings, friends, letters and chat rooms,
// quests and NPC dialogue, and the character notices the dispatcher
// decodes itself. Main thread, once, from BindWorldRoutes.

namespace Network::Protocol {
class PacketDispatcher;
}

namespace Network::World {

void BindFeatureRoutes(Network::Protocol::PacketDispatcher& dispatcher);

}  // namespace Network::World
