// The terrain of the sample world: loading its four files against reading
// their bytes alone, and the per-frame cost of culling, the light reset and
// the frame's dynamic lights from the default camera's view.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Core/Math/LegacyMath.h"
#include "Core/Shell/SceneState.h"
#include "Data/Content/Content.h"
#include "Data/Deployment/DeploymentConfig.h"
#include "Render/Models/Cipher/ModelFileKeys.h"
#include "Render/Renderer/RendererAccess.h"
#include "Render/Terrain/TerrainCulling.h"
#include "Render/Terrain/TerrainDrawing.h"
#include "Render/Terrain/TerrainLighting.h"
#include "Render/Terrain/ZzzLodTerrain.h"
#include "SampleTerrain.h"
#include "Support/RecordingRenderer.h"
#include "World/MapManager/MapManager.h"

namespace {

// The sample world written once into a temporary data root, mounted for
// every benchmark here.
class SampleWorld {
public:
    SampleWorld()
    {
        m_root = std::filesystem::temp_directory_path() / "vaar-terrain-bench";
        std::filesystem::create_directories(m_root);
        std::filesystem::copy_file(std::filesystem::path(VAAR_SAMPLE_DATA_DIR) / "deployment.cfg",
                                   m_root / "deployment.cfg", std::filesystem::copy_options::overwrite_existing);
        (void)Tools::SampleData::WriteSampleTerrain(m_root);
        std::vector<std::string> problems;
        Data::Deployment::SetCurrent(Data::Deployment::LoadDeploymentConfig(m_root, problems));
        Render::Models::SetCurrentModelFileKeys(Render::Models::ReadModelFileKeys(Data::Deployment::Current()));
        Content::Mount(m_root);
        gMapManager.WorldActive = Tools::SampleData::kSampleWorld;
        SceneFlag = 5;
    }

    static void Load()
    {
        (void)OpenTerrainMapping(L"Data\\World41\\EncTerrain41.map");
        (void)OpenTerrainAttribute(L"Data\\World41\\EncTerrain41.att");
        CreateTerrain(L"World41\\TerrainHeight.bmp", false);
        OpenTerrainLight(L"World41\\TerrainLight.jpg");
    }

private:
    std::filesystem::path m_root;
};

SampleWorld& World()
{
    static SampleWorld world;
    return world;
}

// The default camera's view: 45 degrees down over the middle of the map.
TerrainCullCamera DefaultView()
{
    TerrainCullCamera camera;
    const float angles[3] = {-45.0f, 0.0f, -45.0f};
    float rotation[3][4];
    AngleIMatrix(angles, rotation);
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 4; ++c) {
            camera.matrix[r][c] = rotation[r][c];
        }
    }
    camera.position[0] = 12800.0f;
    camera.position[1] = 12800.0f;
    camera.position[2] = 1100.0f;
    camera.viewDistance = 3800.0f;
    camera.terrainDistance = 5320.0f;
    camera.fieldOfView = 35.0f;
    camera.aspect = 16.0f / 9.0f;
    return camera;
}

void BM_TerrainLoadFourFiles(benchmark::State& state)
{
    World();
    for (auto _ : state) {
        SampleWorld::Load();
        benchmark::DoNotOptimize(BackTerrainHeight[100]);
    }
}
BENCHMARK(BM_TerrainLoadFourFiles)->Unit(benchmark::kMillisecond);

void BM_TerrainReadFourFilesBytesOnly(benchmark::State& state)
{
    World();
    for (auto _ : state) {
        for (const char* path : {"Data/World41/EncTerrain41.map", "Data/World41/EncTerrain41.att",
                                 "Data/World41/TerrainHeight.OZB", "Data/World41/TerrainLight.OZJ"}) {
            auto bytes = Content::ReadFile(path);
            benchmark::DoNotOptimize(bytes);
        }
    }
}
BENCHMARK(BM_TerrainReadFourFilesBytesOnly)->Unit(benchmark::kMillisecond);

void BM_TerrainFrameCulling(benchmark::State& state)
{
    World();
    SampleWorld::Load();
    const TerrainCullCamera camera = DefaultView();
    for (auto _ : state) {
        CreateFrustrum(camera, 1.0f, 1.0f);
        benchmark::DoNotOptimize(FrustrumCount);
    }
    state.counters["blocks"] = static_cast<double>(((FrustrumBoundMaxX - FrustrumBoundMinX) / 4 + 1) *
                                                   ((FrustrumBoundMaxY - FrustrumBoundMinY) / 4 + 1));
}
BENCHMARK(BM_TerrainFrameCulling);

void BM_TerrainLightReset(benchmark::State& state)
{
    World();
    SampleWorld::Load();
    CreateFrustrum(DefaultView(), 1.0f, 1.0f);
    for (auto _ : state) {
        InitTerrainLight();
        benchmark::DoNotOptimize(PrimaryTerrainLight[128 * 256 + 128][0]);
    }
}
BENCHMARK(BM_TerrainLightReset);

void BM_TerrainDynamicLights(benchmark::State& state)
{
    World();
    SampleWorld::Load();
    CreateFrustrum(DefaultView(), 1.0f, 1.0f);
    const auto count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        InitTerrainLight();
        for (int i = 0; i < count; ++i) {
            const float colour[3] = {0.4f, 0.3f, 0.1f};
            AddTerrainLight(12000.0f + static_cast<float>(i * 37 % 1600), 12000.0f + static_cast<float>(i * 53 % 1600),
                            colour, 3, PrimaryTerrainLight);
        }
        benchmark::DoNotOptimize(PrimaryTerrainLight[128 * 256 + 128][0]);
    }
}
BENCHMARK(BM_TerrainDynamicLights)->Arg(16)->Arg(128);

void BM_TerrainDrawRecording(benchmark::State& state)
{
    World();
    SampleWorld::Load();
    CreateFrustrum(DefaultView(), 1.0f, 1.0f);
    InitTerrainLight();
    vaar::test::RecordingRenderer renderer;
    vaar::SetRendererOverride(&renderer);
    for (auto _ : state) {
        renderer.Clear();
        RenderTerrain(false);
        benchmark::DoNotOptimize(renderer.quads3D.size());
    }
    const auto& pass = Render::Terrain::LastTerrainPass();
    state.counters["tiles"] = pass.tiles;
    state.counters["runs"] = pass.baseRuns;
    state.counters["blades"] = pass.grassBlades;
    vaar::SetRendererOverride(nullptr);
}
BENCHMARK(BM_TerrainDrawRecording);

}  // namespace
