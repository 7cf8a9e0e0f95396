#include "Engine/Object/Animation/AnimationStepping.h"

#include <cmath>

#include "Core/Math/LegacyMath.h"
#include "Core/Shell/FrameTiming.h"
#include "Engine/Object/Animation/AnimationServices.h"
#include "Engine/Object/Animation/MotionFeel.h"
#include "Engine/Object/Animation/MotionStride.h"
#include "Engine/Object/Animation/PlayerActions.h"
#include "Engine/Object/Animation/PoseCache.h"
#include "Engine/Object/Animation/StopActions.h"
#include "Engine/Object/Character.h"
#include "Engine/Object/CharacterManager.h"
#include "Engine/Object/CharacterTable.h"
#include "Engine/Object/WorldObjects/ObjectActions.h"
#include "Render/Models/ModelTable.h"
#include "Render/Models/ZzzBMD.h"
#include "Render/Terrain/ZzzLodTerrain.h"
#include "World/MapManager/MapManager.h"

namespace {

using Engine::Object::GetAnimationServices;
using Engine::Object::ItemModel;

bool InRange(int v, int lo, int hi)
{
    return v >= lo && v <= hi;
}

BMD* ModelOf(const OBJECT& o)
{
    if (Models == nullptr || o.Type < 0 || o.Type >= kModelSlotCount)
        return nullptr;
    return &Models[o.Type];
}

float ActionSpeed(const BMD* model, int action)
{
    if (model == nullptr || model->Actions == nullptr || action < 0 || action >= model->NumActions)
        return 0.0f;
    return std::fmax(model->Actions[action].PlaySpeed, 0.0f);
}

int ActionKeys(const BMD* model, int action)
{
    if (model == nullptr || model->Actions == nullptr || action < 0 || action >= model->NumActions)
        return 0;
    return model->Actions[action].NumKeys;
}

float WalkOrRun(const CHARACTER* c)
{
    return c->RunTime < 40.0f ? 12.0f : 15.0f;
}

float PlayerSpeed(CHARACTER* c)
{
    auto& services = GetAnimationServices();
    const bool safe = c->SafeZone != 0;
    const int mount = c->Companion.Type;
    if (services.carriesHolyItem(*c)) {
        c->RunTime = 40.0f;
        return 8.0f;
    }
    if (!safe && mount == ItemModel(13, 37)) {
        if (c->RunTime < 10.0f)
            return 15.0f;
        if (c->RunTime < 20.0f)
            return 16.0f;
        return c->Companion.ExcellentFlag != 0 ? 19.0f : 17.0f;
    }
    if (!safe && mount == ItemModel(13, 4)) {
        c->RunTime = 40.0f;
        return 17.0f;
    }
    if (c->Object.SubType == 257 || c->Object.SubType == 258)
        return WalkOrRun(c);
    if (c->Wing.Type == -1) {
        if (!safe && (mount == ItemModel(13, 2) || mount == ItemModel(13, 3))) {
            c->RunTime = 40.0f;
            return 15.0f;
        }
        return WalkOrRun(c);
    }
    if (safe)
        return WalkOrRun(c);
    c->RunTime = 40.0f;
    return c->Wing.Type == 7355 || c->Wing.Type == 7386 ? 16.0f : 15.0f;
}

}  // namespace

float CharacterMoveSpeed(CHARACTER* c)
{
    if (c == nullptr)
        return 0.0f;
    const OBJECT& o = c->Object;
    float speed = static_cast<float>(c->MoveSpeed);
    if (o.Type == kPlayerModelType && o.Kind == 1) {
        const bool holy = GetAnimationServices().carriesHolyItem(*c);
        speed = PlayerSpeed(c);
        if (holy)
            return speed;
    }
    if (gMapManager.InVuzavUduroz()) {
        c->RunTime = 40.0f;
        speed = 15.0f;
    }
    if (o.Buff.isBuff(56))
        speed *= 0.5f;
    else if (o.Buff.isBuff(86))
        speed *= 0.33f;
    if (o.Buff.isBuff(32)) {
        c->RunTime = 40.0f;
        speed = 20.0f;
    }
    return speed;
}

