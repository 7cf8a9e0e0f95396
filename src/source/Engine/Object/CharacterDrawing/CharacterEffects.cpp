#include "Engine/Object/CharacterDrawing/CharacterEffects.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "Core/Random/Random.h"
#include "Core/Shell/FrameTiming.h"
#include "Core/Shell/SceneState.h"
#include "Engine/Object/Animation/AnimationServices.h"
#include "Engine/Object/Animation/PlayerActions.h"
#include "Engine/Object/Animation/PoseCache.h"
#include "Engine/Object/Character.h"
#include "Engine/Object/CharacterAttachments.h"
#include "Engine/Object/CharacterDrawing/CharacterCloth.h"
#include "Engine/Object/CharacterDrawing/CharacterEffectServices.h"
#include "Engine/Object/CharacterDrawing/CharacterVisibility.h"
#include "Engine/Object/CharacterDrawing/Internal/EventCharacterEffects.h"
#include "Engine/Object/CharacterDrawing/Internal/HeldWeaponGlows.h"
#include "Engine/Object/CharacterDrawing/LinkedPartRules.h"
#include "Engine/Object/CharacterDrawing/LinkedParts.h"
#include "Engine/Object/CharacterManager.h"
#include "Engine/Object/CharacterTable.h"
#include "Engine/Object/WorldFrame.h"
#include "Engine/Object/WorldObjects/ObjectDrawing.h"
#include "Render/Models/ModelTable.h"
#include "Render/Models/ZzzBMD.h"
#include "Render/Renderer/RendererScopes.h"
#include "World/MapManager/MapManager.h"

