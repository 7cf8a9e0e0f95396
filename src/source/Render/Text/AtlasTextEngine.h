#pragma once
// The atlas text engine: a custom SDL_ttf text engine that rasterises
// glyphs into square atlas pages of its own, packs them with a shelf packer
// and keeps them by reference count, and gives each text the same kind of
// draw sequences (positions, texture coordinates, indices) as SDL_ttf's GPU
// text engine.
//
// Pages are textures named by integers, made, filled and freed through
// the three functions of the creator's backend, so the engine works with
// any texture store. A sequence's atlas pointer points at the engine's page,
// not at a GPU texture: AtlasTextPageTexture turns it into the page's
// texture. Glyphs live while the glyph map (one reference, until the font's
// generation changes or the engine forgets everything) or a text holds
// them; a page lives while it holds a glyph.
//
// Both engines report in a text's kUploadedGlyphCountProperty how many
// glyph images building it uploaded; texts of SDL_ttf's own GPU engine
// report 0 (SDL_ttf does not publish the count). Failures set SDL's error
// text. Main thread only.

#include <cstdint>
#include <functional>

#include "Render/Text/GlyphShelfPacker.h"

struct TTF_Text;
struct TTF_TextEngine;
struct TTF_GPUAtlasDrawSequence;

namespace Render::Text {

inline constexpr const char* kUploadedGlyphCountProperty = "VaarMain.SDL_ttf.gpu_text.uploaded_glyphs";

/// Where the pages live. Each function may be empty.
struct AtlasTextBackend {
    /// A square texture of size x size pixels for a new page; 0 for failure.
    std::function<int(int size)> createPage;
    /// Copies width x height RGBA8 pixels (rows packed) into the rectangle.
    std::function<void(int texture, const GlyphRect& rectangle, const std::uint8_t* pixels)> uploadGlyph;
    /// Frees a page the engine no longer uses.
    std::function<void(int texture)> releasePage;
};

struct AtlasTextEngineStats {
    int pages = 0;
    int glyphs = 0;
    std::uint64_t uploadedGlyphs = 0;
};

/// A new engine with pages of pageSize x pageSize pixels; null (with SDL's
/// error set) for a page size below 2.
[[nodiscard]] TTF_TextEngine* CreateAtlasTextEngine(AtlasTextBackend backend, int pageSize);
/// Forgets everything (releasing every page) and frees the engine; does
/// nothing for null or another engine. Destroy its texts first.
void DestroyAtlasTextEngine(TTF_TextEngine* engine);
[[nodiscard]] bool IsAtlasTextEngine(const TTF_TextEngine* engine);

/// The first draw sequence of a text of an atlas engine (brought up to date
/// first), or null.
[[nodiscard]] TTF_GPUAtlasDrawSequence* GetAtlasTextDrawData(TTF_Text* text);
/// The draw sequences of a text of either engine.
[[nodiscard]] TTF_GPUAtlasDrawSequence* GetTextDrawData(TTF_Text* text);
/// The texture of the page an atlas sequence points at; 0 for null.
[[nodiscard]] int AtlasTextPageTexture(const void* atlas);

/// Drops every glyph and page of an atlas engine. Texts built before must
/// be rebuilt by SDL_ttf before they are drawn again; a text cache holding
/// such texts is cleared with it.
void ForgetAtlasTextGlyphs(TTF_TextEngine* engine);

/// Pages and glyphs alive and the uploads ever made; zeros for other
/// engines.
[[nodiscard]] AtlasTextEngineStats GetAtlasTextEngineStats(const TTF_TextEngine* engine);

}  // namespace Render::Text
