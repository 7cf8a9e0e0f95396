#pragma once
// Small steps the viewport handlers share: headings from direction nibbles,
// tile placement, walk planning and the guild fields a transformed player
// keeps. Main thread only.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

class CHARACTER;
struct OBJECT;

namespace Network::World {

/// Where the entries of a viewport list frame start: after its 5-byte header.
inline constexpr std::size_t kViewportListHeaderBytes = 5;

/// The entry count of a viewport list frame (byte 4), or -1 with the size
/// line when the frame is shorter than its header.
[[nodiscard]] int ViewportListCount(std::span<const std::uint8_t> frame);

/// The list entry at `offset`: `fixed` bytes and as many buff bytes as the
/// entry's byte `buffCountAt` says; none when the frame does not hold it
/// whole. Moves `offset` past the entry.
[[nodiscard]] std::optional<std::span<const std::uint8_t>> NextBuffedEntry(std::span<const std::uint8_t> frame,
                                                                           std::size_t& offset, std::size_t fixed,
                                                                           std::size_t buffCountAt);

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
