#include "GameLogic/PvpRing/PvpRing.h"

#include <cmath>
#include <cstdint>

namespace GameLogic::PvpRing {

Vec2 PlateCentre()
{
    return {141.0f, 128.0f};
}

PlateAxes FixedPlateAxes()
{
    const float h = std::sqrt(0.5f);
    return {{h, h}, {-h, h}};
}

Vec2 PlateUv(Vec2 point, Vec2 centre, const PlateAxes& axes, float width, float height)
{
    const float dx = point.x - centre.x;
    const float dy = point.y - centre.y;
    return {(axes.a.x * dx + axes.a.y * dy) / width + 0.5f, 0.5f - (axes.b.x * dx + axes.b.y * dy) / height};
}

std::vector<RankingRow> RankingTable(const Network::PvpRingRanking::Ranking& ranking)
{
    std::vector<RankingRow> rows;
    const std::uint64_t count = ranking.count < ranking.entries.size() ? ranking.count : ranking.entries.size();
    for (std::uint64_t i = 0; i < count; ++i) {
        const auto& entry = ranking.entries[i];
        const std::uint64_t fights = std::uint64_t{entry.wins} + entry.losses;
        const std::uint64_t ratio = fights == 0 ? 0 : (std::uint64_t{entry.wins} * 100) / fights;
        rows.push_back({std::to_string(i + 1), entry.name, std::to_string(entry.wins), std::to_string(entry.losses),
                        std::to_string(ratio) + "%"});
    }
    return rows;
}

std::string_view RankingTitle()
{
    return "PVP RING - TOP 5";
}

std::string_view EmptyRankingLine()
{
    return "No fighters yet (10 fights to rank)";
}

}  // namespace GameLogic::PvpRing
