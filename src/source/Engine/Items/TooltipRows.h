#pragma once
// The shared tooltip row table: 98 rows of at most 99 wide characters, each
// with a colour (an ItemTextColor number) and a bold flag. Every legacy
// text list (item tooltips, the repair tooltip, the item explanation
// window, skill and pet tooltips) clears it and fills it from the top;
// the item information box and the themed tooltip read it. A blank row is
// the text "\n" and counts in SkipNum. Main thread only: a producer fills
// it and its consumer reads it within one call chain.

#include <cstdint>
#include <string_view>

namespace Engine::Items {

inline constexpr int kTooltipRows = 98;
inline constexpr int kTooltipRowChars = 100;  // 99 and the terminator

/// Empties every row, colours back to white, bold flags off; TextNum and
/// SkipNum stay (the caller sets both).
void ClearTooltipRows();
/// Empties the table and sets TextNum and SkipNum to 0.
void RestartTooltipRows();

/// Writes the next row (cut to 99 characters) and counts it; false, with
/// nothing written, when the table is full.
bool AddTooltipRow(std::wstring_view text, std::int32_t color, bool bold = false);
/// Writes a blank row counted in SkipNum; false when the table is full.
bool AddBlankTooltipRow();

}  // namespace Engine::Items

extern wchar_t TextList[Engine::Items::kTooltipRows][Engine::Items::kTooltipRowChars];
extern int TextListColor[Engine::Items::kTooltipRows];
extern int TextBold[Engine::Items::kTooltipRows];
/// Rows written.
extern int TextNum;
/// How many of the rows written are blank.
extern int SkipNum;
