// "World objects frame": CPU time per frame to move, cull and draw the world
// objects of a map (MoveObjects + CullWorld + RenderObjects) for 1,000 and
// 10,000 objects spread over the 256 blocks, with the camera seeing every
// block against a quarter of them. The draws go to a model drawer that only
// records how many mesh draws arrived, so the figure is the object code's
// and the model preparation's, not the GPU's.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "Core/Shell/FrameTiming.h"
#include "Core/Shell/SceneState.h"
#include "Engine/Object/Object.h"
#include "Engine/Object/WorldObjects/ObjectBlocks.h"
#include "Engine/Object/WorldObjects/ObjectCulling.h"
#include "Engine/Object/WorldObjects/ObjectDrawing.h"
#include "Engine/Object/WorldObjects/ObjectMovement.h"
#include "Render/Models/Drawing/ModelDrawer.h"
#include "Render/Models/ModelFixture.h"
#include "Render/Models/ModelTable.h"
#include "Render/Models/ZzzBMD.h"
#include "Render/Terrain/TerrainCulling.h"
#include "World/MapManager/MapManager.h"

namespace {

constexpr int kType = 4321;  // no per-type case: the generic pass

class RecordingDrawer final : public Render::ModelDrawing::ModelDrawer {
public:
    void DrawMesh(const Render::ModelDrawing::MeshDraw&) override { ++draws; }
    void DrawShadow(const Render::ModelDrawing::ShadowDraw&) override {}
    std::size_t draws = 0;
};

void SetQuarterHull()
{
    const float xs[4] = {0.0f, 0.0f, 128.0f, 128.0f};
    const float ys[4] = {0.0f, 128.0f, 128.0f, 0.0f};
    for (int i = 0; i < 4; ++i) {
        FrustrumX[i] = xs[i];
        FrustrumY[i] = ys[i];
    }
    FrustrumCount = 4;
}

void WorldObjectsFrame(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    const bool quarter = state.range(1) != 0;
    AllocateModelSlots();
    vaar::test::BuildModel(vaar::test::SmallModel(), Models[kType]);
    gMapManager.WorldActive = 4;
    SceneFlag = 5;
    FPS_ANIMATION_FACTOR = 1.0f;
    DeleteAllObjects();
    std::uint32_t seed = 12345;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    for (int i = 0; i < count; ++i) {
        const float position[3] = {next() * 25599.0f, next() * 25599.0f, 0.0f};
        const float angle[3] = {0.0f, 0.0f, next() * 360.0f};
        CreateObject(kType, position, angle, 1.0f);
    }
    if (quarter)
        SetQuarterHull();
    else
        FrustrumCount = 0;

    RecordingDrawer drawer;
    Render::ModelDrawing::SetModelDrawer(&drawer);
    for (auto _ : state) {
        BeginObjectDraws();
        MoveObjects();
        CullWorld();
        RenderObjects();
    }
    Render::ModelDrawing::SetModelDrawer(nullptr);
    state.counters["draws/frame"] =
        benchmark::Counter(static_cast<double>(drawer.draws) / static_cast<double>(state.iterations()));
    state.counters["per object"] = benchmark::Counter(static_cast<double>(count),
                                                     benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
    DeleteAllObjects();
    Models[kType].Release();
    FrustrumCount = 0;
}

BENCHMARK(WorldObjectsFrame)
    ->Name("world objects frame")
    ->ArgNames({"objects", "quarter"})
    ->Args({1000, 0})
    ->Args({1000, 1})
    ->Args({10000, 0})
    ->Args({10000, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace
