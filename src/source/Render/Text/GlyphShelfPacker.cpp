#include "Render/Text/GlyphShelfPacker.h"

#include <algorithm>
#include <cstddef>
#include <initializer_list>

#include <SDL3/SDL_rect.h>

namespace Render::Text {

int ClassifyGlyphSize(int width, int height, int pageSize)
{
    if (width <= 0 || height <= 0)
        return kGlyphEmpty;
    return std::max(width, height) < pageSize ? kGlyphFits : kGlyphTooLarge;
}

GlyphShelfPacker::Placement GlyphShelfPacker::Pack(int width, int height)
{
    // Page sizes are small (thousands of pixels): the padded sizes cannot
    // overflow for glyphs that fit a page, and larger ones are refused first.
    if (width <= 0 || height <= 0 || width >= m_pageSize || height >= m_pageSize)
        return {};
    const int paddedWidth = width + 1;
    const int paddedHeight = height + 1;
    Shelf* best = nullptr;
    for (Shelf& shelf : m_shelves) {
        if (shelf.height >= paddedHeight && m_pageSize - shelf.usedWidth >= paddedWidth &&
            (best == nullptr || shelf.height < best->height))
            best = &shelf;
    }
    if (best != nullptr) {
        const Placement placement{best->usedWidth, best->y, width, height, true};
        best->usedWidth += paddedWidth;
        return placement;
    }
    if (m_pageSize - m_usedHeight < paddedHeight)
        return {};
    m_shelves.push_back({m_usedHeight, paddedHeight, paddedWidth});
    const Placement placement{0, m_usedHeight, width, height, true};
    m_usedHeight += paddedHeight;
    return placement;
}

void GlyphShelfPacker::Reset()
{
    m_usedHeight = 0;
    m_shelves.clear();
}

void AppendGlyphQuad(const GlyphRect& destination, const GlyphRect& atlas, int pageSize,
                     std::vector<SDL_FPoint>& positions, std::vector<SDL_FPoint>& textureCoordinates,
                     std::vector<int>& indices)
{
    const int n = static_cast<int>(positions.size());
    const auto left = static_cast<float>(destination.x);
    const auto right = static_cast<float>(destination.x + destination.width);
    const auto top = -static_cast<float>(destination.y);
    const auto bottom = -static_cast<float>(destination.y + destination.height);
    positions.push_back({left, top});
    positions.push_back({right, top});
    positions.push_back({right, bottom});
    positions.push_back({left, bottom});
    const auto size = static_cast<float>(pageSize);
    const float u0 = static_cast<float>(atlas.x) / size;
    const float u1 = static_cast<float>(atlas.x + atlas.width) / size;
    const float v0 = static_cast<float>(atlas.y) / size;
    const float v1 = static_cast<float>(atlas.y + atlas.height) / size;
    textureCoordinates.push_back({u0, v0});
    textureCoordinates.push_back({u1, v0});
    textureCoordinates.push_back({u1, v1});
    textureCoordinates.push_back({u0, v1});
    for (const int offset : {0, 1, 2, 0, 2, 3})
        indices.push_back(n + offset);
}

void ConvertArgb8888ToRgba8(const std::uint8_t* source, int pitch, int width, int height,
                            std::vector<std::uint8_t>& out)
{
    if (width < 1 || height < 1 || source == nullptr) {
        out.clear();
        return;
    }
    const auto rowBytes = static_cast<std::size_t>(width) * 4;
    out.assign(rowBytes * static_cast<std::size_t>(height), 0);
    for (int row = 0; row < height; ++row) {
        const std::uint8_t* from = source + static_cast<std::ptrdiff_t>(row) * pitch;
        std::uint8_t* to = out.data() + static_cast<std::size_t>(row) * rowBytes;
        for (int x = 0; x < width; ++x) {
            // ARGB8888 lies in memory as B, G, R, A.
            to[x * 4] = from[x * 4 + 2];
            to[x * 4 + 1] = from[x * 4 + 1];
            to[x * 4 + 2] = from[x * 4];
            to[x * 4 + 3] = from[x * 4 + 3];
        }
    }
}

}  // namespace Render::Text
