#pragma once
// What the battle soccer score window reads: whether a soccer match is
// shown (the hero only watches it otherwise), the two teams' names and
// their scores.

#include <array>
#include <cstdint>
#include <string>

extern bool SoccerObserver;
/// The first and the second team, at most 8 characters each.
extern std::array<std::wstring, 2> SoccerTeamName;
extern std::array<std::int32_t, 2> GuildWarScore;
