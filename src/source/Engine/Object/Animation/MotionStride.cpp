#include "Engine/Object/Animation/MotionStride.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

#include "Engine/Object/Animation/MotionFeel.h"
#include "Engine/Object/Character.h"
#include "Engine/Object/CharacterTable.h"
#include "Engine/Object/Object.h"
#include "Core/Math/LegacyMath.h"
#include "Render/Models/ModelLimits.h"
#include "Render/Models/ModelTable.h"
#include "Render/Terrain/ZzzLodTerrain.h"

namespace Engine::Characters {
namespace {

constexpr int kMaxMeasuredKeys = 64;

/// The bones the motion feel needs, looked up once per skeleton.
struct SkeletonBones {
    const BMD* model = nullptr;
    const Bone_t* bones = nullptr;
    int count = 0;
    LegBones left;
    LegBones right;
    int spine1 = -1;

    [[nodiscard]] bool HasLegs() const
    {
        return left.thigh >= 0 && left.calf >= 0 && left.foot >= 0 && right.thigh >= 0 && right.calf >= 0 &&
               right.foot >= 0;
    }
};

int BoneNamed(const BMD& model, const char* name)
{
    for (int b = 0; b < model.NumBones; ++b) {
        if (std::strncmp(model.Bones[b].Name, name, sizeof(model.Bones[b].Name)) == 0)
            return b;
    }
    return -1;
}

std::mutex& BonesMutex()
{
    static std::mutex mutex;
    return mutex;
}

SkeletonBones& CachedBones()
{
    static SkeletonBones cached;
    return cached;
}

SkeletonBones BonesOf(const BMD& model)
{
    const std::lock_guard lock(BonesMutex());
    SkeletonBones& cached = CachedBones();
    if (cached.model != &model || cached.bones != model.Bones || cached.count != model.NumBones) {
        SkeletonBones found;
        found.model = &model;
        found.bones = model.Bones;
        found.count = model.NumBones;
        if (model.Bones != nullptr) {
            found.left = {BoneNamed(model, "Bip01 L Thigh"), BoneNamed(model, "Bip01 L Calf"),
                          BoneNamed(model, "Bip01 L Foot")};
            found.right = {BoneNamed(model, "Bip01 R Thigh"), BoneNamed(model, "Bip01 R Calf"),
                           BoneNamed(model, "Bip01 R Foot")};
            found.spine1 = BoneNamed(model, "Bip01 Spine1");
        }
        cached = found;
    }
    return cached;
}

/// The per-action stride table of the player body and its scratch pose.
struct StrideTable {
    std::mutex mutex;
    std::vector<Stride> entries;  // stepPerKey < 0: not measured yet
    std::unique_ptr<BoneMatrix34[]> scratch;
};

StrideTable& Table()
{
    static StrideTable table;
    return table;
}

bool IsPlayerBody(const BMD& model)
{
    return Models != nullptr && &model == &Models[kPlayerModelType];
}

float AverageOfUpperHalf(std::vector<float>& drops)
{
    if (drops.empty())
        return 0.0f;
    std::sort(drops.begin(), drops.end());
    float sum = 0.0f;
    std::size_t count = 0;
    for (std::size_t i = drops.size() / 2; i < drops.size(); ++i, ++count)
        sum += drops[i];
    return sum / static_cast<float>(count);
}

Stride Measure(const BMD& model, int action, const SkeletonBones& bones, std::unique_ptr<BoneMatrix34[]>& scratch)
{
    const int n = std::min<int>(model.Actions[action].NumKeys, kMaxMeasuredKeys);
    if (n <= 1)
        return {};
    if (scratch == nullptr)
        scratch = std::make_unique<BoneMatrix34[]>(kMaxBones);
    float forward[2][kMaxMeasuredKeys];
    const float zero[3] = {};
    const int feet[2] = {bones.left.foot, bones.right.foot};
    // Animation writes the model's parent matrix; the measuring runs on the
    // main thread before any worker evaluates a pose.
    BMD& evaluated = const_cast<BMD&>(model);
    for (int i = 0; i < n; ++i) {
        const float frame = static_cast<float>(i);
        evaluated.Animation(scratch.get(), frame, frame, static_cast<std::uint16_t>(action), zero, zero, false, false,
                            nullptr, static_cast<std::int16_t>(action), kMaxBones);
        for (int f = 0; f < 2; ++f)
            forward[f][i] = -scratch[feet[f]][1][3];
    }
    int farthest = 0;
    for (int i = 1; i < n; ++i) {
        if (forward[0][i] > forward[0][farthest])
            farthest = i;
    }
    float step = 0.0f;
    std::vector<float> drops;
    for (int f = 0; f < 2; ++f) {
        drops.clear();
        for (int j = 1; j <= n; ++j) {
            const float drop = forward[f][j - 1] - forward[f][j % n];
            if (drop > 0.0f)
                drops.push_back(drop);
        }
        step = std::max(step, AverageOfUpperHalf(drops));
    }
    if (step < kMinStepPerKey)
        step = 0.0f;
    return {step, static_cast<float>(farthest) / static_cast<float>(n)};
}

// --- Small vector helpers for the leg solve -------------------------------

struct V3 {
    float x = 0.0f, y = 0.0f, z = 0.0f;
};

V3 operator+(V3 a, V3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
V3 operator-(V3 a, V3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
V3 operator*(V3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
float Dot(V3 a, V3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
V3 Cross(V3 a, V3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
float Length(V3 a) { return std::sqrt(Dot(a, a)); }

V3 TranslationOf(const BoneMatrix34& m) { return {m[0][3], m[1][3], m[2][3]}; }

void SetTranslation(BoneMatrix34& m, V3 t)
{
    m[0][3] = t.x;
    m[1][3] = t.y;
    m[2][3] = t.z;
}

using Rotation = float[3][3];

/// The smallest rotation that turns direction `from` into direction `to`;
/// false (none) when its axis is shorter than 0.0001.
bool RotationBetween(V3 from, V3 to, Rotation out)
{
    const float lf = Length(from);
    const float lt = Length(to);
    if (lf <= 0.0f || lt <= 0.0f)
        return false;
    from = from * (1.0f / lf);
    to = to * (1.0f / lt);
    V3 axis = Cross(from, to);
    const float s = Length(axis);
    if (s < 0.0001f)
        return false;
    axis = axis * (1.0f / s);
    const float angle = std::atan2(s, Dot(from, to));
    const float c = std::cos(angle);
    const float sn = std::sin(angle);
    const float t = 1.0f - c;
    const float x = axis.x, y = axis.y, z = axis.z;
    out[0][0] = t * x * x + c;
    out[0][1] = t * x * y - sn * z;
    out[0][2] = t * x * z + sn * y;
    out[1][0] = t * x * y + sn * z;
    out[1][1] = t * y * y + c;
    out[1][2] = t * y * z - sn * x;
    out[2][0] = t * x * z - sn * y;
    out[2][1] = t * y * z + sn * x;
    out[2][2] = t * z * z + c;
    return true;
}

/// Rotation part of `m` = r x (rotation part of m); the translation stays.
void RotateBone(BoneMatrix34& m, const Rotation r)
{
    float result[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            result[i][j] = r[i][0] * m[0][j] + r[i][1] * m[1][j] + r[i][2] * m[2][j];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            m[i][j] = result[i][j];
}

V3 Rotate(const Rotation r, V3 v)
{
    return {r[0][0] * v.x + r[0][1] * v.y + r[0][2] * v.z, r[1][0] * v.x + r[1][1] * v.y + r[1][2] * v.z,
            r[2][0] * v.x + r[2][1] * v.y + r[2][2] * v.z};
}

bool DescendsFrom(const BMD& model, int bone, int ancestor)
{
    for (int b = bone, guard = 0; b >= 0 && b < model.NumBones && guard <= model.NumBones; ++guard) {
        if (b == ancestor)
            return true;
        b = model.Bones[b].Parent;
    }
    return false;
}

bool Enhanced()
{
    return Detail::s_enhancedMovement;
}

}  // namespace

Stride MeasureStride(const BMD& model, int action)
{
    if (!IsPlayerBody(model) || action < 0 || action >= model.NumActions || model.Actions == nullptr ||
        model.Bones == nullptr)
        return {};
    const SkeletonBones bones = BonesOf(model);
    if (bones.left.foot < 0 || bones.right.foot < 0)
        return {};
    StrideTable& table = Table();
    const std::lock_guard lock(table.mutex);
    if (table.entries.size() != static_cast<std::size_t>(model.NumActions))
        table.entries.assign(static_cast<std::size_t>(model.NumActions), Stride{-1.0f, 0.0f});
    Stride& entry = table.entries[static_cast<std::size_t>(action)];
    if (entry.stepPerKey >= 0.0f)
        return entry;
    entry = Measure(model, action, bones, table.scratch);
    return entry;
}

float StepPerKey(const BMD& model, int action)
{
    return MeasureStride(model, action).stepPerKey;
}

void ResetStrides()
{
    StrideTable& table = Table();
    {
        const std::lock_guard lock(table.mutex);
        table.entries.clear();
    }
    const std::lock_guard lock(BonesMutex());
    CachedBones() = SkeletonBones{};
}

void BendLeg(const BMD& model, BoneMatrix34* bones, const LegBones& leg, float raise)
{
    const V3 hip = TranslationOf(bones[leg.thigh]);
    const V3 knee = TranslationOf(bones[leg.calf]);
    const V3 ankle = TranslationOf(bones[leg.foot]);
    const float l1 = Length(knee - hip);
    const float l2 = Length(ankle - knee);
    V3 target = ankle + V3{0.0f, 0.0f, raise};
    const float d = Length(target - hip);
    if (l1 <= 0.0f || l2 <= 0.0f || d <= 0.0f)
        return;
    const float reach = std::min(kLegStretch * (l1 + l2), std::max(std::fabs(l1 - l2) + 0.01f, d));
    const V3 along = (target - hip) * (1.0f / d);
    target = hip + along * reach;
    const V3 thigh = knee - hip;
    V3 bend = thigh - along * Dot(thigh, along);
    const float bendLength = Length(bend);
    if (bendLength < 0.0001f)
        return;
    bend = bend * (1.0f / bendLength);
    const float a = (reach * reach + l1 * l1 - l2 * l2) / (2.0f * reach);
    const float h2 = l1 * l1 - a * a;
    const float h = h2 > 0.0f ? std::sqrt(h2) : 0.0f;
    const V3 newKnee = hip + along * a + bend * h;

    Rotation thighTurn = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    if (RotationBetween(knee - hip, newKnee - hip, thighTurn))
        RotateBone(bones[leg.thigh], thighTurn);
    RotateBone(bones[leg.calf], thighTurn);
    Rotation calfTurn;
    if (RotationBetween(Rotate(thighTurn, ankle - knee), target - newKnee, calfTurn))
        RotateBone(bones[leg.calf], calfTurn);
    SetTranslation(bones[leg.calf], newKnee);

    const V3 shift = target - ankle;
    const int count = std::min<int>(model.NumBones, kMaxBones);
    for (int b = 0; b < count; ++b) {
        if (DescendsFrom(model, b, leg.foot))
            SetTranslation(bones[b], TranslationOf(bones[b]) + shift);
    }
}

void PlaceFeet(const OBJECT* object, const BMD& model, BoneMatrix34* bones)
{
    if (!Enhanced() || object == nullptr || bones == nullptr || object->Type != kPlayerModelType ||
        !(object->Scale > 0.0f) || IsFlyingOrHovering(object) || model.Bones == nullptr)
        return;
    const CHARACTER* c = CharacterOfObject(object);
    if (c == nullptr || c->DeathTime != 0.0f || IsRiding(c))
        return;
    const SkeletonBones skeleton = BonesOf(model);
    if (!skeleton.HasLegs())
        return;
    const int count = std::min<int>(model.NumBones, kMaxBones);
    const LegBones legs[2] = {skeleton.left, skeleton.right};
    for (const LegBones& leg : legs)
        if (leg.thigh >= count || leg.calf >= count || leg.foot >= count)
            return;
    const float scale = object->Scale;
    const float* p = object->Position;
    const float ground = RequestTerrainHeight(p[0], p[1]);
    float rise[2];
    for (int f = 0; f < 2; ++f) {
        const BoneMatrix34& foot = bones[legs[f].foot];
        const float g = RequestTerrainHeight(p[0] + scale * foot[0][3], p[1] + scale * foot[1][3]);
        rise[f] = std::clamp(g - ground, -kMaxFootRise, kMaxFootRise);
    }
    if (rise[0] == 0.0f && rise[1] == 0.0f)
        return;
    const float lower = std::min(rise[0], rise[1]);
    const float drop = lower < 0.0f ? -lower : 0.0f;
    if (drop > 0.0f) {
        for (int b = 0; b < count; ++b)
            bones[b][2][3] -= drop / scale;
    }
    for (int f = 0; f < 2; ++f)
        BendLeg(model, bones, legs[f], (rise[f] + drop) / scale);
}

}  // namespace Engine::Characters

namespace Engine::Characters {

void PlaceWingsOnBack(const CHARACTER* c, int bone, const BoneMatrix34* bones, float wing[3][4])
{
    if (c == nullptr || bones == nullptr || wing == nullptr || Models == nullptr)
        return;
    const BMD& body = Models[kPlayerModelType];
    const int companion = c->Companion.Type;
    if ((companion == 7864 || companion == 7865) && body.Bones != nullptr && bone >= 0 && bone < body.NumBones &&
        bone < kMaxBones) {
        const Bone_t& b = body.Bones[bone];
        const bool stored = b.Keys != nullptr && b.Keys[0].Quaternion != nullptr;
        if (b.Parent >= 0 && b.Parent < kMaxBones && !b.Dummy && stored) {
            float base[3][4];
            QuaternionMatrix(b.Keys[0].Quaternion[0], base);
            base[0][3] = base[1][3] = base[2][3] = 0.0f;
            float turned[3][4];
            R_ConcatTransforms(bones[b.Parent], base, turned);
            for (int r = 0; r < 3; ++r)
                for (int k = 0; k < 3; ++k)
                    wing[r][k] = turned[r][k];
        }
    }
    if (!Detail::s_enhancedMovement)
        return;
    float head = std::fmod(c->Object.HeadAngle[0], 360.0f);
    if (head > 180.0f)
        head -= 360.0f;
    else if (head < -180.0f)
        head += 360.0f;
    const float twist = 0.3f * head + c->TurnLag;
    const int spine = BonesOf(body).spine1;
    if (twist == 0.0f || spine < 0 || spine >= kMaxBones)
        return;
    const float a = -twist * 3.14159265f / 180.0f;
    const float cs = std::cos(a);
    const float sn = std::sin(a);
    const float px = bones[spine][0][3];
    const float py = bones[spine][1][3];
    // Rotate the whole matrix (rotation rows and the translation) about the
    // vertical line through (px, py).
    for (int k = 0; k < 4; ++k) {
        const float x = wing[0][k] - (k == 3 ? px : 0.0f);
        const float y = wing[1][k] - (k == 3 ? py : 0.0f);
        wing[0][k] = cs * x - sn * y + (k == 3 ? px : 0.0f);
        wing[1][k] = sn * x + cs * y + (k == 3 ? py : 0.0f);
    }
}

}  // namespace Engine::Characters
