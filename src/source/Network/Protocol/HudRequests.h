#pragma once
// The requests the HUD sends, joined to its windows: the buff strip's
// cancel of a buff goes out as the magic-effect cancel request on the game
// connection. The client's assembly installs them once at start-up; until
// then the HUD's requests go nowhere. Main thread only.

#include <cstdint>

class PacketFunctions_ClientToServer;

namespace Network::Protocol {

/// Gives the buff strip its cancel sender (SendBuffCancel on the game
/// connection of the moment).
void InstallHudRequests();

/// Asks the server to end the effect of `skill` on the hero (HeroKey, read
/// now); nothing without a game connection.
void SendBuffCancel(const PacketFunctions_ClientToServer* requests, std::uint16_t skill);

}  // namespace Network::Protocol
