#include "Engine/Object/CharacterDrawing/LinkedParts.h"

#include <cstring>

#include "Core/Math/LegacyMath.h"
#include "Core/Random/Random.h"
#include "Core/Shell/FrameTiming.h"
#include "Engine/Object/Animation/AnimationServices.h"
#include "Engine/Object/Animation/MotionStride.h"
#include "Engine/Object/Character.h"
#include "Engine/Object/CharacterManager.h"
#include "Engine/Object/CharacterDrawing/CharacterEffectServices.h"
#include "Engine/Object/CharacterDrawing/LinkedPartRules.h"
#include "Engine/Object/CharacterDrawing/WingCarriedModels.h"
#include "Engine/Object/WorldObjects/ItemObjects.h"
#include "Engine/Object/WorldObjects/ObjectDrawing.h"
#include "Render/Models/ModelTable.h"
#include "Render/Models/ZzzBMD.h"
#include "World/MapManager/MapManager.h"

namespace Engine::Object {
namespace {

constexpr int kPlayerBody = 1198;
constexpr int kBuffInvisible = 18;
constexpr int kPhoenixGloves = 1241;
constexpr int kBackBow = 3277;

bool Between(int v, int low, int high)
{
    return v >= low && v <= high;
}

BMD* ModelOf(int type)
{
    if (Models == nullptr || type < 0 || type >= kModelSlotCount)
        return nullptr;
    return &Models[type];
}

float BodyActionSpeed(int action)
{
    const BMD* body = ModelOf(kPlayerBody);
    if (body == nullptr || body->Actions == nullptr || action < 0 || action >= body->NumActions)
        return 0.0f;
    return body->Actions[action].PlaySpeed;
}

bool IsAmmunition(int type)
{
    return GetCharacterEffectServices().isAmmunition(type);
}

// The held weapons chosen for this frame: the right one is left out in the
// first frames of action 66, while a post-move hold runs and when empty.
bool RightHandHeld(const CHARACTER& c)
{
    const OBJECT& o = c.Object;
    return !((o.CurrentAction == 66 && o.AnimationFrame <= 4.0f) || c.PostMoveProcess_IsProcessing() ||
             c.Weapons[0].Type == -1);
}

void IdentityMatrix(float m[3][4])
{
    std::memset(m, 0, sizeof(float) * 12);
    m[0][0] = m[1][1] = m[2][2] = 1.0f;
}

void EvaluateSlot(CHARACTER& c, Attachments::Slot& slot)
{
    OBJECT& o = c.Object;
    const Placement placement = PlaceLinkedPart(slot.Offset[0], slot.Offset[1], slot.Offset[2], &c, slot.LinkBone,
                                                slot.Scale, slot.Type, slot.OnBack, slot.PrimaryHand);
    BMD* model = ModelOf(slot.Type);
    _PART_t* part = slot.Part != nullptr ? slot.Part : slot.PartCopy.get();
    if (part == nullptr || model == nullptr)
        return;
    std::uint16_t action = part->PartAction;
    if (slot.Type == 7356 && c.SafeZone != 0)
        action = 1;
    if (slot.Part != nullptr) {
        const float speed = slot.Type == 7389 ? 0.15f : slot.Speed;
        const int a = o.CurrentAction;
        if (o.Type == kPlayerBody && (c.Skill == 52 || c.Skill == 416) && (Between(a, 38, 155) || Between(a, 289, 302)) &&
            o.AnimationFrame >= 5.0f && o.AnimationFrame <= 10.0f) {
            part->PartFrame = 3.2f;
            part->PartPriorFrame = 2.0f;
        }
        model->PlayingAction = action;
        const bool backBow = slot.OnBack && Between(slot.Type, 3254, 3765) && slot.Type != kBackBow;
        if (!backBow && !o.Buff.isBuff(61) && !o.Buff.isBuff(72))
            model->PlayAnimation(&part->PartFrame, &part->PartPriorFrame, &part->PartPriorAction, speed);
    }
    Attachments::Posed& posed = slot.Pose;
    posed.AnimationFrame = part->PartFrame;
    posed.PriorAnimationFrame = part->PartPriorFrame;
    posed.PriorAction = part->PartPriorAction;
    posed.Action = action;
    std::memcpy(posed.ParentMatrix, placement.ParentMatrix, sizeof posed.ParentMatrix);
    std::memcpy(posed.Position, placement.Position, sizeof posed.Position);
    std::memcpy(posed.Angle, placement.Angle, sizeof posed.Angle);
    posed.Scale = placement.Scale;
    PoseLinkedPart(&c, slot.Type, slot.OnBack, posed, Attachments::Bones(slot));
    model->Scale = placement.Scale;
    std::memcpy(model->Origin, placement.Position, sizeof model->Origin);
    OBJECT* partObject = ItemObjectOf(slot.Type);
    if (partObject == nullptr)
        return;
    partObject->Type = slot.Type;
    ItemObjectAttribute(partObject);
    partObject->ForceShadow = ::DrawsShadow(&o);
    partObject->RenderShadow = o.RenderShadow;
    partObject->ShadowState = o.ShadowState;
    partObject->Buff = o.Buff;
    std::memcpy(partObject->Position, placement.Position, sizeof partObject->Position);
    std::memcpy(partObject->Angle, placement.Angle, sizeof partObject->Angle);
    if (!partObject->ForceShadow)
        GetCharacterEffectServices().spawnLinkedPartEffects(c, slot.Type, partObject, Attachments::Bones(slot),
                                                            placement.Offset);
}

}  // namespace

Placement PlaceLinkedPart(float x, float y, float z, const CHARACTER* c, unsigned char linkBone, float scale, int type,
                          bool onBack, bool primaryHand, const float (*pose)[3][4])
{
    const OBJECT& o = c->Object;
    if (pose == nullptr)
        pose = o.BoneTransform;
    float bone[3][4];
    if (pose != nullptr)
        std::memcpy(bone, pose[linkBone], sizeof bone);
    else
        IdentityMatrix(bone);

    Placement p;
    p.Scale = scale;
    if (!onBack) {
        const float offset[3] = {x, y, z};
        float rotated[3];
        VectorRotate(offset, bone, rotated);
        const BMD* body = ModelOf(o.Type);
        const float bodyScale = body != nullptr ? body->Scale : 1.0f;
        for (int i = 0; i < 3; ++i) {
            p.Offset[i] = rotated[i] * bodyScale;
            p.Position[i] = o.Position[i] + p.Offset[i];
        }
        std::memcpy(p.ParentMatrix, bone, sizeof bone);
        // The wings turn with the upper body.
        if (o.Type == kPlayerBody && pose != nullptr && type == c->Wing.Type && linkBone == c->Wing.LinkBone)
            Engine::Characters::PlaceWingsOnBack(c, linkBone, pose, p.ParentMatrix);
    } else {
        const float offset[3] = {x, y, z};
        const BackPlacement back = BackPlacementOf(c, type, offset, primaryHand, scale);
        float m[3][4];
        AngleMatrix(back.angles.data(), m);
        for (int i = 0; i < 3; ++i)
            m[i][3] = back.translation[i];
        if (back.secondHand) {
            float second[3][4];
            AngleMatrix(back.secondAngles.data(), second);
            for (int i = 0; i < 3; ++i)
                second[i][3] = back.secondTranslation[i];
            float combined[3][4];
            R_ConcatTransforms(m, second, combined);
            std::memcpy(m, combined, sizeof m);
        }
        R_ConcatTransforms(bone, m, p.ParentMatrix);
        std::memcpy(p.Position, o.Position, sizeof p.Position);
        p.Scale = back.scale;
    }
    if (type == 287) {
        p.Angle[2] = static_cast<float>(WorldTime);
        float shift[3];
        GetCharacterEffectServices().bossHeadPosition(shift);
        for (int i = 0; i < 3; ++i)
            p.Position[i] += shift[i];
    }
    return p;
}

void PoseLinkedPart(const CHARACTER* c, int type, bool onBack, const Attachments::Posed& posed,
                    Attachments::BoneMatrix* bones)
{
    BMD* model = ModelOf(type);
    if (model == nullptr || bones == nullptr || model->NumActions == 0 || model->NumBones <= 0)
        return;
    model->HeightOffset = 0.0f;
    model->PlayingAction = posed.Action;
    model->Animation(bones, posed.AnimationFrame, posed.PriorAnimationFrame, posed.PriorAction, posed.Angle,
                     posed.Angle, true, true, &posed.ParentMatrix, -1, kMaxBones);
    if (type == 2232 && !onBack && model->NumBones > 2 &&
        GetCharacterEffectServices().isZevazuvazarCommonWeapon(c->Class, type))
        BMD::InterpolationTrans(bones[2], bones[0], 0.1f);  // bone 0 moves 90 % of the way to bone 2
}

void PrepareCarriedParts(CHARACTER* c)
{
    OBJECT& o = c->Object;
    if (RendersWingCarriedModels(c)) {
        c->Wing.PartAction = 1;
        c->Wing.PartPriorAction = 1;
        c->Wing.PlaySpeed = 0.2f;
    } else if (o.Type == kPlayerBody) {
        const bool vuzav = gMapManager.InVuzavUduroz();
        const int questItem = DederUvoverQuestItem(c);
        if ((vuzav || c->Wing.Type == -1) && questItem != 0) {
            c->Wing.LinkBone = 47;
            c->Wing.PlaySpeed = QuestItemPlaySpeed(&o);
        } else if (c->Wing.Type != -1 && !vuzav) {
            c->Wing.LinkBone = IsLinkedCape(c->Wing.Type) ? 19 : 47;
            if (!IsFlying(&o))
                c->Wing.PlaySpeed = 0.25f;
            else
                c->Wing.PlaySpeed = c->Wing.Type == 7386 ? 0.5f : 1.0f;
        }
        if (!vuzav && c->Companion.Type == 7863) {
            c->Companion.LinkBone = 34;
            c->Companion.PlaySpeed = 0.5f;
        }
    }
    for (int hand = 0; hand < 2; ++hand)
        if (c->Weapons[hand].Type == kBackBow && DrawsWeaponOnBack(c, &o, hand)) {
            c->Weapons[1].PartAction = 2;
            c->Weapons[1].PlaySpeed = 0.25f;
        }
}

void PrepareHeldWeapons(CHARACTER* c)
{
    OBJECT& o = c->Object;
    auto& services = GetCharacterEffectServices();
    if (services.equalItemModelType(c->Weapons[0].Type) == kPhoenixGloves)
        c->Weapons[0].LinkBone = 28;
    if (services.equalItemModelType(c->Weapons[1].Type) == kPhoenixGloves)
        c->Weapons[1].LinkBone = 37;
    if (!DrawsAttachments(c))
        return;
    if (AreWeaponsOnBack(c, &o)) {
        for (_PART_t& weapon : c->Weapons)
            if (weapon.Type == kPhoenixGloves) {
                GetAnimationServices().playSound(930, &o);
                weapon.PartAction = 0;
                weapon.PartFrame = weapon.PartPriorFrame = 0.0f;
                weapon.PlaySpeed = 0.0f;
            }
        return;
    }
    if (c->PostMoveProcess_Process() != 0 && !(o.CurrentAction == 66 && o.AnimationFrame <= 4.0f))
        c->Skill = 0;
    const int a = o.CurrentAction;
    for (int hand = RightHandHeld(*c) ? 0 : 1; hand < 2; ++hand) {
        _PART_t& w = c->Weapons[hand];
        if (w.Type == -1 || IsAmmunition(w.Type) || w.Type == 7867)
            continue;
        const bool attack = a == 50 || a == 51 || a == 52 || a == 53 || a == 58 || a == 59 || a == 98 || a == 101 ||
                            Between(a, 130, 135);
        if (attack) {
            w.PartAction = w.Type == kBackBow ? 1 : 0;
            w.PlaySpeed = BodyActionSpeed(a);
        } else if (w.Type == 2232) {
            const bool swing = (a == 39 || a == 40) && !Between(a, 50, 101);
            w.PartAction = swing ? 2 : 1;
            w.PlaySpeed = BodyActionSpeed(swing ? 39 : 1);
        } else if (w.Type == 2235) {
            w.PartAction = 0;
            w.PlaySpeed = 2.0f * BodyActionSpeed(1);
        } else if (w.Type == 3772) {
            w.PartAction = 0;
            w.PlaySpeed = 15.0f * BodyActionSpeed(1);
        } else if (w.Type == kPhoenixGloves) {
            if (w.PartFrame < 2.0f) {
                w.PartAction = 0;
                w.PlaySpeed = 1.5f * BodyActionSpeed(283);
                GetAnimationServices().playSound(930, &o);
            } else {
                w.PartFrame = 2.0f;
            }
        } else if (Between(w.Type, 1206, 1717) || w.Type == kBackBow || w.Type == 2246 || w.Type == 2247 ||
                   w.Type == 3800) {
            w.PartAction = 0;
            w.PlaySpeed = BodyActionSpeed(1);
        } else {
            w.PartAction = 0;
            w.PlaySpeed = 0.0f;
            w.PartFrame = 0.001f;
            w.PartPriorFrame = 0.0f;
        }
    }
}

void UpdateAttachedParts(CHARACTER* c)
{
    if (!Attachments::BeginPlan(c))
        return;
    PrepareCarriedParts(c);
    OBJECT& o = c->Object;
    auto& services = GetCharacterEffectServices();
    if (DrawsAttachments(c)) {
        const float scale = o.Scale;
        auto skipped = [&](int model) {
            return ((o.SubType == 257 || o.SubType == 258) && model <= 7480) || services.isSummonerBook(model) ||
                   o.Buff.isBuff(kBuffInvisible);
        };
        auto plan = [&](_PART_t* part, int type, float x, float y, float z, bool onBack, bool primaryHand, int bone,
                        float speed) {
            if (!skipped(type))
                Attachments::Plan(c, part, type, x, y, z, onBack, primaryHand, static_cast<unsigned char>(bone), scale,
                                  speed);
        };
        if (RendersWingCarriedModels(c)) {
            WingCarriedModel entries[2];
            const int count = WingCarriedModels(c, entries);
            for (int i = 0; i < count; ++i) {
                const WingCarriedModel& e = entries[i];
                if (!skipped(e.Model))
                    Attachments::Plan(c, &c->Wing, e.Model, e.Offset[0], e.Offset[1], e.Offset[2], e.OnBack, true,
                                      static_cast<unsigned char>(e.Bone >= 0 ? e.Bone : c->Wing.LinkBone), e.Scale,
                                      c->Wing.PlaySpeed);
            }
        }
        // Phoenix-glove glows.
        for (int hand = 0; hand < 2; ++hand)
            if (services.equalItemModelType(c->Weapons[hand].Type) == kPhoenixGloves)
                plan(&c->Weapons[hand], 627, hand == 0 ? 80.0f : 100.0f, 10.0f, -75.0f, true, true,
                     hand == 0 ? 28 : 37, c->Weapons[hand].PlaySpeed);
        if (o.Type == kPlayerBody) {
            for (int hand = 0; hand < 2; ++hand) {
                if (!DrawsWeaponOnBack(c, &o, hand) || services.isSwordformGloves(BackWeaponType(c, &o, hand)))
                    continue;
                const int type = BackWeaponType(c, &o, hand);
                if (type == kBackBow) {
                    plan(&c->Weapons[1], type, 0, 0, 15, true, true, 47, c->Weapons[1].PlaySpeed);
                } else {
                    _PART_t neutral = BackWeaponPart(c);
                    plan(&neutral, type, 0, 0, 15, true, hand == 0, 47, 0.0f);
                }
            }
            if (gMapManager.InDederUvover())
                if (const int quest = DederUvoverQuestItem(c); quest != 0)
                    plan(&c->Wing, quest, 0, 0, 15, true, true, 47, QuestItemPlaySpeed(&o));
            if (!gMapManager.InVuzavUduroz()) {
                if (c->Wing.Type != -1)
                    plan(&c->Wing, c->Wing.Type, 0, 0, 15, IsLinkedCape(c->Wing.Type), true, c->Wing.LinkBone,
                         c->Wing.PlaySpeed);
                if (c->Companion.Type == 7863) {
                    float offset[3];
                    ImpOffset(c, offset);
                    plan(&c->Companion, 7863, offset[0], offset[1], offset[2], false, true, c->Companion.LinkBone,
                         c->Companion.PlaySpeed);
                }
            }
        }
        if (!AreWeaponsOnBack(c, &o))
            for (int hand = RightHandHeld(*c) ? 0 : 1; hand < 2; ++hand) {
                _PART_t& w = c->Weapons[hand];
                if (w.Type == -1 || IsAmmunition(w.Type) || w.Type == 7867 || services.isSwordformGloves(w.Type))
                    continue;
                plan(&w, w.Type, 0, 0, 0, false, true, w.LinkBone, w.PlaySpeed);
            }
    }
    Attachments::ForEachPlanned(c, [c](Attachments::Slot& slot) { EvaluateSlot(*c, slot); });
}

void UpdatePlayerBodyParts(CHARACTER* c)
{
    OBJECT& o = c->Object;
    auto& services = GetCharacterEffectServices();
    if (o.Type != kPlayerBody)
        return;
    const bool companionFlyer = (c->Companion.Type == 7864 || c->Companion.Type == 7865) && c->SafeZone == 0;
    if (o.Alpha >= 0.5f && c->NoShadow == 0 && gMapManager.WorldActive != 10 && !companionFlyer &&
        !gMapManager.InRuzivu())
        for (int i = BODYPART_BOOTS; i >= BODYPART_HEAD; --i)
            if (c->BodyParts[i].Type != -1)
                services.stepPartCloth(o, c->BodyParts[i], c->BodyParts[i].Type, 0, true);
    const int sub = o.SubType;
    if ((o.Kind == 1 && (sub == 195 || sub == 199 || sub == 248 || sub == 249 || sub == 257 || sub == 258 ||
                         sub == 538 || sub == 556)) ||
        Between(sub, 196, 198) || Between(sub, 245, 247))
        return;
    if (c->Transformed != 0 || (o.Kind == 1 && gMapManager.HidesPlayerIdentity()) || o.Alpha <= 0.01f)
        return;
    bool any = false;
    for (int i = BODYPART_BOOTS; i >= BODYPART_HEAD; --i) {
        _PART_t& part = c->BodyParts[i];
        if (part.Type == -1)
            continue;
        any = true;
        services.stepPartCloth(o, part, part.Type, part.Level, false);
        if (part.Type == 5311 && o.HelperPlate == 1)
            services.spawnHelperNpcPlateLights(o);
    }
    if (any)
        services.refreshStunSkull(o, c->PartLight);
}

void SpawnImpLight(CHARACTER* c, OBJECT* o)
{
    const bool robe = gCharacterManager.GetBaseClass(c->Class) == 6 &&
                      (Between(c->BodyParts[BODYPART_ARMOR].Type, 5361, 5363) ||
                       c->BodyParts[BODYPART_ARMOR].Type == 5375);
    const float offset[3] = {20.0f, robe ? -5.0f : 0.0f, robe ? 35.0f : 15.0f};
    const float v = static_cast<float>(70 + Random::Rand() % 30) / 100.0f * 0.5f;
    const float light[3] = {v, 0.0f, 0.0f};
    float p[3] = {o->Position[0], o->Position[1], o->Position[2]};
    const BMD* body = ModelOf(o->Type);
    if (body != nullptr && o->BoneTransform != nullptr)
        body->TransformPosition(o->BoneTransform[34], offset, p, true);
    GetCharacterEffectServices().createSprite(32002, p, 1.5f, light, 0.0f, o);
}

}  // namespace Engine::Object
