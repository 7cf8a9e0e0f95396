// Lit pipelines on the GPU: world-lit geometry under dynamic lights, the sun
// shadow map, the ground-shadow mask, GPU skinning and the fallback to
// classic lighting, checked at chosen pixels of the read-back frame.
#include <array>
#include <cstdlib>
#include <cstring>
#include <string>

#include <SDL3/SDL.h>
#include <gtest/gtest.h>

#include "GpuWindowFixture.h"
#include "Render/Renderer/IVaarRenderer.h"
#include "Render/Renderer/Internal/SdlGpuPipelines.h"
#include "Render/Renderer/Internal/SdlGpuSkinnedFrame.h"
#include "Render/Renderer/Internal/SdlGpuState.h"
#include "Render/Renderer/RendererAccess.h"
#include "Render/Renderer/ShaderBlobs.h"
#include "RenderLogCapture.h"

namespace {

using vaar::GetRenderer;
using Rgb = std::array<int, 3>;

constexpr std::uint32_t Rgba(int r, int g, int b, int a)
{
    return static_cast<std::uint32_t>(r) | static_cast<std::uint32_t>(g) << 8 | static_cast<std::uint32_t>(b) << 16 |
           static_cast<std::uint32_t>(a) << 24;
}

/// A quad in the xy plane at height z; `normal` is the world-lit colour offset plus (0, 0, 1).
std::array<vaar::Vertex3D, 4> Quad(float x0, float y0, float x1, float y1, float z, std::uint32_t color,
                                   const std::array<float, 3>& normal = {0.0f, 0.0f, 1.0f})
{
    const float xs[4] = {x0, x1, x1, x0};
    const float ys[4] = {y0, y0, y1, y1};
    std::array<vaar::Vertex3D, 4> quad{};
    for (std::size_t i = 0; i < 4; ++i)
        quad[i] = {xs[i], ys[i], z, normal[0], normal[1], normal[2], 0.0f, 0.0f, color};
    return quad;
}

/// The pixel column of world x (the view spans -1 to 1).
int Column(float x)
{
    return static_cast<int>((x + 1.0f) * 0.5f * 64.0f);
}

Rgb PixelAt(const vaar::FramePixels& pixels, int x, int yFromTop)
{
    if (pixels.rgb.empty())
        return {-1, -1, -1};
    const std::size_t at = (static_cast<std::size_t>(yFromTop) * pixels.width + static_cast<std::size_t>(x)) * 3u;
    return {pixels.rgb[at], pixels.rgb[at + 1], pixels.rgb[at + 2]};
}

::testing::AssertionResult Near(const Rgb& got, const Rgb& expected, int tolerance = 3)
{
    for (std::size_t i = 0; i < 3; ++i) {
        if (std::abs(got[i] - expected[i]) > tolerance) {
            return ::testing::AssertionFailure() << "got (" << got[0] << ", " << got[1] << ", " << got[2]
                                                 << "), expected (" << expected[0] << ", " << expected[1] << ", "
                                                 << expected[2] << ")";
        }
    }
    return ::testing::AssertionSuccess();
}

vaar::DynamicLightsUniform OneLight(float x, float radius, const std::array<float, 3>& color)
{
    vaar::DynamicLightsUniform lights;
    lights.dynamicLightCount = 1;
    lights.dynamicWorldLightCount = 1;
    lights.dynamicLightPositionAndRadius[0][0] = x;
    lights.dynamicLightPositionAndRadius[0][3] = radius;
    for (std::size_t i = 0; i < 3; ++i)
        lights.dynamicLightColor[0][i] = color[i];
    return lights;
}

class LitFixture : public vaar::test::GpuWindowFixture {
protected:
    void SetUp() override
    {
        GpuWindowFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        m_initLog = std::make_unique<vaar::test::RenderLogCapture>();
        if (!StartUp())
            return;
        m_started = StartRenderer();
        ASSERT_TRUE(m_started);
        vaar::IVaarRenderer& renderer = GetRenderer();
        renderer.SetMatrixMode(5889);
        renderer.LoadIdentity();
        renderer.SetMatrixMode(5888);
        renderer.LoadIdentity();
        renderer.DisableBlend();
        renderer.SetDepthTest(true);
        renderer.SetDepthMask(true);
        renderer.SetCullFace(false);
        renderer.SetClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        renderer.SetDynamicLights(vaar::DynamicLightsUniform{});
        renderer.SetSceneLighting(vaar::SceneLighting{});
    }

    void TearDown() override
    {
        if (m_started) {
            GetRenderer().SetEnhancedLighting(false);
            GetRenderer().SetDynamicLights(vaar::DynamicLightsUniform{});
            GetRenderer().SetSceneLighting(vaar::SceneLighting{});
        }
        Render::SdlGpu::SkinnedFrame() = Render::SdlGpu::SkinnedFrameData{};
        Render::ResetShaderBlobSources();
        GpuWindowFixture::TearDown();
    }

    /// Runs before the renderer starts; false skips the start.
    virtual bool StartUp() { return true; }

