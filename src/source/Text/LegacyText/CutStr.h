#pragma once
// Word wrapping of wide texts into fixed-size line slots, measured with the
// font currently selected on the legacy text facade (select it first).

/// Cuts `text` into lines no wider than `maxWidth` legacy UI units (a line
/// fits when its width, plus `firstLineIndent` on the first line, is below
/// maxWidth - 5, and its length is below stride - 1 characters), cutting
/// before the last blank that makes it fit, else between characters. A
/// blank at which a line was cut starts the next line. Writes each line
/// null-terminated at slot starts 0, stride, 2 * stride ... of `lines`,
/// which must hold maxLines slots of `stride` characters. Returns the
/// number of lines written: 0 for a null text or buffer, an empty text,
/// maxLines below 1 or a negative indent. A line that cannot fit even one
/// character ends the cutting, leaving the rest unwritten.
int CutStr(const wchar_t* text, wchar_t* lines, int maxWidth, int maxLines, int stride, int firstLineIndent);

/// CutStr with a seventh argument that is ignored.
int CutText3(const wchar_t* text, wchar_t* lines, int maxWidth, int maxLines, int stride, int firstLineIndent,
             int unused);

/// Splits a text at an even character count: the head gets the largest
/// even count not above `maxHead` (0 below 2), at most the whole text; the
/// tail (may be null) the rest. Both are null-terminated and must hold
/// their part and the terminator. Nothing for a null or empty text.
void CutText4(const wchar_t* text, wchar_t* head, wchar_t* tail, int maxHead);
