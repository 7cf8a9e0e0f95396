#include "Engine/Object/CharacterDrawing/LinkedPartDrawing.h"

#include <cstring>

#include "Engine/Object/Character.h"
#include "Engine/Object/CharacterAttachments.h"
#include "Engine/Object/CharacterDrawing/CharacterEffectServices.h"
#include "Engine/Object/CharacterDrawing/LinkedPartRules.h"
#include "Engine/Object/CharacterDrawing/LinkedParts.h"
#include "Render/Models/ModelTable.h"
#include "Render/Models/ZzzBMD.h"
#include "Render/Renderer/RendererScopes.h"
#include "World/MapManager/MapManager.h"

namespace Engine::Object {
namespace {

constexpr int kPlayerBody = 1198;
constexpr int kBuffInvisible = 18;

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

bool IsWingModel(int type)
{
    return Between(type, 7350, 7356) || Between(type, 7386, 7393) || Between(type, 7400, 7402) ||
           Between(type, 7481, 7484);
}

// Whether the part's planar shadow is drawn, and with the character's cloth.
bool ShadowWithCloth(int type, bool hasCloth, bool& draws)
{
    draws = true;
    if (Between(type, 7350, 7356) || Between(type, 7386, 7389) || Between(type, 7391, 7393) ||
        Between(type, 7481, 7484))
        return false;
    if (type == 7390 || Between(type, 7399, 7402) || type == 7480 || type == 7485 || type == 7892)
        return true;
    draws = hasCloth;
    return true;
}

void DrawPart(const CHARACTER& c, int type, const float* light, float alpha, int level, int flags, bool planned)
{
    GetCharacterEffectServices().renderLinkedPart(c, type, light, alpha, level, flags, planned);
}

}  // namespace

const float (*RenderLinkObject(float x, float y, float z, const CHARACTER* c, const _PART_t* part, int type, int level,
                               int option, bool onBack, bool drawFlag, int renderFlags, bool primaryHand, int linkBone,
                               const LinkedPartLook* look))[3][4]
{
    static_cast<void>(option);
    static_cast<void>(drawFlag);
    auto& services = GetCharacterEffectServices();
    const OBJECT& o = c->Object;
    const float scale = look != nullptr ? look->Scale : o.Scale;
    const float* light = look != nullptr && look->Light != nullptr ? look->Light : c->PartLight;
    const int bone = linkBone >= 0 ? linkBone : (part != nullptr ? part->LinkBone : 0);

    if (((o.SubType == 257 || o.SubType == 258) && type < 7481) || services.isSummonerBook(type) ||
        o.Buff.isBuff(kBuffInvisible))
        return BoneTransform;
    BMD* model = ModelOf(type);
    if (model == nullptr)
        return BoneTransform;

    Attachments::Slot* slot = Attachments::Find(c, part, type, primaryHand);
    std::uint16_t action = part != nullptr ? part->PartAction : 0;
    if (type == 7356 && c->SafeZone != 0)
        action = 1;
    model->HeightOffset = 0.0f;
    model->PlayingAction = action;
    int flags = renderFlags;
    if (Between(c->MonsterIndex, 529, 539))
        flags = gMapManager.WorldActive == 65 ? 0x40002 : 0x40042;

    const Placement placement = PlaceLinkedPart(x, y, z, c, static_cast<unsigned char>(bone), scale, type, onBack,
                                                primaryHand);
    std::memcpy(ParentMatrix, placement.ParentMatrix, sizeof ParentMatrix);
    std::memcpy(model->Origin, placement.Position, sizeof model->Origin);
    model->Scale = placement.Scale;

    Attachments::Posed fresh;
    std::memcpy(fresh.ParentMatrix, placement.ParentMatrix, sizeof fresh.ParentMatrix);
    std::memcpy(fresh.Position, placement.Position, sizeof fresh.Position);
    std::memcpy(fresh.Angle, placement.Angle, sizeof fresh.Angle);
    fresh.Scale = placement.Scale;

    const float (*bones)[3][4] = nullptr;
    bool planned = false;
    if (slot != nullptr && slot->Pose == fresh) {
        bones = Attachments::Bones(*slot);
        planned = true;
    } else if (slot == nullptr || slot->Part != nullptr) {
        // Posed now: with the slot's planned frames when there is one.
        const _PART_t* source = part;
        if (slot != nullptr) {
            fresh.AnimationFrame = slot->Pose.AnimationFrame;
            fresh.PriorAnimationFrame = slot->Pose.PriorAnimationFrame;
            fresh.PriorAction = slot->Pose.PriorAction;
            fresh.Action = slot->Pose.Action;
        } else if (source != nullptr) {
            fresh.AnimationFrame = source->PartFrame;
            fresh.PriorAnimationFrame = source->PartPriorFrame;
            fresh.PriorAction = source->PartPriorAction;
            fresh.Action = action;
        }
        Attachments::BoneMatrix* target = Attachments::HasSlots(c) ? Attachments::DrawBones() : BoneTransform;
        PoseLinkedPart(c, type, onBack, fresh, target);
        bones = target;
    } else {
        // A copied part whose placement changed: posed now, the slot unused.
        Attachments::BoneMatrix* target = Attachments::HasSlots(c) ? Attachments::DrawBones() : BoneTransform;
        if (part != nullptr) {
            fresh.AnimationFrame = part->PartFrame;
            fresh.PriorAnimationFrame = part->PartPriorFrame;
            fresh.PriorAction = part->PartPriorAction;
        }
        fresh.Action = action;
        PoseLinkedPart(c, type, onBack, fresh, target);
        bones = target;
    }

    const float (*previous)[3][4] = g_pActiveBoneTransform;
    SetActiveBoneTransform(bones);
    const bool noSunCasters = services.wingShadowDisabledDebug() && (IsWingModel(type) || o.ClothCount > 0);
    if (type != 7399 && type != 7480 && type != 7485 && type != 7892) {
        const int f = c->MonsterIndex == 67 || c->MonsterIndex == 137 ? 258 : 2;
        if (noSunCasters) {
            const vaar::NoSunCastersScope scope;
            DrawPart(*c, type, light, o.Alpha, level, flags | f, planned);
        } else {
            DrawPart(*c, type, light, o.Alpha, level, flags | f, planned);
        }
    }
    SetActiveBoneTransform(previous);

    const int world = gMapManager.WorldActive;
    if (world != 10 && !gMapManager.InRuzivu() && !services.rezoScene() && !services.wingShadowDisabledDebug()) {
        bool draws = true;
        const bool withCloth = ShadowWithCloth(type, o.Cloth != nullptr && o.ClothCount > 0, draws);
        if (draws)
            services.renderLinkedPartShadow(*c, type, withCloth);
    }
    return bones;
}

bool RenderCharacterBackItem(const CHARACTER* c, const OBJECT* o, bool drawFlag)
{
    const bool onBack = AreWeaponsOnBack(c, o);
    if (o->Type != kPlayerBody)
        return onBack;
    auto& services = GetCharacterEffectServices();
    auto* mutableCharacter = const_cast<CHARACTER*>(c);
    for (int hand = 0; hand < 2; ++hand) {
        const _PART_t& weapon = c->Weapons[hand];
        if (weapon.Type == -1 || !DrawsWeaponOnBack(c, o, hand))
            continue;
        const int type = BackWeaponType(c, o, hand);
        const bool guard = hand == 0 && IsSkeletonGuard(o);
        const int level = guard ? 8 : weapon.Level;
        if (type == 3277) {
            RenderLinkObject(0, 0, 15, c, &c->Weapons[1], type, level, weapon.ExcellentFlag, true, drawFlag, 0, true,
                             47);
        } else if (services.isSwordformGloves(type)) {
            services.renderSwordformGloves(*mutableCharacter, type, hand);
        } else {
            const _PART_t neutral = BackWeaponPart(c);
            RenderLinkObject(0, 0, 15, c, &neutral, type, level, weapon.ExcellentFlag, true, drawFlag, 0, hand == 0,
                             47);
        }
    }
    if (gMapManager.InDederUvover())
        if (const int quest = DederUvoverQuestItem(c); quest != 0)
            RenderLinkObject(0, 0, 15, c, &c->Wing, quest, 0, 0, true, drawFlag, 0, true, 47);
    services.renderParts(*mutableCharacter);
    if (!gMapManager.InVuzavUduroz()) {
        if (c->Wing.Type != -1)
            RenderLinkObject(0, 0, 15, c, &c->Wing, c->Wing.Type, c->Wing.Level, c->Wing.ExcellentFlag,
                             IsLinkedCape(c->Wing.Type), drawFlag, 0, true, -1);
        if (c->Companion.Type == 7863) {
            float offset[3];
            ImpOffset(c, offset);
            RenderLinkObject(offset[0], offset[1], offset[2], c, &c->Companion, 7863, c->Companion.Level,
                             c->Companion.ExcellentFlag, false, drawFlag, 0, true, -1);
        }
    }
    return onBack;
}

}  // namespace Engine::Object
