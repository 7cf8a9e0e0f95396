#pragma once
// The faction NPC's answers to a join or leave request, as the NPC dialogue
// window takes them. Least form: the dialogue does not show them yet, so
// the answers are kept in order for it and for tests. Main thread only.

#include <vector>

namespace UI::Npc {

struct DudeAnswer {
    bool joining = false;  ///< false: a leave answer
    int result = 0;
    int faction = 0;       ///< joining answers only
};

/// A join answer (results 0-7) with the faction.
void DudeJoinAnswered(int result, int faction);
/// A leave answer (results 0-3).
void DudeLeaveAnswered(int result);
[[nodiscard]] const std::vector<DudeAnswer>& DudeAnswers();
void ClearDudeAnswers();

}  // namespace UI::Npc
