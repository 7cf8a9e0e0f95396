// Bitmaps loaded from wrapper files, committed through the renderer's
// uploader and drawn by bitmap index; checked at chosen pixels of the
// read-back frame (rows from the top). One display, window and renderer
// serve the whole program.
#include <array>
#include <cstdlib>

#include <SDL3/SDL.h>
#include <gtest/gtest.h>

#include "../Renderer/XvfbDisplay.h"
#include "Core/GraphicsPreferences/GraphicsPreferences.h"
#include "Data/Content/Content.h"
#include "Render/Renderer/IVaarRenderer.h"
#include "Render/Renderer/RendererAccess.h"
#include "Render/Renderer/SamplerRegistry.h"
#include "Render/Renderer/TextureRegistry.h"
#include "Render/Textures/GlobalBitmap.h"
#include "Render/Textures/MipChain.h"
#include "Render/Textures/TextureImageOutput.h"
#include "Support/TempFolder.h"
#include "TextureBytes.h"

namespace {

using Rgb = std::array<int, 3>;
using vaar::test::Bytes;

constexpr int kWidth = 64;
constexpr int kHeight = 48;
constexpr std::uint32_t kWhite = 0xFFFFFFFFu;

/// The program's display, window and renderer, made once.
class GpuEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        m_display = std::make_unique<vaar::test::XvfbDisplay>();
        if (!m_display->Running()) {
            m_problem = "no X display: " + m_display->Error();
            return;
        }
        if (!SDL_Init(SDL_INIT_VIDEO)) {
            m_problem = std::string("SDL_Init failed: ") + SDL_GetError();
            return;
        }
        m_sdl = true;
        if (!SDL_GPUSupportsShaderFormats(SDL_GPU_SHADERFORMAT_SPIRV, "vulkan")) {
            m_skip = "no Vulkan device on this machine";
            return;
        }
        m_window = SDL_CreateWindow("textures test", kWidth, kHeight, 0);
        if (m_window == nullptr || !vaar::InitSDLGpuRenderer(m_window, "DejaVu Sans", "", 12.0f, 16.0f, 12.0f))
            m_problem = "the renderer did not start";
    }
    void TearDown() override
    {
        Bitmaps.UnloadAllImages();
        vaar::WaitForSDLGpuIdle();
        vaar::ShutdownSDLGpuRenderer();
        if (m_window != nullptr)
            SDL_DestroyWindow(m_window);
        if (m_sdl)
            SDL_Quit();
        m_display.reset();
    }

    std::string m_problem;
    std::string m_skip;

private:
    std::unique_ptr<vaar::test::XvfbDisplay> m_display;
    SDL_Window* m_window = nullptr;
    bool m_sdl = false;
};

GpuEnvironment* const s_environment =
    static_cast<GpuEnvironment*>(::testing::AddGlobalTestEnvironment(new GpuEnvironment));

class TexturesGpuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!s_environment->m_skip.empty())
            GTEST_SKIP() << s_environment->m_skip;
        ASSERT_TRUE(s_environment->m_problem.empty()) << s_environment->m_problem;
        m_previousFolder = std::filesystem::current_path();
        std::filesystem::current_path(m_folder.Path());
        Content::Mount(m_folder.Path());
        vaar::IVaarRenderer& renderer = vaar::GetRenderer();
        for (int mode : {5889, 5888}) {
            renderer.SetMatrixMode(mode);
            renderer.LoadIdentity();
        }
        renderer.DisableBlend();
        renderer.SetDepthTest(false);
        renderer.SetCullFace(false);
        renderer.SetClearColor(0.0f, 0.0f, 1.0f, 1.0f);
    }
    void TearDown() override
    {
        if (IsSkipped())
            return;
        Bitmaps.UnloadAllImages();
        Bitmaps.SetTextureFiltering(false, 8);
        Bitmaps.UpdateTextureFiltering();
        Core::GraphicsPreferences::SetImageOutput(nullptr);
        Content::Unmount();
        std::filesystem::current_path(m_previousFolder);
    }

    void WriteFile(const std::string& relative, const Bytes& bytes)
    {
        m_folder.Write(relative, std::string(bytes.begin(), bytes.end()));
        Content::Refresh();
    }

    template <typename Draw>
    vaar::FramePixels Frame(Draw draw)
    {
        vaar::IVaarRenderer& renderer = vaar::GetRenderer();
        EXPECT_TRUE(renderer.RequestFramePixels());
        renderer.BeginFrame();
        draw(renderer);
        renderer.EndFrame();
        vaar::FramePixels pixels;
        EXPECT_TRUE(renderer.ConsumeFramePixels(pixels));
        return pixels;
    }

    /// The bitmap over the whole window as a 2D quad.
    vaar::FramePixels DrawFull(std::uint32_t index, bool blend)
    {
        return Frame([index, blend](vaar::IVaarRenderer& r) {
            if (blend)
                r.SetBlendMode(vaar::BlendMode::Alpha);
            const std::array<vaar::Vertex2D, 4> quad{{{0, 0, 0, 1, kWhite},
                                                      {kWidth, 0, 1, 1, kWhite},
                                                      {kWidth, kHeight, 1, 0, kWhite},
                                                      {0, kHeight, 0, 0, kWhite}}};
            r.RenderQuad2D(quad, index);
        });
    }

    /// The bitmap as a world quad of 8 x 6 pixels at the window's centre.
    vaar::FramePixels DrawSmallInTheWorld(std::uint32_t index)
    {
        return Frame([index](vaar::IVaarRenderer& r) {
            const float a = -0.125f;
            const float b = 0.125f;
            const std::array<vaar::Vertex3D, 4> quad{{{a, a, 0, 0, 0, 0, 0, 1, kWhite},
                                                      {b, a, 0, 0, 0, 0, 1, 1, kWhite},
                                                      {b, b, 0, 0, 0, 0, 1, 0, kWhite},
                                                      {a, b, 0, 0, 0, 0, 0, 0, kWhite}}};
            r.RenderQuad3D(quad, index);
        });
    }

    vaar::test::TempFolder m_folder{"vaar-textures-gpu"};
    std::filesystem::path m_previousFolder;
};

Rgb PixelAt(const vaar::FramePixels& pixels, int x, int yFromTop)
{
    if (pixels.rgb.empty())
        return {-1, -1, -1};
    const std::size_t at = (static_cast<std::size_t>(yFromTop) * pixels.width + static_cast<std::size_t>(x)) * 3u;
    return {pixels.rgb[at], pixels.rgb[at + 1], pixels.rgb[at + 2]};
}

::testing::AssertionResult Near(const Rgb& got, const Rgb& expected, int tolerance = 6)
{
    for (std::size_t i = 0; i < 3; ++i) {
        if (std::abs(got[i] - expected[i]) > tolerance)
            return ::testing::AssertionFailure() << "got (" << got[0] << ", " << got[1] << ", " << got[2]
                                                 << "), expected (" << expected[0] << ", " << expected[1] << ", "
                                                 << expected[2] << ")";
    }
    return ::testing::AssertionSuccess();
}

/// Top half one colour, bottom half another, RGB.
Bytes TwoBandsRgb(int width, int height, Rgb top, Rgb bottom)
{
    Bytes pixels;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const Rgb& c = y < height / 2 ? top : bottom;
            pixels.insert(pixels.end(), {static_cast<std::uint8_t>(c[0]), static_cast<std::uint8_t>(c[1]),
                                         static_cast<std::uint8_t>(c[2])});
        }
    return pixels;
}

/// Black and white squares of 2 x 2 texels (a JPEG keeps them), with the
/// given alpha.
Bytes Checker(int side, std::uint8_t alpha)
{
    Bytes pixels;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const std::uint8_t v = ((x / 2 + y / 2) % 2) != 0 ? 255 : 0;
            pixels.insert(pixels.end(), {v, v, v, alpha});
        }
    return pixels;
}

