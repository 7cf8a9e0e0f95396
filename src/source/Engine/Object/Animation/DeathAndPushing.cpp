#include "Engine/Object/Animation/DeathAndPushing.h"

#include <algorithm>
#include <cmath>

#include "Core/Math/LegacyMath.h"
#include "Core/Random/Random.h"
#include "Core/Shell/FrameTiming.h"
#include "Engine/Object/Animation/AnimationServices.h"
#include "Engine/Object/Animation/CharacterMotionState.h"
#include "Engine/Object/Animation/MotionFeel.h"
#include "Engine/Object/Animation/PlayerActions.h"
#include "Engine/Object/Character.h"
#include "Engine/Object/CharacterMachine.h"
#include "Engine/Object/CharacterTable.h"
#include "Engine/Object/CharacterTableServices.h"
#include "Engine/Object/HeroStatServices.h"
#include "Render/Models/BoneManager.h"
#include "Render/Models/ZzzBMD.h"
#include "Render/Terrain/ZzzLodTerrain.h"
#include "World/MapManager/MapManager.h"

namespace {

using Engine::Object::GetAnimationServices;
using Engine::Object::MotionStateOf;
using Engine::Object::RandFpsCheck;

int R(int n)
{
    return Random::Rand() % n;
}

void Vanish(CHARACTER* c, OBJECT* o)
{
    if (c != Hero) {
        o->Live = false;
        MotionStateOf(*c).falling = false;
        o->Visible = false;
        c->DeathKind = 0;
        BoneManager::UnregisterBone(c);
    }
    if (auto& deleteCloth = Engine::Object::GetCharacterTableServices().deleteCloth)
        deleteCloth(*c);
}

void OnTerrain(CHARACTER* c, OBJECT* o)
{
    o->Position[2] = RequestTerrainHeight(o->Position[0], o->Position[1]);
    c->HoverBob = 0.0f;
}

}  // namespace

void DeadCharacterBuff(OBJECT* o)
{
    if (o == nullptr)
        return;
    for (eBuffState buff : {61, 18, 57, 72})
        while (o->Buff.isBuff(buff))
            o->Buff.UnRegisterBuff(buff);
}

void DeadCharacter(CHARACTER* c, OBJECT* o, BMD* model)
{
    if (c == nullptr || o == nullptr || c->DeathTime <= 0.0f)
        return;
    auto& services = GetAnimationServices();
    auto& motion = MotionStateOf(*c);
    DeadCharacterBuff(o);
    const int world = gMapManager.WorldActive;
    const float rate = o->Type == 712 && world == 7 ? 0.05f : 0.02f;
    c->FadeOutProgress += FPS_ANIMATION_FACTOR * rate;
    if (c->FadeOutProgress >= 1.0f) {
        if (o->Type != 796)
            o->Alpha = 2.0f - c->FadeOutProgress;
        if (o->Alpha >= 0.01f)
            o->Position[2] -= 0.4f * FPS_ANIMATION_FACTOR;
        else
            Vanish(c, o);
    }
    if (gMapManager.InDederUvover()) {
        if (motion.falling)
            FallingCharacter(c, o);
    } else if (gMapManager.InVuzavUduroz()) {
        if (motion.falling)
            FallingCharacter(c, o);
        const int whole = static_cast<int>(c->DeathTime);
        const int first = motion.falling ? 5 : 15;
        if (whole % 2 == 1 && whole >= first && whole <= first + 10) {
            float at[3];
            for (int i = 0; i < 3; ++i)
                at[i] = o->Position[i] + static_cast<float>(R(160) - 80);
            at[2] += 50.0f;
            services.createBomb(at);
        }
    } else if (c->DeathKind == 40 || c->DeathKind == 59) {
        if (c->DeathTime < 15.0f) {
            motion.driftStep += 1.0f;
            o->Distance = std::fmax(o->Distance - motion.driftStep, 0.0f);
            services.moveParticle(*o, o->Angle);
        }
        if (c->DeathKind == 40 && c->DeathTime <= 30.0f && RandFpsCheck(1) && model != nullptr &&
            o->BoneTransform != nullptr && model->NumBones > 0) {
            const float light[3] = {0.3f, 0.3f, 1.0f};
            for (int i = 0; i < 10; ++i) {
                const int bone = R(32) % model->NumBones;
                float at[3];
                model->TransformByObjectBone(at, o, bone);
                const float scale = 0.5f + static_cast<float>(R(100)) / 50.0f;
                services.createParticle(32002, at, o->Angle, light, 5, scale, o);
            }
        }
    }
    if (services.inWorldScene() && (world == 7 || world == 67) && RandFpsCheck(1)) {
        for (int i = 0; i < 4; ++i) {
            float at[3];
            at[0] = o->Position[0] + static_cast<float>(R(128) - 64);
            at[1] = o->Position[1] + static_cast<float>(R(128) - 64);
            at[2] = o->Position[2] + static_cast<float>(R(256));
            services.createParticle(32214, at, o->Angle, o->Light, 0, 1.0f, o);
        }
    }
}

