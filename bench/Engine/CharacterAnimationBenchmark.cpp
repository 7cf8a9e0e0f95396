// "Character frame": MoveCharactersClient with 100, 400 and 1000 live
// characters walking and attacking on a player-sized skeleton (60 bones,
// walk and attack actions of 10 keys), with the animation task pool off and
// on. Every character is in view, so every pose is evaluated each frame.

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "Core/Shell/CommandLine.h"
#include "Core/Shell/FrameTiming.h"
#include "Engine/Object/Animation/AnimationServices.h"
#include "Engine/Object/Animation/AnimationTaskPool.h"
#include "Engine/Object/Animation/AttackEffects.h"
#include "Engine/Object/Animation/AttackStage.h"
#include "Engine/Object/Animation/CharacterUpdate.h"
#include "Engine/Object/Character.h"
#include "Engine/Object/CharacterTable.h"
#include "Render/Models/ModelFixture.h"
#include "Render/Models/ModelTable.h"
#include "Render/Models/ZzzBMD.h"

namespace {

constexpr int kBenchType = 600;
constexpr int kBones = 60;
constexpr int kKeys = 10;

vaar::test::ModelRecipe Skeleton()
{
    vaar::test::ModelRecipe recipe;
    recipe.name = "bench skeleton";
    recipe.actions = {{kKeys, false, {}}, {kKeys, false, {}}, {kKeys, false, {}}};
    for (int b = 0; b < kBones; ++b) {
        vaar::test::BoneSpec bone;
        bone.name = b == 0 ? "Bip01" : "Bip01 Bone" + std::to_string(b);
        bone.parent = static_cast<std::int16_t>(b == 0 ? -1 : (b - 1) / 2);
        for (int a = 0; a < 3; ++a) {
            std::vector<vaar::test::KeySpec> keys;
            for (int k = 0; k < kKeys; ++k) {
                const float t = static_cast<float>(k + a) * 0.3f + static_cast<float>(b) * 0.1f;
                keys.push_back({{static_cast<float>(b), 0.0f, 10.0f}, {std::sin(t) * 0.4f, std::cos(t) * 0.3f, t * 0.05f}});
            }
            bone.keys.push_back(std::move(keys));
        }
        recipe.bones.push_back(std::move(bone));
    }
    return recipe;
}

void SetUpWorld(int count)
{
    AllocateModelSlots();
    vaar::test::BuildModel(Skeleton(), Models[kBenchType]);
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
