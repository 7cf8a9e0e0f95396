// The sample data's skinned body part drawn on the GPU renderer: seen from
// the side, its silhouette follows its bones on the GPU-skinned path and
// matches the CPU-lit path; seen from above on the sample terrain, its
// ground shadow darkens the ground below it on both paths.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <vector>

#include <SDL3/SDL_gpu.h>
#include <gtest/gtest.h>

#include "../../Renderer/GpuRendererFixture.h"
#include "Core/FrameProfiler/FrameProfiler.h"
#include "Core/Shell/SceneState.h"
#include "Data/Content/Content.h"
#include "Data/Deployment/DeploymentConfig.h"
#include "Render/Drawing/LegacyRenderState.h"
#include "Render/Models/Cipher/ModelFileKeys.h"
#include "Render/Models/Drawing/ModelDrawer.h"
#include "Render/Models/Drawing/RenderFlags.h"
#include "Render/Models/ModelTable.h"
#include "Render/Models/ZzzBMD.h"
#include "Render/Renderer/Internal/SdlGpuLighting.h"
#include "Render/Renderer/RendererAccess.h"
#include "Render/Terrain/ZzzLodTerrain.h"
#include "SampleModels.h"
#include "SampleTerrain.h"
#include "Support/TempFolder.h"

namespace vaar::test {
namespace {

namespace Sample = Tools::SampleData;

/// Forwards to the GPU renderer but refuses GPU skinning and terrain heights,
/// so that models take their CPU paths.
class CpuOnlyRenderer : public IVaarRenderer {
public:
    explicit CpuOnlyRenderer(IVaarRenderer& gpu) : m_gpu(gpu) {}

    bool UsesGpuSkinning() const override { return false; }
    bool SetTerrainHeights(std::span<const float>, std::span<const std::uint16_t>, std::uint32_t) override
    {
        return false;
    }
    void RenderQuad2D(std::span<const Vertex2D> v, std::uint32_t t) override { m_gpu.RenderQuad2D(v, t); }
    void RenderTriangles(std::span<const Vertex3D> v, std::uint32_t t) override { m_gpu.RenderTriangles(v, t); }
    void RenderQuad3D(std::span<const Vertex3D> v, std::uint32_t t) override { m_gpu.RenderQuad3D(v, t); }
    void RenderQuadStrip(std::span<const Vertex3D> v, std::uint32_t t) override { m_gpu.RenderQuadStrip(v, t); }
    void SetBlendMode(BlendMode mode) override { m_gpu.SetBlendMode(mode); }
    void DisableBlend() override { m_gpu.DisableBlend(); }
    void SetDepthTest(bool on) override { m_gpu.SetDepthTest(on); }
    void SetDepthMask(bool on) override { m_gpu.SetDepthMask(on); }
    void SetCullFace(bool on) override { m_gpu.SetCullFace(on); }
    void SetAlphaTest(bool on) override { m_gpu.SetAlphaTest(on); }
    void SetTexture2D(bool on) override { m_gpu.SetTexture2D(on); }
    void SetFogEnabled(bool on) override { m_gpu.SetFogEnabled(on); }
    void BindTexture(std::int32_t id) override { m_gpu.BindTexture(id); }
    void SetFog(const FogParams& fog) override { m_gpu.SetFog(fog); }
    void SetAlphaFunc(std::int32_t func, float reference) override { m_gpu.SetAlphaFunc(func, reference); }
    void BeginScene(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h) override
    {
        m_gpu.BeginScene(x, y, w, h);
    }
    void EndScene() override { m_gpu.EndScene(); }
    void Begin2DPass() override { m_gpu.Begin2DPass(); }
    void End2DPass() override { m_gpu.End2DPass(); }
    void BeginBloomExclusion() override { m_gpu.BeginBloomExclusion(); }
    void EndBloomExclusion() override { m_gpu.EndBloomExclusion(); }
    bool IsBloomExcluded() const override { return m_gpu.IsBloomExcluded(); }
    void BeginGroundShadow(GroundShadowSource source) override { m_gpu.BeginGroundShadow(source); }
    void EndGroundShadow(GroundShadowSource source) override { m_gpu.EndGroundShadow(source); }
    void BeginWorldLitGeometry() override { m_gpu.BeginWorldLitGeometry(); }
    void EndWorldLitGeometry() override { m_gpu.EndWorldLitGeometry(); }
    void ClearScreen() override { m_gpu.ClearScreen(); }
    void RenderLines(std::span<const Vertex3D> v, std::uint32_t t) override { m_gpu.RenderLines(v, t); }
    bool IsFrameActive() const override { return m_gpu.IsFrameActive(); }
    void BeginFrame() override { m_gpu.BeginFrame(); }
    void EndFrame() override { m_gpu.EndFrame(); }
    bool RequestFramePixels() override { return m_gpu.RequestFramePixels(); }
    bool ConsumeFramePixels(FramePixels& out) override { return m_gpu.ConsumeFramePixels(out); }
    void SetMatrixMode(std::int32_t mode) override { m_gpu.SetMatrixMode(mode); }
    void PushMatrix() override { m_gpu.PushMatrix(); }
    void PopMatrix() override { m_gpu.PopMatrix(); }
    void LoadIdentity() override { m_gpu.LoadIdentity(); }
    void LoadMatrix(const float* m) override { m_gpu.LoadMatrix(m); }
    void SetClearColor(float r, float g, float b, float a) override { m_gpu.SetClearColor(r, g, b, a); }

protected:
    IVaarRenderer& m_gpu;
};

/// Forwards to the GPU renderer and counts how ground shadows reach it:
/// projected on the GPU from a cached mesh, or as triangles the CPU
/// projected. With `gpuProjection` off it refuses GPU skinning and terrain
/// heights, like CpuOnlyRenderer.
class ShadowPathRenderer final : public CpuOnlyRenderer {
public:
    ShadowPathRenderer(IVaarRenderer& gpu, bool gpuProjection) : CpuOnlyRenderer(gpu), m_gpuProjection(gpuProjection)
    {
    }