void FallingCharacter(CHARACTER* c, OBJECT* o)
{
    if (c == nullptr || o == nullptr)
        return;
    auto& m = MotionStateOf(*c);
    float matrix[3][4];
    AngleMatrix(m.launchAngle, matrix);
    const float offset[3] = {0.0f, m.distance, 0.0f};
    float moved[3];
    VectorRotate(offset, matrix, moved);
    o->Position[0] = m.launchPoint[0] + moved[0];
    o->Position[1] = m.launchPoint[1] + moved[1];
    m.distance += m.speed;
    m.heightOffset += m.verticalSpeed;
    m.verticalSpeed -= m.gravity;
    o->Position[2] = m.launchPoint[2] + m.heightOffset;
    o->Angle[0] -= 5.0f;
}

void FallingMonster(CHARACTER* c, OBJECT* o)
{
    if (c == nullptr || o == nullptr)
        return;
    auto& m = MotionStateOf(*c);
    m.falling = true;
    m.distance += m.speed;
    o->Angle[0] = std::fmax(o->Angle[0] - 4.0f, -90.0f);
    m.fallSpeed = std::fmin(m.fallSpeed + 2.5f, 150.0f);
    o->Position[2] -= m.fallSpeed;
}

void PushingCharacter(CHARACTER* c, OBJECT* o)
{
    if (c == nullptr || o == nullptr)
        return;
    const float factor = FPS_ANIMATION_FACTOR;
    if (c->SpinTime > 0.0f) {
        o->Angle[2] += c->SpinTime * 10.0f * factor;
        c->SpinTime -= factor;
    }
    if (c->PushTime > 0.0f) {
        const float k = o->Type == 732 ? 0.07f : 0.2f;
        const bool corner = gMapManager.InVuzavUduroz();
        const float offset = corner ? 0.0f : 0.5f;
        const float goal[2] = {(static_cast<float>(c->TargetX) + offset) * 100.0f,
                               (static_cast<float>(c->TargetY) + offset) * 100.0f};
        for (int i = 0; i < 2; ++i)
            o->Position[i] += (goal[i] - o->Position[i]) * k * factor;
        c->PushTime += factor;
        if (!corner && o->Type != 289)
            OnTerrain(c, o);
        if (c->PushTime > 15.0f) {
            if (corner) {
                SetPlayerStop(c, true);
                o->Position[0] = goal[0];
                o->Position[1] = goal[1];
                c->PushTime = 0.0f;
                c->PositionX = c->TargetX;
                c->PositionY = c->TargetY;
            } else {
                c->PositionX = c->TargetX;
                c->PositionY = c->TargetY;
                Engine::Characters::ForgetFlightPivotShift(c);
                o->Position[0] = goal[0];
                o->Position[1] = goal[1];
                if (o->Type != 289)
                    OnTerrain(c, o);
                if (o->Type == 732)
                    SetPlayerStop(c, true);
                c->PushTime = 0.0f;
            }
        }
    }
    if (o->Type == 289) {
        auto& m = MotionStateOf(*c);
        o->Position[2] += m.verticalSpeed;
        m.verticalSpeed -= 6.0f;
        const float floor = RequestTerrainHeight(o->Position[0], o->Position[1]) + 30.0f;
        if (o->Position[2] < floor) {
            o->Position[2] = floor;
            m.verticalSpeed *= -0.4f;
        }
        for (int i = 0; i < 3; ++i) {
            o->Angle[i] += m.spin[i];
            m.spin[i] *= 0.8f;
        }
    }
}

