// Model drawing: CPU time per frame to animate and draw 200 of the sample
// data's skinned body parts with their ground shadows on the sample
// terrain, into a renderer that only counts, on the GPU-skinned path
// against the CPU-lit path, and through the deferred draws against direct
// drawing.
#include <array>
#include <cmath>
#include <filesystem>
#include <vector>

#include <benchmark/benchmark.h>

#include "Core/Shell/SceneState.h"
#include "Data/Content/Content.h"
#include "Data/Deployment/DeploymentConfig.h"
#include "Render/Drawing/Deferred/DeferredDraws.h"
#include "Render/Drawing/LegacyRenderState.h"
#include "Render/Models/Cipher/ModelFileKeys.h"
#include "Render/Models/Drawing/RenderFlags.h"
#include "Render/Models/ModelTable.h"
#include "Render/Models/ZzzBMD.h"
#include "Render/Renderer/IVaarRenderer.h"
#include "Render/Renderer/RendererAccess.h"
#include "Render/Terrain/ZzzLodTerrain.h"
#include "SampleModels.h"
#include "SampleTerrain.h"

namespace {

constexpr int kModels = 200;

/// A renderer that keeps skinned meshes by key and counts draws.
class CountingRenderer final : public vaar::IVaarRenderer {
public:
    bool gpu = true;
    std::size_t draws = 0;
    std::size_t corners = 0;

    void RenderQuad2D(std::span<const vaar::Vertex2D>, std::uint32_t) override {}
    void RenderTriangles(std::span<const vaar::Vertex3D> v, std::uint32_t) override { Count(v.size()); }
    void RenderQuad3D(std::span<const vaar::Vertex3D> v, std::uint32_t) override { Count(v.size()); }
    void RenderQuadStrip(std::span<const vaar::Vertex3D>, std::uint32_t) override {}
    bool RenderSkinnedTriangles(std::span<const vaar::SkinnedVertex3D> v, std::uint32_t, std::uint32_t,
                                const vaar::SkinningParameters&) override
    {
        Count(v.size());
        return true;
    }
    bool UsesGpuSkinning() const override { return gpu; }
    bool IsSkinnedMeshCached(const void* key) const override
    {
        for (const void* kept : m_keys)
            if (kept == key)
                return true;
        return false;
    }
    bool CacheSkinnedMesh(const void* key, std::span<const vaar::SkinnedVertex3D>) override
    {
        m_keys.push_back(key);
        return true;
    }
    bool RenderCachedSkinnedMesh(const void*, std::uint32_t, std::uint32_t, const vaar::SkinningParameters&) override
    {
        Count(0);
        return true;
    }
    bool RenderCachedSkinnedShadow(const void*, std::uint32_t, const vaar::SkinningParameters&,
                                   const vaar::ShadowProjection&) override
    {
        Count(0);
        return true;
    }
    bool SetTerrainHeights(std::span<const float>, std::span<const std::uint16_t>, std::uint32_t) override
    {
        return gpu;
    }
    void SetBlendMode(vaar::BlendMode) override {}
    void DisableBlend() override {}
    void SetDepthTest(bool) override {}
    void SetFog(const vaar::FogParams&) override {}
    void BeginScene(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override {}
    void EndScene() override {}
    void Begin2DPass() override {}
    void End2DPass() override {}
    void ClearScreen() override {}
    void RenderLines(std::span<const vaar::Vertex3D>, std::uint32_t) override {}

private:
    void Count(std::size_t n)
    {
        ++draws;
        corners += n;
    }
    std::vector<const void*> m_keys;
};

/// The sample model and terrain, loaded once.
class SampleScene {
public:
    SampleScene()
    {
        m_root = std::filesystem::temp_directory_path() / "vaar-model-draw-bench";
        std::filesystem::create_directories(m_root);
        std::filesystem::copy_file(std::filesystem::path(VAAR_SAMPLE_DATA_DIR) / "deployment.cfg",
                                   m_root / "deployment.cfg", std::filesystem::copy_options::overwrite_existing);
        std::vector<std::string> problems;
        Data::Deployment::SetCurrent(Data::Deployment::LoadDeploymentConfig(m_root, problems));
        const auto keys = Render::Models::ReadModelFileKeys(Data::Deployment::Current());
        Render::Models::SetCurrentModelFileKeys(keys);
        (void)Tools::SampleData::WriteSampleModels(m_root, keys);
        Content::Mount(m_root);
        loaded = model.Open2(L"Data\\Player\\", L"ArmorElfC01.bmd");
        for (int t = 0; loaded && t < model.NumMeshes; ++t)
            model.TextureBitmaps[t] = 0;
        model.LightColor[0] = model.LightColor[1] = model.LightColor[2] = 1.0f;
        model.Scale = 1.0f;
        model.ScrolledMesh = 255;
        Tools::SampleData::FillSampleTerrain();
        SceneFlag = 5;
        ActiveTerrain = true;
    }

