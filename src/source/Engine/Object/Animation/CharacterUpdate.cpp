#include "Engine/Object/Animation/CharacterUpdate.h"

#include <cstdio>
#include <cwchar>
#include <string>

#include "Core/Random/Random.h"
#include "Core/Shell/FrameTiming.h"
#include "Engine/Object/Animation/AnimationServices.h"
#include "Engine/Object/Animation/AnimationStepping.h"
#include "Engine/Object/Animation/AnimationTaskPool.h"
#include "Engine/Object/Animation/AttackEffects.h"
#include "Engine/Object/Animation/AttackEnd.h"
#include "Engine/Object/Animation/AttackStage.h"
#include "Engine/Object/Animation/CharacterMotionState.h"
#include "Engine/Object/Animation/CharacterVisuals.h"
#include "Engine/Object/Animation/DeathAndPushing.h"
#include "Engine/Object/Animation/MotionFeel.h"
#include "Engine/Object/Animation/PlayerActionRules.h"
#include "Engine/Object/Animation/PlayerActions.h"
#include "Engine/Object/Animation/StopActions.h"
#include "Engine/Object/Animation/WeaponTrails.h"
#include "Engine/Object/Character.h"
#include "Engine/Object/CharacterTable.h"
#include "Engine/Object/WorldObjects/ObjectActions.h"
#include "Render/Models/ModelTable.h"
#include "Render/Models/ZzzBMD.h"
#include "Render/Terrain/TerrainCulling.h"
#include "Render/Terrain/ZzzLodTerrain.h"
#include "World/MapManager/MapManager.h"

int g_iLimitAttackTime = 15;

namespace Engine::Object {
namespace {

double SlotOf(const CHARACTER& c)
{
    return static_cast<double>(&c - CharactersClient);
}

CharacterUpdateSteps LeastSteps()
{
    CharacterUpdateSteps s;
    s.finishPendingTurn = [](CHARACTER&, OBJECT&) {};
    s.updateFlightFeel = [](CHARACTER& c, OBJECT&) { Engine::Characters::UpdateFlightFeel(&c); };
    s.updateTurnLag = [](CHARACTER& c, OBJECT&) { Engine::Characters::UpdateTurnLag(&c); };
    s.updateSlopeLean = [](CHARACTER& c, OBJECT&) { Engine::Characters::UpdateSlopeLean(&c); };
    s.updateSnapTurn = [](CHARACTER& c, OBJECT&) { Engine::Characters::UpdateSnapTurn(&c); };
    s.moveVisual = [](CHARACTER& c, OBJECT& o) { MoveCharacterVisual(&c, &o); };
    s.moveCastleMonster = [](CHARACTER&, OBJECT&) {};
    s.heroAttributeCalc = [](CHARACTER& c, OBJECT&) { HeroAttributeCalc(&c); };
    s.pushingCharacter = [](CHARACTER& c, OBJECT& o) { PushingCharacter(&c, &o); };
    s.deadCharacter = [](CHARACTER& c, OBJECT& o) {
        DeadCharacter(&c, &o, Models != nullptr && o.Type >= 0 && o.Type < kModelSlotCount ? &Models[o.Type] : nullptr);
    };
    s.attackStage = [](CHARACTER& c, OBJECT& o) {
        RecordAnimationCall("AttackStage", {SlotOf(c)});
        AttackStage(&c, &o);
    };
    s.attackEffect = [](CHARACTER& c, OBJECT&) {
        RecordAnimationCall("AttackEffect", {SlotOf(c)});
        AttackEffect(&c);
    };
    s.attackEnd = [](CHARACTER& c, OBJECT& o) { AttackEnd(&c, &o); };
    s.setBuildTimeLocation = [](CHARACTER&, OBJECT&) {};
    s.createWeaponBlur = [](CHARACTER& c, OBJECT& o) {
        CreateWeaponBlur(&c, &o, Models != nullptr && o.Type >= 0 && o.Type < kModelSlotCount ? &Models[o.Type] : nullptr);
    };
    s.movePet = [](CHARACTER&, OBJECT&) {};
    s.viewTest = [](float x, float y, float range) { return TestFrustrum2D(x, y, range); };
    return s;
}

CharacterUpdateSteps& Steps()
{
    static CharacterUpdateSteps steps = LeastSteps();
    return steps;
}

bool ViewTest(const OBJECT& o)
{
    return Steps().viewTest(o.Position[0] * 0.01f, o.Position[1] * 0.01f, -20.0f);
}

int R(int n)
{
    return Random::Rand() % n;
}

void GateLabel(CHARACTER* c, OBJECT* o)
{
    wchar_t name[100];
    std::swprintf(name, 100, L"%ls .", c->Name);
    wchar_t level[100];
    std::swprintf(level, 100, L"%d to Vodaro", static_cast<int>(c->Level));
    GetAnimationServices().addObjectDescription(std::wstring(name) + level, o->Position);
}

void ShockLightning(OBJECT* o, BMD* model)
{
    auto& services = GetAnimationServices();
    if (!RandFpsCheck(2) || model == nullptr || model->Bones == nullptr || o->BoneTransform == nullptr)
        return;
    for (int b = 0; b < model->NumBones; ++b) {
        const Bone_t& bone = model->Bones[b];
        if (bone.Dummy || bone.Parent < 0 || bone.Parent >= model->NumBones)
            continue;
        float from[3];
        float to[3];
        model->TransformByObjectBone(from, o, b);
        model->TransformByObjectBone(to, o, bone.Parent);
        for (float& v : from)
            v += static_cast<float>(R(41) - 20);
        for (float& v : to)
            v += static_cast<float>(R(41) - 20);
        services.createJoint(32134, from, to, o->Angle, 7, o, 20.0f);
    }
}

}  // namespace

CharacterUpdateSteps& GetCharacterUpdateSteps()
{
    return Steps();
}

void ResetCharacterUpdateSteps()
{
    Steps() = LeastSteps();
}

}  // namespace Engine::Object

