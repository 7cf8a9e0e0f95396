// Lit pipelines on the GPU: world-lit geometry under dynamic lights, the sun
// shadow map, the ground-shadow mask, GPU skinning and the fallback to
// classic lighting, checked at chosen pixels of the read-back frame.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include <SDL3/SDL.h>
#include <gtest/gtest.h>

#include "Core/Platform/EmbeddedFiles.h"
#include "GpuRendererFixture.h"
#include "Render/Renderer/IVaarRenderer.h"
#include "Render/Renderer/Internal/SdlGpuPipelines.h"
#include "Render/Renderer/Internal/SdlGpuSkinnedFrame.h"
#include "Render/Renderer/Internal/SdlGpuState.h"
#include "Render/Renderer/RendererAccess.h"
#include "Render/Renderer/ShaderBlobs.h"
#include "RenderLogCapture.h"

namespace {

using vaar::GetRenderer;
using vaar::test::Near;
using vaar::test::PixelAt;
using vaar::test::Quad2D;
using vaar::test::Rgb;
using vaar::test::Rgba;
using namespace Render::SdlGpu;

/// A quad in the xy plane at height z; `normal` is the world-lit colour offset plus (0, 0, 1).
std::array<vaar::Vertex3D, 4> Quad(float x0, float y0, float x1, float y1, float z, std::uint32_t color,
                                   const std::array<float, 3>& normal = {0.0f, 0.0f, 1.0f})
{
    return vaar::test::Quad3D(x0, y0, x1, y1, z, color, true, normal);
}

/// The pixel column of world x (the view spans -1 to 1).
int Column(float x)
{
    return static_cast<int>((x + 1.0f) * 0.5f * 64.0f);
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

/// The scene's target: the swapchain's format at one sample.
PipelineTarget SwapchainTarget(int samples = 1)
{
    auto& state = State();
    return PipelineTarget{samples, SDL_GetGPUSwapchainTextureFormat(state.device, state.window), false};
}

class LitFixture : public vaar::test::GpuRendererFixture {
protected:
    void SetUp() override
    {
        GpuRendererFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        vaar::IVaarRenderer& renderer = GetRenderer();
        renderer.DisableBlend();
        renderer.SetDepthTest(true);
        renderer.SetDepthMask(true);
        renderer.SetCullFace(false);
    }
};

using SdlGpuLightingGpuTest = LitFixture;

TEST_F(SdlGpuLightingGpuTest, EnhancedLightingBuildsTheWorldLitPipelinesItDrawsWithWhenFirstDrawn)
{
    vaar::IVaarRenderer& renderer = GetRenderer();
    EXPECT_TRUE(renderer.SetEnhancedLighting(true));
    EXPECT_TRUE(renderer.SunShadowsAvailable());
    const PipelineKey litGround = WorldPipelineKey(kSetWorldLit, true, true, false, 8);
    const PipelineKey fogGround = WorldPipelineKey(kSet3DEnhancedFog, true, true, false, 8);
    ReleasePipelines();
    vaar::test::RenderLogCapture log;
    (void)Frame([&](vaar::IVaarRenderer& r) {
        r.BeginWorldLitGeometry();
        r.RenderQuad3D(Quad(-1, -1, 1, 1, 0.0f, Rgba(100, 100, 100, 255)), 0);
        r.EndWorldLitGeometry();
    });
    EXPECT_TRUE(PipelineCached(litGround, SwapchainTarget()));
    EXPECT_FALSE(PipelineCached(fogGround, SwapchainTarget())) << "nothing drew outside the world-lit scope";
    EXPECT_EQ(CountCachedPipelines().built, 1u) << "only what the frame drew with";
    EXPECT_EQ(log.Count("info", "pipeline(s) built on demand in"), 1u) << log.Text();

    // Switched off, the same draw builds the classic pipeline.
    EXPECT_TRUE(renderer.SetEnhancedLighting(false));
    (void)Frame([&](vaar::IVaarRenderer& r) {
        r.BeginWorldLitGeometry();
        r.RenderQuad3D(Quad(-1, -1, 1, 1, 0.0f, Rgba(100, 100, 100, 255)), 0);
        r.EndWorldLitGeometry();
    });
    EXPECT_TRUE(PipelineCached(WorldPipelineKey(kSet3D, true, true, false, 8), SwapchainTarget()));
    EXPECT_EQ(CountCachedPipelines().built, 2u);
    EXPECT_EQ(log.Count("error", ""), 0u) << log.Text();
}

TEST_F(SdlGpuLightingGpuTest, EveryPipelineFamilyBuildsOnThisDevice)
{
    vaar::test::RenderLogCapture log;
    // Each family with its first and last variant, and the world sets with
    // each blend slot in one state: every vertex layout, module pair, blend
    // and target kind once.
    for (int family = 0; family < kPipelineFamilyCount; ++family) {
        const auto key = [family](int variant) {
            return PipelineKey{static_cast<std::uint8_t>(family), static_cast<std::uint8_t>(variant)};
        };
        int last = kBlendSlotCount - 1;
        if (family < kWorldSetCount)
            last = kWorldPipelineCount - 1;
        else if (family == kFamilySkinnedShadow || family == kFamilySkinnedWeightedShadow)
            last = 2 * kBlendSlotCount - 1;
        else if (family >= kFamilySunShadow)
            last = kShadowVertexWeighted;
        for (int variant : {0, last})
            EXPECT_NE(ResolvePipeline(key(variant), SwapchainTarget()), nullptr)
                << DescribePipeline(key(variant), SwapchainTarget()).name;
    }
    for (int slot = 0; slot < kBlendSlotCount; ++slot) {
        const PipelineKey key = WorldPipelineKey(kSetSkinnedWeightedLit, true, false, false, slot);
        EXPECT_NE(ResolvePipeline(key, SwapchainTarget()), nullptr) << DescribePipeline(key, SwapchainTarget()).name;
    }
    EXPECT_EQ(CountCachedPipelines().failed, 0u);
    EXPECT_EQ(log.Count("error", ""), 0u) << log.Text();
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

/// A terrain sun light map whose first column of cells holds `first` and every other cell `rest`.
std::vector<std::uint8_t> SunLightMap(const std::array<std::uint8_t, 3>& first, const std::array<std::uint8_t, 3>& rest)
{
    std::vector<std::uint8_t> map(256u * 256u * 4u);
    for (std::size_t cell = 0; cell < 256u * 256u; ++cell) {
        const auto& rgb = cell % 256u == 0 ? first : rest;
        std::copy(rgb.begin(), rgb.end(), map.begin() + static_cast<std::ptrdiff_t>(cell * 4u));
        map[cell * 4u + 3u] = 255;
    }
    return map;
}

TEST_F(SdlGpuLightingGpuTest, TerrainSunLightMapIsTakenFromTheGroundWhereCloudsCoverTheSun)
{
    // A renderer of its own: the map lives until shutdown.
    StopRenderer();
    ASSERT_TRUE(StartRenderer());
    vaar::IVaarRenderer& renderer = GetRenderer();
    ASSERT_TRUE(renderer.SetEnhancedLighting(true));
    ASSERT_TRUE(renderer.SunShadowsAvailable());
    // World x 0 to 200 (terrain cells 0 and 1) spans the view.
    const float modelView[16] = {0.01f, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -1, 0, 0, 1};
    vaar::SceneLighting lighting;
    lighting.sunTowards[0] = 0.0f;
    lighting.sunTowards[1] = 0.0f;
    lighting.sunTowards[2] = 1.0f;
    lighting.sunShadowStrength = 0.5f;
    lighting.sunShadowResolution = 1024;
    lighting.sunShadowDepthMin = 0.0f;
    lighting.sunShadowDepthMax = 1.0f;
    lighting.cloudStrength = 1.0f;
    lighting.cloudCover = 1.2f;  // overcast everywhere
    const auto draw = [&](std::span<const std::uint8_t> map) {
        return Frame([&](vaar::IVaarRenderer& r) {
            r.SetMatrixMode(5888);
            r.LoadMatrix(modelView);
            if (!map.empty())
                r.SetTerrainSunLight(map);
            r.SetSceneLighting(lighting);
            r.BeginWorldLitGeometry();
            r.RenderQuad3D(Quad(0, -1, 200, 1, 0.0f, Rgba(200, 200, 200, 255)), 0);
            r.EndWorldLitGeometry();
        });
    };
    const int cellZero = Column(-0.99f);
    const int cellOne = Column(0.5f);

    const auto noMap = draw({});
    EXPECT_TRUE(Near(PixelAt(noMap, cellZero, 24), {200, 200, 200}));
    EXPECT_TRUE(Near(PixelAt(noMap, cellOne, 24), {200, 200, 200}));

    // A map of the wrong size is ignored.
    const auto map = SunLightMap({80, 40, 0}, {0, 0, 100});
    const auto wrongSize = draw(std::span(map).first(map.size() - 4));
    EXPECT_TRUE(Near(PixelAt(wrongSize, cellZero, 24), {200, 200, 200}));

    const auto shaded = draw(map);
    EXPECT_TRUE(Near(PixelAt(shaded, cellZero, 24), {120, 160, 200}));
    EXPECT_TRUE(Near(PixelAt(shaded, cellOne, 24), {200, 200, 100}));

    // A newer map replaces the older one, also when both wait for the same copy pass.
    const auto older = SunLightMap({255, 255, 255}, {255, 255, 255});
    const auto newer = SunLightMap({0, 100, 0}, {50, 0, 0});
    const auto replaced = Frame([&](vaar::IVaarRenderer& r) {
        r.SetMatrixMode(5888);
        r.LoadMatrix(modelView);
        r.SetTerrainSunLight(older);
        r.SetTerrainSunLight(newer);
        r.SetSceneLighting(lighting);
        r.BeginWorldLitGeometry();
        r.RenderQuad3D(Quad(0, -1, 200, 1, 0.0f, Rgba(200, 200, 200, 255)), 0);
        r.EndWorldLitGeometry();
    });
    EXPECT_TRUE(Near(PixelAt(replaced, cellZero, 24), {200, 100, 200}));
    EXPECT_TRUE(Near(PixelAt(replaced, cellOne, 24), {150, 200, 200}));

    // Clear skies leave the ground as it is.
    lighting.cloudStrength = 0.0f;
    const auto clear = draw({});
    EXPECT_TRUE(Near(PixelAt(clear, cellZero, 24), {200, 200, 200}));
    lighting.cloudStrength = 1.0f;

    // The map goes with the renderer.
    StopRenderer();
    ASSERT_TRUE(StartRenderer());
    ASSERT_TRUE(renderer.SetEnhancedLighting(true));
    const auto restarted = draw({});
    EXPECT_TRUE(Near(PixelAt(restarted, cellZero, 24), {200, 200, 200}));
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
        cmd.pipelineKey = WorldPipelineKey(kSetSkinned, false, false, false, 8).Packed();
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

class SdlGpuDataShaderGpuTest : public LitFixture {};

TEST_F(SdlGpuDataShaderGpuTest, AnUnusableDataShaderLeavesClassicLighting)
{
    Render::SetShaderBlobSources(WithoutEmbeddedWorldLit("not a shader module at all"));
    StopRenderer();
    vaar::test::RenderLogCapture log;
    ASSERT_TRUE(StartRenderer());
    EXPECT_EQ(log.Count("warning", "SDL_gpu -- SDL_CreateGPUShader failed for world_lit.frag"), 1u) << log.Text();
    EXPECT_EQ(log.Count("warning", "SDL_gpu -- Enhanced lighting unavailable for driver"), 1u) << log.Text();
    EXPECT_EQ(log.Count("error", "SDL_gpu"), 0u) << log.Text();
    vaar::IVaarRenderer& renderer = GetRenderer();
    EXPECT_FALSE(renderer.SetEnhancedLighting(true));
    EXPECT_FALSE(renderer.SunShadowsAvailable());
    // World-lit geometry still draws, with the classic pipelines.
    renderer.SetDynamicLights(OneLight(0.0f, 2.0f, {0.4f, 0, 0}));
    const auto pixels = Frame([&](vaar::IVaarRenderer& r) {
        r.BeginWorldLitGeometry();
        r.RenderQuad3D(Quad(-1, -1, 1, 1, 0.0f, Rgba(100, 100, 100, 255)), 0);
        r.EndWorldLitGeometry();
    });
    EXPECT_TRUE(Near(PixelAt(pixels, 32, 24), {100, 100, 100}));
    EXPECT_TRUE(PipelineCached(WorldPipelineKey(kSet3D, true, true, false, 8), SwapchainTarget()));
}

TEST_F(SdlGpuDataShaderGpuTest, AModuleMissingFromTheProgramIsReadFromTheGameData)
{
    const auto embedded = vaar::platform::FindEmbeddedFile("world_lit.frag.spv");
    Render::SetShaderBlobSources(
        WithoutEmbeddedWorldLit(std::string(reinterpret_cast<const char*>(embedded.data()), embedded.size())));
    StopRenderer();
    vaar::test::RenderLogCapture log;
    ASSERT_TRUE(StartRenderer());
    EXPECT_EQ(log.Count("warning", "world_lit") + log.Count("error", "world_lit"), 0u) << log.Text();
    EXPECT_EQ(log.Count("info", "SDL_gpu -- Enhanced lighting available for driver"), 1u) << log.Text();
    EXPECT_TRUE(GetRenderer().SetEnhancedLighting(true));
}

TEST_F(SdlGpuDataShaderGpuTest, APipelineThatCannotBeBuiltIsLoggedOnceAndOnlyItsDrawIsSkipped)
{
    // Without world_lit.frag no world-lit pipeline can be built; a draw that
    // asks for one anyway stands for any pipeline the driver refuses.
    Render::SetShaderBlobSources(WithoutEmbeddedWorldLit(""));
    StopRenderer();
    ASSERT_TRUE(StartRenderer());
    vaar::IVaarRenderer& renderer = GetRenderer();
    renderer.SetClearColor(0.0f, 0.0f, 1.0f, 1.0f);
    const PipelineKey broken = WorldPipelineKey(kSetWorldLit, true, true, false, 8);
    const auto draw = [&](vaar::IVaarRenderer& r) {
        r.RenderQuad3D(Quad(-1, -1, 0, 1, 0.5f, Rgba(255, 0, 0, 255)), 0);
        State().recording.commands.back().pipelineKey = broken.Packed();
        r.RenderQuad2D(Quad2D(32, 0, 64, 48, Rgba(0, 255, 0, 255)), 0);
    };
    vaar::test::RenderLogCapture log;
    const auto pixels = Frame(draw);
    EXPECT_TRUE(Near(PixelAt(pixels, 10, 24), {0, 0, 255})) << "the broken draw is skipped";
    EXPECT_TRUE(Near(PixelAt(pixels, 50, 24), {0, 255, 0})) << "the frame goes on";
    EXPECT_EQ(log.Count("error", "SDL_gpu -- pipeline world-lit-no-cull/disabled failed (1x, format "), 1u)
        << log.Text();
    EXPECT_EQ(log.Count("error", "world_lit.frag not loaded; its draws are skipped"), 1u) << log.Text();
    EXPECT_EQ(log.Count("error", ""), 1u) << log.Text();
    EXPECT_EQ(CountCachedPipelines().failed, 1u);

    // Later frames neither try again nor log again.
    const auto again = Frame(draw);
    EXPECT_TRUE(Near(PixelAt(again, 10, 24), {0, 0, 255}));
    EXPECT_TRUE(Near(PixelAt(again, 50, 24), {0, 255, 0}));
    EXPECT_EQ(log.Count("error", ""), 1u) << log.Text();
    EXPECT_EQ(CountCachedPipelines().failed, 1u);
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

TEST_F(SdlGpuSampleCountGpuTest, ARequestSwitchesAtTheNextFrameAndSmoothsEdges)
{
    StopRenderer();
    vaar::test::RenderLogCapture startUp;
    ASSERT_TRUE(StartRenderer());
    vaar::IVaarRenderer& renderer = GetRenderer();
    const auto& settings = Pipelines();
    EXPECT_EQ(startUp.Count("info", "Anti-aliasing at start-up: off (this GPU supports up to"), 1u) << startUp.Text();
    if (!settings.supportedSamples.four)
        GTEST_SKIP() << "the Vulkan device offers no 4x multisampling";
    const auto single = Frame([&](vaar::IVaarRenderer& r) { SlantedTriangle(r); });
    EXPECT_EQ(PartlyRedPixels(single, 24), 0);

    renderer.SetAntialiasingSamples(4);
    EXPECT_EQ(renderer.GetAntialiasingSamples(), 1) << "a request waits for the next frame";
    vaar::test::RenderLogCapture log;
    const auto smoothed = Frame([&](vaar::IVaarRenderer& r) { SlantedTriangle(r); });
    EXPECT_EQ(renderer.GetAntialiasingSamples(), 4);
    EXPECT_EQ(log.Count("info", "Anti-aliasing switched: 4x multisampling (4x requested"), 1u) << log.Text();
    EXPECT_EQ(log.Count("info", "1 pipeline(s) built on demand"), 1u) << "the triangle's, at 4x: " << log.Text();
    EXPECT_EQ(log.Count("error", ""), 0u) << log.Text();
    EXPECT_GT(PartlyRedPixels(smoothed, 24), 0);
    EXPECT_TRUE(Near(PixelAt(smoothed, Column(-0.5f), 24), {255, 0, 0}));

    const PipelineKey triangle = WorldPipelineKey(kSet3D, true, true, false, 8);
    EXPECT_TRUE(PipelineCached(triangle, SwapchainTarget(1)));
    EXPECT_TRUE(PipelineCached(triangle, SwapchainTarget(4)));

    // A flush draws single-sampled, and so does the rest of that frame: the
    // quads' pipeline is built at one sample only.
    const PipelineKey quad = WorldPipelineKey(kSet3D, true, true, true, 8);
    const auto flushed = Frame([&](vaar::IVaarRenderer& r) {
        r.SetCullFace(true);
        r.RenderQuad3D(Quad(-1, -1, -0.5f, 1, 0.0f, Rgba(0, 255, 0, 255)), 0);
        r.FlushRenderCommands();
        r.RenderQuad3D(Quad(0.5f, -1, 1, 1, 0.0f, Rgba(0, 0, 255, 255)), 0);
    });
    EXPECT_TRUE(Near(PixelAt(flushed, Column(-0.8f), 24), {0, 255, 0}));
    EXPECT_TRUE(Near(PixelAt(flushed, Column(0.8f), 24), {0, 0, 255}));
    EXPECT_TRUE(PipelineCached(quad, SwapchainTarget(1)));
    EXPECT_FALSE(PipelineCached(quad, SwapchainTarget(4)));

    // The same count again builds nothing.
    vaar::test::RenderLogCapture again;
    renderer.SetAntialiasingSamples(5);
    (void)Frame([](vaar::IVaarRenderer&) {});
    EXPECT_EQ(again.Count("info", "Anti-aliasing switched: 4x multisampling (4x requested"), 1u) << again.Text();
    EXPECT_EQ(again.Count("info", "built on demand"), 0u) << again.Text();
    // Back at one sample, the 4x pipelines are let go.
    renderer.SetAntialiasingSamples(1);
    (void)Frame([](vaar::IVaarRenderer&) {});
    EXPECT_EQ(renderer.GetAntialiasingSamples(), 1);
    EXPECT_FALSE(PipelineCached(triangle, SwapchainTarget(4)));
    EXPECT_TRUE(PipelineCached(triangle, SwapchainTarget(1)));
}

TEST_F(SdlGpuSampleCountGpuTest, HdrPipelinesAreBuiltOnDemandBesideTheSwapchainOnes)
{
    constexpr SDL_GPUTextureFormat kHdr = SDL_GPU_TEXTUREFORMAT_R16G16B16A16_FLOAT;
    if (!SDL_GPUTextureSupportsFormat(State().device, kHdr, SDL_GPU_TEXTURETYPE_2D,
                                      SDL_GPU_TEXTUREUSAGE_SAMPLER | SDL_GPU_TEXTUREUSAGE_COLOR_TARGET))
        GTEST_SKIP() << "the Vulkan device cannot draw into RGBA 16-bit float";
    vaar::test::RenderLogCapture log;
    const PipelineTarget hdr{1, kHdr, false};
    for (const int set : {kSet3D, kSetWorldLit, kSetSkinnedWeightedLit}) {
        const PipelineKey key = WorldPipelineKey(set, true, true, true, 0);
        SDL_GPUGraphicsPipeline* normal = ResolvePipeline(key, SwapchainTarget());
        SDL_GPUGraphicsPipeline* wide = ResolvePipeline(key, hdr);
        ASSERT_NE(normal, nullptr);
        ASSERT_NE(wide, nullptr);
        EXPECT_NE(wide, normal) << WorldSetInfo(set).name;
        EXPECT_EQ(ResolvePipeline(key, hdr), wide) << "kept once built";
    }
    // Depth maps have no colour target: one pipeline whatever the format.
    EXPECT_EQ(ResolvePipeline(SunShadowPipelineKey(kShadowVertex3D), hdr),
              ResolvePipeline(SunShadowPipelineKey(kShadowVertex3D), SwapchainTarget()));
    EXPECT_EQ(log.Count("error", ""), 0u) << log.Text();
    // The scene still draws with the swapchain's pipelines.
    const auto pixels = Frame([&](vaar::IVaarRenderer& r) {
        r.RenderQuad3D(Quad(-1, -1, 1, 1, 0.0f, Rgba(10, 200, 30, 255)), 0);
    });
    EXPECT_TRUE(Near(PixelAt(pixels, 32, 24), {10, 200, 30}));
}

}  // namespace
