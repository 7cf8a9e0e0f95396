#include "Render/Text/BundledTtfFontSet.h"

#include <SDL3/SDL.h>
#include <SDL3_ttf/SDL_ttf.h>

#include "Render/Text/BundledFonts.h"

namespace Render::Text {
namespace {

constexpr const char* kKoreanFallback = "fonts/NanumGothic-Regular.ttf";

TTF_Font* OpenRole(const FontPathResolver& resolve, const char* path, float pointSize)
{
    const std::string resolved = resolve(path);
    TTF_Font* font = TTF_OpenFont(resolved.c_str(), pointSize);
    if (font == nullptr)
        SDL_Log("SDL_ttf -- bundled font '%s' failed: %s", resolved.c_str(), SDL_GetError());
    return font;
}

}  // namespace

BundledTtfFontSet OpenBundledTtfFontSet(std::string_view family, float regular, float big, float fixed,
                                        const FontPathResolver& resolve)
{
    const BundledFont& row = ResolveBundledFamily(family);
    const char* paths[8] = {row.regular,     row.bold,        row.bold,        kFixedFontPath,
                            kKoreanFallback, kKoreanFallback, kKoreanFallback, kKoreanFallback};
    const float sizes[8] = {regular, regular, big, fixed, regular, regular, big, fixed};
    BundledTtfFontSet set;
    bool allOpened = true;
    for (std::size_t i = 0; i < set.fonts.size(); ++i) {
        set.fonts[i] = OpenRole(resolve, paths[i], sizes[i]);
        allOpened = allOpened && set.fonts[i] != nullptr;
    }
    // Nanum Gothic has no bold file: the bold and big fallbacks are emboldened.
    for (std::size_t i : {5u, 6u}) {
        if (set.fonts[i] != nullptr)
            TTF_SetFontStyle(set.fonts[i], TTF_STYLE_BOLD);
    }
    bool attached = allOpened;
    for (std::size_t role = 0; attached && role < 4; ++role)
        attached = TTF_AddFallbackFont(set.fonts[role], set.fonts[role + 4]);
    if (!attached) {
        CloseBundledTtfFontSet(set);
        return set;
    }
    set.opened = true;
    return set;
}

void CloseBundledTtfFontSet(BundledTtfFontSet& set)
{
    for (TTF_Font*& font : set.fonts) {
        if (font != nullptr)
            TTF_CloseFont(font);
        font = nullptr;
    }
    set.opened = false;
}

}  // namespace Render::Text
