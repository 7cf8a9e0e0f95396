#pragma once
// An item's tooltip rows as information lines for windows built on data
// models (item cards, the market's tooltip, inspect and trade screens), and
// the look of each row colour: text colour and an optional background.
// Main thread (builds through the shared tooltip row table).

#include <cstdint>
#include <string>
#include <vector>

struct tagITEM;

namespace UI::Items {

struct ItemInfoLine {
    std::wstring text;
    std::int32_t color = 0;
    bool bold = false;
    int spacing = 0;  // 1 a blank row, 2 a row of one blank, 0 otherwise
};

/// The look of a row colour; bytes, alpha 255 where given.
struct RowStyle {
    std::uint8_t red = 255, green = 255, blue = 255, alpha = 255;
    bool hasBackground = false;
    std::uint8_t backgroundRed = 0, backgroundGreen = 0, backgroundBlue = 0, backgroundAlpha = 255;
};

/// The style of a colour number; white without background for unknown ones.
[[nodiscard]] RowStyle StyleFor(int color);
/// 1 for "\n", 2 for a text of one blank, else 0.
[[nodiscard]] int SpacingOf(const std::wstring& text);

/// The item's tooltip rows up to the first empty row (at most 98); empty
/// when no rows were written.
[[nodiscard]] std::vector<ItemInfoLine> BuildItemInfoLines(const tagITEM& item, bool purchase, int kind,
                                                           bool noSetAndSocketRows);

}  // namespace UI::Items
