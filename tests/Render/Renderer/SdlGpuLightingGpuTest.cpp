// Lit pipelines on the GPU: world-lit geometry under dynamic lights, the sun
// shadow map, the ground-shadow mask, GPU skinning and the fallback to
// classic lighting, checked at chosen pixels of the read-back frame.
#include <array>
#include <cstdlib>
#include <cstring>
#include <string>

#include <SDL3/SDL.h>
#include <gtest/gtest.h>

#include "Core/Platform/EmbeddedFiles.h"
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
    // The fixture's data root has no fonts; the font set's own errors are
    // not this test's concern.
    EXPECT_EQ(m_initLog->Count("error", "SDL_gpu"), 0u) << m_initLog->Text();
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


/// A GPU buffer filled once through its own copy pass; released with the fixture's device.
SDL_GPUBuffer* UploadBuffer(SDL_GPUDevice* device, SDL_GPUBufferUsageFlags usage, const void* bytes, std::uint32_t size)
{
    SDL_GPUBufferCreateInfo info{};
    info.usage = usage;
    info.size = size;
    SDL_GPUBuffer* buffer = SDL_CreateGPUBuffer(device, &info);
    SDL_GPUTransferBufferCreateInfo transferInfo{};
    transferInfo.usage = SDL_GPU_TRANSFERBUFFERUSAGE_UPLOAD;
    transferInfo.size = size;
    SDL_GPUTransferBuffer* transfer = SDL_CreateGPUTransferBuffer(device, &transferInfo);
    if (buffer == nullptr || transfer == nullptr)
        return buffer;
    std::memcpy(SDL_MapGPUTransferBuffer(device, transfer, false), bytes, size);
    SDL_UnmapGPUTransferBuffer(device, transfer);
    SDL_GPUCommandBuffer* commands = SDL_AcquireGPUCommandBuffer(device);
    SDL_GPUCopyPass* copy = SDL_BeginGPUCopyPass(commands);
    const SDL_GPUTransferBufferLocation source{transfer, 0};
    const SDL_GPUBufferRegion destination{buffer, 0, size};
    SDL_UploadToGPUBuffer(copy, &source, &destination, false);
    SDL_EndGPUCopyPass(copy);
    SDL_GPUFence* fence = SDL_SubmitGPUCommandBufferAndAcquireFence(commands);
    SDL_WaitForGPUFences(device, true, &fence, 1);
    SDL_ReleaseGPUFence(device, fence);
    SDL_ReleaseGPUTransferBuffer(device, transfer);
    return buffer;
}

struct SkinCase {
    const char* name;
    std::int32_t boneIndex;
    float boneShiftX;
    float expectedX;  // where the triangle's middle lands
};

class SdlGpuSkinnedGpuTest : public LitFixture, public ::testing::WithParamInterface<SkinCase> {};