    /// Animates and draws every model of a frame, with shadows.
    void DrawFrame(int frame)
    {
        const float angles[3] = {0, 0, 0};
        for (int i = 0; i < kModels; ++i) {
            const float x = 11000.0f + static_cast<float>(i % 20) * 150.0f;
            const float y = 14000.0f + static_cast<float>(i / 20) * 150.0f;
            model.Origin[0] = x;
            model.Origin[1] = y;
            model.Origin[2] = RequestTerrainHeight(x, y);
            BoneMatrix34* bones = m_bones[static_cast<std::size_t>(i)].data();
            const float phase = static_cast<float>((frame + i) % 8);
            model.Animation(bones, phase, phase, 0, angles, angles, false, true);
            model.TransformCheap(bones, nullptr, nullptr, nullptr, true);
            model.RenderBody(MESH_TEXTURE);
            model.RenderBodyShadow();
        }
    }

    BMD model;
    bool loaded = false;

private:
    std::filesystem::path m_root;
    std::array<std::array<BoneMatrix34, kMaxBones>, kModels> m_bones{};
};

// Never destroyed: the model's release would reach the renderer during
// static destruction.
SampleScene& Scene()
{
    static auto* scene = new SampleScene();
    return *scene;
}

void DrawModels(benchmark::State& state, bool gpu, bool deferred)
{
    SampleScene& scene = Scene();
    if (!scene.loaded) {
        state.SkipWithError("the sample model did not open");
        return;
    }
    CountingRenderer renderer;
    renderer.gpu = gpu;
    vaar::SetRendererOverride(&renderer);
    Render::Drawing::ResetLegacyStateCacheForTests();
    int frame = 0;
    for (auto _ : state) {
        if (deferred) {
            Render::Drawing::DeferredDraws recorder;
            scene.DrawFrame(frame);
        } else {
            scene.DrawFrame(frame);
        }
        ++frame;
    }
    vaar::SetRendererOverride(nullptr);
    state.counters["draws/frame"] = benchmark::Counter(static_cast<double>(renderer.draws) /
                                                       static_cast<double>(std::max(frame, 1)));
    state.counters["models/s"] =
        benchmark::Counter(static_cast<double>(frame) * kModels, benchmark::Counter::kIsRate);
}

void BM_DrawSampleModelsGpuSkinned(benchmark::State& state)
{
    DrawModels(state, true, false);
}
void BM_DrawSampleModelsCpuLit(benchmark::State& state)
{
    DrawModels(state, false, false);
}
void BM_DrawSampleModelsGpuSkinnedDeferred(benchmark::State& state)
{
    DrawModels(state, true, true);
}
void BM_DrawSampleModelsCpuLitDeferred(benchmark::State& state)
{
    DrawModels(state, false, true);
}

}  // namespace

BENCHMARK(BM_DrawSampleModelsGpuSkinned)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawSampleModelsCpuLit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawSampleModelsGpuSkinnedDeferred)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawSampleModelsCpuLitDeferred)->Unit(benchmark::kMillisecond);