namespace {

constexpr int kPlayerBody = 1198;
constexpr int kBuffCriticalDamage = 5;
constexpr int kBuffInvisible = 18;
constexpr int kMirrorLifeMs = 60000;
constexpr int kProtectMarkPeriodMs = 5000;
constexpr float kCriticalFlarePeriodMs = 1200.0f;

bool s_hasEarthQuakeRequest = false;
float s_earthQuakeRequest = 0.0f;

using Engine::Object::GetAnimationServices;
using Engine::Object::GetCharacterEffectServices;
using Engine::Object::RandFpsCheck;

BMD* ModelOf(int type)
{
    if (Models == nullptr || type < 0 || type >= kModelSlotCount)
        return nullptr;
    return &Models[type];
}

bool InVedoreDiduva()
{
    return gMapManager.InBattleCastle();
}

// Steps 1 to 3: a mirror character follows its owner and ends after a minute;
// true when it was deleted.
bool FollowOwner(CHARACTER& c, OBJECT& o)
{
    OBJECT* owner = o.Owner;
    if (owner == nullptr || !owner->Live)
        o.Live = false;
    if (owner != nullptr) {
        for (int i = 0; i < 3; ++i) {
            o.Position[i] = owner->Position[i];
            o.Angle[i] = owner->Angle[i];
        }
        o.CurrentAction = owner->CurrentAction;
        o.PriorAction = owner->PriorAction;
        o.AnimationFrame = owner->AnimationFrame;
        o.PriorAnimationFrame = owner->PriorAnimationFrame;
    }
    const auto now = static_cast<std::int64_t>(GetCharacterEffectServices().steadyClockMs());
    if (now - o.CreateClock >= kMirrorLifeMs) {
        DeleteCharacter(&c, &o);
        return true;
    }
    return false;
}

void UpdateDarkside(CHARACTER& c, OBJECT& o)
{
    std::array<_PART_t*, MAX_BODYPART> parts{};
    std::size_t count = 0;
    const int branch = Engine::Object::DrawBranchOf(&c);
    const int action = o.CurrentAction;
    if (branch == 3 && action == 250 && (c.MonsterIndex < 529 || c.MonsterIndex > 539)) {
        for (int i = BODYPART_BOOTS; i >= BODYPART_HEAD; --i)
            if (c.BodyParts[i].Type != -1)
                parts[count++] = &c.BodyParts[i];
    } else if ((branch == 1 && (action == 250 || action == 251)) || (branch == 2 && action != 252)) {
        parts[count++] = &c.BodyParts[BODYPART_HEAD];
    }
    GetCharacterEffectServices().updateDarkside(c, std::span<_PART_t* const>(parts.data(), count));
}

// The world position of bone `bone` of the character's pose with a local
// offset; the object's position when there is no pose.
void BonePoint(const OBJECT& o, const BMD* model, int bone, const float* offset, float* out)
{
    const float zero[3] = {0.0f, 0.0f, 0.0f};
    if (model == nullptr || o.BoneTransform == nullptr || bone < 0 || bone >= kMaxBones) {
        for (int i = 0; i < 3; ++i)
            out[i] = o.Position[i];
        return;
    }
    model->TransformPosition(o.BoneTransform[bone], offset != nullptr ? offset : zero, out, true);
}

void SpriteAtBone(OBJECT& o, const BMD* model, int type, int bone, float scale, const float* light)
{
    float p[3];
    BonePoint(o, model, bone, nullptr, p);
    GetCharacterEffectServices().createSprite(type, p, scale, light, 0.0f, &o);
}

void MonsterKindLooks(CHARACTER& c, OBJECT& o, const BMD* model)
{
    auto& effects = GetAnimationServices();
    switch (c.MonsterIndex) {
    case 501: {
        const float light[3] = {1.0f, 0.6f, 0.1f};
        for (int bone : {0, 4, 57, 60, 87})
            SpriteAtBone(o, model, 32400, bone, 2.5f, light);
        if (RandFpsCheck(1)) {
            const float fire[3] = {1.0f, 0.8f, 0.1f};
            for (int bone : {57, 60, 66, 78, 91}) {
                float p[3];
                BonePoint(o, model, bone, nullptr, p);
                GetCharacterEffectServices().createScaledEffect(517, p, o.Angle, fire, 1, &o, 1.6f * o.Scale);
            }
        }
        break;
    }
    case 69: {
        const float h = static_cast<float>(Random::Rand() % 30 + 70) * 0.01f;
        const float light[3] = {0.8f * h, 0.9f * h, h};
        static constexpr int kStars[] = {10, 18, 37, 38, 51, 52, 58, 59, 66};
        for (int bone : kStars)
            SpriteAtBone(o, model, 32002, bone, 0.6f, light);
        const float spark[3] = {0.6f * h, 0.7f * h, 0.8f * h};
        const int bones = model != nullptr && model->NumBones > 0 ? model->NumBones : 1;
        for (int i = 0; i < 3; ++i) {
            if (!RandFpsCheck(1))
                continue;
            const int bone = Random::Rand() % bones;
            float offset[3];
            for (float& v : offset)
                v = static_cast<float>(Random::Rand() % 20 - 10);
            float p[3];
            BonePoint(o, model, bone, offset, p);
            effects.createParticle(32049, p, o.Angle, spark, 3, 1.0f, &o);
        }
        break;
    }
    case 70: {
        const float light[3] = {1.0f, 1.0f, 1.0f};
        SpriteAtBone(o, model, 32002, 20, 0.8f, light);
        break;
    }
    case 73: {
        const float light[3] = {0.1f, 0.1f, 1.0f};
        for (int bone = 13; bone <= 26; ++bone)
            SpriteAtBone(o, model, 32002, bone, 0.8f, light);
        if (RandFpsCheck(1)) {
            static constexpr int kPairs[][2] = {{13, 14}, {14, 15}, {15, 16}, {22, 23}};
            for (const auto& pair : kPairs) {
                float a[3];
                float b[3];
                BonePoint(o, model, pair[0], nullptr, a);
                BonePoint(o, model, pair[1], nullptr, b);
                effects.createJoint(32134, a, b, o.Angle, 7, nullptr, 20.0f);
            }
        }
        for (int bone = 52; bone <= 58; ++bone)
            SpriteAtBone(o, model, 32002, bone, 0.8f, light);
        break;
    }
    case 75:
        if (RandFpsCheck(1)) {
            const float light[3] = {1.0f, 1.0f, 1.0f};
            float p[3];
            BonePoint(o, model, 18, nullptr, p);
            effects.createParticle(32071, p, o.Angle, light, 0, 0.3f, &o);
        }
        break;
    default:
        if (c.MonsterIndex >= 529 && c.MonsterIndex <= 539 && o.Type != 735 && gMapManager.WorldActive != 65 &&
            o.CurrentAction == 231) {
            o.Alpha -= 0.07f * FPS_ANIMATION_FACTOR;
            const float a = o.Alpha < 0.0f ? 0.0f : o.Alpha;
            const float light[3] = {a, 0.3f * a, 0.1f * a};
            if (RandFpsCheck(1) && model != nullptr && model->NumBones > 0) {
                float p[3] = {o.Position[0], o.Position[1], o.Position[2]};
                model->TransformByObjectBone(p, &o, Random::Rand() % model->NumBones);
                effects.createParticle(32300, p, o.Angle, light, 2, 0.5f, &o);
            }
        }
        break;
    }
}

void CriticalFlare(CHARACTER& c, OBJECT& o, const BMD* model)
{
    if (static_cast<float>(WorldTime) - c.CriticalFlareTime <= kCriticalFlarePeriodMs)
        return;
    c.CriticalFlareTime = static_cast<float>(WorldTime);
    auto& services = GetCharacterEffectServices();
    const int roll = Random::Rand() % 20;
    auto isBowGroup = [](int type) { return type >= 3254 && type <= 3765; };
    auto flare = [&](const _PART_t& weapon, int key, int skillSubType) {
        float p[3];
        BonePoint(o, model, weapon.LinkBone, nullptr, p);
        services.createBoneEffect(32230, p, o.Angle, o.Light, 1, &o, key, weapon.LinkBone);
        if (roll == 0) {
            const float light[3] = {1.0f, 0.6f, 0.3f};
            services.createBoneEffect(331, p, o.Angle, light, skillSubType, &o, key, weapon.LinkBone);
        }
    };
    int rightKey = -1;
    const _PART_t& right = c.Weapons[0];
    if (right.Type != -1 && right.Type != 3269) {
        rightKey = isBowGroup(right.Type) ? 1 : -1;
        flare(right, rightKey, 0);
    }
    const _PART_t& left = c.Weapons[1];
    const bool shield = left.Type >= 4278 && left.Type <= 4789;
    if (left.Type != -1 && left.Type != 3261 && !shield)
        flare(left, isBowGroup(left.Type) ? 1 : rightKey, 1);
    GetAnimationServices().playSound(463, &o);
}

void PlayerStateLooks(CHARACTER& c, OBJECT& o, const BMD* model)
{
    if (o.Kind != 1 || o.Type != kPlayerBody)
        return;
    auto& services = GetCharacterEffectServices();
    if (o.SubType == 195 && !o.Buff.isBuff(kBuffInvisible)) {
        const float p[3] = {o.Position[0], o.Position[1], o.Position[2] + 100.0f};
        const float light[3] = {0.4f, 0.6f, 0.8f};
        services.createSprite(32002, p, 6.0f, light, 0.5f, &o);
        const float t = 0.9f + 0.4f * std::sin(0.05f * static_cast<float>(WorldTime));
        const float pulse[3] = {0.3f * t, 0.5f * t, 0.8f * t};
        services.createSprite(32002, p, 2.0f, pulse, 0.0f, &o);
    }
    if (!Engine::Object::AreWeaponsOnBack(&c, &o) && !o.Buff.isBuff(kBuffInvisible) && o.Buff.isBuff(kBuffCriticalDamage))
        CriticalFlare(c, o, model);
}

void ProtectMarkRule(CHARACTER& c, const OBJECT& o)
{
    if (SceneFlag != 5)
        return;
    bool shows;
    if (o.Kind != 1 || gMapManager.InDederUvover())
        shows = true;
    else
        shows = gMapManager.InVuzavUduroz() || !InVedoreDiduva();
    if (shows)
        SpawnProtectGuildMark(&c);
}

void CharacterSteps(CHARACTER& c)
{
    OBJECT& o = c.Object;
    auto& services = GetCharacterEffectServices();
    const bool playerBody = o.Type == kPlayerBody;

    if (playerBody && o.SubType >= 196 && o.SubType <= 198) {
        if (FollowOwner(c, o))
            return;
    } else if (playerBody && (o.SubType == 199 || o.SubType == 538 || o.SubType == 556) && o.StateValue > 0) {
        o.StateValue = 0;
        SetPlayerStop(&c, true);
    }
    if (o.Kind == 1 && playerBody && o.SubType == 199 && c.SecondPartObject == nullptr)
        services.createExtraPart(c);

    BMD* model = ModelOf(o.Type);
    if (model != nullptr) {
        model->HeightOffset = 0.0f;
        model->Scale = o.Scale;
        for (int i = 0; i < 3; ++i)
            model->Origin[i] = o.Position[i];
        model->PlayingAction = o.CurrentAction;
    }
    Engine::Object::PrepareHeldWeapons(&c);
    Engine::Object::UpdateAttachedParts(&c);
    if (o.CurrentAction == 250)
        o.Angle[2] = 45.0f;

    const int baseClass = gCharacterManager.GetBaseClass(c.Class);
    if (baseClass == 6 && o.SkillTargetIndex >= 0 && !(c.PushTime > 0.0f))
        UpdateDarkside(c, o);
    if (playerBody && c.Companion.Type == 7863 && !gMapManager.HidesPlayerIdentity())
        Engine::Object::SpawnImpLight(&c, &o);
    if (Engine::Object::DrawsAttachments(&c) && !Engine::Object::AreWeaponsOnBack(&c, &o))
        Engine::Object::SpawnHeldWeaponGlows(c, model);
    MonsterKindLooks(c, o, model);
    PlayerStateLooks(c, o, model);
    if (baseClass == 5)
        services.moveEquipEffect(c, c.Weapons[1].Type, c.Weapons[1].Level, c.Weapons[1].ExcellentFlag);

    UpdateEventCharacterEffects(&o);
    services.updateRenderObjectEffects(o);
    services.updatePetEffects(c);
    UpdateCharacterCloth(&c);
    services.updateTransformSkinEffects(o);
    if (playerBody)
        services.updateParts(c);
    Engine::Object::UpdatePlayerBodyParts(&c);
    if (!gMapManager.InVuzavUduroz() && (!gMapManager.IsDevoduRedore() || c.SafeZone != 0))
        services.spawnNextGradeWeaponEffects(c);
    ProtectMarkRule(c, o);
    if (playerBody)
        services.createBattleCastleVisual(c, o);
    if (!services.characterTypeEffects(c, o, model) && !services.mapMonsterEffects(c, o, model))
        services.mapProcessMonsterEffects(c, o, model);
    services.finishDrawnFrame(c);
}

}  // namespace

