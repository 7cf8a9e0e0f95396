#pragma once
// Building blocks of the atlas text engine: glyph rectangles, the size
// classes of glyphs against a page, the shelf packer of one square page,
// glyph quads and the pixel conversion of glyph images. Pure and
// allocation-light; usable alone.

#include <cstdint>
#include <vector>

struct SDL_FPoint;

namespace Render::Text {

/// A rectangle in pixels.
struct GlyphRect {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
};

inline constexpr int kGlyphFits = 0;
inline constexpr int kGlyphEmpty = 1;
inline constexpr int kGlyphTooLarge = 2;

/// kGlyphEmpty for a zero or negative size, kGlyphFits when the larger
/// side is below the page size, else kGlyphTooLarge.
[[nodiscard]] int ClassifyGlyphSize(int width, int height, int pageSize);

/// Packs glyphs into shelves of one square page. Every glyph takes one
/// pixel of padding to its right and below it. A shelf's height never
/// changes and nothing is freed inside a page until Reset.
class GlyphShelfPacker {
public:
    struct Placement {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        bool placed = false;
    };

    explicit GlyphShelfPacker(int pageSize) : m_pageSize(pageSize) {}

    /// The lowest fitting shelf (earlier on ties), else a new shelf below the
    /// used height; not placed when neither has room.
    [[nodiscard]] Placement Pack(int width, int height);
    void Reset();
    [[nodiscard]] int PageSize() const { return m_pageSize; }
    [[nodiscard]] int UsedHeight() const { return m_usedHeight; }
    [[nodiscard]] std::size_t ShelfCount() const { return m_shelves.size(); }

private:
    struct Shelf {
        int y;
        int height;
        int usedWidth;
    };

    int m_pageSize;
    int m_usedHeight = 0;
    std::vector<Shelf> m_shelves;
};

/// Appends one glyph quad: positions of the destination rectangle with y
/// pointing up from the text's top edge, texture coordinates of the atlas
/// rectangle over the page size, and the indices n, n+1, n+2, n, n+2, n+3.
void AppendGlyphQuad(const GlyphRect& destination, const GlyphRect& atlas, int pageSize,
                     std::vector<SDL_FPoint>& positions, std::vector<SDL_FPoint>& textureCoordinates,
                     std::vector<int>& indices);

/// SDL's ARGB8888 rows (`pitch` bytes apart) to tightly packed RGBA8 bytes,
/// colour not premultiplied. A width or height below 1 converts nothing.
void ConvertArgb8888ToRgba8(const std::uint8_t* source, int pitch, int width, int height,
                            std::vector<std::uint8_t>& out);

}  // namespace Render::Text
