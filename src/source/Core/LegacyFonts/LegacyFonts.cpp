#include "Core/LegacyFonts/LegacyFonts.h"

HDC__* g_hDC = nullptr;
HFONT__* g_hFont = nullptr;
HFONT__* g_hFontBold = nullptr;
HFONT__* g_hFontBig = nullptr;
HFONT__* g_hFixFont = nullptr;