TEST_F(TexturesGpuTest, AnOzjBitmapDrawsItsColoursRightWayUp)
{
    WriteFile("Data/Interface/Bands.OZJ", vaar::test::Ozj(TwoBandsRgb(64, 64, {250, 20, 20}, {20, 220, 20}), 64, 64));
    ASSERT_TRUE(Bitmaps.LoadImage(31000, L"Data\\Interface\\Bands.jpg", 9728, 33071));
    const BITMAP_t* bitmap = Bitmaps.FindTexture(31000u);
    ASSERT_NE(bitmap, nullptr);
    ASSERT_NE(bitmap->GpuTexture, nullptr);
    EXPECT_EQ(vaar::LookupTextureUncached(31000), bitmap->GpuTexture);
    const auto frame = DrawFull(31000, false);
    EXPECT_TRUE(Near(PixelAt(frame, 32, 4), {250, 20, 20}));
    EXPECT_TRUE(Near(PixelAt(frame, 32, 44), {20, 220, 20}));
}

TEST_F(TexturesGpuTest, AnOztBitmapBlendsByItsAlpha)
{
    // Left half red at half alpha, right half fully transparent, over the
    // blue clear colour.
    Bytes rgba;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            rgba.insert(rgba.end(), {255, 0, 0, static_cast<std::uint8_t>(x < 4 ? 128 : 0)});
    WriteFile("Data/Interface/Glass.OZT", vaar::test::Ozt(rgba, 8, 8));
    ASSERT_TRUE(Bitmaps.LoadImage(31001, L"Data\\Interface\\Glass.tga", 9728, 33071));
    EXPECT_EQ(Bitmaps.FindTexture(31001u)->Components, 4);
    const auto frame = DrawFull(31001, true);
    EXPECT_TRUE(Near(PixelAt(frame, 8, 24), {128, 0, 127}));
    EXPECT_TRUE(Near(PixelAt(frame, 56, 24), {0, 0, 255}));
}

TEST_F(TexturesGpuTest, AnUpscaledBitmapKeepsItsLogicalSizeAndDrawsThroughItsChain)
{
    WriteFile("Data/Interface/Sharp.OZJ",
              vaar::test::Ozj(TwoBandsRgb(128, 128, {240, 240, 30}, {30, 30, 240}), 128, 128, 2));
    ASSERT_TRUE(Bitmaps.LoadImage(31002, L"Data\\Interface\\Sharp.jpg", 9729, 33071));
    const BITMAP_t* bitmap = Bitmaps.FindTexture(31002u);
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(bitmap->Width, 64.0f);
    EXPECT_EQ(bitmap->UpscaleFactor, 2);
    EXPECT_EQ(bitmap->MipLevelCount, Render::Textures::CountMipLevels(128, 128));
    EXPECT_NE(vaar::LookupSampler(31002), bitmap->GpuSampler) << "its plain sampler is the filtered one";
    const auto frame = DrawFull(31002, false);
    EXPECT_TRUE(Near(PixelAt(frame, 32, 4), {240, 240, 30}, 10));
    EXPECT_TRUE(Near(PixelAt(frame, 32, 44), {30, 30, 240}, 10));
}

TEST_F(TexturesGpuTest, UnloadingFreesTheTextureAndItsRegistryEntries)
{
    WriteFile("Data/Interface/Dot.OZJ", vaar::test::Ozj(vaar::test::SolidRgb(4, 4, {200, 200, 200}), 4, 4));
    ASSERT_TRUE(Bitmaps.LoadImage(31003, L"Data\\Interface\\Dot.jpg", 9728, 33071));
    ASSERT_NE(vaar::LookupTextureUncached(31003), nullptr);
    Bitmaps.UnloadImage(31003);
    EXPECT_EQ(vaar::LookupTextureUncached(31003), nullptr);
    EXPECT_EQ(Bitmaps.GetUsedTextureMemory(), 0u);
    const auto frame = DrawFull(31003, false);
    EXPECT_TRUE(Near(PixelAt(frame, 32, 24), {255, 255, 255})) << "an unknown index draws white";
}

