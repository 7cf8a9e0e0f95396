#pragma once
// Joins the faction (F8), duel (AA), pet (A7-A9), event, siege and cash
// shop handlers to the dispatcher, and the duel manager's answers to the
// game connection. Main thread, once, during assembly (and in tests and
// the fuzz target), next to the world routes.

namespace Network::Protocol {
class PacketDispatcher;
}

namespace Network::Events {

void BindEventRoutes(Network::Protocol::PacketDispatcher& dispatcher);

}  // namespace Network::Events
