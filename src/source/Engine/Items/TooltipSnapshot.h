#pragma once
// A plain-text dump of the complete tooltip of every item kind in 28
// standard variants at every level from +0 to +15, built by the same
// tooltip row builder as the game's. An entry point for tools: nothing in
// the game flow calls it. Output is UTF-8, one block per item kind. Main
// thread; reads the item database and the item tables.

#include <functional>
#include <iosfwd>
#include <span>
#include <string>
#include <vector>

#include "Engine/Items/ItemCreationParams.h"
#include "Engine/Items/ItemTooltipServices.h"

namespace Engine::Items::TooltipSnapshot {

struct TooltipVariant {
    const char* name;
    void (*apply)(ItemCreationParams&);
};

/// The 28 variants, in the order the snapshot writes them.
[[nodiscard]] std::span<const TooltipVariant> TooltipVariants();

/// The plain parameters of an item kind: level 0, its base durability.
[[nodiscard]] ItemCreationParams FullItemParameters(int group, int index);
/// The maximum durability of the item the parameters make, at most 255.
[[nodiscard]] int FullDurability(const ItemCreationParams& params);
/// The plain tooltip lines of the item the parameters make.
[[nodiscard]] std::vector<TooltipLine> TooltipOfParameters(const ItemCreationParams& params);

using Visitor = std::function<void(int group, int index, const std::string& text)>;

/// Calls `visitor` with the snapshot of each item kind with a definition
/// (of group `groupFilter` only, when it is 0 or more), in type order.
/// Returns the tooltips written: 448 per item kind.
int VisitItemTooltipSnapshots(const Visitor& visitor, int groupFilter);
/// Writes every snapshot to `out`, one after another.
int WriteItemTooltipSnapshot(std::ostream& out, int groupFilter);

}  // namespace Engine::Items::TooltipSnapshot