void UpdateCharacterEffects()
{
    for (int i = 0; i < kMaxCharactersClient; ++i)
        if (IsCharacterDrawn(&CharactersClient[i]))
            UpdateDrawnObjectHold(&CharactersClient[i].Object);
    for (int i = 0; i < kMaxCharactersClient; ++i) {
        OBJECT& o = CharactersClient[i].Object;
        BMD* model = ModelOf(o.Type);
        if (!o.PoseInUse || model == nullptr || o.BoneTransform == nullptr)
            continue;
        model->HeightOffset = 0.0f;
        if (!Engine::Object::Pose::IsCurrent(&o, model, false))
            Engine::Object::Pose::Build(&o, model);
    }

    const float quakeBefore = EarthQuake;
    {
        const vaar::BloomExclusionScope bloom;
        for (int i = 0; i < kMaxCharactersClient; ++i)
            if (IsCharacterDrawn(&CharactersClient[i]))
                CharacterSteps(CharactersClient[i]);
    }
    s_earthQuakeRequest = EarthQuake;
    s_hasEarthQuakeRequest = EarthQuake != quakeBefore;
    EarthQuake = quakeBefore;

    if (InVedoreDiduva() || gMapManager.WorldActive == 31)
        GetCharacterEffectServices().battleCastleInitEtc();
}

