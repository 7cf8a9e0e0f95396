#pragma once
// The server driving the client's dialogs: the server command (F3 40)
// shows an event NPC's line, asks a question whose accepting sends a fixed
// request, sets off fireworks, plays a sound or forgets saved positions;
// the NPC talk answer (30) opens the NPC's window or menu. A command frame
// shorter than 7 bytes and a talk frame shorter than its kind needs change
// nothing. Main thread only.

#include <cstdint>
#include <span>

namespace Network::World {

void ReceiveServerCommand(std::span<const std::uint8_t> frame);
void ReceiveTalk(std::span<const std::uint8_t> frame);

}  // namespace Network::World
