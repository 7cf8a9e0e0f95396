#pragma once
// The Vuzav Uduroz castle's limit tiles, in least form: the terrain pass
// notes each drawn cell, and a cell inside one of the armed ring's
// rectangles (corners inclusive) joins the drawn limit tiles, which the
// castle's per-frame effects read and empty. The castle's match logic arms
// the rectangles; without armed rectangles nothing is noted. Main thread
// only.

#include <span>
#include <vector>

namespace GameLogic::VuzavUduroz {

/// Cells x0..x1, y0..y1, both ends inclusive.
struct CellRect {
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;
};

struct Cell {
    int x = 0;
    int y = 0;
    bool operator==(const Cell&) const = default;
};

/// The rectangles of the ring armed at this castle level; empty disarms.
void SetArmedLimitAreas(std::span<const CellRect> areas);
/// The drawn limit tiles noted since the last ForgetDrawnTerrain.
[[nodiscard]] const std::vector<Cell>& DrawnLimitTiles();

}  // namespace GameLogic::VuzavUduroz

/// Called by the terrain pass for each drawn cell.
void NoteDrawnTerrain(int x, int y);
/// Empties the drawn limit tiles (once per terrain pass).
void ForgetDrawnTerrain();
