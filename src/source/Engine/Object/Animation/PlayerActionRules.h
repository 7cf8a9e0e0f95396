#pragma once
// Small rules the action choice, stepping and end-of-action code share: the
// shared player body, the mount kind, two-handed weapons and the tile
// attributes of the current world. Main thread (the reads are also safe on
// the animation workers while the main thread waits).

#include <cstdint>

class BMD;
class CHARACTER;

namespace Engine::Object::ActionRules {

inline constexpr std::uint16_t kSafeZoneTile = 1;
inline constexpr std::uint16_t kOccupiedTile = 2;
inline constexpr std::uint16_t kSightBlockTile = 4;
inline constexpr std::uint16_t kReportPositionTile = 8;

/// The shared player body (model 1198); null without a model table.
[[nodiscard]] BMD* PlayerBody();
/// The player body holds the extra actions (more than 313).
[[nodiscard]] bool HasExtendedActions();
/// 0 on foot or in a safe zone; 1 items 13/2, 13/3; 2 item 13/37; 3 item 13/4.
[[nodiscard]] int RidingKind(const CHARACTER& c);
/// The two-handed flag of an item model's attribute record.
[[nodiscard]] bool IsTwoHanded(int modelType);
/// The attribute word of a tile of the current world; 0 outside 0..255.
[[nodiscard]] std::uint16_t TileAttribute(int x, int y);

}  // namespace Engine::Object::ActionRules
