// The legacy primitives drawn on the GPU at positions of the 640 x 480
// legacy screen, read back at the converted, y-flipped window pixels, and a
// 3D drawing window with the camera's projection and fog.
#include <memory>
#include <vector>

#include <SDL3/SDL.h>
#include <gtest/gtest.h>

#include "../Renderer/GpuRendererFixture.h"
#include "Core/Shell/WindowState.h"
#include "Render/Drawing/BitmapPrimitives.h"
#include "Render/Drawing/ColorPrimitives.h"
#include "Render/Drawing/LegacyRenderState.h"
#include "Render/Drawing/LegacyView.h"
#include "Render/Textures/GlobalBitmap.h"
#include "Scenes/Cameras/CameraState.h"
#include "Scenes/Cameras/OpenglWindow.h"
#include "UI/Scaling/ScaleRules.h"

namespace {

using vaar::test::Near;
using vaar::test::PixelAt;
using vaar::test::Rgb;

constexpr int kWindowWidth = 320;
constexpr int kWindowHeight = 240;
constexpr std::uint32_t kRedBitmap = 900;

/// A bitmap of one colour (RGBA), uploaded into a slot of the table.
bool UploadSolid(std::uint32_t index, int width, int height, std::array<std::uint8_t, 4> rgba)
{
    auto bitmap = std::make_unique<BITMAP_t>();
    bitmap->Index = index;
    bitmap->SetFileName(L"Interface\\Solid.tga");
    bitmap->Width = static_cast<float>(width);
    bitmap->Height = static_cast<float>(height);
    bitmap->Components = 4;
    std::vector<std::uint8_t> pixels;
    for (int i = 0; i < width * height; ++i)
        pixels.insert(pixels.end(), rgba.begin(), rgba.end());
    return Bitmaps.UploadBitmap(std::move(bitmap), pixels, 9728, 33071);
}

class DrawingGpuTest : public vaar::test::GpuRendererFixture {
protected:
    void SetUp() override
    {
        GpuRendererFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(SDL_SetWindowSize(Window(), kWindowWidth, kWindowHeight));
        SDL_SyncWindow(Window());
        SDL_PumpEvents();
        WindowWidth = OpenglWindowWidth = kWindowWidth;
        WindowHeight = OpenglWindowHeight = kWindowHeight;
        UI::Scaling::SetActiveTransform(UI::Scaling::ScreenOverlayTransform(kWindowWidth, kWindowHeight));
        Render::Drawing::ResetLegacyStateCacheForTests();
        FogEnable = false;
    }
    void TearDown() override
    {
        Bitmaps.UnloadAllImages();
        WindowWidth = OpenglWindowWidth = 1024;
        WindowHeight = OpenglWindowHeight = 768;
        g_Camera.Reset();
        Render::Drawing::ResetLegacyViewForTests();
        Render::Drawing::ResetLegacyStateCacheForTests();
        Render::Drawing::ResetRenderColorForTests();
        GpuRendererFixture::TearDown();
    }
};

TEST_F(DrawingGpuTest, PrimitivesLandAtTheirConvertedFlippedPixels)
{
    ASSERT_TRUE(UploadSolid(kRedBitmap, 4, 4, {255, 0, 0, 255}));
    // A digit sheet whose digit half is opaque white.
    auto sheet = std::make_unique<BITMAP_t>();
    sheet->Index = kDigitSheetBitmap;
    sheet->Width = 256.0f;
    sheet->Height = 64.0f;
    sheet->Components = 4;
    std::vector<std::uint8_t> pixels(256 * 64 * 4, 0);
    std::fill(pixels.begin(), pixels.begin() + 256 * 32 * 4, std::uint8_t{255});
    ASSERT_TRUE(Bitmaps.UploadBitmap(std::move(sheet), pixels, 9728, 33071));

    const vaar::FramePixels frame = Frame([](vaar::IVaarRenderer&) {
        Render::Drawing::ResetLegacyState();
        BeginBitmap();
        // Legacy units are half a pixel each in this window.
        RenderBitmap(static_cast<int>(kRedBitmap), 100.0f, 300.0f, 100.0f, 60.0f);
        SetRenderColor(255, 255, 0, 255);
        RenderColor(400.0f, 50.0f, 100.0f, 80.0f);
        EndRenderColor();
        RenderColorLineARGB(20.0f, 400.0f, 620.0f, 400.0f, 8.0f, 0xFF0000FFu);
        RenderNumber2D(100.0f, 50.0f, 7, 20.0f, 24.0f, 0xFF00FF00u);
        EndBitmap();
    });
    ASSERT_EQ(frame.width, static_cast<std::uint32_t>(kWindowWidth));
    EXPECT_TRUE(Near(PixelAt(frame, 75, 165), Rgb{255, 0, 0}));    // bitmap: 50..100 x 150..180
    EXPECT_TRUE(Near(PixelAt(frame, 225, 45), Rgb{255, 255, 0}));  // fill: 200..250 x 25..65
    EXPECT_TRUE(Near(PixelAt(frame, 160, 200), Rgb{0, 0, 255}));   // line at y 200, 4 pixels thick
    EXPECT_TRUE(Near(PixelAt(frame, 50, 31), Rgb{0, 255, 0}));     // digit: 45..55 x 25..37
    EXPECT_TRUE(Near(PixelAt(frame, 5, 5), Rgb{0, 0, 0}));
    EXPECT_TRUE(Near(PixelAt(frame, 75, 140), Rgb{0, 0, 0}));      // above the bitmap
    EXPECT_TRUE(Near(PixelAt(frame, 160, 205), Rgb{0, 0, 0}));     // below the line
}

TEST_F(DrawingGpuTest, A3DWindowDrawsWithTheCameraAndItsFog)
{
    g_Camera.Reset();
    for (int row = 0; row < 3; ++row)
        g_Camera.viewMatrix[row][row] = 1.0f;  // the eye at the origin, looking down -z
    g_Camera.farPlane = 2000.0f;
    const vaar::FramePixels clear = Frame([](vaar::IVaarRenderer& renderer) {
        BeginOpengl(0, 0, 640, 480);
        DisableAlphaBlend();
        const auto near = vaar::test::Quad3D(-10.0f, -10.0f, 10.0f, 10.0f, -100.0f, vaar::test::Rgba(255, 0, 255, 255));
        renderer.RenderQuad3D(near, 0);
        EndOpengl();
    });
    EXPECT_TRUE(Near(PixelAt(clear, 160, 120), Rgb{255, 0, 255}));
    EXPECT_TRUE(Near(PixelAt(clear, 10, 10), Rgb{0, 0, 0}));

    FogEnable = true;
    const vaar::FramePixels fogged = Frame([](vaar::IVaarRenderer& renderer) {
        BeginOpengl(0, 0, 640, 480);
        DisableAlphaBlend();
        const auto far = vaar::test::Quad3D(-500.0f, -500.0f, 500.0f, 500.0f, -2600.0f,
                                            vaar::test::Rgba(255, 255, 255, 255));
        renderer.RenderQuad3D(far, 0);
        EndOpengl();
    });
    // Beyond the fog's end the quad takes the fog colour (30, 20, 10 of 256).
    EXPECT_TRUE(Near(PixelAt(fogged, 160, 120), Rgb{30, 20, 10}, 6));
}

}  // namespace
