#include "UI/EventBattle/TempleWindows.h"

namespace UI::DevoduRedore {
namespace {

TempleView& Held()
{
    static TempleView view;
    return view;
}

}  // namespace

void UpdateMatchStatus(const MatchStatus& status)
{
    Held().status = status;
    ++Held().statusUpdates;
}

void ResolveSkill(const SkillResult& result)
{
    Held().skills.push_back(result);
}

void EndSkill(int skill, int key)
{
    Held().endedSkills.emplace_back(skill, key);
}

void SetSkillPoints(int points)
{
    Held().skillPoints = points;
}

void UpdateEntryCounts(const std::array<std::uint8_t, 6>& counts)
{
    Held().entryCounts = counts;
}

void BeginReadyPhase()
{
    ++Held().readyPhases;
}

void ShowMatchResult(const MatchResult& result)
{
    Held().result = result;
    ++Held().resultsShown;
}

const TempleView& View()
{
    return Held();
}

void ResetView()
{
    Held() = TempleView{};
}

}  // namespace UI::DevoduRedore