    bool UsesGpuSkinning() const override { return m_gpuProjection && m_gpu.UsesGpuSkinning(); }
    bool SetTerrainHeights(std::span<const float> heights, std::span<const std::uint16_t> attributes,
                           std::uint32_t version) override
    {
        return m_gpuProjection && m_gpu.SetTerrainHeights(heights, attributes, version);
    }
    bool IsSkinnedMeshCached(const void* key) const override { return m_gpu.IsSkinnedMeshCached(key); }
    bool CacheSkinnedMesh(const void* key, std::span<const SkinnedVertex3D> corners) override
    {
        return m_gpu.CacheSkinnedMesh(key, corners);
    }
    void ReleaseSkinnedMesh(const void* key) override { m_gpu.ReleaseSkinnedMesh(key); }
    bool RenderCachedSkinnedShadow(const void* key, std::uint32_t color, const SkinningParameters& parameters,
                                   const ShadowProjection& projection) override
    {
        ++gpuProjected;
        return m_gpu.RenderCachedSkinnedShadow(key, color, parameters, projection);
    }
    void BeginGroundShadow(GroundShadowSource source) override
    {
        ++m_inShadow;
        m_gpu.BeginGroundShadow(source);
    }
    void EndGroundShadow(GroundShadowSource source) override
    {
        --m_inShadow;
        m_gpu.EndGroundShadow(source);
    }
    void RenderTriangles(std::span<const Vertex3D> v, std::uint32_t t) override
    {
        if (m_inShadow > 0)
            ++cpuProjected;
        m_gpu.RenderTriangles(v, t);
    }

    int gpuProjected = 0;
    int cpuProjected = 0;

private:
    bool m_gpuProjection;
    int m_inShadow = 0;
};

/// The renderer's ground-shadow mask of the last frame (red channel, rows
/// from the top); empty when the frame drew none.
struct ShadowMask {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> red;

