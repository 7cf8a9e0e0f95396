#include "Engine/Object/CharacterDrawing/CharacterTypeEffects.h"

#include <cmath>

#include "Core/Random/Random.h"
#include "Core/Shell/FrameTiming.h"
#include "Engine/Object/Angles.h"
#include "Engine/Object/Animation/AnimationServices.h"
#include "Engine/Object/Character.h"
#include "Engine/Object/CharacterDrawing/CharacterEffectServices.h"
#include "Engine/Object/CharacterDrawing/Internal/EffectRow.h"
#include "Engine/Object/CharacterDrawing/LinkedPartEffects.h"
#include "Engine/Object/CharacterManager.h"
#include "Engine/Object/CharacterTable.h"
#include "Gameplay/CharacterStats/PartyList.h"
#include "Render/Effects/Pools/EffectRequests.h"
#include "Render/Models/ZzzBMD.h"
#include "World/MapManager/MapManager.h"

using Engine::Object::GetCharacterEffectServices;
using Engine::Object::Internal::EffectRow;
using Engine::Object::Internal::R;
using Engine::Object::Internal::Rgb;
using Engine::Object::Internal::SinT;

namespace {

constexpr int kMaxPoseBones = 200;
constexpr int kBuffInvisible = 18;

int BoneCountOf(const BMD* b)
{
    if (b == nullptr || b->NumBones <= 0)
        return 0;
    return b->NumBones < kMaxPoseBones ? b->NumBones : kMaxPoseBones;
}

bool Between(int v, int low, int high)
{
    return v >= low && v <= high;
}

class BodyLooks {
public:
    BodyLooks(CHARACTER& c, OBJECT& o, BMD* b) : m_c(c), m_o(o), m_b(b), m_row(b, o.BoneTransform, BoneCountOf(b), &o, o.Angle)
    {
    }

    bool Monster();
    void Player();

private:
    void ActionLooks(const float* w);
    void SkillLooks(const float* w);
    void BuffLooks();
    bool AuraAndSets(bool fullSet, int setLevel, const float* w);
    void WeaponBones(int linkBone, const float* w, float scale, const Rgb& light, OBJECT* owner);

    void Keep(bool on, int type, int subType, const Rgb& light)
    {
        (void)light;
        if (on) {
            if (!SearchEffect(type, &m_o, subType))
                CreateEffect(type, m_o.Position, &m_o, subType, 1.0f);
        } else {
            DeleteEffect(type, &m_o, subType);
        }
    }

