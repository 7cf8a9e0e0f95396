#include "Engine/Object/Animation/CharacterVisuals.h"

#include <cmath>
#include <utility>

#include "Core/Math/LegacyMath.h"
#include "Core/Random/Random.h"
#include "Core/Shell/FrameTiming.h"
#include "Engine/Object/Animation/AnimationServices.h"
#include "Engine/Object/Animation/AnimationStepping.h"
#include "Engine/Object/Animation/DeathAndPushing.h"
#include "Engine/Object/Animation/HeadAndGaze.h"
#include "Engine/Object/Character.h"
#include "Engine/Object/CharacterTable.h"
#include "Engine/Object/WorldObjects/ObjectActions.h"
#include "Render/Models/ModelTable.h"
#include "Render/Models/ZzzBMD.h"
#include "Render/Terrain/ZzzLodTerrain.h"
#include "World/MapManager/MapManager.h"

namespace {

using Engine::Object::GetAnimationServices;
using Engine::Object::RandFpsCheck;

constexpr float kWhite[3] = {1.0f, 1.0f, 1.0f};

int R(int n)
{
    return n > 0 ? Random::Rand() % n : 0;
}

bool InRange(int v, int lo, int hi)
{
    return v >= lo && v <= hi;
}

bool Between(float v, float lo, float hi)
{
    return v >= lo && v <= hi;
}

/// What one call works with: the character, its object and model, and the
/// frame's flicker value.
struct Visual {
    CHARACTER& c;
    OBJECT& o;
    BMD& model;
    float r = 0.0f;

    /// The world position of bone `bone` of the current pose with a local
    /// offset; the object's position when the bone does not exist.
    void Bone(int bone, float out[3], float x = 0.0f, float y = 0.0f, float z = 0.0f) const
    {
        out[0] = o.Position[0];
        out[1] = o.Position[1];
        out[2] = o.Position[2];
        if (bone < 0 || bone >= model.NumBones || o.BoneTransform == nullptr)
            return;
        const float offset[3] = {x, y, z};
        model.TransformByObjectBone(out, &o, bone, offset);
    }

    void Particle(int type, const float* at, const float* light = kWhite, int subType = 0, float scale = 1.0f,
                  const float* angle = nullptr) const
    {
        GetAnimationServices().createParticle(type, at, angle != nullptr ? angle : o.Angle, light, subType, scale, &o);
    }

    void ParticleAtBone(int type, int bone, const float* light = kWhite, int subType = 0, float x = 0.0f,
                        float y = 0.0f, float z = 0.0f) const
    {
        float at[3];
        Bone(bone, at, x, y, z);
        Particle(type, at, light, subType);
    }

    /// A particle at a random bone (below the bone count).
    void ParticleAtRandomBone(int type, const float* light = kWhite, float x = 0.0f) const
    {
        ParticleAtBone(type, R(model.NumBones), light, 0, x);
    }

    void GroundLight(float red, float green, float blue, int range) const
    {
        const float light[3] = {red, green, blue};
        GetAnimationServices().addTerrainLight(o.Position[0], o.Position[1], light, range);
    }

    /// Position + (R(64) - 32, R(64) - 32, R(32) - 16).
    void Scatter(float out[3]) const
    {
        out[0] = o.Position[0] + static_cast<float>(R(64) - 32);
        out[1] = o.Position[1] + static_cast<float>(R(64) - 32);
        out[2] = o.Position[2] + static_cast<float>(R(32) - 16);
    }

    /// Ground dust of living monsters, per 4 reference frames.
    void Dust(const float* light = kWhite) const
    {
        if (c.DeathTime != 0.0f || !RandFpsCheck(4))
            return;
        float at[3];
        Scatter(at);
        Particle(gMapManager.WorldActive == 2 ? 32101 : 32102, at, light);
    }

