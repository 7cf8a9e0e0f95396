#include "Core/FontSetup/LegacyFontSet.h"

#include <string>

#include "Core/LegacyFonts/LegacyFonts.h"
#include "Core/Platform/TextConversion.h"
#include "Text/Gdi/GdiText.h"

namespace Core::FontSetup {
namespace {

constexpr int kRegularWeight = 400;
constexpr int kBoldWeight = 600;
constexpr unsigned kDefaultCharSet = 1;
constexpr unsigned kAntialiasedQuality = 4;

}  // namespace

HFONT__* CreateFontForFamily(std::wstring_view family, int weight, int pointSize)
{
    const std::wstring face(family);
    return CreateFontW(pointSize, 0, 0, 0, weight, 0, 0, 0, kDefaultCharSet, 0, 0, kAntialiasedQuality, 0,
                       face.c_str());
}

std::optional<LegacyFontHandles> CreateLegacyFontHandles(std::string_view family, const FontPointSizes& sizes)
{
    const std::wstring face = Platform::Utf8ToWide(family);
    LegacyFontHandles handles;
    handles.regular = CreateFontForFamily(face, kRegularWeight, sizes.regular);
    handles.bold = CreateFontForFamily(face, kBoldWeight, sizes.regular);
    handles.big = CreateFontForFamily(face, kBoldWeight, sizes.big);
    handles.fixed = CreateFontForFamily(kFixedFontFamily, kRegularWeight, sizes.fixed);
    if (handles.regular == nullptr || handles.bold == nullptr || handles.big == nullptr || handles.fixed == nullptr) {
        DeleteLegacyFontHandles(handles);
        return std::nullopt;
    }
    return handles;
}

LegacyFontHandles ExchangeLegacyFonts(const LegacyFontHandles& fresh)
{
    const LegacyFontHandles old{g_hFont, g_hFontBold, g_hFontBig, g_hFixFont};
    g_hFont = fresh.regular;
    g_hFontBold = fresh.bold;
    g_hFontBig = fresh.big;
    g_hFixFont = fresh.fixed;
    return old;
}

void DeleteLegacyFontHandles(LegacyFontHandles& handles)
{
    for (HFONT__** handle : {&handles.regular, &handles.bold, &handles.big, &handles.fixed}) {
        if (*handle != nullptr)
            (void)DeleteObject(*handle);
        *handle = nullptr;
    }
}

}  // namespace Core::FontSetup
