// The font set the renderer hands out by role, and its warm-up.
#include <SDL3_ttf/SDL_ttf.h>

#include "Render/Renderer/Internal/SdlGpuFonts.h"
#include "Render/Renderer/Internal/SdlGpuState.h"
#include "Render/Renderer/VaarRendererSDLGpu.h"
#include "Render/Text/SdlTtfFontSet.h"

namespace Render::SdlGpu {
namespace {

using Render::Text::SdlTtfFontRole;

// Latin letters, digits, the printable punctuation and two Hangul syllables:
// creating draw data for it rasterises these glyphs into the engine's atlas
// before the first frame needs them.
constexpr const char kWarmUpText[] =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 !@#$%^&*()-_=+[]{}|;:',.<>?/~`\"\\"
    "\xED\x95\x9C\xEA\xB8\x80";
static_assert(sizeof(kWarmUpText) - 1 == 101);

Render::Text::SdlTtfFontSet& FontSet()
{
    static Render::Text::SdlTtfFontSet set;
    return set;
}

void WarmUp(TTF_TextEngine* engine)
{
    for (int role = 0; role < 4; ++role) {
        TTF_Font* font = FontSet().Get(static_cast<SdlTtfFontRole>(role));
        if (font == nullptr)
            continue;
        if (TTF_Text* text = TTF_CreateText(engine, font, kWarmUpText, 0)) {
            (void)TTF_GetGPUTextDrawData(text);
            TTF_DestroyText(text);
        }
    }
}

}  // namespace

bool LoadFontSet(std::string_view family, float regular, float big, float fixed)
{
    TTF_TextEngine* engine = State().textEngine;
    if (engine == nullptr || !FontSet().Load(family, regular, big, fixed))
        return false;
    WarmUp(engine);
    return true;
}

void CloseFontSet()
{
    FontSet().Close();
}

TTF_Font* FontOfRole(SdlTtfFontRole role)
{
    return FontSet().Get(role);
}

}  // namespace Render::SdlGpu

namespace vaar {

using Render::Text::SdlTtfFontRole;

TTF_Font* VaarRendererSDLGpu::GetTtfFont()
{
    return Render::SdlGpu::FontOfRole(SdlTtfFontRole::Regular);
}

TTF_Font* VaarRendererSDLGpu::GetTtfFontBold()
{
    return Render::SdlGpu::FontOfRole(SdlTtfFontRole::Bold);
}

TTF_Font* VaarRendererSDLGpu::GetTtfFontBig()
{
    return Render::SdlGpu::FontOfRole(SdlTtfFontRole::Big);
}

TTF_Font* VaarRendererSDLGpu::GetTtfFontFixed()
{
    return Render::SdlGpu::FontOfRole(SdlTtfFontRole::Fixed);
}

bool VaarRendererSDLGpu::ReloadTtfFonts(std::string_view fontFace, float normal, float big, float fixed)
{
    return Render::SdlGpu::LoadFontSet(fontFace, normal, big, fixed);
}

}  // namespace vaar