bool CharacterAnimation(CHARACTER* c, OBJECT* o)
{
    if (c == nullptr || o == nullptr)
        return true;
    auto& services = GetAnimationServices();
    BMD* model = ModelOf(*o);
    const int action = o->CurrentAction;
    const float frame = o->AnimationFrame;
    float p = ActionSpeed(model, action);
    if (c->Transformed != 0 && (action == 3 || action == 4))
        p *= 1.5f;
    if (action == 67 && frame > 6.0f)
        p *= 0.5f;
    if ((action == 81 || action == 83 || action == 94) && frame > 5.5f)
        p /= 10.0f;
    const int base = gCharacterManager.GetBaseClass(c->Class);
    if (base == 4 && (action == 85 || action == 95 || action == 152) && frame > 1.0f && frame < 3.0f)
        p *= services.isPartyMember(*c) ? 0.125f : 0.5f;
    if (action == 72)
        p *= 0.5f;
    if (o->Type == kPlayerModelType && base == 3 && action == 65)
        p *= 1.85f;
    if (c->TurnWalkAction == action)
        p *= 0.5f;
    if (Engine::Characters::Detail::s_enhancedMovement && o->Type == kPlayerModelType && model != nullptr) {
        const float stepPerKey = Engine::Characters::StepPerKey(*model, action);
        if (c->Walking != 0 && o->Scale > 0.0f && stepPerKey > 0.0f)
            p = CharacterMoveSpeed(c) * c->Momentum / (stepPerKey * o->Scale);
        if ((action == 11 || action == 12) && c->Wing.Type >= 0 && c->Wing.Type < kModelSlotCount) {
            const BMD* wing = &Models[c->Wing.Type];
            const int wingKeys = ActionKeys(wing, 0);
            const int playerKeys = ActionKeys(model, action);
            const float playerSpeed = ActionSpeed(model, action);
            if (wing->NumActions > 0 && wingKeys > 1 && playerKeys > 1 && playerSpeed > 0.0f && c->Wing.PlaySpeed > 0.0f)
                p = p * (static_cast<float>(playerKeys) * c->Wing.PlaySpeed) /
                    (playerSpeed * static_cast<float>(wingKeys));
        }
    }
    if (InRange(o->Type, 168, 175))
        p *= 2.0f;
    if (o->Type == 744 && action == 6 && frame > 6.0f)
        p *= 4.0f;
    if (o->Type == 767 && action == 6)
        p *= 0.5f;
    if (o->Buff.isBuff(61) || o->Buff.isBuff(72))
        return false;
    if (services.hitStopHeld(*o))
        p *= 0.1f;
    Engine::Characters::UpdatePoseFade(c, o, p);
    bool playing = true;
    if (model != nullptr) {
        model->PlayingAction = o->CurrentAction;
        playing = model->PlayAnimation(&o->AnimationFrame, &o->PriorAnimationFrame, &o->PriorAction, p);
    }
    c->AnimatedAction = o->CurrentAction;
    c->AnimatedFrame = o->AnimationFrame;
    if (!playing && o->CurrentAction == 245) {
        SetPlayerStop(c, true);
        if (o->CurrentAction == 246)
            SetPlayerStop(c, false);
    } else if (!playing && o->CurrentAction == 246) {
        SetPlayerStop(c, false);
    }
    return playing;
}

void AnimationCharacter(CHARACTER* c, OBJECT* o, BMD* model)
{
    if (c == nullptr || o == nullptr)
        return;
    const int world = gMapManager.WorldActive;
    const bool playerNpc = o->Kind == 4 && o->Type == kPlayerModelType && InRange(o->SubType, 245, 247) &&
                           (world == 0 || world == 2);
    if (playerNpc) {
        o->Angle[0] = 0.0f;
        o->Angle[1] = 0.0f;
        o->Angle[2] = world == 0 ? 90.0f : 0.0f;
    }
    OnlyNpcChatProcess(c, o);
    if (!CharacterAnimation(c, o)) {
        // A frozen character (buffs 61, 72) reports an end too, but its
        // action did not play out: it keeps its action and frame.
        if (!(o->Buff.isBuff(61) || o->Buff.isBuff(72))) {
            c->SlotWords[0] = -1;
            c->FootstepFlags[0] = 0;
            c->FootstepFlags[1] = 0;
            if (o->Type != kPlayerModelType)
                EtcStopAnimationSetting(c, o);
            else if (playerNpc)
                PlayerNpcStopAnimationSetting(c, o);
            else
                PlayerStopAnimationSetting(c, o);
            if (o->CurrentAction == 0 || o->CurrentAction == 1)
                PlayMonsterSound(c);
            if (o->Type == 233) {
                o->AnimationFrame = 8.0f;
                return;
            }
        }
    }
    if ((o->Type == 808 && o->CurrentAction <= 1) || o->Type == 1123) {
        const int keys = ActionKeys(model != nullptr ? model : ModelOf(*o), o->CurrentAction);
        if (keys > 0 && static_cast<int>(o->AnimationFrame) + 1 == keys) {
            const bool idle = Engine::Object::RandFpsCheck(o->Type == 808 ? 10 : 32);
            SetAction(o, idle ? 1 : 0);
        }
    }
}

void CalcAddPosition(OBJECT* o, float x, float y, float z, float out[3])
{
    if (o == nullptr || out == nullptr)
        return;
    float matrix[3][4];
    AngleMatrix(o->Angle, matrix);
    const float offset[3] = {x, y, z};
    float rotated[3];
    VectorRotate(offset, matrix, rotated);
    for (int i = 0; i < 3; ++i)
        out[i] = rotated[i] + o->Position[i];
}

