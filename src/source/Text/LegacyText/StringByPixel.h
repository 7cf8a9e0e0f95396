#pragma once
// Fitting wide texts into rows and labels by their width in the font
// currently selected on the legacy text facade (select it first).

/// Splits `text` at `separator` (a run of separators is one break; empty
/// pieces are skipped), puts one blank before each piece when
/// `prefixBlank`, and word-wraps each piece with CutStr at `pixelWidth`
/// into the next free rows of `out`, which holds `rows` rows of `rowWidth`
/// characters; each row is null-terminated. Stops when the rows are used
/// up. Returns the number of rows written; 0, writing nothing, when `out`
/// or `text` is null, `rows` or `rowWidth` is below 1, or `pixelWidth` is
/// below 16.
int DivideStringByPixel(wchar_t* out, int rows, int rowWidth, const wchar_t* text, int pixelWidth, bool prefixBlank,
                        wchar_t separator);

/// Fits a label to `pixelWidth`: a text wider than that becomes its longest
/// start no wider than pixelWidth - 6 followed by "..." (all within `size`
/// characters with the terminator) and the answer is 1; any other text is
/// copied, at most size - 1 characters, and the answer is 0. Nothing is
/// written when `out` is null or `size` is below 1; a null text writes an
/// empty string.
int ReduceStringByPixel(wchar_t* out, int size, const wchar_t* text, int pixelWidth);