    /// Texels darker than `below`, and their mean position.
    struct Dark {
        int count = 0;
        float x = 0.0f;
        float y = 0.0f;
    };
    [[nodiscard]] Dark DarkTexels(int below) const
    {
        Dark dark;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (red[static_cast<std::size_t>(y * width + x)] < below) {
                    ++dark.count;
                    dark.x += static_cast<float>(x);
                    dark.y += static_cast<float>(y);
                }
        if (dark.count > 0) {
            dark.x /= static_cast<float>(dark.count);
            dark.y /= static_cast<float>(dark.count);
        }
        return dark;
    }
};

ShadowMask ReadGroundShadowMask()
{
    ShadowMask mask;
    WaitForSDLGpuIdle();
    const Render::SdlGpu::LightingState& lighting = Render::SdlGpu::Lighting();
    SDL_GPUDevice* device = Render::SdlGpu::State().device;
    if (!lighting.groundShadowMaskReady || lighting.groundShadowMask == nullptr || device == nullptr)
        return mask;
    const std::uint32_t width = lighting.groundShadowMaskW;
    const std::uint32_t height = lighting.groundShadowMaskH;
    const std::uint32_t bytes = width * height * 2;  // two 8-bit channels
    SDL_GPUTransferBufferCreateInfo info{SDL_GPU_TRANSFERBUFFERUSAGE_DOWNLOAD, bytes, 0};
    SDL_GPUTransferBuffer* transfer = SDL_CreateGPUTransferBuffer(device, &info);
    SDL_GPUCommandBuffer* commands = SDL_AcquireGPUCommandBuffer(device);
    if (transfer == nullptr || commands == nullptr) {
        ADD_FAILURE() << "mask read-back set-up failed: " << SDL_GetError();
        return mask;
    }
    SDL_GPUCopyPass* copy = SDL_BeginGPUCopyPass(commands);
    SDL_GPUTextureRegion region{};
    region.texture = lighting.groundShadowMask;
    region.w = width;
    region.h = height;
    region.d = 1;
    SDL_GPUTextureTransferInfo destination{};
    destination.transfer_buffer = transfer;
    SDL_DownloadFromGPUTexture(copy, &region, &destination);
    SDL_EndGPUCopyPass(copy);
    SDL_GPUFence* fence = SDL_SubmitGPUCommandBufferAndAcquireFence(commands);
    if (fence != nullptr && SDL_WaitForGPUFences(device, true, &fence, 1)) {
        const auto* texels = static_cast<const std::uint8_t*>(SDL_MapGPUTransferBuffer(device, transfer, false));
        if (texels != nullptr) {
            mask.width = static_cast<int>(width);
            mask.height = static_cast<int>(height);
            mask.red.resize(static_cast<std::size_t>(width) * height);
            for (std::size_t i = 0; i < mask.red.size(); ++i)
                mask.red[i] = texels[i * 2];
            SDL_UnmapGPUTransferBuffer(device, transfer);
        }
    }
    if (fence != nullptr)
        SDL_ReleaseGPUFence(device, fence);
    SDL_ReleaseGPUTransferBuffer(device, transfer);
    return mask;
}

using Mask = std::vector<bool>;

class ModelDrawGpuTest : public GpuRendererFixture {
protected:
    void SetUp() override
    {
        GpuRendererFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Render::Drawing::ResetLegacyStateCacheForTests();
        Render::ModelDrawing::SetModelDrawer(nullptr);
        std::filesystem::copy_file(std::filesystem::path(VAAR_SAMPLE_DATA_DIR) / "deployment.cfg",
                                   m_root.Path() / "deployment.cfg");
        std::vector<std::string> problems;
        Data::Deployment::SetCurrent(Data::Deployment::LoadDeploymentConfig(m_root.Path(), problems));
        const auto keys = Render::Models::ReadModelFileKeys(Data::Deployment::Current());
        Render::Models::SetCurrentModelFileKeys(keys);
        const auto written = Sample::WriteSampleModels(m_root.Path(), keys);
        ASSERT_TRUE(written.failures.empty()) << written.failures.front();
        Content::Mount(m_root.Path());
        ASSERT_TRUE(m_model.Open2(L"Data\\Player\\", L"ArmorElfC01.bmd"));
        ASSERT_EQ(m_model.NumMeshes, 1);
        for (int t = 0; t < m_model.NumMeshes; ++t)
            m_model.TextureBitmaps[t] = 0;  // the white texture
        m_model.LightColor[0] = 1.0f;
        m_model.LightColor[1] = 0.0f;
        m_model.LightColor[2] = 0.0f;
        m_model.Scale = 1.0f;
        m_model.ScrolledMesh = 255;
        const float angles[3] = {0, 0, 0};
        const float head[3] = {0, 0, 0};
        m_model.Animation(m_bones.data(), 0.0f, 0.0f, 0, angles, head, false, true);
    }

