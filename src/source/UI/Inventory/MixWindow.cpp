#include "UI/Inventory/MixWindow.h"

#include "UI/Inventory/OwnItems.h"

namespace UI::Mix {

MixWindowState& MixState()
{
    static MixWindowState state;
    return state;
}

void ClearMixState()
{
    MixState() = MixWindowState{};
}

void StartWaiting()
{
    MixState().phase = MixPhase::Waiting;
}

void SetFinished(int outcome)
{
    MixState().phase = MixPhase::Finished;
    MixState().outcome = outcome;
}

void SetReady()
{
    MixState().phase = MixPhase::Ready;
}

void ClearItems()
{
    MixState().grid.clear();
}

void InsertItem(int slot, const tagITEM& item)
{
    MixState().grid[slot] = item;
}

void PlaceMovedItem(int slot, const tagITEM& item)
{
    UI::Inventory::DiscardPickedItem();
    if (slot < 32)
        MixState().grid[slot] = item;
}

bool IsLuckyItemAwaiting(bool mustBeOpen)
{
    const MixWindowState& state = MixState();
    return state.luckyAwaiting && (!mustBeOpen || state.luckyOpen);
}

void LuckyItemResult(bool success, int slot, const tagITEM* item)
{
    LuckyResult result;
    result.success = success;
    result.slot = slot;
    if (item != nullptr)
        result.item = *item;
    MixState().luckyResults.push_back(result);
    MixState().luckyAwaiting = false;
}

}  // namespace UI::Mix
