// The post-processed frame on the GPU: the scene through its own texture,
// bloom, grading, ambient occlusion and the final passes, with the 2D layer
// over the finished picture; checked at chosen pixels of the read-back frame
// (rows from the top).
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include <SDL3/SDL.h>
#include <gtest/gtest.h>

#include "Core/GraphicsPreferences/GraphicsPreferences.h"
#include "Core/Platform/DebugConsole.h"
#include "Data/Content/Content.h"
#include "GpuRendererFixture.h"
#include "GradingTables.h"
#include "Render/Renderer/ConsoleCommands.h"
#include "Render/Renderer/IVaarRenderer.h"
#include "Render/Renderer/Internal/SdlGpuAmbientOcclusion.h"
#include "Render/Renderer/Internal/SdlGpuFinalPasses.h"
#include "Render/Renderer/Internal/SdlGpuPipelines.h"
#include "Render/Renderer/Internal/SdlGpuPostPasses.h"
#include "Render/Renderer/Internal/SdlGpuPostProcessing.h"
#include "Render/Renderer/PostProcessing/GradingTable.h"
#include "Render/Renderer/PostProcessing/PostProcessingSettings.h"
#include "Render/Renderer/RendererAccess.h"
#include "Render/Renderer/RendererImageOutput.h"
#include "RenderLogCapture.h"
#include "Support/TempFolder.h"

namespace {

using vaar::GetRenderer;
using vaar::test::GpuRendererFixture;
using vaar::test::PixelAt;
using vaar::test::Quad2D;
using vaar::test::Quad3D;
using vaar::test::Rgb;
using vaar::test::Rgba;
using Render::PostProcessing::FrameSize;

constexpr float kW = 64.0f;
constexpr float kH = 48.0f;

vaar::PostProcessingLook Look(float bloom, float grading = 0.0f, float ao = 0.0f, float radius = 1.0f)
{
    return vaar::PostProcessingLook{bloom, 0.5f, grading, ao, radius};
}

int Brightness(const Rgb& pixel)
{
    return std::max({pixel[0], pixel[1], pixel[2]});
}

/// A 3D quad of one colour in clip space, drawn opaque with depth.
void OpaqueQuad(vaar::IVaarRenderer& r, float x0, float y0, float x1, float y1, std::uint32_t color, float z = 0.5f)
{
    r.DisableBlend();
    r.SetDepthTest(true);
    r.SetDepthMask(true);
    r.RenderQuad3D(Quad3D(x0, y0, x1, y1, z, color), 0);
}

class SdlGpuPostProcessingGpuTest : public GpuRendererFixture {
protected:
    void SetUp() override
    {
        GpuRendererFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        GetRenderer().SetClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    }

    void TearDown() override
    {
        GpuRendererFixture::TearDown();
        Content::Unmount();
        Render::PostProcessing::ResetPostProcessingSettingsForTests();
    }

    /// Post-processing on with `look`; the passes must be there.
    static void PostProcessWith(const vaar::PostProcessingLook& look)
    {
        ASSERT_TRUE(GetRenderer().SetPostProcessing(true)) << "post-processing unavailable";
        GetRenderer().SetPostProcessingLook(look);
    }

    /// Mounts a data root holding the grading tables given by map number.
    void MountTables(const std::vector<std::pair<int, std::vector<std::uint8_t>>>& tables, int width = 1024,
                     int height = 32)
    {
        std::filesystem::create_directories(m_root.Path() / "Data" / "Grading");
        for (const auto& [map, bytes] : tables) {
            const auto path = m_root.Path() / Render::PostProcessing::GetGradingTablePath(map);
            ASSERT_TRUE(vaar::test::WritePng(path, bytes, width, height)) << SDL_GetError();
        }
        Content::Mount(m_root.Path());
    }

