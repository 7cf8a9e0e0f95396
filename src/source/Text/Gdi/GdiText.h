#pragma once
// The Windows GDI text calls the legacy engine was written against, over the
// TrueType fonts of the data folder's fonts/ (read with stb_truetype).
//
// Workflow: the UI font set-up creates fonts with CreateFontW; text code
// makes a memory DC (CreateCompatibleDC), a 24-bit bitmap (CreateDIBSection),
// selects both, sets colours and calls GetTextExtentPoint32W and TextOut.
// The caller owns every handle until DeleteObject/DeleteDC; objects must be
// deselected (or their DC deleted) before they are deleted. A handle of the
// wrong kind fails the call. Faces are loaded once per name and boldness
// and live until exit. Main thread only.

#include <cstdint>
#include <string>

struct HDC__;
struct HBITMAP__;
struct HFONT__;
struct HGDIOBJ__;
struct HBRUSH__;

using COLORREF = std::uint32_t;  // 0x00BBGGRR

struct tagSIZE {
    std::int32_t cx;
    std::int32_t cy;
};

struct tagBITMAPINFOHEADER {
    std::uint32_t biSize;
    std::int32_t biWidth;
    std::int32_t biHeight;
    std::uint16_t biPlanes;
    std::uint16_t biBitCount;
    std::uint32_t biCompression;
    std::uint32_t biSizeImage;
    std::int32_t biXPelsPerMeter;
    std::int32_t biYPelsPerMeter;
    std::uint32_t biClrUsed;
    std::uint32_t biClrImportant;
};

struct tagRGBQUAD {
    std::uint8_t rgbBlue;
    std::uint8_t rgbGreen;
    std::uint8_t rgbRed;
    std::uint8_t rgbReserved;
};

struct tagBITMAPINFO {
    tagBITMAPINFOHEADER bmiHeader;
    tagRGBQUAD bmiColors[1];
};

/// A font of `height` pixels (its magnitude; at least 1), bold from weight
/// 600. A null or empty name, or "Tahoma", means "DejaVu Sans". Null when
/// the face's file cannot be used. The other arguments are ignored.
HFONT__* CreateFontW(int height, int width, int escapement, int orientation, int weight, unsigned italic,
                     unsigned underline, unsigned strikeOut, unsigned charSet, unsigned outPrecision,
                     unsigned clipPrecision, unsigned quality, unsigned pitchAndFamily, const wchar_t* faceName);

/// A new memory DC: no bitmap or font, white text on black.
HDC__* CreateCompatibleDC(HDC__* ignored);
/// Frees the DC only, never its selected objects. 1 on success.
int DeleteDC(HDC__* dc);

/// A zeroed 24-bit top-down bitmap (rows padded to 4 bytes, blue-green-red)
/// of the header's width and the magnitude of its height; `bits` receives
/// the pixels. Null (and `bits` null) for another depth or a bad size.
HBITMAP__* CreateDIBSection(HDC__* dc, const tagBITMAPINFO* info, unsigned usage, void** bits, void* section,
                            unsigned offset);

/// Selects a bitmap or font into `dc`; returns the previous object of that
/// kind, or null (also for a bad DC or an object of another kind).
HGDIOBJ__* SelectObject(HDC__* dc, HGDIOBJ__* object);
HGDIOBJ__* SelectObject(HDC__* dc, HBITMAP__* bitmap);
HGDIOBJ__* SelectObject(HDC__* dc, HFONT__* font);

/// Frees a bitmap or font; 0 for null or any other kind (a DC included).
int DeleteObject(HGDIOBJ__* object);
int DeleteObject(HBITMAP__* bitmap);
int DeleteObject(HFONT__* font);
int DeleteObject(HBRUSH__* brush);

/// Store a colour in the DC and return the previous one; 0 for a bad DC.
COLORREF SetTextColor(HDC__* dc, COLORREF color);
COLORREF SetBkColor(HDC__* dc, COLORREF color);

/// The size of the first `count` characters (negative: up to the
/// terminator) in the DC's font; 8 by 16 pixels per character without one.
/// 0 when `size` is null, or `text` null with a non-zero count.
int GetTextExtentPoint32W(HDC__* dc, const wchar_t* text, int count, tagSIZE* size);

/// Draws the text with its top-left at (x, y) on an opaque background box,
/// clipped to the selected bitmap. 0 without a valid DC, bitmap, font or text.
int TextOut(HDC__* dc, int x, int y, const wchar_t* text, int count);

/// One line per face load: "regular: " or "bold:    ", then "bundled " and
/// the path, or "bundled NOT FOUND " and the path.
[[nodiscard]] std::string VaarFontDiagnostics();
