#include "Core/LegacyFonts/LegacyFonts.h"

HDC__* g_hDC = nullptr;
HFONT__* g_hFont = nullptr;
HFONT__* g_hFontBold = nullptr;
HFONT__* g_hFontBig = nullptr;
HFONT__* g_hFixFont = nullptr;

namespace Core::LegacyFonts {

FontRole RoleOfHandle(const HFONT__* font)
{
    // A null handle must not match a role whose font is missing.
    if (font == nullptr)
        return FontRole::Regular;
    if (font == g_hFontBold)
        return FontRole::Bold;
    if (font == g_hFontBig)
        return FontRole::Big;
    if (font == g_hFixFont)
        return FontRole::Fixed;
    return FontRole::Regular;
}

HFONT__* HandleOfRole(FontRole role)
{
    switch (role) {
    case FontRole::Bold:
        return g_hFontBold;
    case FontRole::Big:
        return g_hFontBig;
    case FontRole::Fixed:
        return g_hFixFont;
    case FontRole::Regular:
        break;
    }
    return g_hFont;
}

}  // namespace Core::LegacyFonts