    vaar::test::TempFolder m_root;
};

TEST_F(SdlGpuPostProcessingGpuTest, TheSceneIsCompositedAndTheOverlayDrawnOverIt)
{
    PostProcessWith(Look(0.0f));
    const auto sceneAndOverlay = [](bool markScene) {
        return [markScene](vaar::IVaarRenderer& r) {
            OpaqueQuad(r, -1, -1, 0, 1, Rgba(255, 0, 0, 255));
            if (markScene)
                r.EndSceneGeometry();
            r.RenderQuad2D(Quad2D(32, 0, kW, kH, Rgba(0, 255, 0, 255)), 0);
        };
    };
    const auto pixels = Frame(sceneAndOverlay(true));
    // An HDR scene is tone mapped: full red comes out a little darker.
    EXPECT_GE(PixelAt(pixels, 16, 24)[0], 240);
    EXPECT_EQ(PixelAt(pixels, 16, 24)[1], 0);
    EXPECT_TRUE(vaar::test::Near(PixelAt(pixels, 48, 24), {0, 255, 0}));
    const vaar::SdlGpuPostProcessing& post = Render::SdlGpu::PostProcessingPass();
    ASSERT_NE(post.GetSceneTexture(), nullptr) << "the scene went through its own texture";
    EXPECT_EQ(post.TargetSize(), (FrameSize{64, 48}));
    EXPECT_EQ(post.IsHdrScene(), post.SupportsHdrScene(1));

    // Without a scene boundary there is nothing to post-process.
    const auto plain = Frame(sceneAndOverlay(false));
    EXPECT_TRUE(vaar::test::Near(PixelAt(plain, 16, 24), {255, 0, 0}));
    EXPECT_EQ(post.GetSceneTexture(), nullptr) << "a plain frame releases the scene texture";
}

struct BloomCase {
    const char* name;
    bool excluded;
    bool glows;
};

class SdlGpuBloomGpuTest : public SdlGpuPostProcessingGpuTest, public ::testing::WithParamInterface<BloomCase> {};

TEST_P(SdlGpuBloomGpuTest, OnlyABrightDrawOutsideAnExclusionGlowsIntoItsNeighbours)
{
    const BloomCase& c = GetParam();
    PostProcessWith(Look(1.0f));
    const auto pixels = Frame([&](vaar::IVaarRenderer& r) {
        // A dim opaque backdrop, then a small white quad drawn additively
        // with depth, as a glowing effect would be.
        OpaqueQuad(r, -1, -1, 1, 1, Rgba(10, 10, 10, 255), 0.9f);
        if (c.excluded)
            r.BeginBloomExclusion();
        r.SetBlendMode(vaar::BlendMode::Add);
        r.SetDepthTest(true);
        r.SetDepthMask(true);
        r.RenderQuad3D(Quad3D(-0.125f, -0.125f, 0.125f, 0.125f, 0.5f, Rgba(255, 255, 255, 255)), 0);
        if (c.excluded)
            r.EndBloomExclusion();
        r.EndSceneGeometry();
    });
    EXPECT_GE(Brightness(PixelAt(pixels, 32, 24)), 240) << "the quad itself";
    const int neighbour = Brightness(PixelAt(pixels, 37, 24));
    const int far = Brightness(PixelAt(pixels, 60, 4));
    EXPECT_LE(far, 14) << "far from the quad only the backdrop shows";
    if (c.glows)
        EXPECT_GE(neighbour, far + 10) << "the glow reaches beyond the quad";
    else
        EXPECT_LE(neighbour, far + 2) << "an excluded draw does not glow";
    EXPECT_TRUE(Render::SdlGpu::PostProcessingPass().BloomReady());
}

INSTANTIATE_TEST_SUITE_P(Draws, SdlGpuBloomGpuTest,
                         ::testing::Values(BloomCase{"Glowing", false, true}, BloomCase{"Excluded", true, false}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(SdlGpuPostProcessingGpuTest, DebugViewsShowTheBloomSourcesAndTheBloom)
{
    PostProcessWith(Look(1.0f));
    const auto draw = [](vaar::IVaarRenderer& r) {
        OpaqueQuad(r, -1, -1, 1, 1, Rgba(0, 0, 200, 255), 0.9f);
        r.SetBlendMode(vaar::BlendMode::Add);
        r.RenderQuad3D(Quad3D(-0.25f, -0.25f, 0.25f, 0.25f, 0.5f, Rgba(255, 0, 0, 255)), 0);
        r.EndSceneGeometry();
        r.RenderQuad2D(Quad2D(0, 0, 8, 8, Rgba(0, 255, 0, 255)), 0);
    };
    GetRenderer().SetPostProcessingView(vaar::PostProcessingView::BloomSource);
    const auto source = Frame(draw);
    EXPECT_TRUE(vaar::test::Near(PixelAt(source, 32, 24), {255, 0, 0}, 6)) << "the glowing draw alone";
    EXPECT_TRUE(vaar::test::Near(PixelAt(source, 10, 20), {0, 0, 0}, 2)) << "the opaque backdrop is no source";
    EXPECT_TRUE(vaar::test::Near(PixelAt(source, 2, 45), {0, 255, 0})) << "the overlay is still drawn";

    GetRenderer().SetPostProcessingView(vaar::PostProcessingView::Bloom);
    const auto bloom = Frame(draw);
    EXPECT_GT(PixelAt(bloom, 32, 24)[0], 200) << "the glow";
    EXPECT_LT(PixelAt(bloom, 32, 24)[2], 10) << "of the glowing draw alone";
    EXPECT_LT(PixelAt(source, 44, 24)[0], 3);
    EXPECT_GT(PixelAt(bloom, 44, 24)[0], 20) << "blurred beyond the draw's edge";
}

TEST_F(SdlGpuPostProcessingGpuTest, GradingSwapsRedAndBlueInTheSceneButNotInTheOverlay)
{
    MountTables({{40, vaar::test::SwapRedBlueTable()}});
    PostProcessWith(Look(0.0f, 1.0f));
    vaar::test::RenderLogCapture log;
    Render::PostProcessing::SelectMapColorGrading(40);
    EXPECT_EQ(log.CountExact("info", "Colour grading: map 40 graded by Data/Grading/World41.png"), 1u) << log.Text();
    EXPECT_TRUE(Render::SdlGpu::PostProcessingPass().HasGradingTable());
    const auto pixels = Frame([](vaar::IVaarRenderer& r) {
        OpaqueQuad(r, -1, -1, 1, 1, Rgba(200, 40, 90, 255));
        r.EndSceneGeometry();
        r.RenderQuad2D(Quad2D(32, 0, kW, kH, Rgba(200, 40, 90, 255)), 0);
    });
    EXPECT_TRUE(vaar::test::Near(PixelAt(pixels, 16, 24), {90, 40, 200}, 4)) << "the scene, graded";
    EXPECT_TRUE(vaar::test::Near(PixelAt(pixels, 48, 24), {200, 40, 90}, 2)) << "the overlay, untouched";
}

TEST_F(SdlGpuPostProcessingGpuTest, AMapWithAnInvalidTableIsDrawnUngraded)
{
    MountTables({{1, vaar::test::SwapRedBlueTable()}});
    ASSERT_TRUE(vaar::test::WritePng(m_root.Path() / "Data/Grading/World3.png",
                                     std::vector<std::uint8_t>(512u * 512u * 4u, 128), 512, 512));
    PostProcessWith(Look(0.0f, 1.0f));
    const auto draw = [](vaar::IVaarRenderer& r) {
        OpaqueQuad(r, -1, -1, 1, 1, Rgba(200, 40, 90, 255));
        r.EndSceneGeometry();
    };
    Render::PostProcessing::SelectMapColorGrading(1);
    EXPECT_TRUE(vaar::test::Near(PixelAt(Frame(draw), 16, 24), {90, 40, 200}, 4));

    vaar::test::RenderLogCapture log;
    Render::PostProcessing::SelectMapColorGrading(2);
    EXPECT_EQ(log.CountExact("warning", "Colour grading: Data/Grading/World3.png is invalid (size 512x512, "
                                        "expected 1024x32); map 2 not graded"),
              1u)
        << log.Text();
    EXPECT_FALSE(Render::SdlGpu::PostProcessingPass().HasGradingTable()) << "the previous map's table is gone";
    EXPECT_TRUE(vaar::test::Near(PixelAt(Frame(draw), 16, 24), {200, 40, 90}, 2));
}

/// Column-major perspective with depth 0 at the near plane and 1 at the far.
std::array<float, 16> Perspective(float fovyDegrees, float aspect, float nearPlane, float farPlane)
{
    const float f = 1.0f / std::tan(fovyDegrees * 3.14159265f / 360.0f);
    std::array<float, 16> m{};
    m[0] = f / aspect;
    m[5] = f;
    m[10] = farPlane / (nearPlane - farPlane);
    m[11] = -1.0f;
    m[14] = nearPlane * farPlane / (nearPlane - farPlane);
    return m;
}

/// Two faces meeting in a vertical crease that runs down the middle of the
/// window, each turned 45 degrees towards the viewer, like an open book.
void DrawCrease(vaar::IVaarRenderer& r)
{
    const auto projection = Perspective(60.0f, kW / kH, 1.0f, 50.0f);
    r.SetMatrixMode(5889);
    r.LoadMatrix(projection.data());
    r.SetMatrixMode(5888);
    r.LoadIdentity();
    r.SetSceneLighting(vaar::SceneLighting{});
    r.DisableBlend();
    r.SetDepthTest(true);
    r.SetDepthMask(true);
    r.SetCullFace(false);
    const std::uint32_t grey = Rgba(180, 180, 180, 255);
    const vaar::Vertex3D left[4] = {{-6, -10, -2, 0, 0, 1, 0, 0, grey}, {0, -10, -8, 0, 0, 1, 0, 0, grey},
                                    {0, 10, -8, 0, 0, 1, 0, 0, grey}, {-6, 10, -2, 0, 0, 1, 0, 0, grey}};
    const vaar::Vertex3D right[4] = {{0, -10, -8, 0, 0, 1, 0, 0, grey}, {6, -10, -2, 0, 0, 1, 0, 0, grey},
                                     {6, 10, -2, 0, 0, 1, 0, 0, grey}, {0, 10, -8, 0, 0, 1, 0, 0, grey}};
    r.RenderQuad3D(left, 0);
    r.RenderQuad3D(right, 0);
    r.EndSceneGeometry();
}

TEST_F(SdlGpuPostProcessingGpuTest, AmbientOcclusionDarkensACreaseButNotTheOpenFace)
{
    PostProcessWith(Look(0.0f));
    const auto flat = Frame(DrawCrease);
    const int openFace = Brightness(PixelAt(flat, 10, 24));
    EXPECT_NEAR(Brightness(PixelAt(flat, 31, 24)), openFace, 2) << "without occlusion both read alike";

    GetRenderer().SetPostProcessingLook(Look(0.0f, 0.0f, 2.0f, 1.5f));
    const auto occluded = Frame(DrawCrease);
    EXPECT_EQ(Render::SdlGpu::AmbientOcclusionPass().TargetSize(), (FrameSize{32, 24})) << "half the scene's size";
    EXPECT_NEAR(Brightness(PixelAt(occluded, 10, 24)), openFace, 3) << "the open face keeps its light";
    EXPECT_LT(Brightness(PixelAt(occluded, 31, 24)), openFace - 25) << "the crease reads darker";

    GetRenderer().SetPostProcessingLook(Look(0.0f));
    (void)Frame(DrawCrease);
    EXPECT_EQ(Render::SdlGpu::AmbientOcclusionPass().TargetSize(), (FrameSize{0, 0}))
        << "a frame without occlusion releases its targets";
}

/// Pixels whose brightness lies between black and white.
int GreyPixels(const vaar::FramePixels& pixels)
{
    int count = 0;
    for (std::size_t i = 0; i < pixels.rgb.size(); i += 3) {
        const int value = pixels.rgb[i];
        count += value > 30 && value < 225 ? 1 : 0;
    }
    return count;
}

void DrawSlantedEdge(vaar::IVaarRenderer& r)
{
    r.DisableBlend();
    r.SetDepthTest(false);
    const std::uint32_t white = Rgba(255, 255, 255, 255);
    const vaar::Vertex3D triangle[3] = {{-1, -1, 0.5f, 0, 0, 1, 0, 0, white}, {1, -1, 0.5f, 0, 0, 1, 0, 0, white},
                                        {-1, 0.4f, 0.5f, 0, 0, 1, 0, 0, white}};
    r.RenderTriangles(triangle, 0);
    r.EndSceneGeometry();
}

TEST_F(SdlGpuPostProcessingGpuTest, EdgeSmoothingSoftensAHardEdge)
{
    const auto hard = Frame(DrawSlantedEdge);
    EXPECT_EQ(GreyPixels(hard), 0) << "a single-sample edge is black or white";
    // Edge smoothing alone takes the post-processed path.
    ASSERT_TRUE(GetRenderer().SetEdgeSmoothing(true));
    const auto smoothed = Frame(DrawSlantedEdge);
    EXPECT_GT(GreyPixels(smoothed), 10) << "pixels along the edge blend";
    EXPECT_TRUE(vaar::test::Near(PixelAt(smoothed, 4, 44), {255, 255, 255})) << "inside stays white";
    EXPECT_TRUE(vaar::test::Near(PixelAt(smoothed, 60, 4), {0, 0, 0})) << "outside stays black";
    const auto& images = Render::SdlGpu::FinalPassesPass().Images();
    EXPECT_NE(images[0].texture, nullptr) << "the composite image";
    EXPECT_EQ(images[1].texture, nullptr) << "FXAA alone draws straight into the frame";
}

TEST_F(SdlGpuPostProcessingGpuTest, HalfRenderScaleDrawsTheSceneAtHalfSizeAndUpscalesIt)
{
    ASSERT_TRUE(GetRenderer().SetRenderScale(50));
    const auto pixels = Frame([](vaar::IVaarRenderer& r) {
        OpaqueQuad(r, -1, -1, 0, 1, Rgba(255, 0, 0, 255));
        r.EndSceneGeometry();
        // A one-pixel column of the overlay, at the window's resolution.
        r.RenderQuad2D(Quad2D(40, 0, 41, kH, Rgba(0, 255, 0, 255)), 0);
    });
    EXPECT_EQ(Render::SdlGpu::PostProcessingPass().TargetSize(), (FrameSize{32, 24}));
    EXPECT_EQ(Render::SdlGpu::FinalPassesPass().Images()[0].size, (FrameSize{32, 24}));
    for (int row : {1, 24, 46}) {
        EXPECT_TRUE(vaar::test::Near(PixelAt(pixels, 2, row), {255, 0, 0}, 6)) << "row " << row;
        EXPECT_TRUE(vaar::test::Near(PixelAt(pixels, 28, row), {255, 0, 0}, 6)) << "row " << row;
        EXPECT_TRUE(vaar::test::Near(PixelAt(pixels, 52, row), {0, 0, 0}, 2)) << "row " << row;
    }
    EXPECT_TRUE(vaar::test::Near(PixelAt(pixels, 40, 24), {0, 255, 0}));
    EXPECT_TRUE(vaar::test::Near(PixelAt(pixels, 39, 24), {0, 0, 0}, 2)) << "the overlay is not scaled";
    EXPECT_TRUE(vaar::test::Near(PixelAt(pixels, 41, 24), {0, 0, 0}, 2));
}

/// The step between the last dark and the first bright pixel of a grey edge.
int EdgeContrast(const vaar::FramePixels& pixels)
{
    return PixelAt(pixels, 32, 24)[1] - PixelAt(pixels, 31, 24)[1];
}

void DrawGreyEdge(vaar::IVaarRenderer& r)
{
    OpaqueQuad(r, -1, -1, 0, 1, Rgba(64, 64, 64, 255));
    OpaqueQuad(r, 0, -1, 1, 1, Rgba(192, 192, 192, 255));
    r.EndSceneGeometry();
}

TEST_F(SdlGpuPostProcessingGpuTest, SharpeningRaisesEdgeContrastWithItsStrength)
{
    const int plain = EdgeContrast(Frame(DrawGreyEdge));
    EXPECT_NEAR(plain, 128, 2);
    ASSERT_TRUE(GetRenderer().SetSharpness(10));
    const int light = EdgeContrast(Frame(DrawGreyEdge));
    ASSERT_TRUE(GetRenderer().SetSharpness(100));
    const auto strong = Frame(DrawGreyEdge);
    EXPECT_GT(light, plain);
    EXPECT_GT(EdgeContrast(strong), light + 10);
    EXPECT_TRUE(vaar::test::Near(PixelAt(strong, 8, 24), {64, 64, 64})) << "flat areas keep their value";
    EXPECT_TRUE(vaar::test::Near(PixelAt(strong, 56, 24), {192, 192, 192}));
}

TEST_F(SdlGpuPostProcessingGpuTest, TargetsAreKeptReleasedAndMadeAgain)
{
    const vaar::SdlGpuPostProcessing& post = Render::SdlGpu::PostProcessingPass();
    const auto draw = [](vaar::IVaarRenderer& r) {
        OpaqueQuad(r, -1, -1, 0, 1, Rgba(255, 0, 0, 255));
        r.EndSceneGeometry();
        // The right half of whatever size the window has.
        const float width = static_cast<float>(r.GetFrameGpuContext().width);
        r.RenderQuad2D(Quad2D(width / 2, 0, width, 1000, Rgba(0, 255, 0, 255)), 0);
    };
    const auto expectPicture = [](const vaar::FramePixels& pixels, int width, int height) {
        EXPECT_GE(PixelAt(pixels, width / 4, height / 2)[0], 240) << "the scene, tone mapped when HDR";
        EXPECT_TRUE(vaar::test::Near(PixelAt(pixels, width - 4, height / 2), {0, 255, 0}));
    };
    (void)Frame(draw);
    EXPECT_EQ(post.GetSceneTexture(), nullptr) << "a plain frame makes none";
    PostProcessWith(Look(1.0f));
    expectPicture(Frame(draw), 64, 48);
    SDL_GPUTexture* scene = post.GetSceneTexture();
    SDL_GPUTexture* bloomSource = post.GetBloomSourceTexture();
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(bloomSource, nullptr);
    (void)Frame(draw);
    EXPECT_EQ(post.GetSceneTexture(), scene) << "kept while size and format stay";
    EXPECT_EQ(post.GetBloomSourceTexture(), bloomSource);

    GetRenderer().SetPostProcessingLook(Look(0.0f));
    (void)Frame(draw);
    EXPECT_EQ(post.GetBloomSourceTexture(), nullptr) << "a frame without bloom releases the bloom targets";
    EXPECT_EQ(post.GetSceneTexture(), scene);

    ASSERT_TRUE(SDL_SetWindowSize(Window(), 96, 80));
    SDL_SyncWindow(Window());
    SDL_PumpEvents();
    expectPicture(Frame(draw), 96, 80);
    EXPECT_EQ(post.TargetSize(), (FrameSize{96, 80})) << "made again after a resize";

    const auto& supported = Render::SdlGpu::Pipelines().supportedSamples;
    if (supported.four || supported.two) {
        const int samples = supported.four ? 4 : 2;
        GetRenderer().SetAntialiasingSamples(samples);
        expectPicture(Frame(draw), 96, 80);
        EXPECT_EQ(GetRenderer().GetAntialiasingSamples(), samples);
        EXPECT_EQ(Render::SdlGpu::SceneMultisampleSamples(), post.IsHdrScene() ? samples : 0)
            << "an HDR scene has a multisampled texture of its own";
        GetRenderer().SetAntialiasingSamples(1);
        expectPicture(Frame(draw), 96, 80);
        EXPECT_EQ(Render::SdlGpu::SceneMultisampleSamples(), 0) << "released with the sample count";
    }

    ASSERT_TRUE(GetRenderer().SetPostProcessing(false));
    expectPicture(Frame(draw), 96, 80);
    EXPECT_EQ(post.GetSceneTexture(), nullptr) << "a plain frame needs none";
}

TEST_F(SdlGpuPostProcessingGpuTest, ReadBackAndFrameCaptureHoldTheFinishedPicture)
{
    ASSERT_TRUE(GetRenderer().SetColorGradingTable(vaar::test::SwapRedBlueTable()));
    PostProcessWith(Look(0.0f, 1.0f));
    std::uint32_t captured = 0;
    const auto graded = Frame([&](vaar::IVaarRenderer& r) {
        captured = r.CaptureFrameTexture(0);
        OpaqueQuad(r, -1, -1, 1, 1, Rgba(220, 30, 20, 255));
        r.EndSceneGeometry();
    });
    ASSERT_NE(captured, 0u);
    EXPECT_TRUE(vaar::test::Near(PixelAt(graded, 32, 24), {20, 30, 220}, 4));

    ASSERT_TRUE(GetRenderer().SetPostProcessing(false));
    const auto shown = Frame([&](vaar::IVaarRenderer& r) {
        r.RenderQuad2D(Quad2D(0, 0, kW, kH, Rgba(255, 255, 255, 255)), captured);
    });
    EXPECT_TRUE(vaar::test::Near(PixelAt(shown, 32, 24), {20, 30, 220}, 4)) << "the capture is the graded picture";
    GetRenderer().ReleaseTexture(captured);
}

TEST_F(SdlGpuPostProcessingGpuTest, GradingTableUploadsTakeOnlyWholeTables)
{
    vaar::IVaarRenderer& renderer = GetRenderer();
    EXPECT_TRUE(renderer.SetColorGradingTable({})) << "an empty table turns grading off";
    EXPECT_FALSE(Render::SdlGpu::PostProcessingPass().HasGradingTable());
    const std::vector<std::uint8_t> shortTable(131071, 0);
    EXPECT_FALSE(renderer.SetColorGradingTable(shortTable));
    EXPECT_FALSE(Render::SdlGpu::PostProcessingPass().HasGradingTable());
    EXPECT_TRUE(renderer.SetColorGradingTable(vaar::test::SwapRedBlueTable()));
    EXPECT_TRUE(Render::SdlGpu::PostProcessingPass().HasGradingTable());
}

}  // namespace

namespace {

class SdlGpuAllPassesGpuTest : public SdlGpuPostProcessingGpuTest, public ::testing::WithParamInterface<int> {};

TEST_P(SdlGpuAllPassesGpuTest, EveryPassTogetherKeepsThePicture)
{
    const int samples = GetParam();
    const auto& supported = Render::SdlGpu::Pipelines().supportedSamples;
    if ((samples == 4 && !supported.four) || (samples == 2 && !supported.two))
        GTEST_SKIP() << samples << "x multisampling is not supported here";
    vaar::IVaarRenderer& renderer = GetRenderer();
    renderer.SetAntialiasingSamples(samples);
    ASSERT_TRUE(renderer.SetColorGradingTable(vaar::test::SwapRedBlueTable()));
    PostProcessWith(vaar::PostProcessingLook{0.8f, 0.5f, 1.0f, 1.0f, 1.5f});
    ASSERT_TRUE(renderer.SetEdgeSmoothing(true));
    ASSERT_TRUE(renderer.SetRenderScale(75));
    ASSERT_TRUE(renderer.SetSharpness(50));
    vaar::test::RenderLogCapture log;
    const auto draw = [](vaar::IVaarRenderer& r) {
        DrawCrease(r);  // ends the scene
        r.RenderQuad2D(Quad2D(0, 0, 16, 16, Rgba(0, 255, 0, 255)), 0);
    };
    (void)Frame(draw);
    const auto pixels = Frame(draw);
    EXPECT_EQ(renderer.GetAntialiasingSamples(), samples);
    EXPECT_EQ(Render::SdlGpu::PostProcessingPass().TargetSize(), (FrameSize{48, 36}));
    EXPECT_EQ(Render::SdlGpu::AmbientOcclusionPass().TargetSize(), (FrameSize{24, 18}));
    EXPECT_TRUE(vaar::test::Near(PixelAt(pixels, 4, 44), {0, 255, 0})) << "the overlay";
    const Rgb face = PixelAt(pixels, 10, 20);
    EXPECT_NEAR(face[0], 180, 8) << "the grey face, graded, sharpened and upscaled";
    EXPECT_NEAR(face[2], 180, 8);
    EXPECT_LT(Brightness(PixelAt(pixels, 31, 20)), Brightness(face) - 15) << "the crease, occluded";
    EXPECT_EQ(log.Count("error", ""), 0u) << log.Text();
    EXPECT_EQ(log.Count("warning", ""), 0u) << log.Text();
}

INSTANTIATE_TEST_SUITE_P(SampleCounts, SdlGpuAllPassesGpuTest, ::testing::Values(1, 4),
                         [](const auto& param) { return std::to_string(param.param) + "x"; });

}  // namespace

namespace {

class SdlGpuConsoleCommandsGpuTest : public SdlGpuPostProcessingGpuTest {
protected:
    void SetUp() override
    {
        SdlGpuPostProcessingGpuTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        CvaarConsoleDebug::GetInstance().ResetForTests();
        Core::GraphicsPreferences::ResetForTests();
        Core::GraphicsPreferences::SetImageOutput(&vaar::RendererImageOutput());
        VaarSetAntialiasingActive(true);
        Render::Renderer::AddConsoleCommands(CvaarConsoleDebug::GetInstance());
    }
    void TearDown() override
    {
        CvaarConsoleDebug::GetInstance().ResetForTests();
        Core::GraphicsPreferences::ResetForTests();
        SdlGpuPostProcessingGpuTest::TearDown();
    }

    static void Type(const wchar_t* line)
    {
        EXPECT_EQ(CvaarConsoleDebug::GetInstance().CheckCommand(line).status, CvaarConsoleDebug::Handled);
    }
};

TEST_F(SdlGpuConsoleCommandsGpuTest, TheImageCommandsReachTheNextFrame)
{
    vaar::test::RenderLogCapture log;
    Type(L"$renderscale 50");
    Type(L"$sharpness 40");
    Type(L"$renderscale 30");  // refused: the scale stays at 50
    const auto& supported = Render::SdlGpu::Pipelines().supportedSamples;
    if (supported.four)
        Type(L"$msaa 4");
    const auto draw = [](vaar::IVaarRenderer& r) {
        OpaqueQuad(r, -1, -1, 0, 1, Rgba(255, 0, 0, 255));
        r.EndSceneGeometry();
    };
    const auto pixels = Frame(draw);
    EXPECT_EQ(Render::SdlGpu::PostProcessingPass().TargetSize(), (FrameSize{32, 24}));
    EXPECT_EQ(Render::SdlGpu::PostProcessingSettings().sharpnessPercent, 40);
    EXPECT_EQ(GetRenderer().GetAntialiasingSamples(), supported.four ? 4 : 1);
    EXPECT_GE(PixelAt(pixels, 8, 24)[0], 240);
    EXPECT_EQ(log.CountExact("warning", "$renderscale expects a percent from 50 to 100"), 1u) << log.Text();

    Type(L"$renderscale 100");
    Type(L"$sharpness 0");
    Type(L"$msaa off");
    (void)Frame(draw);
    EXPECT_EQ(Render::SdlGpu::PostProcessingPass().GetSceneTexture(), nullptr) << "nothing asks for the path now";
    EXPECT_EQ(GetRenderer().GetAntialiasingSamples(), 1);
}

}  // namespace