void MoveCharacterPosition(CHARACTER* c, float heading, float momentum)
{
    if (c == nullptr)
        return;
    OBJECT& o = c->Object;
    const float angles[3] = {o.Angle[0] - c->SlopeLean - c->NodBodyPitch, o.Angle[1], heading};
    float matrix[3][4];
    AngleMatrix(angles, matrix);
    const float speed = CharacterMoveSpeed(c);
    const float step[3] = {0.0f, -speed * momentum, 0.0f};
    float moved[3];
    VectorRotate(step, matrix, moved);
    for (int i = 0; i < 3; ++i)
        o.Position[i] += moved[i] * FPS_ANIMATION_FACTOR;
    o.Position[2] = RequestTerrainHeight(o.Position[0], o.Position[1]);
    if (o.Type == kPlayerModelType && c->SafeZone == 0 && c->Companion.Type == ItemModel(13, 3)) {
        const int world = gMapManager.WorldActive;
        o.Position[2] += world == 8 || world == 10 ? 90.0f : 30.0f;
    }
    if (o.Type == 682)
        o.Position[2] += (70.0f - 70.0f * std::fabs(std::sin(o.Distance))) * FPS_ANIMATION_FACTOR;
    c->HoverBob = 0.0f;
    o.Distance += 0.15f * FPS_ANIMATION_FACTOR;
}

void MoveCharacterPosition(CHARACTER* c)
{
    if (c != nullptr)
        MoveCharacterPosition(c, c->Object.Angle[2], 1.0f);
}

namespace {

float WalkHeading(const CHARACTER* c)
{
    return Engine::Characters::Detail::s_enhancedMovement ? c->TurnTargetAngle : c->Object.Angle[2];
}

}  // namespace

bool WalkPathFrame(CHARACTER* c, float frames)
{
    if (c == nullptr)
        return true;
    auto& services = GetAnimationServices();
    const float momentum = Engine::Characters::StepMomentum(c);
    int steps = 1;
    float length = 0.0f;
    if (frames <= 0.0f) {
        steps = 1;
        length = 0.0f;
    } else if (frames <= 1.0f) {
        length = frames;
    } else if (frames > 10.0f) {
        steps = 10;
        length = 1.0f;
    } else {
        steps = static_cast<int>(std::ceil(frames));
        length = frames / static_cast<float>(steps);
    }
    const float saved = FPS_ANIMATION_FACTOR;
    for (int i = 0; i < steps; ++i) {
        FPS_ANIMATION_FACTOR = length;
        SetPlayerWalk(c, true);
        if (services.movePath(*c)) {
            FPS_ANIMATION_FACTOR = saved;
            return true;
        }
        MoveCharacterPosition(c, WalkHeading(c), momentum);
    }
    FPS_ANIMATION_FACTOR = saved;
    return false;
}

bool StartObservedWalk(CHARACTER* c)
{
    if (c == nullptr)
        return false;
    const int world = gMapManager.WorldActive;
    const int mode = world >= 65 && world <= 68 ? 4 : 2;
    if (!GetAnimationServices().findPath(*c, mode))
        return false;
    c->PushTime = 0.0f;
    c->Walking = 1;
    return true;
}

void MoveMonsterClient(CHARACTER* c, OBJECT* o)
{
    if (c == nullptr || o == nullptr)
        return;
    auto& services = GetAnimationServices();
    if (c->DeathTime != 0.0f) {
        if (o->Type == 682)
            o->Position[2] = RequestTerrainHeight(o->Position[0], o->Position[1]);
        return;
    }
    if (c->MonsterIndex == 383 || c->MonsterIndex == 384)
        c->Walking = 0;
    if (c->Walking != 0) {
        const int action = o->CurrentAction;
        const bool keeps = o->Type == 801 && (action == 3 || action == 4 || action == 8 || action == 9 || action == 11);
        if (!keeps)
            SetPlayerWalk(c, true);
        if (services.movePath(*c)) {
            c->Walking = 0;
            SetPlayerStop(c, true);
        }
        const float momentum = Engine::Characters::StepMomentum(c);
        MoveCharacterPosition(c, WalkHeading(c), momentum);
        return;
    }
    if (c->AppearTime > 0.0f || o->Type == 182)
        return;
    if (c->PositionX != c->TargetX || c->PositionY != c->TargetY)
        StartObservedWalk(c);
}

void PlayWalkSound()
{
    if (Hero == nullptr)
        return;
    const int action = Hero->Object.CurrentAction;
    if (action == 34 || action == 35)
        return;
    GetAnimationServices().playHeroFootstep();
}

void PlayMonsterSound(CHARACTER* c)
{
    if (c != nullptr)
        GetAnimationServices().playMonsterSound(*c);
}