using Engine::Object::GetAnimationServices;
using Engine::Object::GetCharacterUpdateSteps;

void MoveCharactersClient()
{
    using Engine::Object::ActionRules::kOccupiedTile;
    for (auto& tile : TerrainWall)
        tile = static_cast<std::uint16_t>(tile & ~kOccupiedTile);
    auto slots = Engine::Object::CharacterSlots();
    for (CHARACTER& c : slots) {
        OBJECT& o = c.Object;
        if (o.Live && c.DeathTime == 0.0f && o.Kind != 8) {
            const std::size_t x = static_cast<std::uint8_t>(c.PositionX);
            const std::size_t y = static_cast<std::uint8_t>(c.PositionY);
            TerrainWall[y * 256 + x] |= kOccupiedTile;
        }
        o.Visible = Engine::Object::ViewTest(o);
    }
    for (CHARACTER& c : slots)
        MoveCharacterClient(&c);
    UpdateCharactersAnimationParallel(slots);
    GetAnimationServices().moveBlurs();
    WaitCharactersAnimation();
}

void MoveCharacterClient(CHARACTER* c)
{
    if (c == nullptr || !c->Object.Live)
        return;
    OBJECT& o = c->Object;
    auto& steps = GetCharacterUpdateSteps();
    o.Visible = Engine::Object::ViewTest(o);
    if (c != Hero)
        MoveMonsterClient(c, &o);
    steps.finishPendingTurn(*c, o);
    MoveCharacter(c, &o);
    steps.updateFlightFeel(*c, o);
    steps.updateTurnLag(*c, o);
    steps.updateSlopeLean(*c, o);
    steps.updateSnapTurn(*c, o);
    steps.moveVisual(*c, o);
    steps.moveCastleMonster(*c, o);
}

void MoveCharacter(CHARACTER* c, OBJECT* o)
{
    if (c == nullptr || o == nullptr)
        return;
    auto& steps = GetCharacterUpdateSteps();
    auto& services = GetAnimationServices();
    if (o->Type == 233)
        Engine::Object::GateLabel(c, o);
    BMD* model = nullptr;
    if (Models != nullptr && o->Type >= 0 && o->Type < kModelSlotCount) {
        model = &Models[o->Type];
        for (int i = 0; i < 3; ++i)
            model->Origin[i] = o->Position[i];
        model->Scale = o->Scale;
        model->PlayingAction = o->CurrentAction;
    }
    if (c == Hero)
        CalcStopTime();
    steps.heroAttributeCalc(*c, *o);
    steps.pushingCharacter(*c, *o);
    steps.deadCharacter(*c, *o);
    Alpha(o);
    if (c->BodyEffectTime > 0.0f)
        c->BodyEffectTime -= 0.03f * FPS_ANIMATION_FACTOR;
    AnimationCharacter(c, o, model);
    if (c->DeathTime > 0.0f) {
        c->DeathTime += FPS_ANIMATION_FACTOR;
        if (c->DeathTime >= 15.0f)
            SetPlayerDie(c);
        if (gMapManager.InDederUvover() && Engine::Object::MotionStateOf(*c).falling)
            SetPlayerDie(c);
    }
    float& shockTime = Engine::Object::MotionStateOf(*c).shockTime;
    if (!gMapManager.InBattleCastle() && shockTime > 0.0f) {
        Engine::Object::ShockLightning(o, model);
        shockTime -= FPS_ANIMATION_FACTOR;
    }
    const int action = o->CurrentAction;
    if ((action == 81 || action == 83 || action == 94) && o->AnimationFrame > 5.5f && Engine::Object::RandFpsCheck(1) &&
        model != nullptr && o->BoneTransform != nullptr && model->NumBones > 42) {
        float at[3];
        model->TransformByObjectBone(at, o, 42);
        const float light[3] = {0.3f, 0.5f, 1.0f};
        services.createParticle(32002, at, o->Angle, light, 0, 1.0f, o);
    }
    if (static_cast<int>(c->AttackTime) > 0) {
        steps.attackStage(*c, *o);
        steps.attackEffect(*c, *o);
        c->AttackTime += FPS_ANIMATION_FACTOR;
    }
    if (static_cast<int>(c->AttackTime) >= g_iLimitAttackTime)
        steps.attackEnd(*c, *o);
    if (c->VanishTime > 0.0f)
        c->VanishTime -= FPS_ANIMATION_FACTOR;
    if (static_cast<int>(c->VanishTime) != -128 && c->VanishTime <= 0.0f) {
        c->VanishTime = -128.0f;
        DeleteCharacter(c, o);
    }
    steps.setBuildTimeLocation(*c, *o);
    steps.createWeaponBlur(*c, *o);
    if (o->Type == 289) {
        const float zero[3] = {};
        services.createFire(0, *o, zero);
    }
    steps.movePet(*c, *o);
    if (c->DeathTime > 0.0f) {
        while (o->Buff.isBuff(10))
            o->Buff.UnRegisterBuff(10);
        while (o->Buff.isBuff(11))
            o->Buff.UnRegisterBuff(11);
    }
}