TEST_P(SdlGpuSkinnedGpuTest, BoneRowsMoveTheVertices)
{
    const SkinCase& c = GetParam();
    vaar::IVaarRenderer& renderer = GetRenderer();
    SDL_GPUDevice* device = renderer.GetDevice();
    const vaar::SkinnedVertex3D vertices[3] = {{-0.2f, -0.2f, 0, 0, 0, 1, 0, 0, c.boneIndex, c.boneIndex},
                                               {0.2f, -0.2f, 0, 0, 0, 1, 0, 0, c.boneIndex, c.boneIndex},
                                               {0.0f, 0.2f, 0, 0, 0, 1, 0, 0, c.boneIndex, c.boneIndex}};
    const float bones[12] = {1, 0, 0, c.boneShiftX, 0, 1, 0, 0, 0, 0, 1, 0};
    SDL_GPUBuffer* vertexBuffer = UploadBuffer(device, SDL_GPU_BUFFERUSAGE_VERTEX, vertices, sizeof vertices);
    SDL_GPUBuffer* boneBuffer = UploadBuffer(device, SDL_GPU_BUFFERUSAGE_GRAPHICS_STORAGE_READ, bones, sizeof bones);
    ASSERT_NE(vertexBuffer, nullptr);
    ASSERT_NE(boneBuffer, nullptr);

    Render::SdlGpu::SkinningBlock block;
    const float identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    std::memcpy(block.words.data(), identity, sizeof identity);
    block.words[19] = 1.0f;  // body scale
    block.words[20] = 1.0f;  // bone scale
    block.words[21] = 1.0f;  // rest-pose scale
    const std::uint32_t palette[4] = {0, 1, 0, 0};  // first row, bone count, no body origin, unlit
    std::memcpy(&block.words[24], palette, sizeof palette);
    auto& skinned = Render::SdlGpu::SkinnedFrame();
    skinned.skinning = {block};
    skinned.boneBuffer = boneBuffer;
    skinned.staged = true;

    auto record = [&](vaar::IVaarRenderer&) {
        auto& state = Render::SdlGpu::State();
        const std::uint32_t red = Rgba(255, 0, 0, 255);
        const std::int64_t colourOffset = state.recording.arena.Upload(&red, 4, 4);
        ASSERT_GE(colourOffset, 0);
        vaar::RenderCmd cmd;
        cmd.kind = vaar::RenderCmdKind::SkinnedMesh;
        cmd.pipeline = Render::SdlGpu::Pipelines().world[Render::SdlGpu::kSetSkinned][static_cast<std::size_t>(
            Render::SdlGpu::WorldPipelineIndex(false, false, false, 8))];
        cmd.texture = state.whiteTexture;
        cmd.sampler = state.defaultSampler;
        cmd.vertexBuffer = vertexBuffer;
        cmd.vertexStride = sizeof(vaar::SkinnedVertex3D);
        cmd.vertexCount = 3;
        cmd.firstInstance = static_cast<std::uint32_t>(colourOffset);
        cmd.skinningUniformIndex = 0;
        state.recording.commands.push_back(cmd);
    };
    const auto pixels = Frame(record);
    EXPECT_TRUE(Near(PixelAt(pixels, Column(c.expectedX), 24), {255, 0, 0}));
    const float elsewhere = c.expectedX > 0.25f ? 0.0f : 0.5f;
    EXPECT_TRUE(Near(PixelAt(pixels, Column(elsewhere), 24), {0, 0, 0}));

    // Without staged bone rows the draw is dropped.
    skinned.staged = false;
    const auto dropped = Frame(record);
    EXPECT_TRUE(Near(PixelAt(dropped, Column(c.expectedX), 24), {0, 0, 0}));

    Render::SdlGpu::SkinnedFrame() = Render::SdlGpu::SkinnedFrameData{};
    SDL_ReleaseGPUBuffer(device, vertexBuffer);
    SDL_ReleaseGPUBuffer(device, boneBuffer);
}

INSTANTIATE_TEST_SUITE_P(Bones, SdlGpuSkinnedGpuTest,
                         ::testing::Values(SkinCase{"ShiftedRight", 0, 0.5f, 0.5f},
                                           SkinCase{"ShiftedLeft", 0, -0.5f, -0.5f},
                                           SkinCase{"OutOfRangeBoneStaysPut", -1, 0.5f, 0.0f},
                                           SkinCase{"BoneBeyondTheCountStaysPut", 1, 0.5f, 0.0f}),
                         [](const auto& param) { return std::string(param.param.name); });

/// Serves the program's modules, except that world_lit.frag.spv is not
/// embedded and the game data holds `dataBytes` under that name.
Render::ShaderBlobSources WithoutEmbeddedWorldLit(std::string dataBytes)
{
    Render::ShaderBlobSources sources;
    sources.embedded = [](std::string_view name) -> std::span<const std::byte> {
        if (name == "world_lit.frag.spv")
            return {};
        return vaar::platform::FindEmbeddedFile(name);
    };
    sources.readData = [dataBytes](const std::string& path) -> std::optional<std::string> {
        if (path == "shaders/world_lit.frag.spv" && !dataBytes.empty())
            return dataBytes;
        return std::nullopt;
    };
    return sources;
}

class SdlGpuBrokenDataShaderGpuTest : public LitFixture {
protected:
    bool StartUp() override
    {
        Render::SetShaderBlobSources(WithoutEmbeddedWorldLit("not a shader module at all"));
        return true;
    }
};

