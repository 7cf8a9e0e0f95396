#pragma once
// The legacy line breakers over wide text, and the name character test.
// Only U+0020 is a break point in all of them.

#include <functional>
#include <string>
#include <vector>

/// Breaks `text` into at most `rowCount` rows of `rowSize` elements each
/// (row i at rows + i * rowSize), counting East Asian wide characters as
/// two display columns. Returns the number of rows written; 0 for null or
/// non-positive arguments. What does not fit the last row is dropped.
int SeparateTextIntoLines(const wchar_t* text, wchar_t* rows, int rowCount, int rowSize);

/// Splits `text` (not null) at the space nearest before its middle (or the
/// first after it) into `first` and `second`, each of `size` elements.
void CutText(const wchar_t* text, wchar_t* first, wchar_t* second, std::size_t size);

/// Pixel width of the first `count` characters.
using MeasureText = std::function<int(const wchar_t* characters, int count)>;

/// Wraps `text` into lines no wider than `maxWidth` by `measure`; a word
/// wider than a line is broken between characters.
[[nodiscard]] std::vector<std::wstring> WrapTextToWidth(const std::wstring& text, int maxWidth,
                                                        const MeasureText& measure);

/// True when `text` holds a character other than A-Z, a-z and 0-9.
[[nodiscard]] bool CheckSpecialText(const wchar_t* text);
