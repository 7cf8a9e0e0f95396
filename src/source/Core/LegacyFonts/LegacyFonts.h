#pragma once
// The legacy font and device-context handles.
//
// The GDI text emulation defines the handle types; the shell's font set-up
// fills these through its CreateFontW and replaces all four together when the
// fonts are rebuilt. The legacy text code tells a font role by comparing a
// handle with these values, so they are never copied into long-lived state.
// Null until the fonts are set up. Main thread only.

struct HDC__;
struct HFONT__;

/// The device context handed to the legacy text renderer and the scene
/// render; it carries nothing that callers rely on.
extern HDC__* g_hDC;

/// Regular UI font (weight 400, regular size).
extern HFONT__* g_hFont;
/// Bold UI font (weight 600, regular size).
extern HFONT__* g_hFontBold;
/// Big UI font (weight 600, big size).
extern HFONT__* g_hFontBig;
/// Fixed-width font ("Cousine", weight 400, fixed size).
extern HFONT__* g_hFixFont;
