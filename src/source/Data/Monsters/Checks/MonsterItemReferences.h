#pragma once
// The items monsters wear, as references into the item table: one walk
// over every equipment of a definition (its setup, map variants, state
// variants and random variants), and the finding, reading, replacing,
// changing and checking built on it. Items given as a body part model are
// no item references and are skipped by every walk.
//
// For data tools; the start-up loading does not call these.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Data/Issues/ItemDataIssue.h"
#include "Data/Monsters/MonsterDefinition.h"

namespace Data::Monsters {

enum class MonsterItemArea : std::int32_t {
    Own = 0,
    MapVariant = 1,
    StateVariant = 2,
    RandomVariant = 3,
    MapVariantState = 4,
};

struct MonsterItemPlace {
    MonsterItemArea area = MonsterItemArea::Own;
    std::uint64_t index = 0;
    std::string state;  // areas StateVariant and MapVariantState
    std::string slot;   // "weapons[0]", "helm", ...
    std::uint64_t mapVariantIndex = 0;

    friend bool operator==(const MonsterItemPlace&, const MonsterItemPlace&) = default;
};

struct MonsterItemWearer {
    std::int32_t number = 0;
    MonsterItemPlace place;
};

struct MonsterItemChange {
    std::int32_t number = 0;
    MonsterItemPlace place;
    std::int32_t from = 0;  // item type group * 512 + number
    std::int32_t to = 0;
};

/// The place is valid during the call only.
using MonsterItemVisitor = std::function<void(const MonsterItem& item, const MonsterItemPlace& place)>;
using MonsterItemEditor = std::function<void(MonsterItem& item, const MonsterItemPlace& place)>;

void ForEachMonsterItem(const MonsterDefinition& definition, const MonsterItemVisitor& visitor);
void ForEachMonsterItem(MonsterDefinition& definition, const MonsterItemEditor& editor);

/// The place inside the entry, such as mapVariants[0].equipment.weapons[1].
[[nodiscard]] std::string GetItemPlaceField(const MonsterItemPlace& place);
[[nodiscard]] std::int32_t GetItemType(const MonsterItem& item);

[[nodiscard]] std::vector<MonsterItemWearer> FindItemWearers(std::span<const MonsterDefinition* const> definitions,
                                                             std::int32_t itemType);
[[nodiscard]] std::vector<MonsterItemWearer> FindItemWearers(std::span<const MonsterDefinition> definitions,
                                                             std::int32_t itemType);
[[nodiscard]] std::optional<std::int32_t> FindItemAt(const MonsterDefinition& definition,
                                                     const MonsterItemPlace& place);
/// Turns every item of type `from` into type `to`; the count changed.
std::int32_t ReplaceItemReferences(MonsterDefinition& definition, std::int32_t from, std::int32_t to);
/// Applies the changes and keeps each group's shared values equal to the
/// numbers that shared them. True when an item changed.
bool ApplyMonsterItemChanges(std::vector<MonsterGroup>& groups, std::span<const MonsterItemChange> changes);
/// One error per item whose type `itemExists` refuses.
void ValidateMonsterItems(std::span<const MonsterDefinition* const> definitions,
                          const std::function<bool(std::int32_t)>& itemExists, const std::string& file,
                          std::vector<Items::ItemDataIssue>& issues);

}  // namespace Data::Monsters
