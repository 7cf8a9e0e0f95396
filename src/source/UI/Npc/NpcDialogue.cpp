#include "UI/Npc/NpcDialogue.h"

namespace UI::Npc {

DialogueState& State()
{
    static DialogueState state;
    return state;
}

void ResetState()
{
    State() = DialogueState{};
}

bool IsDialogueOpen()
{
    return State().open;
}

void OpenDialogue(std::uint32_t contribution)
{
    State().open = true;
    State().contribution = contribution;
}

void CloseDialogue()
{
    State().open = false;
}

void ShowQuestList(const std::vector<std::uint32_t>& quests)
{
    State().quests = quests;
}

void DudeRewardAnswered(int result)
{
    State().rewardAnswers.push_back(result);
}

}  // namespace UI::Npc
