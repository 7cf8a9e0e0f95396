#pragma once
// Small steps the viewport handlers share: headings from direction nibbles,
// tile placement, walk planning and the guild fields a transformed player
// keeps. Main thread only.

#include <cstdint>

class CHARACTER;
struct OBJECT;

namespace Network::World {

/// (direction - 1) × 45 degrees.
[[nodiscard]] float DirectionAngle(int direction);
/// Sets the tile position and the walk target tile.
void PlaceOnTile(CHARACTER& c, int x, int y, int targetX, int targetY);
/// Puts the object at the tile's centre, ((tile + 0.5) × 100).
void SetTileCentre(OBJECT& o, int x, int y);
/// Plans the walk from the tile position to the target; Walking tells
/// whether a path was found.
void PlanWalk(CHARACTER& c, int targetX, int targetY);
[[nodiscard]] int SpawnWorldOf(CHARACTER& c);
[[nodiscard]] float MonsterFacing(CHARACTER& c, int direction, int spawnWorld);

/// The guild fields of a key's previous record.
struct RememberedGuild {
    std::uint8_t status = 0;
    std::uint8_t type = 0;
    std::uint8_t relationship = 0;
    std::int16_t markIndex = -1;
    std::uint8_t authority = 0;
};
[[nodiscard]] RememberedGuild RememberGuild(int key);
void RestoreGuild(CHARACTER& c, const RememberedGuild& guild);

/// Marks, while it lives, that a player is being transformed.
class PlayerTransformMark {
public:
    PlayerTransformMark();
    ~PlayerTransformMark();
    PlayerTransformMark(const PlayerTransformMark&) = delete;
    PlayerTransformMark& operator=(const PlayerTransformMark&) = delete;

private:
    bool m_previous = false;
};

}  // namespace Network::World
