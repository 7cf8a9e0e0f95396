#include "Engine/Object/Animation/AttackEffects.h"

#include <algorithm>

#include "Core/Random/Random.h"
#include "Core/Shell/FrameTiming.h"
#include "Engine/Object/Animation/AnimationServices.h"
#include "Engine/Object/Animation/AnimationStepping.h"
#include "Engine/Object/Character.h"
#include "Engine/Object/CharacterTable.h"
#include "Render/Models/ModelTable.h"
#include "Render/Models/ZzzBMD.h"
#include "World/MapManager/MapManager.h"

namespace {

using Engine::Object::AnimationServices;
using Engine::Object::GetAnimationServices;
using Engine::Object::RandFpsCheck;

int R(int n)
{
    return Random::Rand() % n;
}

bool OneOf(int v, std::initializer_list<int> list)
{
    return std::find(list.begin(), list.end(), v) != list.end();
}

struct Attack {
    CHARACTER& c;
    OBJECT& o;
    BMD* model;
    AnimationServices& s;
    int frame;       // integer attack clock
    bool fresh;      // the clock entered `frame` since the last step
    int random;      // the one draw of the call
    const float white[3] = {1.0f, 1.0f, 1.0f};

    bool At(int n) const { return fresh && frame == n; }

    void Bone(int bone, const float* offset, float out[3]) const
    {
        const float zero[3] = {};
        if (model == nullptr || o.BoneTransform == nullptr || bone < 0 || bone >= model->NumBones) {
            std::copy(o.Position, o.Position + 3, out);
            return;
        }
        model->TransformPosition(o.BoneTransform[bone], offset != nullptr ? offset : zero, out, true);
    }

    void Weapon(int hand, float out[3]) const { Bone(c.Weapons[hand].LinkBone, nullptr, out); }

    void Effect(int type, const float* at, const float* angle, const float* light, int sub, OBJECT* owner) const
    {
        s.createEffect(type, at, angle, light, sub, owner);
    }

