#pragma once
// The server moving characters: walks (D4), instant placements (15) and the
// hero's teleport (1C), inside the current map, into the map already
// loaded, or into another map through the staged world load. A teleport
// into another map ends in its completion (TeleportAfterMapLoad,
// TeleportIntoView, FinishTeleport) frames later, once the load has run;
// the frames received meanwhile wait in the queue.
//
// Frames are checked first: a walk shorter than 10 + (steps + 1) / 2
// bytes, a placement shorter than 7 and a teleport shorter than 10 change
// nothing. Main thread only.

#include <cstdint>
#include <span>

struct OBJECT;

/// Milliseconds since the first arrival after a map change, and whether a
/// zone move is under way.
extern std::uint32_t g_dwLatestZoneMoving;
extern bool g_bWhileMovingZone;

namespace Network::World {

void ReceiveMoveCharacter(std::span<const std::uint8_t> frame);
void ReceiveMovePosition(std::span<const std::uint8_t> frame);
void ReceiveTeleport(std::span<const std::uint8_t> frame);

/// The server's stage of the map: byte 15 when the length byte is 16 or
/// more, else 0.
[[nodiscard]] int GetTeleportStage(std::span<const std::uint8_t> frame);

/// The hero's height at its position: the terrain's, raised over a flying
/// helper outside safe zones.
[[nodiscard]] float HeroGroundHeight(const OBJECT& heroObject);

// The completion steps of a teleport, in this order.
void TeleportAfterMapLoad(OBJECT& heroObject, int previousMap);
void TeleportIntoView(OBJECT& heroObject);
void FinishTeleport(int warp, std::uint8_t savedVariant, bool helperResumes);

}  // namespace Network::World