    void Eyes(int right, int left) const { MoveEye(&o, &model, right, left, -1, -1, -1, -1); }
};

// --- Head and safe zone -----------------------------------------------------

bool HoldsTheHead(const OBJECT& o)
{
    for (int buff : {57, 61, 72, 129, 130, 131})
        if (o.Buff.isBuff(static_cast<eBuffState>(buff)))
            return true;
    return false;
}

void MarkSafeZone(CHARACTER& c)
{
    const std::size_t x = static_cast<std::uint8_t>(c.PositionX);
    const std::size_t y = static_cast<std::uint8_t>(c.PositionY);
    const int wallBit = TerrainWall[y * 256 + x] & 1;
    c.SafeZone = GetAnimationServices().isSafeZoneTile(wallBit, gMapManager.WorldActive, c.PositionX, c.PositionY)
                     ? 1
                     : 0;
}

/// The head and the safe-zone mark; false for an invisible character, which
/// only resets its nod.
bool MoveHeadAndSafeZone(CHARACTER& c, OBJECT& o)
{
    auto& services = GetAnimationServices();
    if (!o.Visible) {
        Engine::Characters::RemoveNod(&c);
        Engine::Characters::UpdateNod(&c, false);
        return false;
    }
    if (HoldsTheHead(o)) {
        Engine::Characters::RemoveNod(&c);
        Engine::Characters::UpdateNod(&c, false);
        MarkSafeZone(c);
        return true;
    }
    MarkSafeZone(c);
    const bool player = o.Type == kPlayerModelType;
    bool looking = false;
    if (!Engine::Characters::Detail::s_enhancedMovement) {
        c.LookTarget = -1;
        if (!player)
            services.moveHead(c);
    } else if (&c == Hero || c.DeathTime != 0.0f) {
        if (!player)
            services.moveHead(c);
    } else if (const CHARACTER* target = Engine::Characters::UpdateLookAt(&c); target != nullptr) {
        Engine::Characters::LookTowards(&o, target, 90.0f);
        looking = true;
    } else if (!player) {
        services.moveHead(c);
    }
    if (&c != Hero && c.DeathTime == 0.0f && !looking && RandFpsCheck(32)) {
        o.HeadTargetAngle[0] = static_cast<float>(R(128) - 64);
        o.HeadTargetAngle[1] = static_cast<float>(R(32) - 16);
        for (int i = 0; i < 2; ++i)
            if (o.HeadTargetAngle[i] < 0.0f)
                o.HeadTargetAngle[i] += 360.0f;
    }
    Engine::Characters::RemoveNod(&c);
    SmoothHeadAngles(o.HeadAngle, o.HeadTargetAngle, FPS_ANIMATION_FACTOR);
    Engine::Characters::UpdateNod(&c);
    return true;
}

// --- Stone burst and weapon lights -------------------------------------------

void StoneBurst(CHARACTER& c, OBJECT& o)
{
    if (!(c.AppearTime > 0.0f)) {
        c.AppearTime = 0.0f;
        return;
    }
    auto& services = GetAnimationServices();
    c.AppearTime -= FPS_ANIMATION_FACTOR;
    for (int i = 0; i < 20; ++i) {
        o.Light[0] = o.Light[1] = o.Light[2] = 1.0f;
        const float at[3] = {o.Position[0] + static_cast<float>(R(64) - 32),
                             o.Position[1] + static_cast<float>(R(64) - 32),
                             o.Position[2] + static_cast<float>(R(32) - 16)};
        if (RandFpsCheck(10))
            services.createParticle(32102, at, o.Angle, o.Light, 1, 1.0f, &o);
        if (RandFpsCheck(10))
            services.createEffect((Random::Rand() & 1) == 0 ? 236 : 237, o.Position, o.Angle, o.Light, 0, &o);
    }
}

void WeaponGroundLights(const CHARACTER& c, const OBJECT& o)
{
    if (c.PkLevel > 5)
        return;
    auto& services = GetAnimationServices();
    for (const auto& weapon : c.Weapons) {
        if (weapon.Type == 1218) {
            const float light[3] = {0.8f, 0.64f, 0.4f};
            services.addTerrainLight(o.Position[0], o.Position[1], light, 3);
        } else if (weapon.Type == 1225 || weapon.Type == 3272 || weapon.Type == 3776 || weapon.Type == 2243) {
            const float light[3] = {0.64f, 0.4f, 0.24f};
            services.addTerrainLight(o.Position[0], o.Position[1], light, 2);
        }
    }
}

// --- Model looks --------------------------------------------------------------

float WorldTimeMod(int period)
{
    return static_cast<float>(std::fmod(WorldTime, static_cast<double>(period)));
}

/// Turns an angle from bone point `from` toward bone point `to` and answers
/// the distance; the angle starts at the object's angle.
float Humming(const Visual& v, const float* from, const float* to, float angle[3])
{
    float position[3] = {from[0], from[1], from[2]};
    angle[0] = v.o.Angle[0];
    angle[1] = v.o.Angle[1];
    angle[2] = v.o.Angle[2];
    return MoveHumming(position, angle, to, 360.0f);
}

void BurningWings(const Visual& v)
{
    static constexpr int kBones[35] = {5,  6,  33, 53, 35, 49, 50, 45, 46, 41, 42, 37, 38, 11, 31, 13, 27, 28,
                                       23, 24, 19, 20, 15, 16, 54, 55, 62, 69, 70, 77, 2,  79, 81, 84, 86};
    static constexpr int kWings[30][2] = {
        {0, 2},   {2, 3},   {2, 4},   {4, 5},   {5, 6},   {4, 7},   {7, 8},   {4, 9},   {9, 10},  {4, 11},
        {11, 12}, {6, 5},   {8, 7},   {10, 9},  {12, 11}, {0, 13},  {13, 14}, {13, 15}, {15, 16}, {16, 17},
        {15, 18}, {18, 19}, {15, 20}, {20, 21}, {15, 22}, {22, 23}, {17, 16}, {19, 18}, {21, 20}, {23, 22}};
    static constexpr int kLimbs[8][2] = {{29, 28}, {28, 27}, {34, 33}, {33, 30},
                                         {26, 25}, {25, 24}, {32, 31}, {31, 30}};
    float points[35][3];
    for (int i = 0; i < 35; ++i)
        v.Bone(kBones[i], points[i]);
    const auto flame = [&v, &points](int a, int b, int subType, float scale) {
        float angle[3];
        const float distance = Humming(v, points[b], points[a], angle);
        if (!RandFpsCheck(1))
            return;
        const float light[3] = {distance, 1.0f, 1.0f};
        v.Particle(32077, points[a], light, subType, scale, angle);
    };
    for (int i = 0; i < 30; ++i)
        flame(kWings[i][0], kWings[i][1], 2, i % 15 < 11 ? 1.0f : 0.5f);
    for (const auto& limb : kLimbs)
        flame(limb[0], limb[1], 2, 0.6f);
    if ((static_cast<long long>(WorldTime) & 1) == 0) {
        float angle[3];
        const float distance = Humming(v, points[1], points[0], angle);
        if (RandFpsCheck(1)) {
            const float light[3] = {distance, 1.0f, 1.0f};
            v.Particle(32077, points[0], light, 2, 1.3f, angle);
            v.Particle(32077, points[0], light, 3, 0.5f, angle);
        }
    }
}

void VuzeKnight(const Visual& v)
{
    v.Eyes(8, 9);
    if (v.c.MonsterIndex == 63) {
        BurningWings(v);
        v.GroundLight(-1.3f, -1.3f, -1.3f, 3);
        return;
    }
    const float g = 0.7f + 0.3f * std::sin(0.002f * static_cast<float>(WorldTime));
    const float light[3] = {g, 0.5f * g, 0.5f * g};
    for (const auto& pair : {std::pair{55, 62}, std::pair{70, 77}}) {
        float from[3];
        float to[3];
        v.Bone(pair.first, from);
        v.Bone(pair.second, to);
        float angle[3];
        Humming(v, from, to, angle);
        if (RandFpsCheck(1))
            v.Particle(32077, to, light, 1, 0.2f, angle);
    }
    MonsterMoveSandSmoke(&v.o);
    MonsterDieSandSmoke(&v.o);
}

void Bali(const Visual& v)
{
    static constexpr int kActions[4] = {3, 4, 8, 9};
    static constexpr int kBones[4] = {33, 20, 41, 49};
    const float energy[3] = {0.6f, 1.0f, 0.8f};
    const float fire[3] = {1.0f, 0.6f, 1.0f};
    for (int i = 0; i < 4; ++i) {
        if (v.o.CurrentAction != kActions[i] || !RandFpsCheck(1))
            continue;
        v.ParticleAtBone(32054, kBones[i], energy);
        v.ParticleAtBone(32071, kBones[i], fire);
    }
    if (v.o.CurrentAction == 6 && v.o.AnimationFrame < 12.0f && RandFpsCheck(1)) {
        const float light[3] = {0.1f, 0.8f, 0.6f};
        for (int i = 0; i < 20; ++i)
            v.ParticleAtRandomBone(32071, light);
    }
}

void Blacksmith(const Visual& v)
{
    if (v.o.Buff.isBuff(static_cast<eBuffState>(27)))
        return;
    const int action = v.o.CurrentAction;
    const float frame = v.o.AnimationFrame;
    if (action == 0 && Between(frame, 5.0f, 10.0f))
        GetAnimationServices().playSound(162, &v.o);
    v.o.BlendMesh = 4;
    v.o.BlendMeshLight = v.r;
    v.GroundLight(v.r, 0.4f * v.r, 0.0f, 3);
    if (action != 0 || !Between(frame, 5.0f, 6.0f) || !RandFpsCheck(1))
        return;
    float at[3];
    v.Bone(17, at);
    for (int i = 0; i < 4; ++i) {
        const float angle[3] = {static_cast<float>(150 + R(60)), 0.0f, static_cast<float>(R(30))};
        GetAnimationServices().createJoint(32222, at, at, angle, 0, &v.o, 10.0f);
        v.Particle(32048, at);
    }
}

void ForgeSparks(const Visual& v)
{
    if (v.o.CurrentAction != 0)
        return;
    v.GroundLight(0.5f * v.r, 0.3f * v.r, 0.0f, 3);
    float at[3];
    v.Bone(37, at, 0.0f, 5.0f, 10.0f);
    for (int i = 0; i < 4; ++i) {
        if (!RandFpsCheck(1))
            continue;
        const float angle[3] = {static_cast<float>(90 + R(60)), 0.0f, static_cast<float>(R(30))};
        GetAnimationServices().createJoint(32222, at, at, angle, 0, &v.o, 10.0f);
        if ((Random::Rand() & 1) != 0)
            v.Particle(32048, at);
    }
}

void QueenLightning(const Visual& v)
{
    static constexpr int kPairs[14][2] = {{2, 3},   {3, 4},   {4, 5},   {2, 10},  {10, 11}, {2, 18},  {18, 22},
                                          {22, 23}, {23, 24}, {24, 25}, {18, 31}, {31, 32}, {32, 33}, {33, 34}};
    for (const auto& pair : kPairs) {
        float a[3];
        float b[3];
        v.Bone(pair[0], a);
        v.Bone(pair[1], b);
        GetAnimationServices().createJoint(32134, a, b, v.o.Angle, 7, nullptr, 14.0f);
    }
}

void BodyGlow(const Visual& v)
{
    const int action = v.o.CurrentAction;
    if (action != 72 && action != 73)
        return;
    if (action == 73 && !RandFpsCheck(1))
        return;
    if (v.o.BoneTransform == nullptr)
        return;
    const int kind = v.o.ShadowState;
    const float light[3] = {0.3f, 0.3f, 1.0f};
    for (int bone = 0; bone <= 38 && bone < v.model.NumBones; bone += 2) {
        if (v.model.Bones != nullptr && v.model.Bones[bone].Dummy)
            continue;
        float at[3];
        v.Bone(bone, at, -15.0f);
        for (int i = 0; i < kind + 1; ++i)
            v.Particle(32002, at, light, 6, static_cast<float>(kind) * 0.08f + 1.3f);
    }
    GetAnimationServices().createForce(v.o, v.o.Position);
}

bool Walks(int action)
{
    return InRange(action, 15, 37) || action == 79 || action == 143 || action == 144 || action == 259 ||
           action == 260 || action == 287 || action == 288;
}

bool Wades(int action)
{
    return action == 24 || InRange(action, 33, 37) || action == 79 || action == 259 || action == 260;
}

void PlayerTail(const Visual& v)
{
    OBJECT& o = v.o;
    if (&v.c == Hero && Walks(o.CurrentAction)) {
        if (o.AnimationFrame >= 1.5f && v.c.FootstepFlags[0] == 0) {
            v.c.FootstepFlags[0] = 1;
            PlayWalkSound();
        }
        if (o.AnimationFrame >= 4.5f && v.c.FootstepFlags[1] == 0) {
            v.c.FootstepFlags[1] = 1;
            PlayWalkSound();
        }
    }
    if (Wades(o.CurrentAction) && gMapManager.InRuzivu() && RandFpsCheck(1)) {
        float matrix[3][4];
        AngleMatrix(o.Angle, matrix);
        const float ahead[3] = {0.0f, -40.0f, 0.0f};
        float turned[3];
        VectorRotate(ahead, matrix, turned);
        float at[3];
        at[0] = o.Position[0] + turned[0] + static_cast<float>(R(64) - 32);
        at[1] = o.Position[1] + turned[1] + static_cast<float>(R(64) - 32);
        at[2] = o.Position[2] + turned[2] + 50.0f;
        const float light[3] = {0.3f, 0.3f, 0.3f};
        v.Particle(32290, at, light, 1);
    }
}

void PlayerLook(const Visual& v)
{
    auto& services = GetAnimationServices();
    const int world = gMapManager.WorldActive;
    if (services.inWorldScene() && (world == 7 || world == 67) && WorldTimeMod(10000) <= 999.0f && RandFpsCheck(1))
        v.ParticleAtBone(32214, v.model.HeadIndex, kWhite, 0, 0.0f, 20.0f, -10.0f);
    if (gMapManager.InRaduzIvovud()) {
        if (RandFpsCheck(4))
            v.ParticleAtBone(30355, 26, kWhite, 0, -15.0f);
        if (RandFpsCheck(4))
            v.ParticleAtBone(30355, 35, kWhite, 0, -15.0f);
    }
    BodyGlow(v);
    if (v.o.CurrentAction == 154 && RandFpsCheck(1)) {
        for (int i = 0; i < 10; ++i)
            v.ParticleAtRandomBone(32071, kWhite, -15.0f);
    }
    PlayerTail(v);
}

/// The look of the model type; false when the type has none of its own.
bool ModelLook(const Visual& v)
{
    OBJECT& o = v.o;
    const int action = o.CurrentAction;
    const float frame = o.AnimationFrame;
    switch (o.Type) {
    case 680:
        if (((action == 0 && Between(frame, 15.0f, 20.0f)) || (action == 1 && Between(frame, 20.0f, 25.0f)) ||
             (action == 2 && (Between(frame, 2.0f, 3.0f) || Between(frame, 5.0f, 6.0f)))) &&
            RandFpsCheck(2))
            v.ParticleAtBone(32101, 24, o.Light, 0, 0.0f, -4.0f);
        return true;
    case 682:
        if (action == 3 && frame <= 4.0f && RandFpsCheck(1)) {
            const float y = static_cast<float>(32 + R(32));
            v.ParticleAtBone(32071, 7, kWhite, 1, 0.0f, y);
        }
        v.Dust();
        return true;
    case 683:
    case 686:
        v.Dust();
        return true;
    case 700: {
        const float light[3] = {v.r, 0.4f * v.r, 0.2f * v.r};
        float at[3];
        v.Bone(7, at);
        GetAnimationServices().createSprite(32002, at, 1.0f, light, &o);
        v.Dust(light);
        return true;
    }
    case 691:
        o.BlendMeshLight = static_cast<float>(R(10)) * 0.1f;
        if (v.c.Level == 2) {
            if (RandFpsCheck(1))
                for (int i = 0; i < 10; ++i)
                    v.ParticleAtRandomBone(32071);
            v.GroundLight(v.r, 0.2f * v.r, 0.0f, 2);
        }
        return true;
    case 692:
    case 693:
        if (RandFpsCheck(4))
            v.ParticleAtBone(32101, v.model.FindBoneOrRoot("Box03"), o.Light);
        return true;
    case 695:
        o.BlendMeshTexCoordV = -WorldTimeMod(2000) * 0.0005f;
        return true;
    case 706:
        o.BlendMeshTexCoordU = -WorldTimeMod(10000) * 0.0001f;
        return true;
    case 707:
        o.BlendMeshTexCoordV = -WorldTimeMod(1000) * 0.001f;
        return true;
    case 709:
        o.BlendMesh = 3;
        o.BlendMeshTexCoordV = -WorldTimeMod(1000) * 0.001f;
        if (RandFpsCheck(2))
            v.ParticleAtBone(32071, 2);
        return true;
    case 712:
        Bali(v);
        return true;
    case 713:
        if (v.c.DeathTime == 0.0f && v.c.Level == 1 && RandFpsCheck(4)) {
            float at[3];
            v.Scatter(at);
            v.Particle(32102, at);
        }
        return true;
    case 717: {
        const float step = 0.1f * FPS_ANIMATION_FACTOR;
        if (action == 3 || action == 4)
            o.BlendMeshLight = std::fmin(o.BlendMeshLight + step, 1.0f);
        else
            o.BlendMeshLight = std::fmax(o.BlendMeshLight - step, 0.0f);
        return true;
    }
    case 719:
        v.Eyes(28, 27);
        return true;
    case 721:
        v.Eyes(8, 9);
        MonsterMoveSandSmoke(&o);
        MonsterDieSandSmoke(&o);
        return true;
    case 722:
        v.Eyes(24, 25);
        if (o.SubType == 1) {
            if (RandFpsCheck(1)) {
                v.ParticleAtBone(32071, 6);
                v.ParticleAtBone(32071, 13);
            }
            v.GroundLight(-1.3f, -1.3f, -1.3f, 3);
        } else {
            MonsterMoveSandSmoke(&o);
            MonsterDieSandSmoke(&o);
        }
        return true;
    case 723:
        v.Eyes(11, 12);
        MonsterMoveSandSmoke(&o);
        return true;
    case 724:
        VuzeKnight(v);
        return true;
    case 685:
        MonsterDieSandSmoke(&o);
        return true;
    case 725:
    case 768:
        v.Eyes(8, 9);
        MonsterMoveSandSmoke(&o);
        return true;
    case 728:
        if (R(5) == 0) {
            const float x = o.Position[0] + 3.6571429f * static_cast<float>(R(21) - 10);
            const float y = o.Position[1] + 3.6571429f * static_cast<float>(R(21) - 10);
            GetAnimationServices().createPointer(32083, x, y, o.Angle[0], o.Light, 0.65f);
        }
        return true;
    case 729:
    case 730:
    case 734:
        return true;
    case 731:
        QueenLightning(v);
        return true;
    case 732:
        o.BlendMeshTexCoordU = -WorldTimeMod(10000) * 0.0004f;
        return true;
    case 735:
        o.BlendMeshTexCoordV = WorldTimeMod(10000) * 0.0001f;
        return true;
    case 1084:
        Blacksmith(v);
        return true;
    case 1089:
        if (RandFpsCheck(256))
            GetAnimationServices().playSound(160, &o);
        return true;
    case 1094:
        if (RandFpsCheck(64))
            GetAnimationServices().playSound(161, &o);
        return true;
    case 1123:
        ForgeSparks(v);
        return true;
    case 1152:
        if (action == 1 && frame > 4.5f && frame <= 4.8f && RandFpsCheck(1))
            GetAnimationServices().createEffect(32404, o.Position, o.Angle, o.Light, 0, &o);
        return true;
    case kPlayerModelType:
        PlayerLook(v);
        return true;
    default:
        return false;
    }
}

void SetBoxFromBounds(OBJECT& o)
{
    OBB_t& box = o.OBB;
    for (int i = 0; i < 3; ++i) {
        box.origin[i] = o.Position[i] + o.BoundingBoxMin[i];
        box.edge0[i] = box.edge1[i] = box.edge2[i] = 0.0f;
    }
    box.edge0[0] = o.BoundingBoxMax[0] - o.BoundingBoxMin[0];
    box.edge1[1] = o.BoundingBoxMax[1] - o.BoundingBoxMin[1];
    box.edge2[2] = o.BoundingBoxMax[2] - o.BoundingBoxMin[2];
}

}  // namespace

void MoveCharacterVisual(CHARACTER* c, OBJECT* o)
{
    if (c == nullptr || o == nullptr || Models == nullptr || o->Type < 0 || o->Type >= kModelSlotCount)
        return;
    BMD& model = Models[o->Type];
    if (model.NumActions <= 0) {
        SetBoxFromBounds(*o);
        return;
    }
    for (int i = 0; i < 3; ++i)
        model.Origin[i] = o->Position[i];
    model.Scale = o->Scale;
    model.PlayingAction = static_cast<std::uint16_t>(o->CurrentAction);
    if (!MoveHeadAndSafeZone(*c, *o))
        return;
    StoneBurst(*c, *o);
    WeaponGroundLights(*c, *o);
    Visual visual{*c, *o, model};
    visual.r = static_cast<float>(R(8) + 2) * 0.1f;
    auto& services = GetAnimationServices();
    services.runWaitingSpawnEffects(*c);
    services.showOnScreen(*c);
    if (!ModelLook(visual))
        static_cast<void>(services.mapMonsterVisuals(*c, *o, o->Type));
}
