#include "Engine/Object/CharacterDrawing/CharacterDrawing.h"

#include <cmath>

#include "Core/Random/Random.h"
#include "Core/Shell/FrameTiming.h"
#include "Core/Shell/SceneState.h"
#include "Engine/Object/Animation/AnimationTaskPool.h"
#include "Engine/Object/Character.h"
#include "Engine/Object/CharacterDrawing/CharacterCloth.h"
#include "Engine/Object/CharacterDrawing/CharacterEffectServices.h"
#include "Engine/Object/CharacterDrawing/CharacterVisibility.h"
#include "Engine/Object/CharacterDrawing/LinkedPartDrawing.h"
#include "Engine/Object/CharacterDrawing/LinkedPartRules.h"
#include "Engine/Object/CharacterDrawing/LinkedParts.h"
#include "Engine/Object/CharacterDrawing/WingCarriedModels.h"
#include "Engine/Object/CharacterMachine.h"
#include "Engine/Object/CharacterManager.h"
#include "Engine/Object/CharacterTable.h"
#include "Engine/Object/PhysicsCloth.h"
#include "Render/Drawing/LegacyRenderState.h"
#include "Render/Effects/EffectDrawer.h"
#include "Render/Models/ModelTable.h"
#include "Render/Models/ZzzBMD.h"
#include "Render/Renderer/RendererScopes.h"
#include "World/MapManager/MapManager.h"