    void TearDown() override
    {
        m_model.Release();
        Content::Unmount();
        Render::Models::SetCurrentModelFileKeys({});
        Data::Deployment::SetCurrent({});
        Render::Drawing::ResetLegacyStateCacheForTests();
        SetRendererOverride(nullptr);
        SceneFlag = 0;
        ActiveTerrain = false;
        GpuRendererFixture::TearDown();
    }

    /// The model drawn from the side (x across, z up), red on black.
    Mask DrawFromTheSide()
    {
        // x -40 .. 40 across, z 60 .. 150 up, y into the depth.
        const float projection[16] = {1.0f / 40.0f, 0, 0, 0, 0, 0, 0.001f, 0, 0, 1.0f / 45.0f, 0, 0,
                                      0, -105.0f / 45.0f, 0.5f, 1};
        m_model.TransformCheap(m_bones.data(), nullptr, nullptr, nullptr, true);
        const FramePixels pixels = Frame([&](IVaarRenderer&) {
            IVaarRenderer& renderer = GetRenderer();
            View(renderer, projection);
            m_model.RenderBody(MESH_TEXTURE);
        });
        Mask mask(static_cast<std::size_t>(kWidth * kHeight));
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const Rgb p = PixelAt(pixels, x, y);
                mask[static_cast<std::size_t>(y * kWidth + x)] = p[0] > 128 && p[1] < 64;
            }
        return mask;
    }

    static void View(IVaarRenderer& renderer, const float projection[16])
    {
        const float identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
        renderer.SetClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        renderer.SetMatrixMode(5889);
        renderer.LoadMatrix(projection);
        renderer.SetMatrixMode(5888);
        renderer.LoadMatrix(identity);
        Render::Drawing::ResetLegacyState();
        DisableCullFace();
    }

    /// Grey ground at the sample terrain's height around (x, y), seen from
    /// above, 4 units a pixel, with the model's shadow when asked; the mean
    /// brightness of the pixels within `radius` units of the model.
    float GroundBrightness(bool shadow, float x, float y, float radius)
    {
        m_model.Origin[0] = x;
        m_model.Origin[1] = y;
        m_model.Origin[2] = RequestTerrainHeight(x, y);
        m_model.TransformCheap(m_bones.data(), nullptr, nullptr, nullptr, true);
        constexpr float sx = 2.0f / (kWidth * 4.0f);
        constexpr float sy = 2.0f / (kHeight * 4.0f);
        const float projection[16] = {sx, 0, 0, 0, 0, sy, 0, 0, 0, 0, -1.0f / 4000.0f, 0,
                                      -x * sx, -y * sy, 0.5f, 1};
        const float ground = m_model.Origin[2];
        const FramePixels pixels = Frame([&](IVaarRenderer&) {
            IVaarRenderer& renderer = GetRenderer();
            View(renderer, projection);
            DisableAlphaBlend();
            DisableTexture(false);
            const std::uint32_t grey = 0xFFB0B0B0u;
            const float half = 200.0f;
            const Vertex3D quad[6] = {{x - half, y - half, ground, 0, 0, 1, 0, 0, grey},
                                      {x + half, y - half, ground, 0, 0, 1, 0, 0, grey},
                                      {x + half, y + half, ground, 0, 0, 1, 0, 0, grey},
                                      {x - half, y - half, ground, 0, 0, 1, 0, 0, grey},
                                      {x + half, y + half, ground, 0, 0, 1, 0, 0, grey},
                                      {x - half, y + half, ground, 0, 0, 1, 0, 0, grey}};
            renderer.RenderTriangles(quad, 0);
            if (shadow)
                m_model.RenderBodyShadow();
        });
        float sum = 0.0f;
        int count = 0;
        for (int py = 0; py < kHeight; ++py)
            for (int px = 0; px < kWidth; ++px) {
                const float wx = (static_cast<float>(px) + 0.5f - kWidth / 2.0f) * 4.0f;
                const float wy = (kHeight / 2.0f - static_cast<float>(py) - 0.5f) * 4.0f;
                if (std::hypot(wx + 60.0f, wy) > radius)
                    continue;
                sum += static_cast<float>(PixelAt(pixels, px, py)[0]);
                ++count;
            }
        return count > 0 ? sum / static_cast<float>(count) : -1.0f;
    }

