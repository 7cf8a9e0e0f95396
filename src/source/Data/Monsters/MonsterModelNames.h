#pragma once
// Names of the model slots of the monster and NPC ranges, the extra words a
// monster's model reference may use, and the texture slots a monster model
// may fill with bitmaps of its own.
//
// Slots: 0-159 object models of the current map ("mapObject N"), 233 and 289
// two models of other areas, 680-896 the named monster models (model type
// t in slot 680 + t), 680-1079 the monster range with 1079 "none", 1081-1196
// the NPC range, 1198 the player model ("player"). All names compare
// exactly, case included. Pure functions over constant tables; any thread.

#include <optional>
#include <string>
#include <string_view>

namespace Data::Monsters {

inline constexpr int kMapObjectSlotCount = 160;
inline constexpr int kFirstMonsterModelSlot = 680;
inline constexpr int kNoneModelSlot = 1079;  // last slot of the monster range
inline constexpr int kFirstNpcSlot = 1081;
inline constexpr int kLastNpcSlot = 1196;
inline constexpr int kPlayerModelSlot = 1198;

/// The slot of a MONSTER_MODEL_ name or an NPC slot name.
[[nodiscard]] std::optional<int> FindMonsterModelSlot(std::string_view name);
/// 680 to 1079.
[[nodiscard]] bool IsMonsterRangeSlot(int slot);
/// 1081 to 1196.
[[nodiscard]] bool IsNpcRangeSlot(int slot);
/// The slot's name; empty for a slot without one. Static storage.
[[nodiscard]] std::string_view GetMonsterModelSymbol(int slot);
/// The MONSTER_MODEL_ name of a model type 0-216, else "UNKNOWN".
[[nodiscard]] std::string_view GetMonsterModelTypeName(int type);
/// The slot of a model reference: a slot name, "player", "none",
/// MODEL_WARCRAFT, MODEL_BALL or "mapObject " and 0-159.
[[nodiscard]] std::optional<int> FindMonsterModelReference(std::string_view name);
/// The reference text of a slot; empty for a slot that has none.
[[nodiscard]] std::string GetMonsterModelReference(int slot);
/// The texture slot of one of the four monster bitmap slot names.
[[nodiscard]] std::optional<int> FindMonsterModelBitmapSlot(std::string_view name);

}  // namespace Data::Monsters
