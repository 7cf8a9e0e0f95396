#include "Scenes/Backdrop/LoadingScreen.h"

#include <SDL3/SDL_log.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "Render/Drawing/BitmapPrimitives.h"
#include "Render/Renderer/IVaarRenderer.h"
#include "Render/Renderer/RendererAccess.h"
#include "Render/Textures/GlobalBitmap.h"
#include "Scenes/Backdrop/BackdropBitmaps.h"
#include "Scenes/Backdrop/LoginBackdropLoad.h"
#include "Scenes/Cameras/OpenglWindow.h"

namespace vaar::scenes {
namespace {

using detail::kNoBitmap;

struct LoadingFile {
    std::string_view assetPath;
    const wchar_t* loaderPath;
};

constexpr std::array<LoadingFile, 3> kFiles{{
    {"browser/Loading/LoadingBackground0.OZJ", L"browser\\Loading\\LoadingBackground0.jpg"},
    {"browser/Loading/LoadingBackground1.OZJ", L"browser\\Loading\\LoadingBackground1.jpg"},
    {"browser/Loading/LoadingFill.OZJ", L"browser\\Loading\\LoadingFill.jpg"},
}};
constexpr std::array<std::string_view, 3> kAssetPaths{kFiles[0].assetPath, kFiles[1].assetPath,
                                                      kFiles[2].assetPath};
constexpr std::array<BackdropTileExtent, 2> kTiles{{{1024, 1.0f, 1.0f}, {1024, 1.0f, 1.0f}}};
// The fill picture is 1024 by 151, padded to 1024 by 256 in its texture.
constexpr float kFillExtentU = 1.0f;
constexpr float kFillExtentV = 151.0f / 256.0f;
constexpr float kLoadingAspect = 2.0f;
constexpr int kMaxSettlePolls = 1024;
constexpr int kFillRow = 2;

std::array<std::uint32_t, 3> s_bitmaps{kNoBitmap, kNoBitmap, kNoBitmap};
bool s_released = false;

bool SlotHolds(std::size_t row)
{
    return detail::SlotHoldsFile(s_bitmaps[row], kFiles[row].loaderPath);
}

void UnloadHeldSlots()
{
    for (std::size_t row = 0; row < kFiles.size(); ++row) {
        if (s_bitmaps[row] == kNoBitmap)
            continue;
        if (SlotHolds(row))
            Bitmaps.UnloadImage(s_bitmaps[row], false);
        s_bitmaps[row] = kNoBitmap;
    }
}

bool DecodeLoadingScreen()
{
    UnloadHeldSlots();
    for (std::size_t row = 0; row < kFiles.size(); ++row) {
        s_bitmaps[row] = Bitmaps.LoadImage(kFiles[row].loaderPath, detail::kLinearFilter, detail::kClampToEdge);
        if (s_bitmaps[row] == kNoBitmap) {
            UnloadHeldSlots();
            return false;
        }
    }
    SDL_Log("loading screen -- up");
    return true;
}

LoginBackdropLoad& Load()
{
    static LoginBackdropLoad load(LoginBackdropLoad::Ports{
        [] { return false; },
        [] { return detail::FilesOnDisk(kAssetPaths); },
        [] {},
        [] { return DecodeLoadingScreen(); },
        [](const std::string& line) { SDL_Log("%s", line.c_str()); },
        "loading screen",
        "browser/Loading/Loading{Background0,Background1,Fill}.OZJ",
    });
    return load;
}

void DrawPicture(float fraction)
{
    LoginBackdropLoad& load = Load();
    if (s_released || load.phase() != LoginBackdropLoad::kUp)
        return;
    for (std::size_t row = 0; row < kFiles.size(); ++row) {
        if (!SlotHolds(row)) {
            load.TextureLost();
            return;
        }
    }
    const BackdropCrop crop = LoadingScreenCrop(detail::WindowAspect(kLoadingAspect));
    detail::DrawBackdropTiles(crop, kTiles, std::span<const std::uint32_t>(s_bitmaps.data(), kTiles.size()));
    if (const auto fill = LoadingFillQuad(crop, fraction, kFillExtentU, kFillExtentV)) {
        RenderBitmap(static_cast<int>(s_bitmaps[kFillRow]), fill->xLeft * 640.0f, fill->yTop * 480.0f,
                     (fill->xRight - fill->xLeft) * 640.0f, (fill->yBottom - fill->yTop) * 480.0f, fill->uLeft,
                     fill->vTop, fill->uRight - fill->uLeft, fill->vBottom - fill->vTop, true, true, 0.0f);
    }
}

}  // namespace

int PollLoadingScreen()
{
    if (s_released)
        return LoginBackdropLoad::kLoading;
    return Load().Poll();
}

bool LoadingScreenSettled()
{
    if (s_released)
        return true;
    return Load().phase() != LoginBackdropLoad::kLoading;
}

void SettleLoadingScreen()
{
    for (int poll = 0; poll < kMaxSettlePolls; ++poll) {
        if (LoadingScreenSettled())
            return;
        (void)PollLoadingScreen();
    }
}

bool LoadingScreenReady()
{
    if (s_released || Load().phase() != LoginBackdropLoad::kUp)
        return false;
    for (std::size_t row = 0; row < kFiles.size(); ++row) {
        if (!SlotHolds(row))
            return false;
    }
    return true;
}

void DrawLoadingScreenFrame(float fraction)
{
    BeginOpengl(0, 0, 640, 480);
    IVaarRenderer& renderer = GetRenderer();
    renderer.SetClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    renderer.ClearScreen();
    BeginBitmap();
    DrawPicture(fraction);
    EndBitmap();
    EndOpengl();
}

void ReleaseLoadingScreen()
{
    if (s_released)
        return;
    s_released = true;
    UnloadHeldSlots();
}

}  // namespace vaar::scenes