    /// World-lit ground at the sample terrain's height around (x, y), seen
    /// from above, 4 units a pixel, with the model's ground shadow when
    /// asked: the renderer's ground-shadow mask of that frame.
    ShadowMask GroundShadowMaskAt(bool shadow, float x, float y)
    {
        m_model.Origin[0] = x;
        m_model.Origin[1] = y;
        m_model.Origin[2] = RequestTerrainHeight(x, y);
        m_model.TransformCheap(m_bones.data(), nullptr, nullptr, nullptr, true);
        constexpr float sx = 2.0f / (kWidth * 4.0f);
        constexpr float sy = 2.0f / (kHeight * 4.0f);
        const float projection[16] = {sx, 0, 0, 0, 0, sy, 0, 0, 0, 0, -1.0f / 4000.0f, 0,
                                      -x * sx, -y * sy, 0.5f, 1};
        const float ground = m_model.Origin[2];
        (void)Frame([&](IVaarRenderer&) {
            IVaarRenderer& renderer = GetRenderer();
            View(renderer, projection);
            DisableAlphaBlend();
            DisableTexture(false);
            const std::uint32_t grey = 0xFFB0B0B0u;
            const float half = 200.0f;
            const Vertex3D quad[6] = {{x - half, y - half, ground, 0, 0, 1, 0, 0, grey},
                                      {x + half, y - half, ground, 0, 0, 1, 0, 0, grey},
                                      {x + half, y + half, ground, 0, 0, 1, 0, 0, grey},
                                      {x - half, y - half, ground, 0, 0, 1, 0, 0, grey},
                                      {x + half, y + half, ground, 0, 0, 1, 0, 0, grey},
                                      {x - half, y + half, ground, 0, 0, 1, 0, 0, grey}};
            // Lit ground is what the mask is drawn for.
            renderer.BeginWorldLitGeometry();
            renderer.RenderTriangles(quad, 0);
            renderer.EndWorldLitGeometry();
            if (shadow)
                m_model.RenderBodyShadow();
        });
        return ReadGroundShadowMask();
    }

    static int Count(const Mask& mask)
    {
        int n = 0;
        for (bool b : mask)
            n += b ? 1 : 0;
        return n;
    }

    static int Differing(const Mask& a, const Mask& b)
    {
        int n = 0;
        for (std::size_t i = 0; i < a.size(); ++i)
            n += a[i] != b[i] ? 1 : 0;
        return n;
    }

    TempFolder m_root{"vaar-model-draw-gpu"};
    BMD m_model;
    std::array<BoneMatrix34, kMaxBones> m_bones{};
};

TEST_F(ModelDrawGpuTest, GpuSkinnedModelFollowsItsBonesFromTheCachedMesh)
{
    FrameProfiler::g_CountersEnabled = true;
    const Mask rest = DrawFromTheSide();
    EXPECT_GT(Count(rest), 100) << "the body part covers part of the frame";
    EXPECT_TRUE(GetRenderer().IsSkinnedMeshCached(&m_model.Meshes[0]));
    EXPECT_GE(FrameProfiler::CounterValue(FrameProfiler::Counter::GpuSkinningSubmissions), 1u);

    // Turn the chest bone a quarter about the y axis, around its own origin.
    BoneMatrix34& chest = m_bones[2];
    BoneMatrix34 turned;
    const float turn[3][3] = {{0, 0, 1}, {0, 1, 0}, {-1, 0, 0}};
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            turned[r][c] = 0.0f;
            for (int k = 0; k < 3; ++k)
                turned[r][c] += turn[r][k] * chest[k][c];
        }
        turned[r][3] = chest[r][3];
    }
    const BoneMatrix34 saved = {{chest[0][0], chest[0][1], chest[0][2], chest[0][3]},
                                {chest[1][0], chest[1][1], chest[1][2], chest[1][3]},
                                {chest[2][0], chest[2][1], chest[2][2], chest[2][3]}};
    std::memcpy(chest, turned, sizeof turned);
    const Mask moved = DrawFromTheSide();
    EXPECT_GT(Differing(rest, moved), 50) << "the chest moved with its bone";

    std::memcpy(chest, saved, sizeof saved);
    const Mask again = DrawFromTheSide();
    EXPECT_EQ(Differing(rest, again), 0) << "the cached mesh draws the same pose the same";
    FrameProfiler::ResetForTests();
}

