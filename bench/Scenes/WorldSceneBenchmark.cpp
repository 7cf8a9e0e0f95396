// "World scene frame": CPU time of one world frame, MoveMainScene and
// RenderMainScene, on the sample world's terrain with a hero, with 0 and
// 1,000 extra objects around it. The draws go to a draw call log (recorded,
// never submitted), so the figure is the scene code's and the recording's,
// not the GPU's. Milliseconds per frame of the profiler's passes are
// reported as counters.

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <string>

#include "Core/FrameProfiler/FrameProfiler.h"
#include "Core/Shell/FrameTiming.h"
#include "Core/Shell/SceneState.h"
#include "Core/Shell/WindowState.h"
#include "Engine/Object/CharacterTable.h"
#include "Engine/Object/Object.h"
#include "Engine/Object/WorldObjects/ObjectBlocks.h"
#include "Engine/Object/WorldObjects/ObjectDrawing.h"
#include "Network/Protocol/ProtocolState.h"
#include "Render/Drawing/DrawCallLog.h"
#include "Render/Models/ModelFixture.h"
#include "Render/Models/ModelTable.h"
#include "Render/Renderer/RendererAccess.h"
#include "SampleTerrain.h"
#include "Scenes/Cameras/CameraManager.h"
#include "Scenes/SceneServices.h"
#include "Scenes/World/WorldScene.h"
#include "World/MapManager/MapManager.h"

namespace {

constexpr int kType = 4401;

vaar::test::ModelRecipe Square()
{
    vaar::test::ModelRecipe recipe;
    recipe.name = "square";
    vaar::test::MeshSpec mesh;
    mesh.texture = "white.jpg";
    mesh.vertices = {{0, {-50, -50, 0}}, {0, {50, -50, 0}}, {0, {50, 50, 0}}, {0, {-50, 50, 0}}};
    mesh.normals = {{0, {0, 0, 1}, 0}, {0, {0, 0, 1}, 1}, {0, {0, 0, 1}, 2}, {0, {0, 0, 1}, 3}};
    mesh.texCoords = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    mesh.triangles = {vaar::test::MakeTriangle(0, 1, 2), vaar::test::MakeTriangle(0, 2, 3)};
    recipe.meshes.push_back(mesh);
    recipe.actions = {{1, false, {}}};
    vaar::test::BoneSpec root{"Bip01", -1, false, {}};
    root.keys = {{{{0, 0, 0}, {0, 0, 0}}}};
    recipe.bones = {root};
    return recipe;
}

void WorldSceneFrame(benchmark::State& state)
{
    const int extra = static_cast<int>(state.range(0));
    Tools::SampleData::FillSampleTerrain();
    gMapManager.WorldActive = Tools::SampleData::kSampleWorld;
    SceneFlag = 5;
    FPS_ANIMATION_FACTOR = 1.0f;
    WindowWidth = 1280;
    WindowHeight = 720;
    AllocateModelSlots();
    vaar::test::BuildModel(Square(), Models[kType]);
    Models[kType].TextureBitmaps[0] = 0;  // the white texture
    Models[kType].ScrolledMesh = 255;
    DeleteAllObjects();
    std::uint32_t seed = 4242;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    for (int i = 0; i < extra; ++i) {
        const float position[3] = {11800.0f + next() * 2000.0f, 11800.0f + next() * 2000.0f, 0.0f};
        const float angle[3] = {0.0f, 0.0f, next() * 360.0f};
        CreateObject(kType, position, angle, 1.0f);
    }
    Engine::Object::ResetCharactersForTests();
    Hero->Object.Live = true;
    Hero->Object.Position[0] = 12800.0f;
    Hero->Object.Position[1] = 12800.0f;
    Hero->PositionX = 128;
    Hero->PositionY = 128;
    g_sceneInit.fill(false);
    *InitMainScene = true;
    *EnableMainRender = true;
    CurrentProtocolState = 61;
    LoadingWorld = 0;
    CameraManager::Instance().Initialize();

    FrameProfiler::ResetForTests();
    FrameProfiler::g_TimingForLog = true;
    std::array<double, FrameProfiler::kPassCount> sums{};
    Render::Drawing::DrawCallLog log;
    vaar::SetRendererOverride(&log);
    for (auto _ : state) {
        log.lines.clear();
        MoveMainScene();
        BeginObjectDraws();  // as the scene frame does before the draw
        benchmark::DoNotOptimize(RenderMainScene());
        FrameProfiler::PublishFrame();
        for (std::size_t pass = 0; pass < sums.size(); ++pass)
            sums[pass] += FrameProfiler::g_completedMilliseconds[pass];
    }
    vaar::SetRendererOverride(nullptr);
    FrameProfiler::g_TimingForLog = false;
    std::size_t objectDraws = 0;
    for (const std::string& line : log.lines)
        objectDraws += line.find(" reorderable 1 ") != std::string::npos ? 1 : 0;
    state.counters["object draws"] = benchmark::Counter(static_cast<double>(objectDraws));
    const auto frames = static_cast<double>(state.iterations());
    for (const FrameProfiler::Pass pass :
         {FrameProfiler::Pass::UIUpdate, FrameProfiler::Pass::MoveFx, FrameProfiler::Pass::UpdateFx,
          FrameProfiler::Pass::Terrain, FrameProfiler::Pass::Objects, FrameProfiler::Pass::Chars,
          FrameProfiler::Pass::Sprites, FrameProfiler::Pass::UI}) {
        const auto index = static_cast<std::size_t>(pass);
        state.counters[std::string(FrameProfiler::kPassNames[index]) + " ms"] =
            benchmark::Counter(sums[index] / frames);
    }
    CameraManager::Instance().Shutdown();
    g_sceneInit.fill(false);
    CurrentProtocolState = 0;
    Engine::Object::ResetCharactersForTests();
    DeleteAllObjects();
    Models[kType].Release();
}

BENCHMARK(WorldSceneFrame)->Name("world scene frame")->ArgNames({"extra objects"})->Arg(0)->Arg(1000)->Unit(
    benchmark::kMillisecond);

}  // namespace
