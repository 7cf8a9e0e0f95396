#include "Scenes/Backdrop/LoginBackdrop.h"

#include <SDL3/SDL_log.h>
#include <SDL3/SDL_timer.h>

#include <array>
#include <cstdint>
#include <string>

#include "Render/Drawing/BitmapPrimitives.h"
#include "Render/Renderer/IVaarRenderer.h"
#include "Render/Renderer/RendererAccess.h"
#include "Render/Textures/BitmapRecord.h"
#include "Render/Textures/GlobalBitmap.h"
#include "Scenes/Backdrop/BackdropBitmaps.h"
#include "Scenes/Backdrop/BackdropCrop.h"
#include "Scenes/Backdrop/LoginBackdropLoad.h"
#include "Scenes/Cameras/OpenglWindow.h"

namespace vaar::scenes {
namespace {

using detail::kNoBitmap;

struct BackdropTile {
    std::string_view assetPath;
    std::wstring_view loaderPath;
};

constexpr std::array<BackdropTile, 2> kLoginBackdropTiles{{
    {"browser/LoginBackground0.OZJ", L"browser\\LoginBackground0.jpg"},
    {"browser/LoginBackground1.OZJ", L"browser\\LoginBackground1.jpg"},
}};
constexpr std::array<std::string_view, 2> kAssetPaths{kLoginBackdropTiles[0].assetPath,
                                                      kLoginBackdropTiles[1].assetPath};
// The second picture is 796 wide, padded to 1024 in its texture.
constexpr std::array<BackdropTileExtent, 2> kExtents{{{1024, 1.0f, 1.0f}, {796, 796.0f / 1024.0f, 1.0f}}};
constexpr BackdropCrop kLoginBackdropLogo{0.36f, 0.0f, 0.64f, 0.24f};
constexpr float kPictureAspect = 1820.0f / 1024.0f;

std::array<std::uint32_t, 2> s_bitmaps{kNoBitmap, kNoBitmap};

bool DecodeBackdrop()
{
    for (std::size_t row = 0; row < kLoginBackdropTiles.size(); ++row) {
        s_bitmaps[row] = Bitmaps.LoadImage(std::wstring(kLoginBackdropTiles[row].loaderPath), detail::kLinearFilter,
                                           detail::kClampToEdge);
        if (s_bitmaps[row] == kNoBitmap)
            return false;
    }
    SDL_Log("login backdrop -- up %.0f ms after the start", static_cast<double>(SDL_GetTicks()));
    return true;
}

LoginBackdropLoad& Backdrop()
{
    static LoginBackdropLoad load(LoginBackdropLoad::Ports{
        [] { return false; },
        [] { return detail::FilesOnDisk(kAssetPaths); },
        [] {},
        [] { return DecodeBackdrop(); },
        [](const std::string& line) { SDL_Log("%s", line.c_str()); },
        {},
        {},
    });
    return load;
}

}  // namespace

bool IsLoginBackdropBitmap(std::wstring_view fileName, std::size_t row)
{
    if (row >= kLoginBackdropTiles.size())
        return false;
    return detail::SameBitmapName(fileName, kLoginBackdropTiles[row].loaderPath);
}

int PollLoginBackdrop()
{
    return Backdrop().Poll();
}

void DrawLoginBackdrop()
{
    LoginBackdropLoad& load = Backdrop();
    if (load.phase() != LoginBackdropLoad::kUp)
        return;
    for (std::size_t row = 0; row < kLoginBackdropTiles.size(); ++row) {
        const BITMAP_t* bitmap = s_bitmaps[row] == kNoBitmap ? nullptr : Bitmaps.FindTexture(s_bitmaps[row]);
        if (bitmap == nullptr || !IsLoginBackdropBitmap(bitmap->FileNameView(), row)) {
            load.TextureLost();
            return;
        }
    }
    const BackdropCrop crop =
        KeepInView(CoverCrop(kPictureAspect, detail::WindowAspect(kPictureAspect), 0.5f, 0.5f), kLoginBackdropLogo);
    detail::DrawBackdropTiles(crop, kExtents, s_bitmaps);
}

void DrawLoginBackdropFrame()
{
    BeginOpengl(0, 0, 640, 480);
    IVaarRenderer& renderer = GetRenderer();
    renderer.SetClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    renderer.ClearScreen();
    BeginBitmap();
    DrawLoginBackdrop();
    EndBitmap();
    EndOpengl();
}

}  // namespace vaar::scenes