TEST_F(ModelDrawGpuTest, CpuPathDrawsTheSameSilhouette)
{
    const Mask gpu = DrawFromTheSide();
    IVaarRenderer& real = GetRenderer();
    CpuOnlyRenderer cpu(real);
    SetRendererOverride(&cpu);
    const Mask cpuMask = DrawFromTheSide();
    SetRendererOverride(nullptr);
    ASSERT_GT(Count(gpu), 100);
    EXPECT_LE(Differing(gpu, cpuMask), Count(gpu) / 20) << "within a few edge pixels";
}

TEST_F(ModelDrawGpuTest, GroundShadowDarkensTheSampleTerrainOnBothPaths)
{
    Sample::FillSampleTerrain();
    SceneFlag = 5;
    ActiveTerrain = true;
    MarkTerrainHeightsChanged();
    const float x = 11000.0f;  // the grass plain
    const float y = 14500.0f;
    const float bare = GroundBrightness(false, x, y, 12.0f);
    const float gpuShadow = GroundBrightness(true, x, y, 12.0f);
    ASSERT_GT(bare, 100.0f);
    EXPECT_LT(gpuShadow, bare - 40.0f) << "the projected GPU shadow darkens the ground";

    IVaarRenderer& real = GetRenderer();
    CpuOnlyRenderer cpu(real);
    SetRendererOverride(&cpu);
    const float cpuShadow = GroundBrightness(true, x, y, 12.0f);
    SetRendererOverride(nullptr);
    EXPECT_LT(cpuShadow, bare - 40.0f) << "the CPU projection darkens it too";
    EXPECT_NEAR(cpuShadow, gpuShadow, 20.0f);
}

TEST_F(ModelDrawGpuTest, GroundShadowDarkensTheRenderersMaskThroughTheGpuProjectionAndTheCpuPathAlike)
{
    Sample::FillSampleTerrain();
    SceneFlag = 5;
    ActiveTerrain = true;
    MarkTerrainHeightsChanged();
    const float x = 11000.0f;  // the grass plain
    const float y = 14500.0f;
    IVaarRenderer& real = GetRenderer();

    const ShadowMask bare = GroundShadowMaskAt(false, x, y);
    ASSERT_EQ(bare.width, kWidth) << "lit ground draws the mask";
    ASSERT_EQ(bare.height, kHeight);
    EXPECT_EQ(bare.DarkTexels(250).count, 0) << "nothing casts a shadow";

    ShadowPathRenderer gpuPath(real, true);
    SetRendererOverride(&gpuPath);
    const ShadowMask gpu = GroundShadowMaskAt(true, x, y);
    SetRendererOverride(nullptr);
    EXPECT_GE(gpuPath.gpuProjected, 1) << "projected on the GPU from the cached mesh";
    EXPECT_EQ(gpuPath.cpuProjected, 0) << "no triangles projected on the CPU";

    ShadowPathRenderer cpuPath(real, false);
    SetRendererOverride(&cpuPath);
    const ShadowMask cpu = GroundShadowMaskAt(true, x, y);
    SetRendererOverride(nullptr);
    EXPECT_EQ(cpuPath.gpuProjected, 0);
    EXPECT_GE(cpuPath.cpuProjected, 1) << "projected on the CPU";

    const ShadowMask::Dark gpuDark = gpu.DarkTexels(200);
    const ShadowMask::Dark cpuDark = cpu.DarkTexels(200);
    EXPECT_GT(gpuDark.count, 10) << "the GPU projection darkens the mask";
    EXPECT_GT(cpuDark.count, 10) << "the CPU path darkens the mask";
    EXPECT_NEAR(gpuDark.count, cpuDark.count, std::max(gpuDark.count, cpuDark.count) / 5 + 2)
        << "the same shadow, within its edges";
    EXPECT_NEAR(gpuDark.x, cpuDark.x, 1.5f) << "at the same place";
    EXPECT_NEAR(gpuDark.y, cpuDark.y, 1.5f) << "at the same place";
}

}  // namespace
}  // namespace vaar::test
