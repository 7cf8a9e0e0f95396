#pragma once
// The hero's walk requests: a path of up to 15 tiles goes out as its first
// tile and up to 13 step directions packed two a byte; a one-point walk to
// the hero's own tile stops it there. The requests are paced: after a walk
// of n points the next click waits a number of frames (MouseUpdateTimeMax),
// and no click is taken within 300 ms of the last walk request. A walk watch
// remembers the last tile of the last multi-point walk, so that a hero that
// ends its walk elsewhere (after a server correction) sends one stop at its
// own tile. Main thread only.

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>

#include "GameLogic/HeroControl/HeroControlServices.h"

class CHARACTER;
struct OBJECT;

/// The step (dx, dy) of each walk direction code 0..7.
inline constexpr std::array<std::array<int, 2>, 8> DirTable = {{
    {-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0},
}};

/// The last tile of the hero's last multi-point walk request.
struct ServerWalkWatch {
    std::uint8_t active = 0;
    int X = 0;
    int Y = 0;
};
extern ServerWalkWatch g_serverWalkWatch;

/// When the last walk request was sent (steady clock).
struct WalkSendPacing {
    std::uint8_t valid = 0;
    std::chrono::steady_clock::time_point time{};
};
extern WalkSendPacing g_walkSendPacing;

/// Sends a walk of `count` path tiles for the character of `key`; the two
/// target bytes are not read. Nothing for count 0.
void SendCharacterMove(std::uint16_t key, float angle, std::uint8_t count, const std::uint8_t* pathX,
                       const std::uint8_t* pathY, std::uint8_t targetX, std::uint8_t targetY);
/// Sends c's path as the hero's walk and starts walking; sets the click wait.
void SendMove(CHARACTER* c, OBJECT* o);
/// A one-point walk to the hero's own tile; with c and clear 1, c stops walking.
void LetHeroStop(CHARACTER* c, int clear);
/// Places c on tile (x, y) at `position` and sends a one-point walk there.
void SetCharacterPos(CHARACTER* c, std::uint8_t x, std::uint8_t y, const float* position);
/// The server placed the hero: the walk watch is dropped.
void NoteHeroPlacedByServerForWalkWatch();

namespace GameLogic::HeroControl {

/// The walk request for a path (count 0: none). Paths of 15 or more points
/// send 14; a step that is not one of the eight neighbours goes as code 0.
[[nodiscard]] std::optional<WalkRequest> BuildWalkRequest(float angle, int count, const std::uint8_t* pathX,
                                                          const std::uint8_t* pathY);
/// The octant 0..7 of a heading in degrees, as walk and action requests send it.
[[nodiscard]] int HeadingOctant(float angle);
/// Frames a click waits after a walk of `points` points.
[[nodiscard]] int ClickWaitAfterWalk(int points);
/// True while the last walk request is less than 300 ms old at `now`.
[[nodiscard]] bool WalkRequestTooRecent(std::chrono::steady_clock::time_point now);

}  // namespace GameLogic::HeroControl
