#include "Core/FontSetup/FontPointSizes.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <SDL3/SDL_video.h>

#include "Core/Platform/MainWindow.h"

namespace Core::FontSetup {
namespace {

CachedFontPointSizeProvider& Provider()
{
    static CachedFontPointSizeProvider s_provider;
    return s_provider;
}

float WindowContentScale()
{
    SDL_Window* window = Platform::MainWindow();
    return window != nullptr ? SDL_GetWindowDisplayScale(window) : 1.0f;
}

}  // namespace

int MaximumFontPointSize(LegacyFonts::FontRole role)
{
    switch (role) {
    case LegacyFonts::FontRole::Big:
        return 32;
    case LegacyFonts::FontRole::Fixed:
        return 18;
    case LegacyFonts::FontRole::Regular:
    case LegacyFonts::FontRole::Bold:
        break;
    }
    return 16;
}

int CachedFontPointSizeFor(LegacyFonts::FontRole role, float contentScale)
{
    if (!std::isfinite(contentScale) || contentScale <= 0.0f)
        contentScale = 1.0f;
    const double size = std::round(static_cast<double>(MaximumFontPointSize(role)) * contentScale);
    // A scale of thousands is no display's; keep the size a sane int.
    return static_cast<int>(std::clamp(size, 1.0, 4096.0));
}

void SetCachedFontPointSizeProvider(CachedFontPointSizeProvider provider)
{
    Provider() = std::move(provider);
}

int CachedFontPointSize(LegacyFonts::FontRole role)
{
    const CachedFontPointSizeProvider& provider = Provider();
    if (provider)
        return std::max(1, provider(role));
    return CachedFontPointSizeFor(role, WindowContentScale());
}

FontPointSizes CurrentFontPointSizes()
{
    return {CachedFontPointSize(LegacyFonts::FontRole::Regular), CachedFontPointSize(LegacyFonts::FontRole::Big),
            CachedFontPointSize(LegacyFonts::FontRole::Fixed)};
}

}  // namespace Core::FontSetup
