#pragma once
// Monster kinds (monster, NPC, trap, other) with their data names and the
// object kind numbers by which the character and object code tells them
// apart: 2, 4, 8 and 128.

#include <cstdint>
#include <optional>
#include <string_view>

namespace Data::Monsters {

enum class MonsterKind : std::uint8_t { Monster = 0, Npc = 1, Trap = 2, Other = 3 };

/// "monster", "npc", "trap" or "other"; static storage.
[[nodiscard]] std::string_view GetMonsterKindName(MonsterKind kind);
/// The kind whose name equals `name` exactly.
[[nodiscard]] std::optional<MonsterKind> FindMonsterKind(std::string_view name);
/// 2, 4, 8 or 128.
[[nodiscard]] std::int32_t ToObjectKind(MonsterKind kind);
/// The kind of an object kind number; nothing for any other number.
[[nodiscard]] std::optional<MonsterKind> FromObjectKind(std::int32_t objectKind);
/// The fixed object kind of a monster number that has no definition
/// (2 for every number the rule does not list, negative ones included).
[[nodiscard]] std::int32_t GetLegacyObjectKind(std::int32_t monsterNumber);

}  // namespace Data::Monsters
