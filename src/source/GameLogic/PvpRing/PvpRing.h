#pragma once
// The PvP ring's rules as the ring floor draws them, in least form: where
// the ranking plate lies in the ring (cell units) and how a ranking becomes
// the rows of its table. Pure functions.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "Network/Packets/PvpRingRanking.h"

namespace GameLogic::PvpRing {

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;
};

struct PlateAxes {
    Vec2 a;
    Vec2 b;
};

/// The plate's centre, (141, 128).
[[nodiscard]] Vec2 PlateCentre();
/// a = (sqrt 1/2, sqrt 1/2), b = (-sqrt 1/2, sqrt 1/2).
[[nodiscard]] PlateAxes FixedPlateAxes();
/// (a . (p - c) / width + 0.5, 0.5 - b . (p - c) / height).
[[nodiscard]] Vec2 PlateUv(Vec2 point, Vec2 centre, const PlateAxes& axes, float width, float height);

/// Rank, name, wins, losses and the win ratio ("67%", 0 without fights).
using RankingRow = std::array<std::string, 5>;
[[nodiscard]] std::vector<RankingRow> RankingTable(const Network::PvpRingRanking::Ranking& ranking);

[[nodiscard]] std::string_view RankingTitle();
[[nodiscard]] std::string_view EmptyRankingLine();

}  // namespace GameLogic::PvpRing
