#pragma once
// The item information box: windows that point at an item ask for its
// tooltip (or, in repair mode, its repair tooltip) at a position in window
// pixels; the rows are built into the shared row table and handed to the
// themed tooltip, placed in the 640 × 480 legacy screen so the box stays on
// it. A pet of the vudo dado shows the pet information instead, asking the
// server for it at most once a second. Older skill tooltips place their
// framed boxes with TipBoxLeft. Main thread.

#include <chrono>
#include <functional>

struct tagITEM;

namespace UI::Items {

/// What the box asks of the text drawing, the window and the pet windows.
/// Least forms: rows 12 pixels high, a 640 × 480 window, no pet window.
struct ItemInfoBoxServices {
    /// The height of "Q" in the regular or bold font, legacy pixels.
    std::function<int(bool bold)> rowHeight;
    /// The window size in pixels.
    std::function<void(int& width, int& height)> windowSize;
    /// Sends the pet information request for the item (kind: the tooltip kind).
    std::function<void(const tagITEM&, int kind)> requestPetInfo;
    /// Draws the pet's information at a legacy position.
    std::function<void(const tagITEM&, int x, int y, int kind)> showPetInfo;
    std::function<std::chrono::steady_clock::time_point()> now;
};

[[nodiscard]] ItemInfoBoxServices& GetItemInfoBoxServices();
void ResetItemInfoBoxServices();

/// The top of an item tooltip of `fullRows` rows and `halfRows` blank rows
/// pointed at from legacy y: 20 below, moved up to end at 420 when it
/// would pass it.
[[nodiscard]] int ItemInfoBoxTop(int y, int fullRows, int halfRows, int rowHeight);
/// The top of a repair tooltip: it ends at y, or opens 20 × the item's
/// cell height below y when it would start above the screen.
[[nodiscard]] int RepairInfoBoxTop(int y, int rows, int blankRows, int rowHeight, int itemCellHeight);
/// The width of a framed box: twice the half width when above 0, else the
/// widest row, plus 4.
[[nodiscard]] int TipBoxWidth(int halfWidth, int widestRow);
/// The left edge of a framed box of `width` centred on x, kept on the
/// 640-pixel screen.
[[nodiscard]] int TipBoxLeft(int x, int width);

/// Shows the item's tooltip at window pixels (x, y); an empty slot only
/// hides the previous item tooltip.
void RenderItemInfoAtPx(float x, float y, const tagITEM& item, bool purchase, int kind, bool noSetAndSocketRows);
/// Shows the repair tooltip; returns the repair state it leaves (RepairEnable)
/// or -1 when the state does not apply.
int RenderRepairInfoAtPx(float x, float y, const tagITEM& item);

}  // namespace UI::Items
