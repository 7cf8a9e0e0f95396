#pragma once
// The quest progress windows (70 and 71) and the quest list window as the
// quest packets reach them. Least form: the windows keep the complete
// button's state and a refresh counter here. Main thread only.

namespace UI::Quest {

struct ProgressState {
    bool completeDisabled = false;
    int rewardRefreshes = 0;
};

[[nodiscard]] ProgressState& State();
void ResetState();

/// Disables the complete button of whichever progress window is shown.
void DisableCompleteButton();
/// Refreshes the request and reward part of the selected quest.
void RefreshSelectedQuestReward();

}  // namespace UI::Quest
