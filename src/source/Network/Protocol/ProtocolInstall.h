#pragma once
// Joins the game protocol to the client: the per-frame connection poll and
// packet drain, the dispatcher behind the queue consumer, and the route
// handlers that exist (other routes drop their frames and count them).

namespace Core {
struct FrameSteps;
}

namespace Network::Protocol {

class PacketDispatcher;

/// Binds the routes whose handlers exist: the connection greetings, the
/// account registration answer and the ping echo.
void BindBuiltRoutes(PacketDispatcher& dispatcher);

/// Registers the poll and the drain in `steps`, installs the dispatcher and
/// binds the built routes. Main thread, once, during assembly.
void InstallGameProtocol(Core::FrameSteps& steps);

/// One drain of the incoming queue into the dispatcher; received frames
/// stay queued while a map load runs.
void DrainIncomingPackets();

}  // namespace Network::Protocol
