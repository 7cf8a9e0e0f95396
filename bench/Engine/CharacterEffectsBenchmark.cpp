// "Character effects frame": the per-frame character effect pass (which
// plans, animates and poses every character's linked parts), for 100 and 400 characters on a
// player-sized skeleton (60 bones). "dressed" characters hold a glowing
// sword and a shield, wear a long cape with wings (six cloths) and have
// their parts planned, and their sword and body looks fill the sprite and
// effect pools; "bare" characters are the same bodies with no linked parts,
// no cloth and no glows. The neighbours' recorded steps do nothing.

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "Core/Shell/FrameTiming.h"
#include "Core/Shell/SceneState.h"
#include "Engine/Object/Animation/AnimationServices.h"
#include "Engine/Object/Character.h"
#include "Engine/Object/CharacterAttachments.h"
#include "Engine/Object/CharacterDrawing/CharacterCloth.h"
#include "Engine/Object/CharacterDrawing/CharacterEffectServices.h"
#include "Engine/Object/CharacterDrawing/CharacterEffects.h"
#include "Engine/Object/CharacterTable.h"
#include "Render/Effects/Pools/EffectRequests.h"
#include "Render/Effects/Pools/Particles.h"
#include "Render/Effects/Pools/Sprites.h"
#include "Render/Models/ModelFixture.h"
#include "Render/Models/ModelTable.h"
#include "Render/Models/ZzzBMD.h"
#include "World/MapManager/MapManager.h"

namespace {

constexpr int kBones = 60;
constexpr int kSword = 1229;  // a sword with a hand-made glow
std::vector<float (*)[3][4]> s_poses;

vaar::test::ModelRecipe Skeleton()
{
    vaar::test::ModelRecipe recipe;
    recipe.name = "bench body";
    recipe.actions = {{4, false, {}}};
    for (int b = 0; b < kBones; ++b) {
        vaar::test::BoneSpec bone;
        bone.name = b == 0 ? "Bip01" : "Bip01 Bone" + std::to_string(b);
        bone.parent = static_cast<std::int16_t>(b == 0 ? -1 : (b - 1) / 2);
        std::vector<vaar::test::KeySpec> keys;
        for (int k = 0; k < 4; ++k)
            keys.push_back({{static_cast<float>(b), 0.0f, 10.0f}, {0.1f * static_cast<float>(k), 0.0f, 0.0f}});
        bone.keys.push_back(std::move(keys));
        recipe.bones.push_back(std::move(bone));
    }
    return recipe;
}

// The recording seams go quiet; the bare bodies also lose the linked-part
// and character type looks, which the dressed ones make for real.
void Quiet(bool dressed)
{
    auto& s = Engine::Object::GetCharacterEffectServices();
    if (!dressed) {
        s.spawnLinkedPartEffects = [](CHARACTER&, int, OBJECT*, float (*)[3][4], const float*) {};
        s.characterTypeEffects = [](CHARACTER&, OBJECT&, BMD*) { return false; };
    }
    s.stepPartCloth = [](OBJECT&, _PART_t&, int, int, bool) {};
    s.refreshStunSkull = [](OBJECT&, const float*) {};
    s.updateParts = [](CHARACTER&) {};
    s.updatePetEffects = [](CHARACTER&) {};
    s.spawnNextGradeWeaponEffects = [](CHARACTER&) {};
    s.updateRenderObjectEffects = [](OBJECT&) {};
    s.updateTransformSkinEffects = [](OBJECT&) {};
    s.createBattleCastleVisual = [](CHARACTER&, OBJECT&) {};
    s.mapMonsterEffects = [](CHARACTER&, OBJECT&, BMD*) { return false; };
    s.mapProcessMonsterEffects = [](CHARACTER&, OBJECT&, BMD*) {};
    s.finishDrawnFrame = [](CHARACTER&) {};
    s.createSprite = [](int, const float*, float, const float*, float, OBJECT*) {};
    auto& a = Engine::Object::GetAnimationServices();
    a.playSound = [](int, OBJECT*) {};
    a.createEffect = [](int, const float*, const float*, const float*, int, OBJECT*) {};
    a.createParticle = [](int, const float*, const float*, const float*, int, float, OBJECT*) {};
    a.createJoint = [](int, const float*, const float*, const float*, int, OBJECT*, float) {};
}

void SetUpWorld(int count, bool dressed)
{
    AllocateModelSlots();
    vaar::test::BuildModel(Skeleton(), Models[kPlayerModelType]);
    vaar::test::BuildModel(Skeleton(), Models[kSword]);
    Models[kPlayerModelType].Scale = 1.0f;
    Engine::Object::ResetCharactersForTests();
    Quiet(dressed);
    gMapManager.WorldActive = 0;
    SceneFlag = 5;
    WorldTime = 1000.0;
    FPS_ANIMATION_FACTOR = 1.0f;
    for (int i = 0; i < count; ++i) {
        CHARACTER* c = &CharactersClient[i];
        c->Initialize();
        OBJECT& o = c->Object;
        o.Live = o.Visible = true;
        o.Kind = 1;
        o.Type = kPlayerModelType;
        o.Scale = 1.0f;
        o.Alpha = 1.0f;
        o.Position[0] = static_cast<float>(100 * (i % 200));
        auto* pose = new float[200][3][4]();
        s_poses.push_back(pose);
        Models[kPlayerModelType].Animation(pose, 0.0f, 0.0f, 0, o.Angle, o.HeadAngle);
        o.BoneTransform = pose;
        c->MonsterIndex = -1;
        for (_PART_t& p : c->BodyParts)
            p.Type = -1;
        c->Weapons[0].Type = c->Weapons[1].Type = c->Wing.Type = c->Companion.Type = -1;
        if (dressed) {
            c->Class = 4;
            c->Weapons[0].Type = kSword;
            c->Weapons[0].LinkBone = 33;
            c->Weapons[0].Level = 9;
            c->Weapons[1].Type = 4280;
            c->Weapons[1].LinkBone = 42;
            c->Wing.Type = 7390;
            c->Wing.LinkBone = 19;
        }
    }
}

void TearDownWorld(int count)
{
    for (int i = 0; i < count; ++i) {
        CHARACTER* c = &CharactersClient[i];
        DeleteCloth(c, &c->Object, nullptr);
        c->Object.BoneTransform = nullptr;
    }
    for (auto* pose : s_poses)
        delete[] pose;
    s_poses.clear();
    Engine::Object::ResetCharactersForTests();
    Engine::Object::ResetCharacterEffectServices();
    Engine::Object::ResetAnimationServices();
    Models[kPlayerModelType].Release();
    Models[kSword].Release();
    ClearSprites();
    Render::EffectPools::ClearParticles();
    Render::EffectPools::ClearEffectRequests();
}

void BM_CharacterEffectsFrame(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    const bool dressed = state.range(1) != 0;
    SetUpWorld(count, dressed);
    for (auto _ : state) {
        // A frame starts with empty sprite and particle pools and a fresh
        // request record.
        ClearSprites();
        Render::EffectPools::ClearParticles();
        Render::EffectPools::ClearEffectRequests();
        UpdateCharacterEffects();
        Engine::Object::Attachments::BeginFrame();
        WorldTime += 40.0;
        benchmark::ClobberMemory();
    }
    TearDownWorld(count);
}

BENCHMARK(BM_CharacterEffectsFrame)
    ->ArgNames({"characters", "dressed"})
    ->ArgsProduct({{100, 400}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