TEST_F(SdlGpuBrokenDataShaderGpuTest, AnUnusableDataShaderLeavesClassicLighting)
{
    EXPECT_EQ(m_initLog->Count("warning", "SDL_gpu -- SDL_CreateGPUShader failed for world_lit.frag"), 1u)
        << m_initLog->Text();
    EXPECT_EQ(m_initLog->Count("warning", "SDL_gpu -- Enhanced lighting unavailable for driver"), 1u);
    EXPECT_EQ(m_initLog->Count("error", "required pipeline"), 0u) << m_initLog->Text();
    vaar::IVaarRenderer& renderer = GetRenderer();
    EXPECT_FALSE(renderer.SetEnhancedLighting(true));
    EXPECT_FALSE(renderer.SunShadowsAvailable());
    for (int set = 0; set < Render::SdlGpu::kWorldSetCount; ++set) {
        const bool enhanced = Render::SdlGpu::WorldSetInfo(set).enhanced;
        for (SDL_GPUGraphicsPipeline* pipeline : Render::SdlGpu::Pipelines().world[static_cast<std::size_t>(set)])
            EXPECT_EQ(pipeline == nullptr, enhanced) << Render::SdlGpu::WorldSetInfo(set).name;
    }
    // World-lit geometry still draws, with the classic pipelines.
    renderer.SetDynamicLights(OneLight(0.0f, 2.0f, {0.4f, 0, 0}));
    const auto pixels = Frame([&](vaar::IVaarRenderer& r) {
        r.BeginWorldLitGeometry();
        r.RenderQuad3D(Quad(-1, -1, 1, 1, 0.0f, Rgba(100, 100, 100, 255)), 0);
        r.EndWorldLitGeometry();
    });
    EXPECT_TRUE(Near(PixelAt(pixels, 32, 24), {100, 100, 100}));
}

class SdlGpuDataShaderGpuTest : public LitFixture {
protected:
    bool StartUp() override
    {
        const auto embedded = vaar::platform::FindEmbeddedFile("world_lit.frag.spv");
        Render::SetShaderBlobSources(
            WithoutEmbeddedWorldLit(std::string(reinterpret_cast<const char*>(embedded.data()), embedded.size())));
        return true;
    }
};

TEST_F(SdlGpuDataShaderGpuTest, AModuleMissingFromTheProgramIsReadFromTheGameData)
{
    EXPECT_EQ(m_initLog->Count("warning", "world_lit") + m_initLog->Count("error", "world_lit"), 0u)
        << m_initLog->Text();
    EXPECT_EQ(m_initLog->Count("info", "SDL_gpu -- Enhanced lighting pipelines ready for driver"), 1u);
    EXPECT_TRUE(GetRenderer().SetEnhancedLighting(true));
}


/// Counts the pixels of row `y` whose red lies strictly between the two values.
int PartlyRedPixels(const vaar::FramePixels& pixels, int y)
{
    int count = 0;
    for (int x = 0; x < 64; ++x) {
        const int red = PixelAt(pixels, x, y)[0];
        count += red > 40 && red < 215 ? 1 : 0;
    }
    return count;
}

/// A red triangle with a steep edge through the middle of the view.
void SlantedTriangle(vaar::IVaarRenderer& renderer)
{
    const std::uint32_t red = Rgba(255, 0, 0, 255);
    const vaar::Vertex3D triangle[3] = {{-0.9f, -0.9f, 0, 0, 0, 1, 0, 0, red},
                                        {0.3f, -0.9f, 0, 0, 0, 1, 0, 0, red},
                                        {-0.2f, 0.9f, 0, 0, 0, 1, 0, 0, red}};
    renderer.RenderTriangles(triangle, 0);
}

using SdlGpuSampleCountGpuTest = LitFixture;