namespace {

using Engine::Object::GetCharacterEffectServices;

constexpr int kPlayerBody = 1198;
constexpr int kEmptyPartShadow = 1199;
constexpr int kAnonymousBody = 1125;
constexpr int kBuffInvisible = 18;
constexpr int kBuffHidden = 27;
constexpr int kWorldDarkness = 10;  // no shadow of any kind is drawn there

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

int SideGroupOf(int headMark)
{
    switch (headMark) {
    case 6: case 9: return 0;
    case 7: case 10: return 1;
    case 8: case 11: return 2;
    case 12: case 13: return 3;
    default: return -1;
    }
}

// Rules 2 and 3 of the drawn test: an invisible enemy during the siege, the
// hidden game master in the world scene.
bool HiddenThisFrame(const CHARACTER& c)
{
    if (&c != Hero && c.Object.Buff.isBuff(kBuffInvisible) && GetCharacterEffectServices().battleCastleRunning()) {
        const int heroGroup = Hero != nullptr ? SideGroupOf(Hero->HeadMarkType) : -1;
        if (heroGroup >= 0 && SideGroupOf(c.HeadMarkType) != heroGroup)
            return true;
    }
    return &c == Hero && (c.GmFlags & 0x04) != 0 && SceneFlag == 5;
}

// An RAII shadow pass of the part-object drawing.
class ShadowPass {
public:
    explicit ShadowPass(int mode) { GetCharacterEffectServices().beginShadowPass(mode); }
    ~ShadowPass() { GetCharacterEffectServices().endShadowPass(); }
    ShadowPass(const ShadowPass&) = delete;
    ShadowPass& operator=(const ShadowPass&) = delete;
};

void RenderCloths(const OBJECT& o, const float* tint)
{
    for (int i = 0; o.Cloth != nullptr && i < o.ClothCount; ++i)
        if (o.Cloth[i].IsBuilt())
            o.Cloth[i].Render(tint, 0);
}

void PlayerShadowPass(const CHARACTER& c, OBJECT& o)
{
    auto& services = GetCharacterEffectServices();
    const bool companionFlyer = (c.Companion.Type == 7864 || c.Companion.Type == 7865) && c.SafeZone == 0;
    if (o.Alpha < 0.5f || c.NoShadow != 0 || gMapManager.WorldActive == kWorldDarkness || companionFlyer ||
        gMapManager.InRuzivu())
        return;
    const ShadowPass pass(-2);
    for (int i = BODYPART_BOOTS; i >= BODYPART_HEAD; --i) {
        const _PART_t& part = c.BodyParts[i];
        if (part.Type == -1)
            services.renderPartObject(o, kEmptyPartShadow, nullptr, c.PartLight, o.Alpha, 0, 2, 0, true);
        else
            services.renderPartObject(o, part.Type, &part, c.PartLight, o.Alpha, 0, 2, 0, true);
    }
    if (c.SafeZone != 0)
        return;
    for (const _PART_t& weapon : c.Weapons)
        if (weapon.Type != -1 && !Between(weapon.Type, 3254, 3286)) {
            const _PART_t copy = weapon;
            Engine::Object::RenderLinkObject(0, 0, 0, &c, &copy, copy.Type, 0, 0, false, true, 0, true, -1);
        }
}

// Returns false when the colour passes are to be skipped.
bool MonsterShadowPass(const CHARACTER& c, OBJECT& o)
{
    const int world = gMapManager.WorldActive;
    const int kind = c.MonsterIndex;
    if (world != kWorldDarkness && o.Alpha >= 0.3f && !Between(o.Type, 168, 175) && o.Type != 740 && o.Type != 741 &&
        kind != 22 && kind != 42 && kind != 59 && kind != 63 && kind != 152 && kind != 242) {
        const ShadowPass pass(kind == 232 || kind == 233 ? 2 : -2);
        GetCharacterEffectServices().renderPartObject(o, o.Type, nullptr, c.PartLight, o.Alpha, 0, 2, 0, true);
    }
    return !(kind <= 21 && (world == kWorldDarkness || o.Alpha < 0.3f));
}

// Kind 77 wears a second body: a copy with its first mesh as the look mesh
// drawn as two outline shells, then a copy of the next model type. The copies
// draw the random looks of the object they copy.
void SecondBodyCopies(const OBJECT& o, int selected)
{
    auto& services = GetCharacterEffectServices();
    static OBJECT copy;
    copy = o;
    copy.BlendMesh = 0;
    {
        const Random::DrawnAs same(&copy, &o);
        services.renderObject(copy, 2, 0);
        services.renderObject(copy, 3, 0);
    }
    copy = o;
    copy.Type = o.Type + 1;
    const Random::DrawnAs same(&copy, &o);
    services.renderObject(copy, selected, 0);
}

void ColourPasses(const CHARACTER& c, OBJECT& o, int selected)
{
    auto color = [&](int flags, float light, int texture = -1) {
        GetCharacterEffectServices().renderBodyColor(o, flags, light, texture, false);
    };
    const int kind = c.MonsterIndex;
    if (kind == 38 || kind == 52) {
        color(68, 1.0f);
    } else if (kind == 43 || Between(kind, 78, 83)) {
        color(72, 1.0f);
        color(68, 1.0f);
    } else if (kind == 53 || kind == 54) {
        color(72, 1.0f, 32114);
    } else if (kind == 59) {
        color(68, 0.5f);
    } else if (kind == 67 || kind == 75) {
        color(324, 1.0f);
    } else if (kind == 73) {
        color(68, 1.0f);
        GetCharacterEffectServices().renderBodyColor(o, 592, 1.0f, -1, true);
    } else if (kind == 77) {
        const float t = static_cast<float>(std::fmod(WorldTime, 10000.0));
        color(68, (1.0f + std::sin(0.001f * t)) * 0.35f + 0.3f);
        SecondBodyCopies(o, selected);
        RenderCloths(o, nullptr);
    } else if (Between(kind, 493, 502)) {
        // These bodies glow warm (kind 501 red) for the two passes.
        BMD* model = ModelOf(o.Type);
        float saved[3] = {1.0f, 0.6f, 0.3f};
        const float glow[3] = {1.0f, kind == 501 ? 0.0f : 0.6f, kind == 501 ? 0.0f : 0.3f};
        if (model != nullptr)
            for (int i = 0; i < 3; ++i) {
                if (kind != 501)
                    saved[i] = model->LightColor[i];
                model->LightColor[i] = glow[i];
            }
        color(72, 1.0f);
        color(68, 1.0f);
        if (model != nullptr)
            for (int i = 0; i < 3; ++i)
                model->LightColor[i] = saved[i];
    } else if (kind == 71 || kind == 74 || kind == 301) {
        RenderCloths(o, nullptr);
    }
}

void BaseLight(const OBJECT& o, bool hero, float* light)
{
    if (SceneFlag == 4) {
        const float grey = hero ? 0.5f : 0.4f;
        light[0] = light[1] = light[2] = grey;
        return;
    }
    GetCharacterEffectServices().figureLight(o.Position[0], o.Position[1], light);
}

void DrawLight(const CHARACTER& c, const OBJECT& o, float* light)
{
    if (SceneFlag == 4) {
        light[0] = light[1] = light[2] = 0.4f;
    } else {
        GetCharacterEffectServices().figureLight(o.Position[0], o.Position[1], light);
    }
    for (int i = 0; i < 3; ++i)
        light[i] += o.Light[i];
    if (o.Type == 735) {
        light[0] = light[1] = light[2] = 0.6f;
    } else if (Between(c.MonsterIndex, 529, 539)) {
        if (gMapManager.WorldActive == 65) {
            light[0] = 0.5f;
            light[1] = 0.7f;
            light[2] = 1.0f;
        } else if (o.CurrentAction == 231) {
            const float a = o.Alpha < 0.0f ? 0.0f : o.Alpha;
            light[0] = a;
            light[1] = 0.3f * a;
            light[2] = 0.1f * a;
        } else {
            light[0] = 1.0f;
            light[1] = 0.3f;
            light[2] = 0.1f;
        }
    }
    if (&c == Hero) {
        float tint[3] = {1.0f, 1.0f, 1.0f};
        const int flags = CharacterAttribute != nullptr ? CharacterAttribute->HeroStateFlags : 0;
        for (int bit : {0, 2, 3})
            if ((flags & (1 << bit)) != 0) {
                tint[0] *= 0.9f;
                tint[1] *= 0.5f;
                tint[2] *= 0.5f;
            }
        if ((flags & 0x02) != 0) {
            tint[0] *= 0.5f;
            tint[1] *= 0.9f;
            tint[2] *= 0.5f;
        }
        if (SceneFlag == 4) {
            for (int i = 0; i < 3; ++i)
                light[i] = o.Light[i] + 0.5f;
        } else {
            GetCharacterEffectServices().scaleOwnHeroLight(o.Position[0], o.Position[1], tint, light);
        }
    }
    if (o.Kind == 1 && c.PkLevel > 4) {
        light[0] = 1.0f;
        light[1] = 0.1f;
        light[2] = 0.1f;
    }
}

int PartModel(const CHARACTER& c, const _PART_t& part)
{
    const int base = gCharacterManager.GetBaseClass(c.Class);
    const int item = part.Type - 1206;
    const int group = item / 512;
    const int index = item % 512;
    if (base == 5 && Between(group, 7, 11) && (index == 10 || index == 11))
        return 9374 + index + 2 * group;
    if (base == 4 && group == 7 && (index == 0 || index == 5 || index == 6 || index == 8 || index == 9)) {
        BMD* lower = ModelOf(part.Type);
        BMD* higher = ModelOf(part.Type + 4856);
        if (lower != nullptr && higher != nullptr)
            higher->OwnerByte = lower->OwnerByte;
        return part.Type + 4856;
    }
    return part.Type;
}

// The siege aurora under a body of sub-type 195 and its two turning decals.
void SiegeAurora(const OBJECT& o)
{
    auto& services = GetCharacterEffectServices();
    services.renderSiegeAurora(o.Position[0], o.Position[1]);
    const float t = static_cast<float>(WorldTime);
    const float q = 0.5f + 0.3f * std::sin(0.0015f * t);
    Render::EffectDrawing::EffectDrawer& drawer = Render::EffectDrawing::ActiveEffectDrawer();
    Render::EffectDrawing::EffectState additive;
    additive.blend = 4;
    drawer.SetState(additive);
    const float lift = services.terrainHeight(o.Position[0], o.Position[1]) + 5.0f;
    for (const auto& [size, turn] : {std::pair{1.5f, 0.01f}, std::pair{1.0f, -0.01f}}) {
        Render::EffectDrawing::DecalDraw decal;
        decal.texture = 32312;
        decal.position[0] = o.Position[0];
        decal.position[1] = o.Position[1];
        decal.position[2] = lift;
        decal.size = size;
        decal.rotation = turn * t;
        decal.light[0] = decal.light[1] = decal.light[2] = q;
        drawer.DrawDecal(decal);
    }
    DisableAlphaBlend();
}

// Step 9; true when the guild mark may follow (the last two rules).
bool DrawBody(const CHARACTER& c, OBJECT& o, const float* light, int selected)
{
    auto& services = GetCharacterEffectServices();
    auto* mutableCharacter = const_cast<CHARACTER*>(&c);
    const bool body = o.Type == kPlayerBody;
    const int sub = o.SubType;
    const int base = gCharacterManager.GetBaseClass(c.Class);
    auto drawSubTypeBody = [&](int level) {
        services.renderPartObject(o, sub, nullptr, light, o.Alpha, level, 2, selected, false);
    };
    if (o.Kind == 1 && body && base == 6 &&
        (sub == 199 || sub == 245 || sub == 248 || sub == 249 || sub == 538 || sub == 556)) {
        drawSubTypeBody(0);
        if (sub == 199)
            services.renderParts(*mutableCharacter);
        return false;
    }
    if (o.Kind == 1 && body && (sub == 248 || sub == 249 || sub == 257 || sub == 258 || sub == 538 || sub == 556)) {
        drawSubTypeBody(0);
        return false;
    }
    if (o.Kind == 1 && body && (sub == 199 || sub == 195)) {
        drawSubTypeBody(0);
        if (sub == 199)
            services.renderParts(*mutableCharacter);
        else if (!o.Buff.isBuff(kBuffInvisible))
            SiegeAurora(o);
        return false;
    }
    if (o.Kind == 4 && body && gMapManager.WorldActive == 0) {
        if (Between(sub, 245, 247)) {
            drawSubTypeBody(c.Level);
            return false;
        }
        if (Between(sub, 196, 198)) {
            Engine::Object::RenderChristmasCompanions(&c, light, true, selected);
            return false;
        }
    }
    if (body && Between(sub, 196, 198)) {
        Engine::Object::RenderChristmasCompanions(&c, light, true, selected);
        return false;
    }
    if (body && Between(sub, 245, 247)) {
        drawSubTypeBody(0);
        return false;
    }
    if (c.Transformed != 0)
        return false;
    if (o.Kind == 1 && gMapManager.HidesPlayerIdentity()) {
        const _PART_t head = c.BodyParts[BODYPART_HEAD];
        services.renderPartObject(o, kAnonymousBody, &head, light, o.Alpha, 0, &c == Hero ? 6 : 2, selected, false);
        return true;
    }
    int flags = 2;
    if (Between(c.MonsterIndex, 529, 539))
        flags = gMapManager.WorldActive == 65 ? 0x40002 : 0x40042;
    for (int i = BODYPART_BOOTS; i >= BODYPART_HEAD; --i) {
        const _PART_t& part = c.BodyParts[i];
        if (part.Type == -1)
            continue;
        services.renderPartObject(o, PartModel(c, part), &part, light, o.Alpha, part.Level, flags, selected, false);
    }
    return true;
}

void GuildMark(const CHARACTER& c, const OBJECT& o)
{
    auto& services = GetCharacterEffectServices();
    if (gMapManager.InVuzavUduroz() || c.GuildMarkIndex < 0 || o.Type != kPlayerBody || o.Alpha == 0.0f ||
        o.Buff.isBuff(kBuffInvisible))
        return;
    if (c.GuildMarkIndex != 1999 && !services.guildMarkKnown(c.GuildMarkIndex))
        return;
    const int armour = c.BodyParts[BODYPART_ARMOR].Type;
    if (gCharacterManager.GetBaseClass(c.Class) == 6) {
        const bool robe = Between(armour, 5361, 5363) || armour == 5375;
        const float offset[3] = {5.0f, 0.0f, robe ? -35.0f : -21.0f};
        services.renderGuild(c, armour, offset);
    } else {
        services.renderGuild(c, armour, nullptr);
    }
}

void HeldWeapons(const CHARACTER& c, const OBJECT& o, int selected)
{
    static_cast<void>(selected);
    auto& services = GetCharacterEffectServices();
    const bool onlyLeft = (o.CurrentAction == 66 && o.AnimationFrame <= 4.0f) || c.PostMoveProcess_IsProcessing() ||
                          c.Weapons[0].Type == -1;
    for (int hand = onlyLeft ? 1 : 0; hand < 2; ++hand) {
        const _PART_t& w = c.Weapons[hand];
        if (w.Type == -1 || services.isAmmunition(w.Type) || w.Type == 7867)
            continue;
        if (services.isSwordformGloves(w.Type))
            services.renderSwordformGloves(*const_cast<CHARACTER*>(&c), w.Type, hand);
        else
            Engine::Object::RenderLinkObject(0, 0, 0, &c, &w, w.Type, w.Level, w.ExcellentFlag, false, true, 0, true,
                                             -1);
    }
}

}  // namespace

