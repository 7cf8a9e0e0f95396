// "World decorations": CPU time per frame of the decorations around the
// hero: 100 grid capes of 5 x 8 points stepping their frame (5 sub-steps of
// 0.005, as a character's cape does), 40 boids flocking around the hero
// (each turned among all 40, then flown forward) with 10 fish turning among
// themselves, and 1,000 live ground
// items moving
// (MoveItems) and being drawn (RenderItems; the draws reach a model drawer
// that only counts them, so the figure is the item code's, not the GPU's).

#include <benchmark/benchmark.h>

#include <cstddef>
#include <memory>

#include "Core/Shell/FrameTiming.h"
#include "Core/Shell/SceneState.h"
#include "Engine/Object/GroundItems.h"
#include "Engine/Object/CharacterTable.h"
#include "Engine/Object/Character.h"
#include "Engine/Object/Object.h"
#include "Engine/Object/PhysicsCloth.h"
#include "Engine/Object/WorldObjects/Boids.h"
#include "Engine/Object/WorldObjects/GroundItemDrops.h"
#include "Render/Models/Drawing/ModelDrawer.h"
#include "Render/Models/ModelFixture.h"
#include "Render/Models/ModelTable.h"
#include "Render/Models/ZzzBMD.h"

namespace {

constexpr int kCapes = 100;
constexpr int kGroundItems = 1000;
constexpr int kItemType = 0;  // drawn by model 1206

class CountingDrawer final : public Render::ModelDrawing::ModelDrawer {
public:
    void DrawMesh(const Render::ModelDrawing::MeshDraw&) override { ++draws; }
    void DrawShadow(const Render::ModelDrawing::ShadowDraw&) override {}
    std::size_t draws = 0;
};

void BM_WorldDecorationsCapes(benchmark::State& state)
{
    FPS_ANIMATION_FACTOR = 1.0f;
    auto owners = std::make_unique<OBJECT[]>(kCapes);
    auto capes = std::make_unique<CPhysicsCloth[]>(kCapes);
    for (int i = 0; i < kCapes; ++i) {
        owners[i].Scale = 1.0f;
        owners[i].Position[0] = 1000.0f + 50.0f * static_cast<float>(i);
        owners[i].Position[1] = 1000.0f;
        capes[i].Create(&owners[i], 0, 0.0f, 0.0f, 120.0f, 5, 8, 45.0f, 85.0f, 1, 1, 0x1406);
        capes[i].SetWind(20, 10);
    }
    int frame = 0;
    for (auto _ : state) {
        for (int i = 0; i < kCapes; ++i) {
            owners[i].Angle[2] = static_cast<float>(frame % 360);
            benchmark::DoNotOptimize(capes[i].Move2(0.005f, 5));
        }
        ++frame;
    }
    state.counters["capes"] = kCapes;
}
BENCHMARK(BM_WorldDecorationsCapes)->Unit(benchmark::kMicrosecond);

void BM_WorldDecorationsBoids(benchmark::State& state)
{
    FPS_ANIMATION_FACTOR = 1.0f;
    Engine::Object::ResetCharactersForTests();
    Hero->Object.Live = true;
    Hero->Object.Position[0] = 12800.0f;
    Hero->Object.Position[1] = 12800.0f;
    auto places = Engine::Object::WorldObjects::BoidPlaces();
    auto fish = Engine::Object::WorldObjects::FishPlaces();
    for (std::size_t i = 0; i < fish.size(); ++i) {
        fish[i].Live = true;
        fish[i].Gravity = 13.0f;
        fish[i].Position[0] = 12800.0f + 30.0f * static_cast<float>(i);
        fish[i].Position[1] = 12700.0f;
        fish[i].Direction[0] = fish[i].Position[0] + 20.0f;
        fish[i].Direction[1] = fish[i].Position[1];
    }
    const auto place = [&places] {
        for (std::size_t i = 0; i < places.size(); ++i) {
            OBJECT& o = places[i];
            o.Initialize();
            o.Live = true;
            o.Type = 176;
            o.Velocity = 1.0f;
            o.Gravity = 13.0f;
            o.Position[0] = 12600.0f + 10.0f * static_cast<float>(i);
            o.Position[1] = 12800.0f + static_cast<float>((i * 37) % 200);
            o.Position[2] = 300.0f;
            o.Angle[2] = static_cast<float>((i * 53) % 360);
        }
    };
    place();
    int frame = 0;
    for (auto _ : state) {
        for (std::size_t i = 0; i < places.size(); ++i) {
            places[i].Live = true;  // keep the flock whole: no random release
            MoveBoidGroup(places[i], static_cast<int>(i));
        }
        for (std::size_t i = 0; i < fish.size(); ++i)
            MoveBoid(fish[i], static_cast<int>(i), fish, 1.0f);
        if (++frame % 200 == 0) {
            state.PauseTiming();
            place();  // back near the hero before the flock strays
            state.ResumeTiming();
        }
    }
    DeleteBoids();
    for (OBJECT& f : fish)
        f.Live = false;
    state.counters["boids"] = static_cast<double>(places.size());
    state.counters["fish"] = static_cast<double>(fish.size());
}
BENCHMARK(BM_WorldDecorationsBoids)->Unit(benchmark::kMicrosecond);

void BM_WorldDecorationsGroundItems(benchmark::State& state)
{
    FPS_ANIMATION_FACTOR = 1.0f;
    SceneFlag = 5;
    AllocateModelSlots();
    vaar::test::BuildModel(vaar::test::SmallModel(), Models[kItemType + 1206]);
    CountingDrawer drawer;
    Render::ModelDrawing::SetModelDrawer(&drawer);
    ClearItems();
    tagITEM item;
    item.Type = kItemType;
    for (int i = 0; i < kGroundItems; ++i) {
        const float at[3] = {100.0f + 25.0f * static_cast<float>(i % 40), 100.0f + 25.0f * static_cast<float>(i / 40),
                             0.0f};
        CreateItemDrop(i, item, at, i % 2 == 0);
        Items[i].Object.Visible = true;
    }
    for (auto _ : state) {
        MoveItems();
        RenderItems();
    }
    state.counters["draws_per_frame"] =
        benchmark::Counter(static_cast<double>(drawer.draws) / static_cast<double>(state.iterations()));
    Render::ModelDrawing::SetModelDrawer(nullptr);
    ClearItems();
    Models[kItemType + 1206].Release();
}
BENCHMARK(BM_WorldDecorationsGroundItems)->Unit(benchmark::kMicrosecond);

}  // namespace
