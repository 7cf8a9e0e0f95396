#include "Data/Monsters/MonsterKind.h"

#include <array>
#include <cassert>

namespace Data::Monsters {

namespace {

struct KindRow {
    MonsterKind kind;
    std::string_view name;
    std::int32_t objectKind;
};

constexpr std::array<KindRow, 4> kKinds{{
    {MonsterKind::Monster, "monster", 2},
    {MonsterKind::Npc, "npc", 4},
    {MonsterKind::Trap, "trap", 8},
    {MonsterKind::Other, "other", 128},
}};

struct NumberRange {
    std::int32_t first;
    std::int32_t last;
};

// Monster numbers that are NPCs when the monster list does not say.
constexpr std::array<NumberRange, 16> kLegacyNpcNumbers{{
    {201, 259}, {367, 371}, {375, 377}, {379, 385}, {406, 408}, {414, 417}, {450, 450}, {452, 453}, {464, 465},
    {467, 475}, {478, 479}, {492, 492}, {522, 522}, {540, 547}, {568, 568}, {577, 579},
}};

const KindRow& RowOf(MonsterKind kind)
{
    const auto index = static_cast<std::size_t>(kind);
    assert(index < kKinds.size());
    return kKinds[index];
}

}  // namespace

std::string_view GetMonsterKindName(MonsterKind kind)
{
    return RowOf(kind).name;
}

std::optional<MonsterKind> FindMonsterKind(std::string_view name)
{
    for (const auto& row : kKinds) {
        if (row.name == name)
            return row.kind;
    }
    return std::nullopt;
}

std::int32_t ToObjectKind(MonsterKind kind)
{
    return RowOf(kind).objectKind;
}

std::optional<MonsterKind> FromObjectKind(std::int32_t objectKind)
{
    for (const auto& row : kKinds) {
        if (row.objectKind == objectKind)
            return row.kind;
    }
    return std::nullopt;
}

std::int32_t GetLegacyObjectKind(std::int32_t monsterNumber)
{
    if (monsterNumber == 451)
        return 128;
    if (monsterNumber >= 100 && monsterNumber <= 110)
        return 8;
    for (const auto& range : kLegacyNpcNumbers) {
        if (monsterNumber >= range.first && monsterNumber <= range.last)
            return 4;
    }
    return 2;
}

}  // namespace Data::Monsters
