#include "UI/Quest/QuestProgress.h"

namespace UI::Quest {

ProgressState& State()
{
    static ProgressState state;
    return state;
}

void ResetState()
{
    State() = ProgressState{};
}

void DisableCompleteButton()
{
    State().completeDisabled = true;
}

void RefreshSelectedQuestReward()
{
    ++State().rewardRefreshes;
}

}  // namespace UI::Quest