TEST_F(SdlGpuSampleCountGpuTest, ARequestRebuildsAtTheNextFrameAndSmoothsEdges)
{
    vaar::IVaarRenderer& renderer = GetRenderer();
    const auto& tables = Render::SdlGpu::Pipelines();
    EXPECT_EQ(m_initLog->Count("info", "Anti-aliasing at start-up: off (this GPU supports up to"), 1u)
        << m_initLog->Text();
    if (!tables.supportedSamples.four)
        GTEST_SKIP() << "the Vulkan device offers no 4x multisampling";
    const auto single = Frame([&](vaar::IVaarRenderer& r) { SlantedTriangle(r); });
    EXPECT_EQ(PartlyRedPixels(single, 24), 0);

    renderer.SetAntialiasingSamples(4);
    EXPECT_EQ(renderer.GetAntialiasingSamples(), 1) << "a request waits for the next frame";
    vaar::test::RenderLogCapture log;
    const auto smoothed = Frame([&](vaar::IVaarRenderer& r) { SlantedTriangle(r); });
    EXPECT_EQ(renderer.GetAntialiasingSamples(), 4);
    EXPECT_TRUE(tables.pipelinesMultisampled);
    EXPECT_EQ(log.Count("info", "Anti-aliasing switched: 4x multisampling (4x requested"), 1u) << log.Text();
    EXPECT_EQ(log.Count("info", "single-sample pipelines for offscreen and UI passes"), 1u) << log.Text();
    EXPECT_EQ(log.Count("error", ""), 0u) << log.Text();
    EXPECT_GT(PartlyRedPixels(smoothed, 24), 0);
    EXPECT_TRUE(Near(PixelAt(smoothed, Column(-0.5f), 24), {255, 0, 0}));

    // A flush draws single-sampled, with the twins of the multisampled pipelines.
    const auto flushed = Frame([&](vaar::IVaarRenderer& r) {
        r.RenderQuad3D(Quad(-1, -1, -0.5f, 1, 0.0f, Rgba(0, 255, 0, 255)), 0);
        r.FlushRenderCommands();
        r.RenderQuad3D(Quad(0.5f, -1, 1, 1, 0.0f, Rgba(0, 0, 255, 255)), 0);
    });
    EXPECT_TRUE(Near(PixelAt(flushed, Column(-0.8f), 24), {0, 255, 0}));
    EXPECT_TRUE(Near(PixelAt(flushed, Column(0.8f), 24), {0, 0, 255}));

    // The same count again rebuilds nothing.
    vaar::test::RenderLogCapture again;
    renderer.SetAntialiasingSamples(5);
    (void)Frame([](vaar::IVaarRenderer&) {});
    EXPECT_EQ(again.Count("info", "Anti-aliasing switched: 4x multisampling (4x requested"), 1u) << again.Text();
    EXPECT_EQ(again.Count("info", "shaders loaded"), 0u);
    renderer.SetAntialiasingSamples(1);
    (void)Frame([](vaar::IVaarRenderer&) {});
    EXPECT_EQ(renderer.GetAntialiasingSamples(), 1);
    EXPECT_TRUE(tables.singleSampleTwins.empty());
}

TEST_F(SdlGpuSampleCountGpuTest, HdrTwinsPairEveryScenePipeline)
{
    vaar::test::RenderLogCapture log;
    Render::SdlGpu::BuildHdrScenePipelines();
    const auto& tables = Render::SdlGpu::Pipelines();
    ASSERT_EQ(log.Count("info", "HDR scene pipelines at 1x"), 1u) << log.Text();
    for (const auto& table : tables.world) {
        for (SDL_GPUGraphicsPipeline* pipeline : table) {
            const auto twin = tables.hdrTwins.find(pipeline);
            ASSERT_NE(twin, tables.hdrTwins.end());
            EXPECT_NE(twin->second, nullptr);
            EXPECT_NE(twin->second, pipeline);
        }
    }
    EXPECT_EQ(tables.hdrTwins.count(tables.sunShadow[0]), 0u) << "depth-only pipelines have no HDR twin";
    Render::SdlGpu::DestroyHdrScenePipelines();
    EXPECT_TRUE(tables.hdrTwins.empty());
    // The scene still draws with the normal pipelines.
    const auto pixels = Frame([&](vaar::IVaarRenderer& r) {
        r.RenderQuad3D(Quad(-1, -1, 1, 1, 0.0f, Rgba(10, 200, 30, 255)), 0);
    });
    EXPECT_TRUE(Near(PixelAt(pixels, 32, 24), {10, 200, 30}));
}

}  // namespace
