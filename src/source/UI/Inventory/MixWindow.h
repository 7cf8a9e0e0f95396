#pragma once
// The mixing window and the lucky-item window (window 78) as the mixing
// packets reach them.
//
// Least form: the windows do not draw these yet; the facade keeps the
// mixing state, its grid and the lucky-item results in `MixState()`, where
// the windows (and tests) read them. Main thread only.

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "Gameplay/CharacterStats/ItemRecord.h"

namespace UI::Mix {

enum class MixPhase : std::uint8_t { Ready = 0, Waiting = 1, Finished = 2 };

struct LuckyResult {
    bool success = false;
    int slot = 0;
    std::optional<tagITEM> item;
};

struct MixWindowState {
    MixPhase phase = MixPhase::Ready;
    int outcome = -1;  ///< the last finish: 0 succeeded, 1 failed, 2 no result
    std::map<int, tagITEM> grid;
    bool luckyOpen = false;      ///< window 78 is shown
    bool luckyAwaiting = false;  ///< it waits for a result
    std::vector<LuckyResult> luckyResults;
};

[[nodiscard]] MixWindowState& MixState();
void ClearMixState();

/// The player started a mix: the window waits for the answer.
void StartWaiting();
/// 0 succeeded, 1 failed, 2 ended without a result.
void SetFinished(int outcome);
void SetReady();
void ClearItems();
void InsertItem(int slot, const tagITEM& item);
/// Drops the held item and places the record when the slot is below 32.
void PlaceMovedItem(int slot, const tagITEM& item);
/// Whether the lucky-item window waits for a result; with `mustBeOpen`
/// only while it is shown.
[[nodiscard]] bool IsLuckyItemAwaiting(bool mustBeOpen);
void LuckyItemResult(bool success, int slot, const tagITEM* item);

}  // namespace UI::Mix
