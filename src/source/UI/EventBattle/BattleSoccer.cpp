#include "UI/EventBattle/BattleSoccer.h"

bool SoccerObserver = false;
std::array<std::wstring, 2> SoccerTeamName;
std::array<std::int32_t, 2> GuildWarScore = {0, 0};