void PrepareCharacterForDraw(CHARACTER* c)
{
    OBJECT& o = c->Object;
    Engine::Object::PrepareCarriedParts(c);
    float light[3];
    BaseLight(o, c == Hero, light);
    if (Between(c->MonsterIndex, 529, 539)) {
        c->NoShadow = 1;
        if (gMapManager.WorldActive == 65)
            o.Alpha = 0.7f;
        else if (o.CurrentAction != 231)
            o.Alpha = 1.0f;
        if (o.Buff.isBuff(105))
            o.Position[2] += 2.0f * FPS_ANIMATION_FACTOR;
    }
    if (c->MonsterIndex == 77) {
        const float t = static_cast<float>(std::fmod(WorldTime, 10000.0));
        o.BlendMeshLight = 0.3f + 0.3f * (1.0f - (std::sin(0.001f * t) + 1.0f) / 2.0f);
    }
    if (c->PkLevel < 5) {
        for (int i = 0; i < 3; ++i)
            c->PartLight[i] = light[i] + o.Light[i];
        const int world = gMapManager.WorldActive;
        const int k = c->MonsterIndex;
        const bool glowing = Between(k, 86, 89) || Between(k, 92, 95) || Between(k, 115, 118) ||
                             Between(k, 121, 124) || Between(k, 127, 130) || Between(k, 138, 143);
        if (Between(world, 12, 17) && glowing) {
            const int g = (world - 9) / 3;
            c->PartLight[0] = static_cast<float>(g) * 0.5f;
            c->PartLight[1] = 0.1f;
            c->PartLight[2] = 0.1f;
        }
    } else {
        c->PartLight[0] = 1.0f;
        c->PartLight[1] = 0.1f;
        c->PartLight[2] = 0.1f;
    }
}

