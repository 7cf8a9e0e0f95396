#pragma once
// Helpers shared by the backdrop drawers: whether a bitmap slot still holds
// the image a drawer loaded into it, whether a set's files are on disk, and
// one tiled backdrop drawn across a crop in the legacy 2D pass.
//
// Main thread only.

#include <cstdint>
#include <span>
#include <string_view>

#include "Platform/Assets/BrowserAssetRetry.h"
#include "Scenes/Backdrop/BackdropCrop.h"

namespace vaar::scenes::detail {

/// Bitmap slot 30000 stands for no bitmap.
inline constexpr std::uint32_t kNoBitmap = 30000;
/// Linear filtering and clamp-to-edge wrapping of backdrop images.
inline constexpr std::uint32_t kLinearFilter = 9729;
inline constexpr std::uint32_t kClampToEdge = 33071;

/// Whether `fileName` equals `loaderPath`, ignoring case.
[[nodiscard]] bool SameBitmapName(std::wstring_view fileName, std::wstring_view loaderPath);

/// Whether the slot holds a bitmap loaded from `loaderPath`.
[[nodiscard]] bool SlotHoldsFile(std::uint32_t slot, std::wstring_view loaderPath);

/// Present when every path names a file below the working directory (the
/// data root), else failed.
[[nodiscard]] assets::BrowserAssetState FilesOnDisk(std::span<const std::string_view> paths);

/// Draws the pieces of the tiles under the crop, opaque, over the whole
/// 640 by 480 reference screen; `slots` holds one slot per tile.
void DrawBackdropTiles(BackdropCrop crop, std::span<const BackdropTileExtent> tiles,
                       std::span<const std::uint32_t> slots);

/// The window's aspect, or `fallback` for a window of no height.
[[nodiscard]] float WindowAspect(float fallback);

}  // namespace vaar::scenes::detail
