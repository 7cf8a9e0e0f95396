#include "UI/Siege/SiegeState.h"

#include <algorithm>

namespace UI::Siege {
namespace {

SiegeView& Held()
{
    static SiegeView view;
    return view;
}

}  // namespace

void ShowGuardStatus(const GuardStatus& status)
{
    Held().guard = status;
    ++Held().guardShown;
}

void ReplaceDeclarations(std::vector<Declaration> list)
{
    std::stable_sort(list.begin(), list.end(), [](const Declaration& a, const Declaration& b) {
        if (a.signs != b.signs)
            return a.signs > b.signs;
        return a.order < b.order;
    });
    Held().declarations = std::move(list);
}

void ReplaceAttackingGuilds(std::vector<AttackingGuild> list)
{
    Held().attackingGuilds = std::move(list);
}

void OpenHuntZone(int state, int publicFlag, std::uint32_t fee, std::uint32_t first, std::uint32_t second)
{
    Held().huntZone = {true, state, publicFlag, fee, first, second};
}

void SetHuntZoneEntranceFee(std::uint32_t fee)
{
    Held().huntZone.fee = fee;
}

void SetHuntZonePublic(int flag)
{
    Held().huntZonePublic = flag;
}

void OpenCatapult(int key, int kind)
{
    Held().catapultKey = key;
    Held().catapultKind = kind;
}

void CatapultFired(int key, int result, std::uint8_t a, std::uint8_t b, std::uint8_t c)
{
    Held().shots.push_back({key, result, {a, b, c}});
}

void CatapultFiredAtPlayer(std::uint8_t a, std::uint8_t b, std::uint8_t c)
{
    Held().shots.push_back({-1, 0, {a, b, c}});
}

void ShowCrownNotice(int notice, const std::wstring& first, const std::wstring& second, std::uint32_t count)
{
    Held().crownNotices.push_back({notice, first, second, count});
}

void ClearCrownNotices()
{
    Held().crownNotices.clear();
}

void SetBattleSkillsActive(bool active)
{
    Held().battleSkillsActive = active;
}

void SetCommanderMapInfo(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d)
{
    Held().commanderMapInfo = {a, b, c, d};
}

void ReplaceMemberLocations(std::vector<MapDot> dots)
{
    Held().memberDots = std::move(dots);
}

void AddNpcLocations(const std::vector<MapDot>& dots)
{
    Held().npcDots.insert(Held().npcDots.end(), dots.begin(), dots.end());
}

void SetMatchTime(std::uint8_t first, std::uint8_t second)
{
    Held().matchTime = {first, second};
}

const SiegeView& View()
{
    return Held();
}

void ResetView()
{
    Held() = SiegeView{};
}

}  // namespace UI::Siege