void PrepareCharactersForDraw()
{
    for (int i = 0; i < kMaxCharactersClient; ++i) {
        CHARACTER& c = CharactersClient[i];
        if (&c != Hero && HiddenThisFrame(c)) {
            if (Hero != nullptr && Hero->TargetIndex == i)
                Hero->TargetIndex = -1;
            continue;
        }
        if (&c == Hero && HiddenThisFrame(c)) {
            OBB_t& box = c.Object.OBB;
            box.origin[0] = 1000.0f;
            box.edge0[0] = 1.0f;
            box.edge1[1] = 1.0f;
            box.edge2[2] = 1.0f;
            continue;
        }
        if (IsCharacterDrawn(&c))
            PrepareCharacterForDraw(&c);
    }
}

void RenderCharactersClient()
{
    auto& services = GetCharacterEffectServices();
    services.waitCharactersAnimation();
    const vaar::BloomExclusionScope bloom;
    const int selectedCharacter = services.selectedCharacter();
    const int selectedNpc = services.selectedNpc();
    for (int i = 0; i < kMaxCharactersClient; ++i) {
        const CHARACTER& c = CharactersClient[i];
        if (HiddenThisFrame(c) || !c.Object.Live || !c.Object.Visible)
            continue;
        RenderCharacter(&c, &c.Object, i == selectedCharacter || i == selectedNpc ? 1 : 0);
    }
}

