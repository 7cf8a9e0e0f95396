#pragma once
// Where the hero is going and why: the walk target's tile, the character or
// NPC it aims at, the object it will use, and the reach tests (CheckTile,
// CheckWall) and walk starters (WalkToGroundItem, WalkToNpc) that set them.
// What happens on arrival is ArrivalActions.h. Main thread only.

#include <cstdint>
#include <span>

class CHARACTER;
struct OBJECT;

/// CharactersClient slot that the current walk purpose aims at.
extern int ActionTarget;
/// Tile of the current walk target.
extern int TargetX;
extern int TargetY;
/// Model type and heading of the targeted world object or NPC.
extern int TargetType;
extern float TargetAngle;
/// Frames the hero has stood still.
extern int StandTime;
/// The last ground click hit a tile the hero cannot enter.
extern bool DontMove;
/// Set by WalkToNpc; cleared once the left button is up.
extern bool s_bIgnoreHeldClickAfterNpcTalk;

/// True when o lies within `range` tiles of the centre of (TargetX, TargetY).
[[nodiscard]] bool CheckTile(CHARACTER* c, OBJECT* o, float range);
/// True when the straight line of tiles from (x1, y1) to (x2, y2) is free.
[[nodiscard]] bool CheckWall(int x1, int y1, int x2, int y2);
/// Walks the hero to ground item `item` to pick it up (acts at once without a path).
void WalkToGroundItem(int item);
/// Walks the hero to NPC `npc` to talk (talks at once when near or without a path).
void WalkToNpc(int npc);

namespace GameLogic::HeroControl {

/// Distance in world units within which the NPC of model 1147 is talked to
/// without walking.
inline constexpr float kNearNpcTalk = 550.0f;

/// CheckWall over the given attribute words (65536). A tile blocks when its
/// word is above 3 and has none of the bits 0xE0; with `ignoreWalls` none
/// blocks.
[[nodiscard]] bool LineOfTilesFree(std::span<const std::uint16_t> walls, int x1, int y1, int x2, int y2,
                                   bool ignoreWalls);

}  // namespace GameLogic::HeroControl