TEST_F(TexturesGpuTest, EnhancedFilteringDrawsWorldTexturesThroughMipChains)
{
    Core::GraphicsPreferences::SetImageOutput(&Render::Textures::TextureImageOutput());
    WriteFile("Data/World41/Checker.OZJ", vaar::test::Ozj(
                                              [] {
                                                  Bytes rgb;
                                                  const Bytes rgba = Checker(64, 255);
                                                  for (std::size_t i = 0; i < rgba.size(); i += 4)
                                                      rgb.insert(rgb.end(), {rgba[i], rgba[i + 1], rgba[i + 2]});
                                                  return rgb;
                                              }(),
                                              64, 64));
    // Loaded in the Classic mode: no chain.
    ASSERT_TRUE(Bitmaps.LoadImage(30256, L"Data\\World41\\Checker.jpg", 9728, 10497));
    EXPECT_EQ(Bitmaps.FindTexture(30256u)->MipLevelCount, 1);
    const Rgb plain = PixelAt(DrawSmallInTheWorld(30256), 32, 24);
    EXPECT_TRUE(plain[0] < 40 || plain[0] > 215) << "single texels: " << plain[0];

    // The graphics preference switches the mode at the next texture update;
    // the first world draw asks for a chain, the update after it builds one.
    VaarSetTextureFilteringEnabled(true);
    Bitmaps.UpdateTextureFiltering();
    EXPECT_TRUE(Bitmaps.Filtering().enhancedFiltering);
    (void)DrawSmallInTheWorld(30256);
    Bitmaps.UpdateTextureFiltering();
    EXPECT_EQ(Bitmaps.FindTexture(30256u)->MipLevelCount, Render::Textures::CountMipLevels(64, 64));
    const Rgb filtered = PixelAt(DrawSmallInTheWorld(30256), 32, 24);
    EXPECT_GT(filtered[0], 60) << "the chain averages black and white";
    EXPECT_LT(filtered[0], 200);

    VaarSetTextureFilteringEnabled(false);
    Bitmaps.UpdateTextureFiltering();
    const Rgb classic = PixelAt(DrawSmallInTheWorld(30256), 32, 24);
    EXPECT_TRUE(classic[0] < 40 || classic[0] > 215) << "Classic samples single texels again: " << classic[0];
}

TEST_F(TexturesGpuTest, RgbaWorldTexturesLoadedInEnhancedModeKeepTheirAlphaCoverage)
{
    Bitmaps.SetTextureFiltering(true, 4);
    Bitmaps.UpdateTextureFiltering();
    // A quarter of the texels pass the alpha test.
    Bytes rgba = Checker(32, 0);
    for (std::size_t i = 0; i < rgba.size() / 4; ++i)
        rgba[i * 4 + 3] = (i % 32 < 16 && (i / 32) < 16) ? 255 : 0;
    WriteFile("Data/World41/Leaves.OZT", vaar::test::Ozt(rgba, 32, 32));
    ASSERT_TRUE(Bitmaps.LoadImage(30287, L"Data\\World41\\Leaves.tga", 9729, 10497));
    const BITMAP_t* bitmap = Bitmaps.FindTexture(30287u);
    ASSERT_NE(bitmap, nullptr);
    EXPECT_TRUE(bitmap->HasAlphaTestHoles);
    EXPECT_EQ(bitmap->MipLevelCount, Render::Textures::CountMipLevels(32, 32)) << "a CPU chain at load";
    EXPECT_NE(vaar::LookupWorldSampler(30287), vaar::LookupSampler(30287)) << "a filtered world sampler";
}

}  // namespace