void MonsterDieSandSmoke(OBJECT* o)
{
    if (o == nullptr || o->CurrentAction != 6 || o->AnimationFrame < 8.0f || o->AnimationFrame >= 9.0f)
        return;
    auto& services = GetAnimationServices();
    for (int i = 0; i < 20; ++i) {
        o->Light[0] = o->Light[1] = o->Light[2] = 1.0f;
        if (!RandFpsCheck(1))
            continue;
        float at[3];
        at[0] = o->Position[0] + static_cast<float>(R(64) - 32);
        at[1] = o->Position[1] + static_cast<float>(R(64) - 32);
        at[2] = o->Position[2] + static_cast<float>(R(32) - 16);
        services.createParticle(32102, at, o->Angle, o->Light, 1, 1.0f, o);
    }
}

void MonsterMoveSandSmoke(OBJECT* o)
{
    if (o == nullptr || o->CurrentAction != 2 || !RandFpsCheck(1))
        return;
    float at[3];
    at[0] = o->Position[0] + static_cast<float>(R(200) - 100);
    at[1] = o->Position[1] + static_cast<float>(R(200) - 100);
    at[2] = o->Position[2];
    GetAnimationServices().createParticle(32102, at, o->Angle, o->Light, 0, 1.0f, o);
}

void MoveEye(OBJECT* o, BMD* model, int b, int c, int e, int f, int g, int h)
{
    if (o == nullptr || model == nullptr || o->BoneTransform == nullptr)
        return;
    const float origin[3] = {};
    const auto place = [&](int bone, float* point) {
        if (bone < 0 || bone >= model->NumBones)
            return;
        float local[3];
        model->TransformPosition(o->BoneTransform[bone], origin, local, true);
        for (int i = 0; i < 3; ++i)
            point[i] = local[i];
    };
    place(c, o->EyeLeft);
    place(b, o->EyeRight);
    if (f != -1)
        place(f, o->EyeLeft2);
    if (e != -1)
        place(e, o->EyeRight2);
    if (h != -1)
        place(h, o->EyeLeft3);
    if (g != -1)
        place(g, o->EyeRight3);
}

void HeroAttributeCalc(CHARACTER* c)
{
    if (c == nullptr || c != Hero || CharacterAttribute == nullptr)
        return;
    CHARACTER_MACHINE& m = *CharacterAttribute;
    static constexpr std::uint8_t kBits[3] = {0x01, 0x02, 0x08};
    for (int i = 0; i < 3; ++i) {
        if (m.HeroStateTimers[i] > 0.0f)
            m.HeroStateTimers[i] -= FPS_ANIMATION_FACTOR;
        if (m.HeroStateTimers[i] > 0.0f)
            continue;
        m.HeroStateFlags = static_cast<std::uint8_t>(m.HeroStateFlags & ~kBits[i]);
        if (i == 1) {
            auto& stats = Engine::Object::GetHeroStatServices();
            if (stats.calculateDamage)
                stats.calculateDamage();
            if (stats.calculateMagicDamage)
                stats.calculateMagicDamage();
            if (stats.calculateCurseDamage)
                stats.calculateCurseDamage();
        }
    }
}
