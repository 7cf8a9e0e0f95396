#include "UI/Npc/DudeAnswers.h"

namespace UI::Npc {
namespace {

std::vector<DudeAnswer>& Answers()
{
    static std::vector<DudeAnswer> answers;
    return answers;
}

}  // namespace

void DudeJoinAnswered(int result, int faction)
{
    Answers().push_back({true, result, faction});
}

void DudeLeaveAnswered(int result)
{
    Answers().push_back({false, result, 0});
}

const std::vector<DudeAnswer>& DudeAnswers()
{
    return Answers();
}

void ClearDudeAnswers()
{
    Answers().clear();
}

}  // namespace UI::Npc
