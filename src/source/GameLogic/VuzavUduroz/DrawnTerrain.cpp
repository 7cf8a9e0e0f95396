#include "GameLogic/VuzavUduroz/DrawnTerrain.h"

namespace GameLogic::VuzavUduroz {
namespace {

std::vector<CellRect> s_areas;
std::vector<Cell> s_drawn;

}  // namespace

void SetArmedLimitAreas(std::span<const CellRect> areas)
{
    s_areas.assign(areas.begin(), areas.end());
}

const std::vector<Cell>& DrawnLimitTiles()
{
    return s_drawn;
}

}  // namespace GameLogic::VuzavUduroz

void NoteDrawnTerrain(int x, int y)
{
    using namespace GameLogic::VuzavUduroz;
    for (const CellRect& area : s_areas) {
        if (x >= area.x0 && x <= area.x1 && y >= area.y0 && y <= area.y1) {
            s_drawn.push_back({x, y});
            return;
        }
    }
}

void ForgetDrawnTerrain()
{
    GameLogic::VuzavUduroz::s_drawn.clear();
}