    template <typename Draw>
    vaar::FramePixels Frame(Draw draw)
    {
        vaar::IVaarRenderer& renderer = GetRenderer();
        EXPECT_TRUE(renderer.RequestFramePixels());
        renderer.BeginFrame();
        draw(renderer);
        renderer.EndFrame();
        vaar::FramePixels pixels;
        EXPECT_TRUE(renderer.ConsumeFramePixels(pixels));
        return pixels;
    }

    std::unique_ptr<vaar::test::RenderLogCapture> m_initLog;
    bool m_started = false;
};

using SdlGpuLightingGpuTest = LitFixture;

TEST_F(SdlGpuLightingGpuTest, EveryPipelineIsBuiltAndEnhancedLightingCanBeSwitchedOn)
{
    EXPECT_EQ(m_initLog->Count("info", "SDL_gpu -- shaders loaded, format: spv"), 1u) << m_initLog->Text();
    EXPECT_EQ(m_initLog->Count("info", "SDL_gpu -- Enhanced lighting pipelines ready for driver"), 1u);
    EXPECT_EQ(m_initLog->Count("warning", "pipeline failed"), 0u) << m_initLog->Text();
    EXPECT_EQ(m_initLog->Count("error", ""), 0u) << m_initLog->Text();
    const auto& tables = Render::SdlGpu::Pipelines();
    for (int set = 0; set < Render::SdlGpu::kWorldSetCount; ++set) {
        for (SDL_GPUGraphicsPipeline* pipeline : tables.world[static_cast<std::size_t>(set)])
            EXPECT_NE(pipeline, nullptr) << Render::SdlGpu::WorldSetInfo(set).name;
    }
    for (SDL_GPUGraphicsPipeline* pipeline : tables.skinnedWeightedShadowDepthOff)
        EXPECT_NE(pipeline, nullptr);
    for (const auto& row : tables.groundShadowMask) {
        for (SDL_GPUGraphicsPipeline* pipeline : row)
            EXPECT_NE(pipeline, nullptr);
    }
    for (std::size_t kind = 0; kind < 3; ++kind) {
        EXPECT_NE(tables.sunShadow[kind], nullptr);
        EXPECT_NE(tables.sceneDepth[kind], nullptr);
    }
    vaar::IVaarRenderer& renderer = GetRenderer();
    EXPECT_TRUE(renderer.SetEnhancedLighting(true));
    EXPECT_TRUE(renderer.SunShadowsAvailable());
    EXPECT_TRUE(renderer.SetEnhancedLighting(false));
}

struct WorldLightCase {
    const char* name;
    std::array<float, 3> lightColor;
    std::array<float, 3> normal;  // colour offset plus (0, 0, 1)
    Rgb centre;                   // the light sits here, falloff about 1
    Rgb edge;                     // world x about -0.98: falloff about one half
};

class SdlGpuWorldLightGpuTest : public LitFixture, public ::testing::WithParamInterface<WorldLightCase> {};

TEST_P(SdlGpuWorldLightGpuTest, GroundTakesVertexLightPlusWorldLightsAndOffset)
{
    const WorldLightCase& c = GetParam();
    vaar::IVaarRenderer& renderer = GetRenderer();
    ASSERT_TRUE(renderer.SetEnhancedLighting(true));
    renderer.SetDynamicLights(OneLight(0.0f, 2.0f, c.lightColor));
    const auto pixels = Frame([&](vaar::IVaarRenderer& r) {
        r.BeginWorldLitGeometry();
        r.RenderQuad3D(Quad(-1, -1, 1, 1, 0.0f, Rgba(100, 100, 100, 255), c.normal), 0);
        r.EndWorldLitGeometry();
    });
    EXPECT_TRUE(Near(PixelAt(pixels, 32, 24), c.centre));
    EXPECT_TRUE(Near(PixelAt(pixels, 0, 24), c.edge));
}

INSTANTIATE_TEST_SUITE_P(
    Lights, SdlGpuWorldLightGpuTest,
    ::testing::Values(WorldLightCase{"NoLight", {0, 0, 0}, {0, 0, 1}, {100, 100, 100}, {100, 100, 100}},
                      WorldLightCase{"RedLight", {0.4f, 0, 0}, {0, 0, 1}, {201, 100, 100}, {152, 100, 100}},
                      WorldLightCase{"GreenLightRedOffset", {0, 0.2f, 0}, {0.2f, 0, 1}, {151, 151, 100}, {151, 126, 100}},
                      WorldLightCase{"NegativeOffsetOnlyCancelsLight", {0.2f, 0, 0}, {-0.5f, 0, 1}, {100, 100, 100},
                                     {100, 100, 100}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(SdlGpuLightingGpuTest, SunShadowDarkensTheGroundUnderACaster)
{
    vaar::IVaarRenderer& renderer = GetRenderer();
    ASSERT_TRUE(renderer.SetEnhancedLighting(true));
    ASSERT_TRUE(renderer.SunShadowsAvailable());
    // Heights 0 to 1 land at depths 0.5 to 0 of the scene.
    const float projection[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, -0.5f, 0, 0, 0, 0.5f, 1};
    renderer.SetMatrixMode(5889);
    renderer.LoadMatrix(projection);
    renderer.SetMatrixMode(5888);
    vaar::SceneLighting lighting;
    lighting.sunTowards[0] = 0.0f;
    lighting.sunTowards[1] = 0.0f;
    lighting.sunTowards[2] = 1.0f;
    lighting.sunShadowStrength = 0.5f;
    lighting.sunShadowResolution = 1024;
    lighting.sunShadowDepthMin = 0.0f;
    lighting.sunShadowDepthMax = 1.0f;
    const auto pixels = Frame([&](vaar::IVaarRenderer& r) {
        r.SetSceneLighting(lighting);
        r.BeginWorldLitGeometry();
        r.RenderQuad3D(Quad(-1, -1, 1, 1, 0.0f, Rgba(200, 200, 200, 255)), 0);
        r.EndWorldLitGeometry();
        // The caster hangs over x 0.2 to 0.6; a one-pixel scissor keeps it out
        // of the picture, while the sun's pass ignores scissors.
        r.SetScissor(0, 0, 1, 1);
        r.RenderQuad3D(Quad(0.2f, -1, 0.6f, 1, 0.5f, Rgba(255, 0, 0, 255)), 0);
        r.SetScissor(0, 0, 64, 48);
    });
    EXPECT_TRUE(Near(PixelAt(pixels, Column(-0.6f), 24), {200, 200, 200}));
    EXPECT_TRUE(Near(PixelAt(pixels, Column(0.4f), 24), {100, 100, 100}));
    EXPECT_TRUE(Near(PixelAt(pixels, Column(0.85f), 24), {200, 200, 200}));

    // Without sun shadows the same scene is lit everywhere.
    lighting.sunShadowStrength = 0.0f;
    const auto unshadowed = Frame([&](vaar::IVaarRenderer& r) {
        r.SetSceneLighting(lighting);
        r.BeginWorldLitGeometry();
        r.RenderQuad3D(Quad(-1, -1, 1, 1, 0.0f, Rgba(200, 200, 200, 255)), 0);
        r.EndWorldLitGeometry();
        r.SetScissor(0, 0, 1, 1);
        r.RenderQuad3D(Quad(0.2f, -1, 0.6f, 1, 0.5f, Rgba(255, 0, 0, 255)), 0);
        r.SetScissor(0, 0, 64, 48);
    });
    EXPECT_TRUE(Near(PixelAt(unshadowed, Column(0.4f), 24), {200, 200, 200}));
}

struct MaskCase {
    const char* name;
    vaar::GroundShadowSource source;
    int groundGrey;
    int shadowAlpha;
    std::array<float, 3> lightColor;
    Rgb shadowed;  // x about -0.67, under the shadow quad
    Rgb open;      // x about 0.58
};

class SdlGpuGroundMaskGpuTest : public LitFixture, public ::testing::WithParamInterface<MaskCase> {};

TEST_P(SdlGpuGroundMaskGpuTest, MaskDarkensWhereShadowsWereDrawnAndTheyStayOutOfThePicture)
{
    const MaskCase& c = GetParam();
    vaar::IVaarRenderer& renderer = GetRenderer();
    ASSERT_TRUE(renderer.SetEnhancedLighting(true));
    vaar::DynamicLightsUniform lights = OneLight(0.0f, 4.0f, c.lightColor);
    lights.groundShadowOpacity = 1.0f;
    renderer.SetDynamicLights(lights);
    const auto pixels = Frame([&](vaar::IVaarRenderer& r) {
        r.BeginWorldLitGeometry();
        r.RenderQuad3D(Quad(-1, -1, 1, 1, 0.0f, Rgba(c.groundGrey, c.groundGrey, c.groundGrey, 255)), 0);
        r.EndWorldLitGeometry();
        r.SetBlendMode(vaar::BlendMode::Alpha);
        r.SetDepthMask(false);
        r.BeginGroundShadow(c.source);
        r.RenderQuad3D(Quad(-1, -1, 0, 1, 0.0f, Rgba(255, 0, 255, c.shadowAlpha)), 0);
        r.EndGroundShadow(c.source);
    });
    EXPECT_TRUE(Near(PixelAt(pixels, 10, 24), c.shadowed));
    EXPECT_TRUE(Near(PixelAt(pixels, 50, 24), c.open));
}

INSTANTIATE_TEST_SUITE_P(
    Sources, SdlGpuGroundMaskGpuTest,
    ::testing::Values(MaskCase{"BodyShadowHalvesGroundLight", vaar::GroundShadowSource::Body, 200, 128, {0, 0, 0},
                               {100, 100, 100}, {200, 200, 200}},
                      MaskCase{"LightShadowRemovesPointLight", vaar::GroundShadowSource::Light, 100, 255,
                               {0, 0.4f, 0}, {100, 100, 100}, {100, 187, 100}}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