void RenderCharacter(const CHARACTER* c, const OBJECT* constObject, int selected)
{
    auto& services = GetCharacterEffectServices();
    auto& o = *const_cast<OBJECT*>(constObject);
    auto* mutableCharacter = const_cast<CHARACTER*>(c);
    const BMD* model = ModelOf(o.Type);
    if (o.Buff.isBuff(kBuffHidden) || model == nullptr || model->NumActions == 0)
        return;
    const int kind = c->MonsterIndex;
    const bool body = o.Type == kPlayerBody;

    // Body or monster model.
    if (kind == 89 || kind == 95 || kind == 112 || kind == 118 || kind == 124 || kind == 130 || kind == 143) {
        RenderCloths(o, nullptr);
        services.renderObject(o, selected, 0);
    } else if (body) {
        services.calcObjectAnimation(o, selected);
    } else if (kind == 67 || kind == 74 || kind == 75 || Between(kind, 135, 137) || Between(kind, 300, 303) ||
               Between(kind, 314, 319)) {
        services.renderObject(o, selected, kind);
    } else {
        services.renderObject(o, selected, kind == 360 && o.CurrentAction == 4 ? -1 : 0);
    }

    // Shadow passes and colour passes.
    if (body) {
        PlayerShadowPass(*c, o);
    } else if (o.Kind != 8 && kind != 25) {
        if (MonsterShadowPass(*c, o))
            ColourPasses(*c, o, selected);
    } else if (o.Kind == 8) {
        ColourPasses(*c, o, selected);
    }

    // Wing-carried models.
    if (Engine::Object::RendersWingCarriedModels(c))
        Engine::Object::RenderWingCarriedModels(c, true);
    else if (kind == 135)
        services.renderBodyColor(o, 320, 1.0f, -1, false);

    float light[3];
    DrawLight(*c, o, light);
    const Engine::Object::Cloak cloak = Engine::Object::CloakOf(c, &o);
    if (DrawBody(*c, o, light, selected))
        GuildMark(*c, o);

    // Cloth capes.
    if (cloak.drawsCape && !o.Buff.isBuff(kBuffInvisible) && o.Cloth != nullptr)
        for (int i = 0; i < o.ClothCount; ++i)
            if (o.Cloth[i].IsBuilt() && !IsCloakClothHidden(c, i, cloak.tint))
                o.Cloth[i].Render(cloak.tint, 0);

    if (!gMapManager.InVuzavUduroz() && (!gMapManager.IsDevoduRedore() || c->SafeZone != 0))
        services.nextGradeObjectRender(*mutableCharacter);
    for (int hand = 0; hand < 2; ++hand)
        if (services.equalItemModelType(c->Weapons[hand].Type) == 1241)
            services.renderPhoenixGloves(*mutableCharacter, hand);
    if (!Engine::Object::RenderCharacterBackItem(c, &o, true))
        HeldWeapons(*c, o, selected);
    BMD* mutableModel = ModelOf(o.Type);
    if (!services.mapMonsterVisual(*mutableCharacter, o, mutableModel))
        services.mapProcessMonsterVisual(*mutableCharacter, o, mutableModel);
    services.renderPet(*mutableCharacter);
}

