#include "Scenes/Backdrop/BackdropCrop.h"

#include <algorithm>

namespace vaar::scenes {
namespace {

constexpr float kLogicalAspect = 1.3333334f;

// Places a span of `size` centred on `focus`, kept within 0..1.
float PlaceSpan(float focus, float size)
{
    float start = focus - 0.5f * size;
    if (start < 0.0f)
        start = 0.0f;
    if (start > 1.0f - size)
        start = 1.0f - size;
    return start;
}

// The shift that brings [keepStart, keepEnd] into [start, end], limited so
// the span stays inside 0..1; 0 when the kept span is the longer one.
float Shift(float start, float end, float keepStart, float keepEnd)
{
    if (keepEnd - keepStart > end - start)
        return 0.0f;
    float d = 0.0f;
    if (start > keepStart)
        d = keepStart - start;
    else if (end < keepEnd)
        d = keepEnd - end;
    return std::min(1.0f - end, std::max(-start, d));
}

}  // namespace

BackdropCrop CoverCrop(float imageAspect, float viewAspect, float focusX, float focusY)
{
    if (!(imageAspect > 0.0f) || !(viewAspect > 0.0f))
        return {};
    if (imageAspect > viewAspect) {
        const float w = viewAspect / imageAspect;
        const float left = PlaceSpan(focusX, w);
        return {left, 0.0f, left + w, 1.0f};
    }
    const float h = imageAspect / viewAspect;
    const float top = PlaceSpan(focusY, h);
    return {0.0f, top, 1.0f, top + h};
}

BackdropCrop KeepInView(BackdropCrop crop, BackdropCrop keep)
{
    const float dx = Shift(crop.left, crop.right, keep.left, keep.right);
    crop.left += dx;
    crop.right += dx;
    const float dy = Shift(crop.top, crop.bottom, keep.top, keep.bottom);
    crop.top += dy;
    crop.bottom += dy;
    return crop;
}

std::vector<BackdropTileDraw> LayoutBackdropTiles(BackdropCrop crop, std::span<const BackdropTileExtent> tiles)
{
    std::vector<BackdropTileDraw> pieces;
    std::int64_t total = 0;
    for (const BackdropTileExtent& tile : tiles)
        total += tile.width;
    if (tiles.empty() || total <= 0)
        return pieces;
    const float totalWidth = static_cast<float>(total);
    const float a = crop.left * totalWidth;
    const float b = crop.right * totalWidth;
    if (a >= b)
        return pieces;
    std::int64_t start = 0;
    for (std::size_t index = 0; index < tiles.size(); ++index) {
        const BackdropTileExtent& tile = tiles[index];
        const float g = static_cast<float>(start);
        const float w = static_cast<float>(tile.width);
        start += tile.width;
        const float m = std::max(g, a);
        const float o = std::min(g + w, b);
        if (!(o > m) || tile.width <= 0)
            continue;
        BackdropTileDraw piece;
        piece.tile = index;
        piece.xLeft = pieces.empty() ? 0.0f : pieces.back().xRight;
        piece.xRight = o >= b ? 1.0f : (o - a) / (b - a);
        piece.uLeft = (m - g) / w * tile.uExtent;
        piece.uRight = (o - g) / w * tile.uExtent;
        piece.vTop = crop.top * tile.vExtent;
        piece.vBottom = crop.bottom * tile.vExtent;
        pieces.push_back(piece);
    }
    return pieces;
}

float UnstretchedLogicalWidth(float width, float viewAspect)
{
    if (!(viewAspect > 0.0f))
        return width;
    return width * kLogicalAspect / viewAspect;
}

}  // namespace vaar::scenes
