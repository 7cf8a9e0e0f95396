#pragma once
// Which part of a wide backdrop picture a window shows, and how the picture's
// textures ("tiles", laid side by side) map onto the screen.
//
// A cover crop fills the window with the picture's centre region of the
// window's aspect; KeepInView slides it so that a region that must stay
// visible (a loading bar, a logo) does; LayoutBackdropTiles turns the crop
// into one screen piece per visible tile. All pure, single precision.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace vaar::scenes {

/// A region of the picture in fractions of its width and height
/// (0 at the left and top edges, 1 at the right and bottom edges).
struct BackdropCrop {
    float left = 0.0f;
    float top = 0.0f;
    float right = 1.0f;
    float bottom = 1.0f;
};

/// One texture of the row: its picture width in pixels and the texture
/// coordinates where the picture ends inside its (power-of-two) texture.
struct BackdropTileExtent {
    std::int32_t width = 0;
    float uExtent = 1.0f;
    float vExtent = 1.0f;
};

/// One visible piece of a tile: screen x edges in fractions of the window
/// width and texture coordinates; a piece spans the whole window height.
struct BackdropTileDraw {
    std::uint64_t tile = 0;
    float xLeft = 0.0f;
    float xRight = 0.0f;
    float uLeft = 0.0f;
    float uRight = 0.0f;
    float vTop = 0.0f;
    float vBottom = 0.0f;
};

/// The largest part of the picture with the view's aspect (width / height),
/// centred on the focus point as far as the picture allows. A non-positive
/// aspect gives the whole picture.
[[nodiscard]] BackdropCrop CoverCrop(float imageAspect, float viewAspect, float focusX, float focusY);

/// The crop moved, per axis, so that `keep` lies inside it where it fits;
/// never beyond the picture's edges.
[[nodiscard]] BackdropCrop KeepInView(BackdropCrop crop, BackdropCrop keep);

/// The visible pieces of the tiles (left to right) under the crop, in tile
/// order, edge to edge; none for an empty row or an empty crop.
[[nodiscard]] std::vector<BackdropTileDraw> LayoutBackdropTiles(BackdropCrop crop,
                                                                std::span<const BackdropTileExtent> tiles);

/// A width on the 4:3 logical canvas that keeps its true proportions when
/// the canvas is stretched to a window of the given aspect.
[[nodiscard]] float UnstretchedLogicalWidth(float width, float viewAspect);

}  // namespace vaar::scenes