    CHARACTER& m_c;
    OBJECT& m_o;
    BMD* m_b;
    EffectRow m_row;
};

bool BodyLooks::Monster()
{
    switch (m_o.Type) {
    case 680:
        if (m_c.Level == 1)
            SpawnEyeLights(&m_o, 22, 23, 1.0f);
        return true;
    case 710:
        SpawnEyeLights(&m_o, 22, 23, 1.0f);
        return true;
    case 732:
        SpawnEyeLights(&m_o, 26, 27, 2.0f);
        return true;
    case 708: {
        const bool white = m_c.Level == 0;
        const Rgb light = white ? Rgb{1.0f, 1.0f, 1.0f} : Rgb{0.2f, 0.7f, 0.1f};
        const int count = BoneCountOf(m_b);
        for (int i = 0; i < count; ++i) {
            if ((m_b->Bones != nullptr && m_b->Bones[i].Dummy) || Between(i, 15, 20) || Between(i, 27, 32))
                continue;
            m_row.At(i);
            if (white)
                m_row.Sprite(32114, 2.5f, light, 0.0f, 1);
            else
                m_row.Sprite(32141, 0.8f, light);
            if (rand_fps_check(4) && (m_o.CurrentAction == 3 || m_o.CurrentAction == 4))
                m_row.Particle(32054, light, 0, 1.0f);
        }
        return true;
    }
    case 713:
        SpawnBoneLight(&m_o, 32048, 4.0f, 9, 0.0f, 0.0f, 5.0f);
        SpawnBoneLight(&m_o, 32115, 3.0f, 9, 0.0f, 0.0f, 5.0f);
        return true;
    case 714:
        for (const auto& [sprite, scale] : {std::pair{32066, 0.5f}, std::pair{32048, 4.0f}, std::pair{32115, 2.0f}})
            for (int bone : {30, 39})
                SpawnBoneLight(&m_o, sprite, scale, bone, 0.0f, 0.0f, -5.0f);
        return true;
    case 716:
        SpawnEyeLights(&m_o, 42, 43, 1.0f);
        for (int bone : {26, 31, 36, 41})
            SpawnBoneLight(&m_o, 32048, 2.0f, bone, 0.0f, 0.0f, 0.0f);
        for (int bone : {26, 31, 36, 41})
            SpawnBoneLight(&m_o, 32115, 1.0f, bone, 0.0f, 0.0f, 0.0f);
        return true;
    case 717:
        SpawnBoneLight(&m_o, 32066, 1.0f, 63, 0.0f, 0.0f, 20.0f);
        SpawnBoneLight(&m_o, 32115, 4.0f, 63, 0.0f, 0.0f, 20.0f);
        return true;
    case 1094:
        SpawnBoneLight(&m_o, 32002, 1.5f, 32, 0.0f, 0.0f, 0.0f);
        return true;
    case 1120:
        SpawnBoneLight(&m_o, 32002, 2.5f, 6, 0.0f, 0.0f, 0.0f);
        return true;
    case 1095: {
        const float w = SinT(0.002) * 0.35f + 0.65f;
        m_row.At(20, 3.5f, -12.0f, 10.0f);
        const float t = static_cast<float>(WorldTime);
        m_row.Sprite(32066, 0.3f, Rgb{w, w, w}, t / 50.0f);
        m_row.Sprite(32066, 0.3f, Rgb{w, w, w}, -t / 50.0f);
        if (rand_fps_check(30)) {
            float target[3];
            for (int i = 0; i < 3; ++i)
                target[i] = m_row.Point()[i] + static_cast<float>(R(100) - 50);
            if (m_row.Valid())
                CreateJoint(32223, target, nullptr, 6, 20.0f);
        }
        return true;
    }
    case 1155: {
        const float w = SinT(0.002) + 2.0f;
        const Rgb light{0.5f * w, 0.25f * w, 0.15f * w};
        m_row.At(2, 4.0f, 3.0f, -4.0f);
        m_row.Sprite(32002, 0.25f * w, light);
        m_row.Sprite(32301, 0.25f * w, light);
        m_row.At(4, 5.0f, 3.0f, 2.0f);
        m_row.Sprite(32002, 0.25f * w, light);
        m_row.Sprite(32301, 0.25f * w, light);
        if (rand_fps_check(4)) {
            m_row.At(3, -20.0f, 10.0f, 0.0f);
            const float angle[3] = {m_o.Angle[0] + 120.0f, m_o.Angle[1], m_o.Angle[2] - 60.0f};
            m_row.Particle(32077, Rgb{1.0f, 1.0f, 1.0f}, 10, 0.5f * m_o.Scale, angle);
        }
        return true;
    }
    case 1167:
    case 1168: {
        const float v = ((SinT(0.001) + 1.0f) * 0.3f + 0.4f) * 0.5f;
        if (m_o.Type == 1167) {
            m_row.At(39);
            m_row.Sprite(32131, 2.0f, Rgb{v, v, v});
        } else {
            for (int bone : {69, 70}) {
                m_row.At(bone);
                m_row.Sprite(32229, 1.0f, Rgb{v, v, v});
            }
        }
        return true;
    }
    default:
        return false;
    }
}

void BodyLooks::WeaponBones(int linkBone, const float* w, float scale, const Rgb& light, OBJECT* owner)
{
    for (int bone : {linkBone, linkBone - 6, linkBone - 7}) {
        m_row.At(bone, w[0], w[1], w[2]);
        m_row.SpriteOwned(32002, scale, light, owner);
    }
}

void BodyLooks::SkillLooks(const float* w)
{
    (void)w;
    m_row.At(37);
    const float turn = static_cast<float>(WorldTime * 0.0006 * 360.0);
    struct Look {
        Rgb light;
        int spriteSubType;
        Rgb pinLight;
        Rgb sparkLight;
        int sparkSubType;
        int firstSparkSubType;
    };
    Look look{};
    switch (GetCharacterEffectServices().heroCurrentSkill()) {
    case 217:
        look = {{0.8f, 0.5f, 0.2f}, 0, {0.8f, 0.5f, 0.2f}, {0.8f, 0.5f, 0.2f}, 3, 0};
        break;
    case 218:
    case 469:
        look = {{1.0f, 0.1f, 0.2f}, 0, {1.0f, 0.1f, 0.2f}, {1.0f, 0.1f, 0.2f}, 3, 0};
        break;
    case 219:
    case 454:
        look = {{0.5f, 0.2f, 0.8f}, 0, {0.7f, 0.0f, 0.8f}, {0.6f, 0.1f, 0.8f}, 3, 0};
        break;
    case 220:
        look = {{1.0f, 1.0f, 1.0f}, 1, {1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f}, 5, 4};
        break;
    case 221:
        look = {{0.8f, 0.1f, 0.1f}, 0, {0.8f, 0.1f, 0.1f}, {0.8f, 0.1f, 0.1f}, 3, 0};
        break;
    case 222:
        look = {{0.25f, 1.0f, 0.7f}, 0, {0.25f, 1.0f, 0.7f}, {0.25f, 1.0f, 0.7f}, 3, 0};
        break;
    default:
        return;
    }
    m_row.Sprite(32118, 1.0f, look.light, turn, look.spriteSubType);
    m_row.Sprite(32118, 0.7f, look.light, -turn, look.spriteSubType);
    for (float scale : {1.7f, 1.5f}) {
        const float rotation = static_cast<float>(R(360));
        m_row.Sprite(32374, scale, look.pinLight, rotation, look.spriteSubType);
    }
    if (rand_fps_check(1)) {
        m_row.Particle(32004, look.sparkLight, look.firstSparkSubType, 1.0f);
        m_row.Particle(32260, look.sparkLight, look.sparkSubType, 0.5f);
    }
}

void BodyLooks::ActionLooks(const float* w)
{
    auto& services = GetCharacterEffectServices();
    const int a = m_o.CurrentAction;
    const float f = m_o.AnimationFrame;
    const int weaponBone = m_c.Weapons[0].LinkBone;
    const bool charge = a == 152 || a == 85 || a == 95;
    const Rgb ownLight{m_o.Light[0], m_o.Light[1], m_o.Light[2]};
    if (charge && (gCharacterManager.GetBaseClass(m_c.Class) == 4 || a == 85 || a == 95)) {
        if (f >= 1.2f && f < 1.6f) {
            CreateEffect(32217, m_o.Position, &m_o, 2, 1.0f);
            Engine::Object::GetAnimationServices().playSound(460, nullptr);
        }
        if (f < 2.0f && PartyNumber > 0 && Engine::Object::GetAnimationServices().isPartyMember(m_c)) {
            for (int i = 0; i < PartyNumber && i < 5; ++i) {
                const int slot = services.partyMemberSlot(i);
                if (slot < 0 || slot >= kMaxCharactersClient || &CharactersClient[slot] == &m_c)
                    continue;
                const float* at = CharactersClient[slot].Object.Position;
                const float p[3] = {at[0], at[1], at[2] + 150.0f};
                CreateJoint(32223, p, &m_o, 12, 20.0f);
                CreateJoint(32223, p, &m_o, 13, 20.0f);
            }
        }
        if (f >= 7.0f && f < 8.0f && m_row.At(weaponBone, w[0], w[1], w[2])) {
            CreateEffect(331, m_row.Point(), nullptr, 2, 1.0f);
            CreateEffect(331, m_row.Point(), nullptr, 2, 1.0f);
        }
    } else if (charge && m_o.Buff.isBuff(kBuffInvisible)) {
        m_row.At(weaponBone, w[0], w[1], w[2]);
        const float t = static_cast<float>(static_cast<int>(WorldTime));
        m_row.Sprite(32066, 0.03f * f, Rgb{0.1f, 0.1f, 1.0f});
        m_row.Sprite(32066, 0.1f * f, ownLight, -t * 0.1f);
        m_row.Sprite(32066, 0.25f * f, ownLight, t * 0.1f);
    } else if (Between(a, 164, 167)) {
        if (m_row.At(27))
            for (int i = 0; i < 2; ++i)
                if (rand_fps_check(1))
                    CreateEffect(389, m_row.Point(), &m_o, 2, 1.0f);
    } else if (Between(a, 156, 159)) {
        SkillLooks(w);
    } else if (a == 160) {
        const Rgb light{0.4f, 0.4f, 0.8f};
        for (int bone : {37, 28}) {
            m_row.At(bone);
            if (rand_fps_check(1) && m_row.Valid()) {
                CreateEffect(389, m_row.Point(), &m_o, 2, 1.0f);
                CreateEffect(389, m_row.Point(), &m_o, 2, 1.0f);
            }
            m_row.Sprite(32002, 1.5f, light);
        }
    }
}

void BodyLooks::BuffLooks()
{
    auto& services = GetCharacterEffectServices();
    const ::Buff& buffs = m_o.Buff;
    bool spear = false;
    for (int buff : {29, 30, 31, 40, 41, 42, 43})
        spear = spear || buffs.isBuff(static_cast<eBuffState>(buff));
    if (spear) {
        if (!SearchJoint(323, &m_o, 10) && !SearchJoint(323, &m_o, 11))
            for (int i = 0; i < 3; ++i)
                CreateJoint(323, m_o.Position, &m_o, 10, 12.0f);
    } else {
        DeleteJoint(323, &m_o, 10);
        DeleteJoint(323, &m_o, 11);
    }
    if (buffs.isBuff(71)) {
        if (!SearchJoint(32131, &m_o, 43))
            CreateJoint(32131, m_o.Position, &m_o, 43, 50.0f);
    } else {
        DeleteJoint(32131, &m_o, 43);
    }
    if (buffs.isBuff(81)) {
        if (!SearchEffect(32377, &m_o, 0)) {
            for (int sub = 0; sub <= 3; ++sub)
                CreateEffect(32377, m_o.Position, &m_o, sub, 1.0f);
            CreateEffect(32050, m_o.Position, &m_o, 2, 1.0f);
            CreateEffect(32050, m_o.Position, &m_o, 3, 1.0f);
            CreateEffect(32378, m_o.Position, &m_o, 0, 1.0f);
        }
    } else {
        DeleteEffect(32377, &m_o, -1);
        DeleteEffect(32050, &m_o, 2);
        DeleteEffect(32050, &m_o, 3);
        DeleteEffect(32378, &m_o, -1);
    }
    services.dezeVidaraLooks(m_c);
    Keep(buffs.isBuff(73), 219, 3, Rgb{1.0f, 1.0f, 1.0f});
    Keep(buffs.isBuff(72), 219, 4, Rgb{0.8f, 0.3f, 0.9f});
    services.statDownDebuffLights(m_o);
    services.damageOfTimeEffect(223, m_o, buffs.isBuff(75));
    services.damageOfTimeEffect(224, m_o, buffs.isBuff(74));
    if (buffs.isBuff(82)) {
        if (!buffs.isBuff(kBuffInvisible) && !SearchEffect(506, &m_o, 0))
            CreateEffect(506, m_o.Position, &m_o, 0, 1.0f);
    } else {
        DeleteEffect(506, &m_o, 0);
    }
}

// Steps 7 to 11 of the player body; false when the boots trail ended them.
bool BodyLooks::AuraAndSets(bool fullSet, int setLevel, const float* w)
{
    auto& services = GetCharacterEffectServices();
    if (m_c.AuraFlag != 0) {
        const int a = m_o.CurrentAction;
        if (m_c.AuraTime >= 100.0f && (a < 15 || a == 76 || a == 78 || a == 142 || Between(a, 284, 286))) {
            CreateEffect(32002, m_o.Position, &m_o, 3, 1.0f);
            m_c.AuraTime = 0.0f;
        }
        m_c.AuraTime += static_cast<float>(REFERENCE_FRAME_STEP);
    }
    const int renderLevel = services.effectiveRenderLevel();
    if (!fullSet || renderLevel <= 1)
        return true;
    const int boots = m_c.BodyParts[BODYPART_BOOTS].Type;
    float color[3] = {};
    services.partObjectColor(boots, m_o.Alpha, 0.5f, color, false);
    if (!m_o.Buff.isBuff(kBuffInvisible))
        for (const _PART_t& weapon : m_c.Weapons)
            WeaponBones(weapon.LinkBone, w, 1.3f, Rgb{color[0], color[1], color[2]}, &m_o);

    const float saved[3] = {m_o.Light[0], m_o.Light[1], m_o.Light[2]};
    auto restore = [&] {
        for (int i = 0; i < 3; ++i)
            m_o.Light[i] = saved[i];
    };
    if (Between(boots, 6867, 6871) || boots == 6881) {
        if (setLevel < 10)
            return false;
        static constexpr float kTrail[6][3] = {{0.65f, 0.3f, 0.1f}, {0.1f, 0.1f, 0.9f}, {0.0f, 0.32f, 0.24f},
                                               {0.5f, 0.24f, 0.8f}, {0.6f, 0.4f, 0.0f}, {0.6f, 0.3f, 0.4f}};
        const float* trail = kTrail[boots == 6881 ? 5 : boots - 6867];
        for (int i = 0; i < 3; ++i)
            m_o.Light[i] = trail[i];
        int d = 0;
        if ((setLevel == 10 && rand_fps_check(4)) || (setLevel == 11 && rand_fps_check(3)) ||
            (setLevel == 12 && rand_fps_check(2)))
            d = 18;
        else if (setLevel >= 13 && setLevel <= 15 && rand_fps_check(1))
            d = 20;
        if (d != 0) {
            const Rgb light{m_o.Light[0], m_o.Light[1], m_o.Light[2]};
            for (const auto& [y, z] : {std::pair{-d, 50}, std::pair{0, 70}, std::pair{d, 50}}) {
                m_row.At(0, 0.0f, static_cast<float>(y), static_cast<float>(z));
                m_row.Particle(32287, light, 3, 1.0f);
            }
        }
        restore();
    }
    if (setLevel > 9 && rand_fps_check(20)) {
        m_o.Light[0] = m_o.Light[1] = m_o.Light[2] = 1.0f;
        const Rgb light{1.0f, 1.0f, 1.0f};
        EffectRow at(m_b, nullptr, 0, &m_o, m_o.Angle);
        at.SetPoint(m_o.Position);
        auto particle = [&] { at.Particle(32131, light, 0, 0.19f, nullptr, &m_o); };
        auto twoJoints = [&] {
            CreateJoint(32131, m_o.Position, &m_o, 18, 20.0f);
            CreateJoint(32131, m_o.Position, &m_o, 18, 20.0f);
        };
        if (setLevel == 10) {
            particle();
        } else if (setLevel == 11) {
            if ((Random::Rand() & 7) == 0)
                CreateJoint(32131, m_o.Position, &m_o, 0, 10.0f);
            else
                particle();
        } else if (setLevel == 12) {
            if (R(6) == 0)
                twoJoints();
            else if (R(3) == 0)
                particle();
        } else if (setLevel <= 15) {
            if (R(6) == 0)
                twoJoints();
            if ((Random::Rand() & 3) == 0) {
                particle();
                CreateJoint(32132, m_o.Position, &m_o, 7, 20.0f);
            }
        }
        restore();
    }
    if (setLevel == 15 && renderLevel > 3) {
        const bool chance = rand_fps_check(1);
        const float s = SinT(0.002);
        for (float z : {3.0f, -3.0f}) {
            m_row.At(20, 13.0f, 10.0f, z);
            float* anchor = z > 0.0f ? m_o.ExtraPosition1 : m_o.ExtraPosition2;
            if (m_row.Valid())
                for (int i = 0; i < 3; ++i)
                    anchor[i] = m_row.Point()[i];
            if (chance && m_row.Valid())
                CreateJoint(32223, m_row.Point(), &m_o, z > 0.0f ? 55 : 56, 6.0f);
            m_row.Sprite(32119, 0.5f * s, Rgb{0.2f, 0.4f, 0.8f});
            m_row.Sprite(32374, 1.3f * s + 0.5f, Rgb{0.1f, 0.15f, 1.0f}, z > 0.0f ? 100.0f : 80.0f);
        }
    }
    return true;
}

void BodyLooks::Player()
{
    auto& services = GetCharacterEffectServices();
    int setLevel = -1;
    if (m_c.NoShadow == 0)
        setLevel = services.checkFullSet(m_c);
    const bool fullSet = setLevel >= 0;
    float w[3] = {0.0f, 0.0f, 0.0f};
    if (m_c.Class == 8 && !m_o.Buff.isBuff(kBuffInvisible)) {
        w[0] = -4.0f;
        w[1] = 11.0f;
    }
    ActionLooks(w);
    UpdateBuffAuraEffects(&m_c, &m_o, m_b);
    BuffLooks();
    if (gMapManager.InVuzavUduroz())
        return;
    (void)AuraAndSets(fullSet, setLevel, w);
}

}  // namespace