void UpdateEventCharacterEffects(OBJECT* o)
{
    if (o != nullptr)
        Engine::Object::SpawnEventModelEffects(*o);
}

void SpawnProtectGuildMark(CHARACTER* c)
{
    if (c == nullptr || c->GuildType != 1)
        return;
    const float now = static_cast<float>(WorldTime);
    if (c->ProtectMarkTime != 0.0f && now - c->ProtectMarkTime <= static_cast<float>(kProtectMarkPeriodMs))
        return;
    OBJECT& o = c->Object;
    GetAnimationServices().createEffect(372, o.Position, o.Angle, o.Light, 0, &o);
    c->ProtectMarkTime = now;
}

void RequestEarthQuake(float strength)
{
    if (s_hasEarthQuakeRequest)
        return;
    s_hasEarthQuakeRequest = true;
    s_earthQuakeRequest = strength;
}

void ApplyCharacterEffectsEarthQuake()
{
    if (!s_hasEarthQuakeRequest)
        return;
    EarthQuake = s_earthQuakeRequest;
    s_hasEarthQuakeRequest = false;
}

namespace Engine::Object {

void ResetCharacterEffectsForTests()
{
    s_hasEarthQuakeRequest = false;
    s_earthQuakeRequest = 0.0f;
}

}  // namespace Engine::Object