    // A joint from `from` to the target, with a fresh random heading unless given.
    void Bolt(int type, const float* from, OBJECT& target, int sub, float scale, const float* angle = nullptr) const
    {
        float randomAngle[3] = {0.0f, 0.0f, 0.0f};
        if (angle == nullptr) {
            randomAngle[2] = static_cast<float>(R(360));
            angle = randomAngle;
        }
        s.createJoint(type, from, target.Position, angle, sub, &target, scale);
    }
};

void MeteorRain(Attack& a)
{
    if (!RandFpsCheck(1))
        return;
    float at[3] = {a.o.Position[0], a.o.Position[1], a.o.Position[2]};
    at[0] += static_cast<float>(R(1024) - 512);
    at[1] += static_cast<float>(R(1024) - 512);
    a.Effect(230, at, a.o.Angle, a.o.Light, 0, nullptr);
    a.s.playSound(66, &a.o);
}

void Ring(Attack& a, int type, int count, float step, int sub, OBJECT* owner)
{
    for (int i = 0; i < count; ++i) {
        const float angle[3] = {a.o.Angle[0], a.o.Angle[1], a.o.Angle[2] + step * static_cast<float>(i)};
        a.Effect(type, a.o.Position, angle, a.o.Light, sub, owner);
    }
}

void Spirits(Attack& a, int count, int sub, float scale)
{
    const float at[3] = {a.o.Position[0], a.o.Position[1], a.o.Position[2] + 100.0f};
    for (int i = 0; i < count; ++i) {
        float angle[3];
        for (float& v : angle)
            v = static_cast<float>(R(360));
        a.s.createJoint(32220, at, at, angle, sub, nullptr, scale);
    }
}

void MonsterEffects(Attack& a)
{
    const int kind = a.c.MonsterIndex;
    const bool skill50 = a.c.Skill == 50;
    OBJECT& o = a.o;
    switch (kind) {
    case 35:
        if (skill50 && a.At(1)) {
            for (int i = 0; i < 18; ++i) {
                const float angle[3] = {0.0f, 0.0f, 20.0f * static_cast<float>(i)};
                a.Effect(230, o.Position, angle, o.Light, 1, &o);
            }
            a.s.playSound(66, &o);
        }
        return;
    case 38:
    case 67:
        if (!skill50)
            return;
        if (a.At(1)) {
            a.Effect(239, o.Position, o.Angle, o.Light, 0, nullptr);
            a.Effect(240, o.Position, o.Angle, o.Light, 0, nullptr);
            a.s.playSound(119, &o);
        }
        MeteorRain(a);
        return;
    case 42:
        if (!skill50)
            return;
        if (a.At(1)) {
            float q[3];
            a.Bone(11, nullptr, q);
            const float angles[3][3] = {{o.Angle[0] - 20.0f, o.Angle[1], o.Angle[2] - 30.0f},
                                        {o.Angle[0] - 30.0f, o.Angle[1], o.Angle[2]},
                                        {o.Angle[0] - 20.0f, o.Angle[1], o.Angle[2] + 30.0f}};
            for (const auto& angle : angles)
                a.Effect(230, q, angle, o.Light, 2, nullptr);
            a.s.playSound(66, &o);
        }
        MeteorRain(a);
        return;
    case 45:
        if (RandFpsCheck(1)) {
            for (int i = 0; i < 4; ++i) {
                float offset[3];
                for (float& v : offset)
                    v = static_cast<float>(R(32) - 16);
                float q[3];
                a.Bone(2, offset, q);
                a.s.createParticle(32214, q, o.Angle, a.white, 0, 1.0f, nullptr);
                a.s.createParticle(32084, q, o.Angle, a.white, 0, 1.0f, nullptr);
            }
        }
        return;
    case 49:
        if (a.fresh && a.frame % 5 == 1) {
            float q[3];
            a.Bone(63, nullptr, q);
            a.Effect(32090, q, o.Angle, o.Light, 0, nullptr);
        }
        return;
    case 53:
    case 58:
        if (a.At(1))
            a.s.createInferno(o);
        return;
    case 59:
        if (a.At(1))
            a.s.createInferno(o);
        if (skill50 && a.At(14))
            Ring(a, 3774, 18, 20.0f, 0, nullptr);
        return;
    case 54:
    case 151:
    case 57:
        if (a.At(1)) {
            a.Effect(274, o.Position, o.Angle, o.Light, 0, &o);
            if (kind == 57) {
                for (float turn : {20.0f, -20.0f}) {
                    const float angle[3] = {o.Angle[0], o.Angle[1], o.Angle[2] + turn};
                    a.Effect(274, o.Position, angle, o.Light, 0, &o);
                }
            }
        }
        return;
    case 61:
        if (a.At(1))
            a.Effect(294, o.Position, o.Angle, o.Light, 0, nullptr);
        return;
    case 63:
        if (a.At(1)) {
            a.s.createInferno(o);
            a.Effect(294, o.Position, o.Angle, o.Light, 0, nullptr);
        }
        if (skill50 && RandFpsCheck(1)) {
            float at[3] = {o.Position[0], o.Position[1], o.Position[2]};
            at[0] += static_cast<float>(R(800) - 400);
            at[1] += static_cast<float>(R(800) - 400);
            a.Effect(293, at, o.Angle, o.Light, 0, nullptr);
        }
        if (skill50 && a.At(14))
            Ring(a, 3774, 18, 20.0f, 0, nullptr);
        return;
    case 66:
        if (skill50 && a.At(1))
            a.Effect(294, o.Position, o.Angle, o.Light, 1, nullptr);
        return;
    case 70:
        if (a.At(5) && a.c.TargetIndex >= 0 && a.c.TargetIndex < kMaxCharactersClient) {
            OBJECT& t = CharactersClient[a.c.TargetIndex].Object;
            for (int i = 0; i < 20; ++i)
                a.Effect(32149, t.Position, t.Angle, a.white, 0, nullptr);
        }
        return;
    case 71:
    case 74:
    case 301:
        if ((o.CurrentAction == 3 || o.CurrentAction == 4) && a.At(5)) {
            a.s.createInferno(o);
            a.Effect(294, o.Position, o.Angle, o.Light, 0, nullptr);
        }
        return;
    case 72:
        if (skill50 && a.At(14))
            Spirits(a, 36, 1, 60.0f);
        return;
    case 73:
    case 75: {
        const float light[3] = {1.0f, 0.5f, 0.0f};
        const float angle[3] = {o.Angle[0] + 45.0f, o.Angle[1], o.Angle[2]};
        if (o.CurrentAction == 3) {
            if (a.At(11)) {
                a.s.createInferno(o);
                a.Effect(294, o.Position, o.Angle, o.Light, 0, nullptr);
                for (int i = 0; i < 5; ++i) {
                    float q[3] = {o.Position[0], o.Position[1], o.Position[2] + 500.0f};
                    q[0] += static_cast<float>(R(1001) - 500);
                    q[1] += static_cast<float>(R(1001) - 500);
                    std::copy(q, q + 3, o.StartPosition);
                    a.Effect(314, q, angle, light, 1, &o);
                }
            }
        } else if (a.At(13)) {
            const float offset[3] = {-50.0f, 100.0f, 0.0f};
            float q[3];
            a.Bone(11, offset, q);
            std::copy(q, q + 3, o.StartPosition);
            a.Effect(314, q, angle, light, 1, &o);
            a.s.playSound(66, &o);
        }
        return;
    }
    case 77:
        if (skill50 && (a.At(2) || a.At(6)))
            Spirits(a, 40, 3, 50.0f);
        return;
    case 89:
    case 95:
    case 112:
    case 118:
    case 124:
    case 130:
    case 143:
        if (!skill50)
            return;
        if ((a.random & 1) != 0)
            MeteorRain(a);
        else if (a.At(1))
            a.Effect(294, o.Position, o.Angle, o.Light, 1, nullptr);
        return;
    case 103:
        if (skill50)
            MeteorRain(a);
        return;
    default:
        return;
    }
}

void TwinBolts(Attack& a, OBJECT& target, int count, int type, int sub, bool secondScale, int particle,
               const float* particleLight)
{
    if (!RandFpsCheck(1))
        return;
    for (int i = 0; i < count; ++i) {
        float w[3];
        a.Weapon(i < count / 2 ? 0 : 1, w);
        a.Bolt(type, w, target, sub, 50.0f);
        if (secondScale)
            a.Bolt(type, w, target, sub, 10.0f);
        if (particle != 0)
            a.s.createParticle(particle, w, a.o.Angle, particleLight, 0, 1.0f, nullptr);
    }
}

void RotatingLasers(Attack& a, OBJECT& target)
{
    if (a.At(1))
        a.s.playSound(80, &a.o);
    if (!RandFpsCheck(1))
        return;
    const int base = 225 - ((static_cast<int>(WorldTime / 10.0) + static_cast<int>(3.0f * a.c.AttackTime)) % 90);
    for (int i = 0; i < 4; ++i) {
        float w[3];
        a.Weapon(i % 2, w);
        const float angle[3] = {0.0f, 0.0f, static_cast<float>(base + 270 * i)};
        a.Bolt(32138, w, target, 1, 50.0f, angle);
        a.s.createParticle(32071, w, a.o.Angle, a.o.Light, 0, 1.0f, nullptr);
    }
}

void Thunder39(Attack& a, OBJECT& target)
{
    if (!RandFpsCheck(1))
        return;
    const float offset[3] = {0.0f, a.o.Type == kPlayerModelType ? 0.0f : -130.0f, 0.0f};
    float q[3];
    a.Bone(a.c.Weapons[0].LinkBone, offset, q);
    const float angle[3] = {-60.0f, 0.0f, a.o.Angle[2]};
    a.Bolt(32134, q, target, 0, 50.0f, angle);
    a.Bolt(32134, q, target, 0, 10.0f, angle);
    a.s.createParticle(32054, q, a.o.Angle, a.white, 0, 1.0f, nullptr);
}

void Laser37(Attack& a, OBJECT& target)
{
    if (a.At(1))
        a.s.playSound(117, &a.o);
    TwinBolts(a, target, 4, 32138, 0, false, 32071, a.o.Light);
}

void TableB(Attack& a, OBJECT& target)
{
    const int kind = a.c.MonsterIndex;
    if (kind == 34) {
        TwinBolts(a, target, 4, 32134, 0, true, 32054, a.white);
    } else if (kind == 37) {
        Laser37(a, target);
    } else if (kind == 39) {
        Thunder39(a, target);
    } else if (kind == 48) {
        TwinBolts(a, target, 6, 32134, 2, true, 0, nullptr);
    } else if (OneOf(kind, {89, 95, 112, 118, 124, 130, 143})) {
        RotatingLasers(a, target);
    } else if (OneOf(kind, {386, 389, 392, 395, 398, 401})) {
        if (RandFpsCheck(1)) {
            const float red[3] = {8.0f, 0.0f, 0.0f};
            const float angle[3] = {-60.0f, 0.0f, a.o.Angle[2]};
            for (int bone : {17, 41}) {
                float q[3];
                a.Bone(bone, nullptr, q);
                a.Bolt(32134, q, target, 21, 50.0f, angle);
                a.s.createParticle(32054, q, a.o.Angle, red, 0, 1.0f, nullptr);
            }
        }
    } else if (kind == 77) {
        // The second model's pose (the phoenix thunder bone) is drawn by the
        // model owner; the attack keeps its clock.
    } else if (a.model != nullptr && a.c.Weapons[0].LinkBone < a.model->NumBones) {
        Thunder39(a, target);
    }
}

void TableC(Attack& a, CHARACTER& tc)
{
    OBJECT& target = tc.Object;
    OBJECT& o = a.o;
    const int kind = a.c.MonsterIndex;
    if (kind == 37) {
        Laser37(a, target);
    } else if (kind == 46) {
        if (a.At(1))
            a.s.playSound(117, &o);
        if (RandFpsCheck(1)) {
            const float zero[3] = {};
            for (int i = 0; i < 4; ++i) {
                float w[3];
                a.Weapon(i < 2 ? 0 : 1, w);
                a.Bolt(32019, w, target, 1, 50.0f, zero);
                a.Bolt(32019, w, target, 1, 10.0f, zero);
            }
        }
    } else if (kind == 61) {
        TwinBolts(a, target, 6, 32134, 2, true, 0, nullptr);
        TwinBolts(a, target, 4, 32138, 0, false, 32071, o.Light);
        if (a.At(1))
            a.s.playSound(117, &o);
    } else if (kind == 66) {
        RotatingLasers(a, target);
    } else if (kind == 69) {
        if (a.At(1)) {
            const float zero[3] = {};
            for (int i = 0; i < 4; ++i)
                a.s.createJoint(32131, o.Position, o.Position, zero, 7, &target, 50.0f);
        }
    } else if (kind == 73 || kind == 75) {
        if (o.CurrentAction == 4 && a.At(13)) {
            const float offset[3] = {-50.0f, 100.0f, 0.0f};
            float q[3];
            a.Bone(11, offset, q);
            const float angle[3] = {o.Angle[0] + 45.0f, o.Angle[1], o.Angle[2]};
            const float light[3] = {1.0f, 0.5f, 0.0f};
            a.Effect(314, q, angle, light, 1, nullptr);
            a.Bolt(32134, q, target, 2, 50.0f, angle);
        }
    } else if (kind == 77 || OneOf(kind, {89, 95, 112, 118, 124, 130, 143})) {
        if (a.At(14)) {
            float q[3];
            a.Bone(kind == 77 ? 24 : 33, nullptr, q);
            a.Effect(314, q, o.Angle, a.white, 1, nullptr);
            a.Bolt(32134, q, target, 2, 50.0f, o.Angle);
        }
    } else if (OneOf(kind, {87, 93, 99, 116, 122, 128, 141})) {
        if (a.At(13)) {
            const float offset[3] = {60.0f, 30.0f, 0.0f};
            float q[3];
            a.Bone(6, offset, q);
            a.Effect(230, q, o.Angle, a.white, 5, nullptr);
        }
    } else if (OneOf(kind, {163, 165, 167, 169, 171, 173, 427})) {
        if (a.c.Weapons[0].Type == 3273) {
            if (a.At(8))
                a.s.createArrows(a.c, &o, 0, false);
        } else if (o.CurrentAction == 3) {
            if (a.At(15)) {
                float at[3];
                CalcAddPosition(&o, -20.0f, -90.0f, 100.0f, at);
                a.Effect(32089, at, o.Angle, a.white, 0, &o);
            }
        } else if (o.CurrentAction == 4 && a.At(8)) {
            const bool blast = (a.random & 1) == 0;
            const float fire[3] = {0.8f, 0.5f, 0.1f};
            for (int i = 0; i < 2; ++i) {
                if (blast)
                    a.Effect(293, target.Position, o.Angle, o.Light, 0, &o);
                else
                    a.Effect(230, target.Position, o.Angle, fire, 6, &o);
            }
        }
    }
}

}  // namespace

int GetHandOfWeapon(const OBJECT* o)
{
    return o != nullptr && o->Type == kPlayerModelType && (o->CurrentAction == 41 || o->CurrentAction == 42) ? 1 : 0;
}

void AttackEffect(CHARACTER* c)
{
    if (c == nullptr)
        return;
    OBJECT& o = c->Object;
    BMD* model = Models != nullptr && o.Type >= 0 && o.Type < kModelSlotCount ? &Models[o.Type] : nullptr;
    const int frame = static_cast<int>(c->AttackTime);
    Attack a{*c, o, model, GetAnimationServices(), frame, c->LastAttackEffectFrame != frame, Random::Rand()};
    CHARACTER* target = c->TargetIndex >= 0 && c->TargetIndex < kMaxCharactersClient ? &CharactersClient[c->TargetIndex]
                                                                                     : nullptr;
    if (!a.s.mapAttackEffects(*c, o, target)) {
        MonsterEffects(a);
        if (target != nullptr) {
            if (c->Skill == 17)
                TableC(a, *target);
            else if (c->Skill == 3 || c->Skill == 379 || c->Skill == 480)
                TableB(a, target->Object);
        }
    }
    if (a.fresh)
        c->LastAttackEffectFrame = frame;
}