int UpdateCharacterTypeEffects(CHARACTER* c, OBJECT* o, BMD* b)
{
    if (c == nullptr || o == nullptr)
        return 0;
    BodyLooks looks(*c, *o, b);
    if (o->Type == 1198) {
        looks.Player();
        return 1;
    }
    return looks.Monster() ? 1 : 0;
}

void UpdateBuffAuraEffects(CHARACTER* c, OBJECT* o, BMD* b)
{
    if (c == nullptr || o == nullptr || o->Buff.isBuff(kBuffInvisible))
        return;
    EffectRow row(b, o->BoneTransform, BoneCountOf(b), o, o->Angle);
    if (o->Buff.isBuff(1) || o->Buff.isBuff(3))
        for (const _PART_t& weapon : c->Weapons) {
            const float v = static_cast<float>(R(30) + 70) * 0.01f;
            for (int bone : {weapon.LinkBone - 0, weapon.LinkBone - 6, weapon.LinkBone - 7}) {
                row.At(bone);
                row.Sprite(32114, 1.5f, Rgb{v, 0.3f * v, 0.2f * v});
            }
        }
    if ((o->Buff.isBuff(2) || o->Buff.isBuff(3)) && !o->Buff.isBuff(kBuffInvisible))
        Engine::Object::GetAnimationServices().spawnDefenseAura(*o, static_cast<int>(c - CharactersClient));
}
