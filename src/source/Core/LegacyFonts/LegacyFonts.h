#pragma once
// The legacy font and device-context handles.
//
// The GDI text emulation defines the handle types; the shell's font set-up
// fills these through its CreateFontW and replaces all four together when the
// fonts are rebuilt. The legacy text code tells a font role by comparing a
// handle with these values, so they are never copied into long-lived state.
// Null until the fonts are set up. Main thread only.

#include <cstdint>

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

namespace Core::LegacyFonts {

/// The four UI font roles; the values are those of the UI scaling's and the
/// renderer's font roles, which index the same fonts.
enum class FontRole : std::uint8_t {
    Regular = 0,
    Bold = 1,
    Big = 2,
    Fixed = 3,
};

/// The role a legacy handle stands for, compared with the current globals in
/// the order bold, big, fixed: any other handle (g_hFont and null included)
/// is the regular role.
[[nodiscard]] FontRole RoleOfHandle(const HFONT__* font);

/// The current global handle of a role (null before the fonts exist).
[[nodiscard]] HFONT__* HandleOfRole(FontRole role);

}  // namespace Core::LegacyFonts