void UpdatePreviewCharacter(CHARACTER* c)
{
    if (c == nullptr)
        return;
    auto& services = GetCharacterEffectServices();
    OBJECT& o = c->Object;
    BMD* model = ModelOf(o.Type);
    if (model != nullptr)
        model->HeightOffset = 0.0f;
    AnimateCharacterBones(&o);
    if (model != nullptr) {
        model->PlayingAction = o.CurrentAction;
        model->Scale = o.Scale;
        for (int i = 0; i < 3; ++i)
            model->Origin[i] = o.Position[i];
    }
    Engine::Object::PrepareHeldWeapons(c);
    Engine::Object::UpdateAttachedParts(c);
    const bool body = o.Type == kPlayerBody;
    if (body && c->Companion.Type == 7863 && !gMapManager.HidesPlayerIdentity())
        Engine::Object::SpawnImpLight(c, &o);
    if (!gMapManager.InVuzavUduroz() && (!gMapManager.IsDevoduRedore() || c->SafeZone != 0))
        services.spawnNextGradeWeaponEffects(*c);
    UpdateCharacterCloth(c);
    services.updateTransformSkinEffects(o);
    if (body)
        services.updateParts(*c);
    Engine::Object::UpdatePlayerBodyParts(c);
    PrepareCharacterForDraw(c);
}

void BuildCharacterScenePickOBB(const OBJECT* o, OBB_t& box)
{
    if (o == nullptr)
        return;
    const BMD* model = ModelOf(o->Type);
    const float measured = model != nullptr ? 2.0f * model->Extent : 0.0f;
    box = OBB_t{};
    box.origin[0] = o->Position[0] - 72.0f;
    box.origin[1] = o->Position[1] - 72.0f;
    box.origin[2] = o->Position[2];
    box.edge0[0] = 144.0f;
    box.edge1[1] = 144.0f;
    box.edge2[2] = measured > 300.0f ? measured : 300.0f;
}
