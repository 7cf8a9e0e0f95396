// Small scenes drawn through the recorder and replay on the GPU, checked at
// chosen pixels of the read-back frame (rows from the top).
#include <array>
#include <string>

#include <SDL3/SDL.h>
#include <gtest/gtest.h>

#include "Core/FrameProfiler/FrameProfiler.h"
#include "GpuRendererFixture.h"
#include "Render/Renderer/IVaarRenderer.h"
#include "Render/Renderer/RendererAccess.h"
#include "RenderLogCapture.h"

namespace {

using vaar::GetRenderer;
using vaar::test::GpuRendererFixture;
using vaar::test::PixelAt;
using vaar::test::Quad2D;
using vaar::test::Quad3D;
using vaar::test::Rgb;
using vaar::test::Rgba;

::testing::AssertionResult Near(const Rgb& got, const Rgb& expected)
{
    return vaar::test::Near(got, expected, 2);
}

class SdlGpuSceneGpuTest : public GpuRendererFixture {
protected:
    void SetUp() override
    {
        GpuRendererFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        vaar::IVaarRenderer& renderer = GetRenderer();
        renderer.SetBlendMode(vaar::BlendMode::Alpha);
        renderer.SetDepthTest(true);
        renderer.SetDepthMask(true);
        renderer.SetCullFace(false);
        renderer.SetClearColor(0.0f, 0.0f, 1.0f, 1.0f);
    }
};

constexpr float kW = 64.0f;
constexpr float kH = 48.0f;

TEST_F(SdlGpuSceneGpuTest, TexturedQuadShowsEachTexelInItsCorner)
{
    vaar::IVaarRenderer& renderer = GetRenderer();
    // Row 0: red, green; row 1: blue, white.
    const std::uint8_t texels[16] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    const std::uint32_t texture = renderer.CreateTexture(2, 2, texels);
    ASSERT_NE(texture, 0u);
    EXPECT_TRUE(renderer.IsTextureRegistered(texture));
    vaar::test::RenderLogCapture log;
    const auto pixels = Frame([&](vaar::IVaarRenderer& r) {
        const auto quad = Quad2D(0, 0, kW, kH, Rgba(255, 255, 255, 255));
        r.RenderQuad2D(quad, texture);
    });
    EXPECT_TRUE(Near(PixelAt(pixels, 3, 3), {255, 0, 0}));
    EXPECT_TRUE(Near(PixelAt(pixels, 60, 3), {0, 255, 0}));
    EXPECT_TRUE(Near(PixelAt(pixels, 3, 44), {0, 0, 255}));
    EXPECT_TRUE(Near(PixelAt(pixels, 60, 44), {255, 255, 255}));
    EXPECT_EQ(log.Count("warning", ""), 0u) << log.Text();

    renderer.ReleaseTexture(texture);
    EXPECT_FALSE(renderer.IsTextureRegistered(texture));
    // An id that names nothing draws with the white texture.
    const auto fallback = Frame([&](vaar::IVaarRenderer& r) {
        const auto quad = Quad2D(0, 0, kW, kH, Rgba(255, 255, 0, 255));
        r.RenderQuad2D(quad, texture);
    });
    EXPECT_TRUE(Near(PixelAt(fallback, 32, 24), {255, 255, 0}));
}

struct BlendCase {
    const char* name;
    int mode;  // -1: blending off
    std::uint32_t color;
    Rgb expected;  // over a blue clear colour
};

class SdlGpuBlendGpuTest : public SdlGpuSceneGpuTest, public ::testing::WithParamInterface<BlendCase> {};

TEST_P(SdlGpuBlendGpuTest, BlendsOverTheClearColour)
{
    const BlendCase& c = GetParam();
    const auto pixels = Frame([&](vaar::IVaarRenderer& r) {
        if (c.mode < 0)
            r.DisableBlend();
        else
            r.SetBlendMode(static_cast<vaar::BlendMode>(c.mode));
        const auto quad = Quad2D(0, 0, kW, kH, c.color);
        r.RenderQuad2D(quad, 0);
    });
    EXPECT_TRUE(Near(PixelAt(pixels, 32, 24), c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Modes, SdlGpuBlendGpuTest,
    ::testing::Values(BlendCase{"AlphaHalfRed", 0, Rgba(255, 0, 0, 128), {128, 0, 127}},
                      BlendCase{"AddGreen", 6, Rgba(0, 255, 0, 255), {0, 255, 255}},
                      BlendCase{"AlphaAddHalfGreen", 1, Rgba(0, 255, 0, 128), {0, 128, 255}},
                      BlendCase{"ModulateGrey", 5, Rgba(128, 128, 128, 255), {0, 0, 128}},
                      BlendCase{"MinusWhite", 2, Rgba(255, 255, 255, 255), {0, 0, 0}},
                      BlendCase{"OffIgnoresAlpha", -1, Rgba(255, 0, 0, 128), {255, 0, 0}},
                      BlendCase{"UnknownModeDrawsAsAlpha", 9, Rgba(255, 0, 0, 128), {128, 0, 127}}),
    [](const auto& param) { return std::string(param.param.name); });

struct DepthCase {
    const char* name;
    bool depthTest;
    float secondZ;
    bool secondFrontFacing;
    bool cull;
    Rgb expected;
};

class SdlGpuDepthGpuTest : public SdlGpuSceneGpuTest, public ::testing::WithParamInterface<DepthCase> {};

TEST_P(SdlGpuDepthGpuTest, SecondQuadShowsOnlyWhereTheStateLetsIt)
{
    const DepthCase& c = GetParam();
    const auto pixels = Frame([&](vaar::IVaarRenderer& r) {
        r.DisableBlend();
        r.SetDepthTest(true);
        r.SetCullFace(false);
        const auto red = Quad3D(-1, -1, 1, 1, 0.5f, Rgba(255, 0, 0, 255));
        r.RenderQuad3D(red, 0);
        r.SetDepthTest(c.depthTest);
        r.SetCullFace(c.cull);
        const auto green = Quad3D(-1, -1, 1, 1, c.secondZ, Rgba(0, 255, 0, 255), c.secondFrontFacing);
        r.RenderQuad3D(green, 0);
    });
    EXPECT_TRUE(Near(PixelAt(pixels, 32, 24), c.expected));
}

INSTANTIATE_TEST_SUITE_P(States, SdlGpuDepthGpuTest,
                         ::testing::Values(DepthCase{"FartherIsHidden", true, 0.8f, true, false, {255, 0, 0}},
                                           DepthCase{"NearerCovers", true, 0.2f, true, false, {0, 255, 0}},
                                           DepthCase{"TestOffDrawsOver", false, 0.8f, true, false, {0, 255, 0}},
                                           DepthCase{"FrontFaceSurvivesCulling", true, 0.2f, true, true, {0, 255, 0}},
                                           DepthCase{"BackFaceIsCulled", true, 0.2f, false, true, {255, 0, 0}},
                                           DepthCase{"BackFaceWithoutCulling", true, 0.2f, false, false, {0, 255, 0}}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(SdlGpuSceneGpuTest, ScissorKeepsDrawingInsideItsRectangle)
{
    const auto pixels = Frame([&](vaar::IVaarRenderer& r) {
        r.Begin2DPass();
        r.SetScissor(16, 12, 32, 24);  // window coordinates, origin top-left
        const auto quad = Quad2D(0, 0, kW, kH, Rgba(255, 0, 0, 255));
        r.RenderQuad2D(quad, 0);
        r.SetScissor(0, 0, 64, 48);
        const auto corner = Quad2D(0, 0, 8, 8, Rgba(0, 255, 0, 255));
        r.RenderQuad2D(corner, 0);
    });
    EXPECT_TRUE(Near(PixelAt(pixels, 16, 12), {255, 0, 0}));
    EXPECT_TRUE(Near(PixelAt(pixels, 47, 35), {255, 0, 0}));
    EXPECT_TRUE(Near(PixelAt(pixels, 15, 12), {0, 0, 255}));
    EXPECT_TRUE(Near(PixelAt(pixels, 48, 35), {0, 0, 255}));
    EXPECT_TRUE(Near(PixelAt(pixels, 32, 11), {0, 0, 255}));
    EXPECT_TRUE(Near(PixelAt(pixels, 32, 36), {0, 0, 255}));
    EXPECT_TRUE(Near(PixelAt(pixels, 2, 45), {0, 255, 0})) << "a later scissor opens the whole window again";
}

TEST_F(SdlGpuSceneGpuTest, MatrixStackPlacesQuadsAndPopRestoresTheTransform)
{
    const auto pixels = Frame([&](vaar::IVaarRenderer& r) {
        r.DisableBlend();
        r.SetDepthTest(false);
        r.PushMatrix();
        r.Translate(0.5f, 0.0f, 0.0f);
        r.Scale(0.25f, 0.25f, 1.0f);
        const auto unit = Quad3D(-1, -1, 1, 1, 0.5f, Rgba(255, 0, 0, 255));
        r.RenderQuad3D(unit, 0);  // NDC x 0.25..0.75, y -0.25..0.25
        r.PopMatrix();
        r.PushMatrix();
        r.Rotate(90.0f, 0.0f, 0.0f, 1.0f);
        // A thin bar along x, turned a quarter to stand along y through the centre.
        const auto bar = Quad3D(-1, -0.05f, 1, 0.05f, 0.5f, Rgba(0, 255, 0, 255));
        r.RenderQuad3D(bar, 0);
        r.PopMatrix();
    });
    EXPECT_TRUE(Near(PixelAt(pixels, 48, 24), {255, 0, 0}));
    EXPECT_TRUE(Near(PixelAt(pixels, 38, 24), {0, 0, 255})) << "left of the translated quad";
    EXPECT_TRUE(Near(PixelAt(pixels, 58, 24), {0, 0, 255})) << "right of the translated quad";
    EXPECT_TRUE(Near(PixelAt(pixels, 32, 4), {0, 255, 0})) << "the rotated bar runs top to bottom";
    EXPECT_TRUE(Near(PixelAt(pixels, 32, 44), {0, 255, 0}));
    EXPECT_TRUE(Near(PixelAt(pixels, 8, 24), {0, 0, 255})) << "and not left to right";
    float modelView[16];
    GetRenderer().GetMatrix(2982, modelView);
    EXPECT_EQ(modelView[12], 0.0f) << "pop restored the identity";
}

TEST_F(SdlGpuSceneGpuTest, IdenticalNeighbouringDrawsShareOneCommand)
{
    const auto pixels = Frame([&](vaar::IVaarRenderer& r) {
        const auto left = Quad2D(0, 0, 32, kH, Rgba(255, 0, 0, 255));
        const auto right = Quad2D(32, 0, kW, kH, Rgba(255, 0, 0, 255));
        r.RenderQuad2D(left, 0);
        r.RenderQuad2D(right, 0);
        r.SetBlendMode(vaar::BlendMode::Add);
        const auto top = Quad2D(0, 40, kW, kH, Rgba(0, 255, 0, 255));
        r.RenderQuad2D(top, 0);
    });
    const vaar::FrameStats stats = GetRenderer().GetFrameStats();
    EXPECT_EQ(stats.drawCalls, 3u);
    EXPECT_EQ(stats.mergedDraws, 1u);
    EXPECT_EQ(stats.merged2DDraws, 1u);
    EXPECT_EQ(stats.renderCommands, 2u) << "the blend change starts a new command";
    EXPECT_EQ(stats.gpuDrawCalls, 2u);
    EXPECT_EQ(stats.vertexBytes, 3u * 4u * sizeof(vaar::Vertex2D));
    EXPECT_TRUE(Near(PixelAt(pixels, 10, 24), {255, 0, 0}));
    EXPECT_TRUE(Near(PixelAt(pixels, 50, 24), {255, 0, 0}));
    EXPECT_TRUE(Near(PixelAt(pixels, 50, 2), {255, 255, 0}));
}

struct BatchBreakCase {
    const char* name;
    /// Records the second draw's change, or a command between the draws.
    void (*between)(vaar::IVaarRenderer&);
    bool secondDraw3D;  // the first draw is always a 3D quad
    FrameProfiler::Counter reason;
};

class SdlGpuBatchBreakGpuTest : public SdlGpuSceneGpuTest, public ::testing::WithParamInterface<BatchBreakCase> {
protected:
    void TearDown() override
    {
        FrameProfiler::ResetForTests();
        SdlGpuSceneGpuTest::TearDown();
    }
};

TEST_P(SdlGpuBatchBreakGpuTest, TheFirstDifferenceIsCountedAsTheReasonNotToMerge)
{
    const BatchBreakCase& c = GetParam();
    FrameProfiler::ResetForTests();
    FrameProfiler::g_CountersEnabled = true;
    (void)Frame([&](vaar::IVaarRenderer& r) {
        const auto first = Quad3D(-1, -1, 0, 1, 0.5f, Rgba(255, 0, 0, 255));
        r.RenderQuad3D(first, 0);
        c.between(r);
        const auto second = Quad3D(0, -1, 1, 1, 0.5f, Rgba(255, 0, 0, 255));
        if (c.secondDraw3D)
            r.RenderQuad3D(second, 0);
        const auto third = Quad3D(0, 0, 1, 1, 0.5f, Rgba(0, 255, 0, 255));
        r.RenderQuad3D(third, 0);
    });
    using FrameProfiler::Counter;
    EXPECT_EQ(FrameProfiler::CounterValue(c.reason), 1u);
    for (Counter other : {Counter::BatchBreakTexture, Counter::BatchBreakBlend, Counter::BatchBreakDepth,
                          Counter::BatchBreakProgram, Counter::BatchBreakMatrix, Counter::BatchBreakUniform,
                          Counter::BatchBreakDraw, Counter::BatchBreakOther}) {
        if (other != c.reason) {
            EXPECT_EQ(FrameProfiler::CounterValue(other), 0u)
                << FrameProfiler::kCounterNames[static_cast<std::size_t>(other)];
        }
    }
    const vaar::FrameStats stats = GetRenderer().GetFrameStats();
    EXPECT_EQ(FrameProfiler::CounterValue(Counter::DrawCalls) + FrameProfiler::CounterValue(Counter::MergedDraws),
              stats.drawCalls);
    EXPECT_EQ(FrameProfiler::CounterValue(Counter::MergedDraws), stats.mergedDraws);
    EXPECT_EQ(FrameProfiler::CounterValue(Counter::BatchVertices), stats.drawCalls * 4u);
    EXPECT_EQ(FrameProfiler::CounterValue(Counter::VertexBytes), stats.vertexBytes);
    EXPECT_EQ(FrameProfiler::CounterValue(Counter::PipelineBinds), stats.pipelineBinds);
    EXPECT_EQ(FrameProfiler::CounterValue(Counter::SamplerBinds), stats.samplerBinds);
    EXPECT_GT(stats.pipelineBinds, 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Reasons, SdlGpuBatchBreakGpuTest,
    ::testing::Values(
        BatchBreakCase{"Blend", [](vaar::IVaarRenderer& r) { r.SetBlendMode(vaar::BlendMode::Add); }, true,
                       FrameProfiler::Counter::BatchBreakBlend},
        BatchBreakCase{"Depth", [](vaar::IVaarRenderer& r) { r.SetDepthMask(false); }, true,
                       FrameProfiler::Counter::BatchBreakDepth},
        BatchBreakCase{"Matrix", [](vaar::IVaarRenderer& r) { r.Translate(0.0f, 0.0f, 0.1f); }, true,
                       FrameProfiler::Counter::BatchBreakMatrix},
        BatchBreakCase{"Uniform", [](vaar::IVaarRenderer& r) { r.SetAlphaTest(true); }, true,
                       FrameProfiler::Counter::BatchBreakUniform},
        BatchBreakCase{"DrawBetween",
                       [](vaar::IVaarRenderer& r) {
                           const auto quad = Quad2D(0, 0, 8, 8, Rgba(0, 0, 0, 255));
                           r.RenderQuad2D(quad, 0);
                       },
                       true, FrameProfiler::Counter::BatchBreakDraw},
        BatchBreakCase{"ScissorBetween", [](vaar::IVaarRenderer& r) { r.SetScissor(0, 0, 64, 48); }, true,
                       FrameProfiler::Counter::BatchBreakOther}),
    [](const ::testing::TestParamInfo<BatchBreakCase>& test) { return std::string(test.param.name); });

TEST_F(SdlGpuSceneGpuTest, EndFrameTimesItsStepsInsideTheRenderEndPass)
{
    FrameProfiler::ResetForTests();
    FrameProfiler::g_TimingForLog = true;
    (void)Frame([&](vaar::IVaarRenderer& r) {
        const auto quad = Quad2D(0, 0, kW, kH, Rgba(255, 0, 0, 255));
        r.RenderQuad2D(quad, 0);
        r.FlushRenderCommands();
    });
    using FrameProfiler::Pass;
    for (Pass inner : {Pass::EndStage, Pass::EndReplay, Pass::Submit})
        EXPECT_TRUE(FrameProfiler::NestedPass[static_cast<std::size_t>(inner)])
            << FrameProfiler::kPassNames[static_cast<std::size_t>(inner)];
    EXPECT_FALSE(FrameProfiler::NestedPass[static_cast<std::size_t>(Pass::RenderEnd)]);
    EXPECT_FALSE(FrameProfiler::NestedPass[static_cast<std::size_t>(Pass::Flush)]) << "flushed outside EndFrame";
    EXPECT_GT(FrameProfiler::AccumulatorMs(Pass::RenderEnd), 0.0f);
    EXPECT_GE(FrameProfiler::AccumulatorMs(Pass::RenderEnd), FrameProfiler::AccumulatorMs(Pass::EndReplay));
    EXPECT_EQ(FrameProfiler::detail::CurrentState().depth, 0u) << "every scope closed";
    FrameProfiler::ResetForTests();
}

TEST_F(SdlGpuSceneGpuTest, FlushDrawsWhatCameBeforeAndTheFrameGoesOnOverIt)
{
    const auto pixels = Frame([&](vaar::IVaarRenderer& r) {
        const auto left = Quad2D(0, 0, 32, kH, Rgba(255, 0, 0, 255));
        r.RenderQuad2D(left, 0);
        r.FlushRenderCommands();
        r.FlushRenderCommands();  // nothing new: nothing to do
        const auto right = Quad2D(32, 0, kW, kH, Rgba(255, 0, 0, 255));
        r.RenderQuad2D(right, 0);
    });
    EXPECT_TRUE(Near(PixelAt(pixels, 10, 24), {255, 0, 0})) << "drawn by the flush, kept by the frame";
    EXPECT_TRUE(Near(PixelAt(pixels, 50, 24), {255, 0, 0}));
    const vaar::FrameStats stats = GetRenderer().GetFrameStats();
    EXPECT_EQ(stats.mergedDraws, 0u) << "a flush ends merging";
    EXPECT_EQ(stats.gpuDrawCalls, 2u);
}

TEST_F(SdlGpuSceneGpuTest, TextTrianglesDrawWithTheirAtlasTexture)
{
    vaar::IVaarRenderer& renderer = GetRenderer();
    const std::uint8_t white[4] = {255, 255, 255, 255};
    const std::uint32_t atlas = renderer.CreateTexture(1, 1, white);
    ASSERT_NE(atlas, 0u);
    SDL_GPUTexture* atlasTexture = renderer.GetRawTexture(atlas);
    ASSERT_NE(atlasTexture, nullptr);
    const auto pixels = Frame([&](vaar::IVaarRenderer& r) {
        const std::uint32_t color = Rgba(0, 255, 0, 255);
        const vaar::Vertex2D triangles[6] = {{0, 0, 0, 0, color},  {kW, 0, 0, 0, color}, {kW, kH, 0, 0, color},
                                             {0, 0, 0, 0, color},  {kW, kH, 0, 0, color}, {0, kH, 0, 0, color}};
        r.SubmitTextTriangles(triangles, atlasTexture, nullptr);
        r.SubmitTextTriangles(triangles, nullptr, nullptr);  // no atlas: nothing
    });
    EXPECT_TRUE(Near(PixelAt(pixels, 32, 24), {0, 255, 0}));
    EXPECT_EQ(GetRenderer().GetFrameStats().drawCalls, 1u);
}

TEST_F(SdlGpuSceneGpuTest, ScopesLeftOpenAreResetWithAWarningAtTheNextFrame)
{
    vaar::test::RenderLogCapture log;
    vaar::IVaarRenderer& renderer = GetRenderer();
    renderer.BeginFrame();
    renderer.BeginBloomExclusion();
    renderer.BeginScreenSpaceSampling();
    renderer.BeginScreenSpaceSampling();
    renderer.EndFrame();
    renderer.BeginFrame();
    EXPECT_FALSE(renderer.IsBloomExcluded());
    EXPECT_FALSE(renderer.InScreenSpaceSampling());
    renderer.EndFrame();
    EXPECT_EQ(log.Count("warning", "SDL_gpu -- 1 bloom exclusion scope(s) left open; reset"), 1u) << log.Text();
    EXPECT_EQ(log.Count("warning", "SDL_gpu -- 2 screen-space sampling scope(s) left open; reset"), 1u) << log.Text();
}

struct GeometryCase {
    const char* name;
    void (*draw)(vaar::IVaarRenderer&, std::uint32_t color);
};

class SdlGpuGeometryGpuTest : public SdlGpuSceneGpuTest, public ::testing::WithParamInterface<GeometryCase> {};

vaar::Vertex3D Corner(float x, float y, std::uint32_t color)
{
    return {x, y, 0.5f, 0, 0, 0, 0, 0, color};
}

TEST_P(SdlGpuGeometryGpuTest, EveryDrawKindCoversTheScreen)
{
    const GeometryCase& c = GetParam();
    const auto pixels = Frame([&](vaar::IVaarRenderer& r) {
        r.DisableBlend();
        r.SetCullFace(false);
        c.draw(r, Rgba(255, 0, 255, 255));
    });
    EXPECT_TRUE(Near(PixelAt(pixels, 32, 24), {255, 0, 255}));
    EXPECT_TRUE(Near(PixelAt(pixels, 2, 2), {255, 0, 255}));
    EXPECT_TRUE(Near(PixelAt(pixels, 61, 45), {255, 0, 255}));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, SdlGpuGeometryGpuTest,
    ::testing::Values(
        GeometryCase{"TriangleList",
                     [](vaar::IVaarRenderer& r, std::uint32_t color) {
                         const vaar::Vertex3D v[6] = {Corner(-1, -1, color), Corner(1, -1, color), Corner(1, 1, color),
                                                      Corner(-1, -1, color), Corner(1, 1, color), Corner(-1, 1, color)};
                         r.RenderTriangles(v, 0);
                     }},
        GeometryCase{"IndexedTriangles",
                     [](vaar::IVaarRenderer& r, std::uint32_t color) {
                         const vaar::Vertex3D v[4] = {Corner(-1, -1, color), Corner(1, -1, color), Corner(1, 1, color),
                                                      Corner(-1, 1, color)};
                         const std::uint16_t indices[6] = {0, 1, 2, 0, 2, 3};
                         r.RenderIndexedTriangles(v, indices, 0);
                     }},
        GeometryCase{"QuadStripOfTwoQuads",
                     [](vaar::IVaarRenderer& r, std::uint32_t color) {
                         const vaar::Vertex3D v[6] = {Corner(-1, -1, color), Corner(-1, 1, color), Corner(0, -1, color),
                                                      Corner(0, 1, color),   Corner(1, -1, color), Corner(1, 1, color)};
                         r.RenderQuadStrip(v, 0);
                     }},
        GeometryCase{"WideLines",
                     [](vaar::IVaarRenderer& r, std::uint32_t color) {
                         // Lines are quads one unit wide, broad across z for lines in the
                         // ground plane: seen from the side, two such lines cover the screen.
                         r.Rotate(90.0f, 1.0f, 0.0f, 0.0f);  // screen y = -z, depth = y
                         const vaar::Vertex3D v[4] = {{-1, 0.5f, 0.5f, 0, 0, 0, 0, 0, color},
                                                      {1, 0.5f, 0.5f, 0, 0, 0, 0, 0, color},
                                                      {-1, 0.5f, -0.5f, 0, 0, 0, 0, 0, color},
                                                      {1, 0.5f, -0.5f, 0, 0, 0, 0, 0, color}};
                         r.RenderLines(v, 0);
                         r.LoadIdentity();
                     }}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(SdlGpuSceneGpuTest, MalformedDrawsAreDroppedWholeWithAWarning)
{
    vaar::test::RenderLogCapture log;
    const auto pixels = Frame([&](vaar::IVaarRenderer& r) {
        const vaar::Vertex3D five[5] = {Corner(-1, -1, ~0u), Corner(1, -1, ~0u), Corner(1, 1, ~0u), Corner(-1, 1, ~0u),
                                        Corner(0, 0, ~0u)};
        r.RenderTriangles(five, 0);
        r.RenderQuad3D(five, 0);
        const std::uint16_t outOfRange[3] = {0, 1, 5};
        r.RenderIndexedTriangles(std::span(five, 4), outOfRange, 0);
        r.RenderQuadStrip(std::span(five, 3), 0);
        const vaar::Vertex3D point[2] = {Corner(0, 0, ~0u), Corner(0, 0, ~0u)};
        r.RenderLines(point, 0);
    });
    EXPECT_TRUE(Near(PixelAt(pixels, 32, 24), {0, 0, 255}));
    EXPECT_EQ(GetRenderer().GetFrameStats().drawCalls, 0u);
    EXPECT_EQ(log.Count("warning", "SDL_gpu::RenderTriangles -- vertex count 5 not divisible by 3"), 1u) << log.Text();
    EXPECT_EQ(log.Count("warning", "SDL_gpu::RenderQuad3D -- vertex count 5 not divisible by 4"), 1u) << log.Text();
}

TEST_F(SdlGpuSceneGpuTest, DrawsOutsideAFrameAreDroppedQuietly)
{
    vaar::test::RenderLogCapture log;
    vaar::IVaarRenderer& renderer = GetRenderer();
    const auto quad = Quad2D(0, 0, kW, kH, Rgba(255, 0, 0, 255));
    renderer.RenderQuad2D(quad, 0);
    const auto pixels = Frame([](vaar::IVaarRenderer&) {});
    EXPECT_TRUE(Near(PixelAt(pixels, 32, 24), {0, 0, 255}));
    EXPECT_EQ(GetRenderer().GetFrameStats().drawCalls, 0u);
    EXPECT_EQ(log.Count("warning", ""), 0u) << log.Text();
}

}  // namespace
