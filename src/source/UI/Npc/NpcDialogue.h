#pragma once
// The NPC dialogue window as the quest and faction packets reach it.
// Least form: the window does not draw yet; the facade keeps whether it is
// open, the contribution points, the quest list and the faction answers
// in `State()`. Main thread only.

#include <cstdint>
#include <vector>

namespace UI::Npc {

struct DialogueState {
    bool open = false;
    std::uint32_t contribution = 0;
    std::vector<std::uint32_t> quests;
    std::vector<int> rewardAnswers;
    std::vector<int> joinAnswers;
    std::vector<int> leaveAnswers;
};

[[nodiscard]] DialogueState& State();
void ResetState();

[[nodiscard]] bool IsDialogueOpen();
void OpenDialogue(std::uint32_t contribution);
void CloseDialogue();
void ShowQuestList(const std::vector<std::uint32_t>& quests);
void DudeRewardAnswered(int result);

}  // namespace UI::Npc
