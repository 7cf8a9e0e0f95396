#pragma once
// The short tooltip the inventory shows in repair mode (the cost row, the
// name and the durability) written into the shared tooltip row table, and
// the cost of repairing everything the hero carries. Main thread.

#include <cstdint>
#include <span>

struct tagITEM;

namespace Engine::Items {

/// What BuildRepairInfoText wrote and the repair state it leaves: 1 nothing
/// to repair, 2 repairing costs money or the item's repair value is unknown.
struct RepairInfo {
    int rows = 0;
    int state = 0;
    bool stateApplies = false;
};

/// Restarts the row table with the item's repair rows; an item that may not
/// be repaired writes nothing, and one whose repair value is unknown shows
/// no tooltip (0 rows) but state 2.
[[nodiscard]] RepairInfo BuildRepairInfoText(const tagITEM& item);

/// Sums the repair costs the open windows ask for over `items` (the hero's
/// equipment, then the inventory; empty slots skipped), lucky items free,
/// into AllRepairGold, and returns it.
std::int64_t RepairAllGold(std::span<const tagITEM> items);

}  // namespace Engine::Items

/// The total of the last RepairAllGold.
extern std::int64_t AllRepairGold;
