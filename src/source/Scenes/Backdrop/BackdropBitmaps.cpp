#include "Scenes/Backdrop/BackdropBitmaps.h"

#include <cwctype>
#include <filesystem>
#include <system_error>

#include "Core/Shell/WindowState.h"
#include "Render/Drawing/BitmapPrimitives.h"
#include "Render/Drawing/LegacyRenderState.h"
#include "Render/Textures/BitmapRecord.h"
#include "Render/Textures/GlobalBitmap.h"

namespace vaar::scenes::detail {
namespace {

constexpr float kReferenceWidth = 640.0f;
constexpr float kReferenceHeight = 480.0f;

}  // namespace

bool SameBitmapName(std::wstring_view fileName, std::wstring_view loaderPath)
{
    if (fileName.size() != loaderPath.size())
        return false;
    for (std::size_t i = 0; i < fileName.size(); ++i) {
        if (std::towlower(static_cast<std::wint_t>(fileName[i])) !=
            std::towlower(static_cast<std::wint_t>(loaderPath[i])))
            return false;
    }
    return true;
}

bool SlotHoldsFile(std::uint32_t slot, std::wstring_view loaderPath)
{
    if (slot == kNoBitmap)
        return false;
    const BITMAP_t* bitmap = Bitmaps.FindTexture(slot);
    return bitmap != nullptr && SameBitmapName(bitmap->FileNameView(), loaderPath);
}

assets::BrowserAssetState FilesOnDisk(std::span<const std::string_view> paths)
{
    for (std::string_view path : paths) {
        std::error_code error;
        if (!std::filesystem::exists(std::filesystem::path(path), error))
            return assets::BrowserAssetState::Failed;
    }
    return assets::BrowserAssetState::Present;
}

void DrawBackdropTiles(BackdropCrop crop, std::span<const BackdropTileExtent> tiles,
                       std::span<const std::uint32_t> slots)
{
    DisableAlphaBlend();
    for (const BackdropTileDraw& piece : LayoutBackdropTiles(crop, tiles)) {
        if (piece.tile >= slots.size())
            continue;
        RenderBitmap(static_cast<int>(slots[piece.tile]), piece.xLeft * kReferenceWidth, 0.0f,
                     (piece.xRight - piece.xLeft) * kReferenceWidth, kReferenceHeight, piece.uLeft, piece.vTop,
                     piece.uRight - piece.uLeft, piece.vBottom - piece.vTop, true, true, 0.0f);
    }
}

float WindowAspect(float fallback)
{
    if (WindowHeight == 0)
        return fallback;
    return static_cast<float>(WindowWidth) / static_cast<float>(WindowHeight);
}

}  // namespace vaar::scenes::detail
