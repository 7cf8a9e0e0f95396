#include "Engine/Object/Animation/WeaponTrails.h"

#include <algorithm>

#include "Engine/Object/Animation/AnimationServices.h"
#include "Engine/Object/Animation/PlayerActions.h"
#include "Engine/Object/Character.h"
#include "Engine/Object/CharacterTable.h"
#include "Render/Models/ModelTable.h"
#include "Render/Models/ZzzBMD.h"

namespace Engine::Object {
namespace {

bool OneOf(int v, std::initializer_list<int> list)
{
    return std::find(list.begin(), list.end(), v) != list.end();
}

bool IsSword(int model)
{
    return model >= 1206 && model <= 1717;
}

bool IsSpear(int model)
{
    return model >= 2742 && model <= 3253;
}

bool IsRed(int model)
{
    return model == 2236 || model == 1219 || model == 2751;
}

const _PART_t& SwingWeapon(const CHARACTER& c, const OBJECT& o)
{
    return o.CurrentAction == 41 || o.CurrentAction == 42 ? c.Weapons[1] : c.Weapons[0];
}

TrailChoice PlayerTrail(const CHARACTER& c, const OBJECT& o)
{
    TrailChoice t;
    const int a = o.CurrentAction;
    const int w = SwingWeapon(c, o).Type;
    if (a == 136 || a == 137 || a == 80)
        t.kind = 2;
    else if (a >= 60 && a <= 63)
        t.kind = OneOf(w, {1227, 1220, 1237}) ? 1 : 2;
    else if (a >= 164 && a <= 167)
        t.kind = 1;
    else if (a == 176)
        t.kind = o.AnimationFrame <= 8.0f ? 2 : -1;
    else if (a == 64)
        t.kind = w == 2235 ? 1 : 2;
    else if (a >= 39 && a <= 44 && IsSword(w))
        t.kind = w == 1223 ? 6 : 0;
    else if ((a == 45 || a == 145) && IsSword(w))
        t.kind = w == 1223 ? 6 : (w == 1231 ? 2 : 1);
    else if (a >= 46 && a <= 49 && IsSpear(w)) {
        if (w == 2752) {
            t.kind = 0;
        } else {
            t.kind = a == 49 ? 1 : 0;
            t.offsetA[1] = -100.0f;
        }
    }
    if (a == 41 || a == 42)
        t.handA = t.handB = 1;
    return t;
}

TrailChoice MonsterTrail(const CHARACTER& c, const OBJECT& o)
{
    TrailChoice t;
    const int a = o.CurrentAction;
    const bool attacking = a == 3 || a == 4;
    if (OneOf(c.MonsterIndex, {71, 74, 301})) {
        if (attacking)
            t.kind = 6;
    } else if (o.Type == 746) {
        if (a == 3) {
            t.kind = 2;
            t.handA = 0;
            t.handB = 1;
            t.offsetA[1] = 0.0f;
            t.offsetB[1] = -20.0f;
        }
    } else if (o.Type == 747) {
        if (attacking) {
            t.kind = 0;
            t.fixedColour = true;
            t.offsetA[1] = 0.0f;
            t.offsetB[1] = -200.0f;
        }
    } else if (o.Type == 749) {
        if (attacking) {
            t.kind = o.SubType == 9 ? 2 : 0;
            t.fixedColour = o.SubType != 9;
        }
    } else if (attacking && IsSword(c.Weapons[0].Type)) {
        t.kind = 0;
    }
    return t;
}

void BoneEnd(const BMD& model, const float (*pose)[3][4], int bone, const float* offset, float out[3])
{
    if (pose == nullptr || bone < 0 || bone >= model.NumBones) {
        out[0] = out[1] = out[2] = 0.0f;
        return;
    }
    model.TransformPosition(pose[bone], offset, out, true);
}

}  // namespace

TrailChoice ChooseTrail(const CHARACTER& c, const OBJECT& o)
{
    return o.Type == kPlayerModelType ? PlayerTrail(c, o) : MonsterTrail(c, o);
}

void TrailColour(int weaponModel, int level, int kind, float out[3])
{
    auto set = [out](float r, float g, float b) {
        out[0] = r;
        out[1] = g;
        out[2] = b;
    };
    if (IsRed(weaponModel))
        set(1.0f, 0.2f, 0.2f);
    else if (level == 99)
        set(0.3f, 0.2f, 1.0f);
    else if (kind != 0)
        set(1.0f, 1.0f, 1.0f);
    else if (level < 3)
        set(0.8f, 0.8f, 0.8f);
    else if (level <= 4)
        set(1.0f, 0.2f, 0.2f);
    else if (level <= 6)
        set(0.2f, 0.4f, 1.0f);
    else
        set(1.0f, 0.6f, 0.2f);
}

}  // namespace Engine::Object

void CreateWeaponBlur(CHARACTER* c, OBJECT* o, BMD* model)
{
    using namespace Engine::Object;
    if (c == nullptr || o == nullptr)
        return;
    if (o->AnimationFrame < 3.0f && o->CurrentAction != 145) {
        for (int i = 0; i < 3; ++i)
            o->StartPosition[i] = o->Position[i];
        return;
    }
    auto& services = GetAnimationServices();
    const TrailChoice t = ChooseTrail(*c, *o);
    const bool player = o->Type == kPlayerModelType;
    if (t.kind >= 0 && model != nullptr) {
        const _PART_t& weapon = player ? SwingWeapon(*c, *o) : c->Weapons[0];
        float colour[3];
        TrailColour(weapon.Type, weapon.Level, t.kind, colour);
        if (t.fixedColour && !IsRed(weapon.Type)) {
            colour[0] = 0.3f;
            colour[1] = 0.2f;
            colour[2] = 1.0f;
        }
        const int boneA = c->Weapons[t.handA].LinkBone;
        const int boneB = c->Weapons[t.handB].LinkBone;
        const bool single = (player && OneOf(weapon.Type, {1209, 1212, 1215, 1217, 2746})) ||
                            (!player && !OneOf(o->Type, {746, 747, 749}));
        if (single) {
            float a[3];
            float b[3];
            BoneEnd(*model, o->BoneTransform, boneA, t.offsetA, a);
            BoneEnd(*model, o->BoneTransform, boneB, t.offsetB, b);
            services.createBlur(*c, a, b, colour, t.kind, false, 0);
        } else if (!services.monkBlur(*c, *o, weapon.Type)) {
            const int action = o->CurrentAction;
            const float speed = model->Actions != nullptr && action < model->NumActions
                                    ? model->Actions[action].PlaySpeed
                                    : 0.0f;
            float frame = o->AnimationFrame - speed;
            const bool armed = c->Weapons[0].Type != -1 || c->Weapons[1].Type != -1;
            for (int step = 0; step < 10; ++step) {
                model->Animation(BoneTransform, frame, o->PriorAnimationFrame, o->PriorAction, o->Angle, o->HeadAngle,
                                 false, true, nullptr, static_cast<std::int16_t>(action));
                float a[3];
                float b[3];
                BoneEnd(*model, BoneTransform, boneA, t.offsetA, a);
                BoneEnd(*model, BoneTransform, boneB, t.offsetB, b);
                if (o->Type == 746 && step % 2 == 1)
                    services.createParticle(32074, b, o->Angle, colour, 12, 1.0f, o);
                if (armed)
                    services.createBlur(*c, a, b, colour, t.kind, true, 0);
                frame += speed / 10.0f;
            }
        }
    }
    services.mapBlurHooks(*c, *o);
}
