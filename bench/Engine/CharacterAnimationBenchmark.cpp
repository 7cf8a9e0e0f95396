// "Character frame": MoveCharactersClient with 100, 400 and 1000 live
// characters walking and attacking on the sample data's player skeleton
// (built in memory by the sample-data writer: 5 bones, 284 actions; the
// walk and attack actions have 12 keys), with the animation task pool off
// and on. Every character is in view, so every pose is evaluated each frame.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include "Core/Shell/CommandLine.h"
#include "Core/Shell/FrameTiming.h"
#include "Engine/Object/Animation/AnimationServices.h"
#include "Engine/Object/Animation/AnimationTaskPool.h"
#include "Engine/Object/Animation/AttackEffects.h"
#include "Engine/Object/Animation/AttackStage.h"
#include "Engine/Object/Animation/CharacterUpdate.h"
#include "Engine/Object/Character.h"
#include "Engine/Object/CharacterTable.h"
#include "Render/Models/ModelTable.h"
#include "Render/Models/ZzzBMD.h"
#include "SampleModels.h"

namespace {

constexpr int kBenchType = 600;
constexpr int kKeys = 12;  // the sample walk and attack actions

/// The player skeleton of the sample data, built in memory by the same
/// code that writes Data/Player/Player.bmd.
void LoadSampleSkeleton(BMD& model)
{
    for (const Tools::SampleData::SampleModel& sample : Tools::SampleData::SampleModels()) {
        if (sample.path == "Data/Player/Player.bmd" && Tools::SampleData::BuildSampleModel(sample, model))
            return;
    }
    std::fprintf(stderr, "the sample player skeleton could not be built\n");
    std::abort();
}

void SetUpWorld(int count)
{
    AllocateModelSlots();
    LoadSampleSkeleton(Models[kBenchType]);
    for (int a = 0; a < 3; ++a)
        Models[kBenchType].Actions[a].PlaySpeed = 0.3f;
    Engine::Object::ResetCharactersForTests();
    auto& steps = Engine::Object::GetCharacterUpdateSteps();
    steps.viewTest = [](float, float, float) { return true; };
    steps.attackStage = [](CHARACTER& c, OBJECT& o) { AttackStage(&c, &o); };
    steps.attackEffect = [](CHARACTER& c, OBJECT&) { AttackEffect(&c); };
    steps.attackEnd = [](CHARACTER& c, OBJECT&) { c.AttackTime = 1.0f; };  // attack again at once
    auto& services = Engine::Object::GetAnimationServices();
    services.movePath = [](CHARACTER&) { return false; };
    services.moveBlurs = [] {};
    services.playMonsterSound = [](CHARACTER&) {};
    services.playSoundMoment = [](CHARACTER&, int, bool) {};
    services.playSound = [](int, OBJECT*) {};
    services.mapBlurHooks = [](CHARACTER&, OBJECT&) {};
    services.createBlur = [](CHARACTER&, const float*, const float*, const float*, int, bool, int) {};
    services.runWaitingSpawnEffects = [](CHARACTER&) {};
    services.showOnScreen = [](CHARACTER&) {};
    services.moveHead = [](CHARACTER&) {};
    services.mapMonsterVisuals = [](CHARACTER&, OBJECT&, int) { return false; };
    FPS_ANIMATION_FACTOR = 25.0f / 60.0f;
    for (int i = 0; i < count; ++i) {
        CHARACTER* c = &CharactersClient[i];
        CreateCharacterPointer(c, kBenchType, static_cast<unsigned char>(10 + i % 200),
                               static_cast<unsigned char>(10 + i / 200), static_cast<float>(i * 7 % 360));
        c->Object.Kind = 2;
        c->MoveSpeed = 10;
        c->VanishTime = -128.0f;
        if (i % 2 == 0) {
            c->Walking = 1;
            c->Object.CurrentAction = 1;
        } else {
            c->AttackTime = 1.0f;
            c->Object.CurrentAction = 2;
        }
        c->Object.AnimationFrame = static_cast<float>(i % kKeys);
    }
}

void TearDownWorld()
{
    Engine::Object::ResetCharactersForTests();
    Engine::Object::ResetCharacterUpdateSteps();
    Engine::Object::ResetAnimationServices();
    Models[kBenchType].Release();
    g_bDisableAnimationTaskPool = true;
}

void BM_MoveCharactersClient(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    const bool pool = state.range(1) != 0;
    SetUpWorld(count);
    AnimationTaskPool::Instance().Initialize(0);
    g_bDisableAnimationTaskPool = !pool;
    for (auto _ : state) {
        MoveCharactersClient();
        benchmark::ClobberMemory();
        Engine::Object::ClearAnimationCallLog();
    }
    state.counters["workers"] = static_cast<double>(AnimationTaskPool::Instance().WorkerCount());
    TearDownWorld();
}

BENCHMARK(BM_MoveCharactersClient)
    ->ArgNames({"characters", "pool"})
    ->ArgsProduct({{100, 400, 1000}, {0, 1}})
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

}  // namespace
