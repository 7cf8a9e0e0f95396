#pragma once
// Records put straight into the bitmap table without a GPU, for tests of
// code that reads a slot's name, size or components. Header only: link
// Render::Textures.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Render/Textures/BitmapUploadPaths.h"
#include "Render/Textures/GlobalBitmap.h"

namespace vaar::test {

/// Files a width x height record of `components` (3 or 4) under `index`.
inline bool PutBitmap(std::uint32_t index, int width, int height, std::uint8_t components, const std::wstring& name)
{
    Render::Sprites::SetGpuUploadsSkipped(true);
    auto bitmap = std::make_unique<BITMAP_t>();
    bitmap->Index = index;
    bitmap->SetFileName(name);
    bitmap->Width = static_cast<float>(width);
    bitmap->Height = static_cast<float>(height);
    bitmap->Components = components;
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 255);
    const bool filed = Bitmaps.UploadBitmap(std::move(bitmap), rgba, 9728, 33071);
    Render::Sprites::SetGpuUploadsSkipped(false);
    return filed;
}

}  // namespace vaar::test
