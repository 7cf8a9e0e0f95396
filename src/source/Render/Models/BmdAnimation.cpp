// Bone animation: advancing the playing frame and evaluating bone matrices
// with key interpolation, action changes, a third pose, locked roots, head
// turns, ponytail swing and the parent chain.

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "Core/Math/LegacyMath.h"
#include "Core/Shell/FrameTiming.h"
#include "Core/Shell/SceneState.h"
#include "Engine/Object/CharacterTable.h"
#include "Engine/Object/Object.h"
#include "Render/Models/AnimationSampling.h"
#include "Render/Models/Gltf/SkinnedModel.h"
#include "Render/Models/ModelTable.h"
#include "Render/Models/ZzzBMD.h"
#include "World/MapManager/MapManager.h"

namespace {

namespace Sampling = Render::Models::AnimationSampling;

constexpr float kDegrees = 3.14159265358979f / 180.0f;
// The character-selection scene and the world whose action 7 ends a tick
// early: their loops wrap on a frame ahead.
constexpr int kCharacterScene = 4;
constexpr int kEarlyWrapWorld = 39;
constexpr std::uint16_t kEarlyWrapAction = 7;

Sampling::ActionTimeline TimelineOf(const Action_t& action)
{
    Sampling::ActionTimeline timeline;
    timeline.KeyCount = action.NumKeys;
    timeline.LockPositions = action.LockPositions;
    timeline.PlaySpeed = action.PlaySpeed;
    timeline.HoldsLastKey = action.HoldsLastKey;
    return timeline;
}

void Identity(float m[3][4])
{
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            m[r][c] = r == c ? 1.0f : 0.0f;
}

// Rotation about a unit axis by an angle in degrees.
void AxisRotation(const float axis[3], float degrees, float out[3][3])
{
    const float a = degrees * kDegrees;
    const float c = std::cos(a);
    const float s = std::sin(a);
    const float t = 1.0f - c;
    const float x = axis[0], y = axis[1], z = axis[2];
    const float m[3][3] = {{t * x * x + c, t * x * y - s * z, t * x * z + s * y},
                           {t * x * y + s * z, t * y * y + c, t * y * z - s * x},
                           {t * x * z - s * y, t * y * z + s * x, t * z * z + c}};
    std::memcpy(out, m, sizeof(m));
}

void Multiply3(const float a[3][3], const float b[3][3], float out[3][3])
{
    float r[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r[i][j] = a[i][0] * b[0][j] + a[i][1] * b[1][j] + a[i][2] * b[2][j];
    std::memcpy(out, r, sizeof(r));
}

// One bone's rotation and position at one sample of its keys.
struct BonePose {
    float rotation[4] = {0, 0, 0, 1};
    float position[3] = {};
};

// A glTF-replaced model's joint at a sample, turned like a legacy head.
BonePose SampleGltfPose(const BMD& model, int joint, const Sampling::KeySample& sample, bool turned, float yawShare,
                        float pitch)
{
    BonePose pose;
    const auto* skinned = model.GltfModel.get();
    if (joint < 0 || static_cast<std::size_t>(joint) >= skinned->joints.size() || sample.Action >= model.NumActions)
        return pose;
    const Action_t& action = model.Actions[sample.Action];
    const int intervals = Render::Models::Gltf::SkinnedModel::ClipKeyIntervals(action.NumKeys, action.LockPositions,
                                                                              action.HoldsLastKey);
    Render::Models::Gltf::JointPose joined;
    skinned->SampleJoint(joint, sample.Action, sample.Time, intervals, joined);
    if (turned)
        Render::Models::Gltf::SkinnedModel::TurnHead(joined.rotation, yawShare, pitch);
    std::memcpy(pose.rotation, joined.rotation.data(), sizeof(pose.rotation));
    std::memcpy(pose.position, joined.translation.data(), sizeof(pose.position));
    return pose;
}

BonePose SamplePose(const BMD& model, const Bone_t& bone, const Sampling::KeySample& sample, bool turned,
                    float yawShare, float pitch)
{
    BonePose pose;
    if (bone.Keys == nullptr || sample.Action >= model.NumActions)
        return pose;
    const BoneKeys_t& track = bone.Keys[sample.Action];
    const int keys = model.Actions[sample.Action].NumKeys;
    if (keys <= 0 || track.Quaternion == nullptr)
        return pose;
    const int key0 = std::clamp(sample.Key0, 0, keys - 1);
    const int key1 = std::clamp(sample.Key1, 0, keys - 1);
    auto rotationAt = [&](int key, float out[4]) {
        if (!turned) {
            std::memcpy(out, track.Quaternion[key], sizeof(float) * 4);
            return;
        }
        const float euler[3] = {track.Rotation[key][0] - yawShare, track.Rotation[key][1],
                                track.Rotation[key][2] - pitch};
        AngleQuaternion(euler, out);
    };
    rotationAt(key0, pose.rotation);
    std::memcpy(pose.position, track.Position[key0], sizeof(pose.position));
    if (sample.Fraction != 0.0f && key0 != key1) {
        float next[4];
        rotationAt(key1, next);
        if (!QuaternionCompare(pose.rotation, next))
            QuaternionNLERP(pose.rotation, next, pose.rotation, sample.Fraction);
        for (int k = 0; k < 3; ++k)
            pose.position[k] += (track.Position[key1][k] - pose.position[k]) * sample.Fraction;
    }
    return pose;
}

struct ThirdPose {
    bool active = false;
    Sampling::KeySample sample;
    float weight = 0.0f;
};

// Turns the bone's local rotation in model space: a roll about the bone's
// axis nearest the heading and a turn about the vertical.
void ApplyHeadLook(float local[3][4], const float parent[3][4], float heading, float headTurn, float headRoll)
{
    const float s2 = parent[0][0] * parent[0][0] + parent[1][0] * parent[1][0] + parent[2][0] * parent[2][0];
    if (!(s2 > 0.0f))
        return;
    float p[3][3];
    float rotation[3][3];
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            p[r][c] = parent[r][c];
            rotation[r][c] = local[r][c];
        }
    float w[3][3];
    Multiply3(p, rotation, w);
    const float direction[3] = {std::sin(heading * kDegrees), -std::cos(heading * kDegrees), 0.0f};
    int best = 0;
    float bestCos = -1.0f;
    for (int c = 0; c < 3; ++c) {
        const float length = std::sqrt(w[0][c] * w[0][c] + w[1][c] * w[1][c] + w[2][c] * w[2][c]);
        if (length <= 0.0f)
            continue;
        const float cosine =
            std::fabs((w[0][c] * direction[0] + w[1][c] * direction[1] + w[2][c] * direction[2]) / length);
        if (cosine > bestCos) {
            bestCos = cosine;
            best = c;
        }
    }
    float axis[3] = {w[0][best], w[1][best], w[2][best]};
    VectorNormalize(axis);
    float q[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    float t[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    if (headRoll != 0.0f)
        AxisRotation(axis, headRoll, q);
    if (headTurn != 0.0f) {
        const float up[3] = {0.0f, 0.0f, 1.0f};
        AxisRotation(up, headTurn, t);
    }
    float turned[3][3];
    Multiply3(q, w, turned);
    Multiply3(t, turned, turned);
    float transposed[3][3];
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            transposed[r][c] = p[c][r];
    Multiply3(transposed, turned, turned);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            local[r][c] = turned[r][c] / s2;
}

}  // namespace

std::optional<float> GltfCrossfadeKeyTime(const BMD& model, std::uint16_t action)
{
    const auto* skinned = model.GltfModel.get();
    if (skinned == nullptr || action >= model.NumActions || action >= skinned->actionCrossfade.size() ||
        !skinned->actionCrossfade[action])
        return std::nullopt;
    return Sampling::CrossfadeKeyTime(TimelineOf(model.Actions[action]), *skinned->actionCrossfade[action]);
}

bool BMD::PlayAnimation(float* frame, float* priorFrame, std::uint16_t* priorAction, float speed, float*, float*)
{
    if (frame == nullptr || priorFrame == nullptr || priorAction == nullptr || Actions == nullptr ||
        NumActions <= 0 || PlayingAction >= NumActions)
        return true;
    const Action_t& action = Actions[PlayingAction];
    if (action.NumKeys < 2)
        return true;
    const float old = *frame;
    *frame = old + speed * FPS_ANIMATION_FACTOR;
    bool crossfading = false;
    if (PlayingAction != *priorAction)
        if (const auto crossfade = GltfCrossfadeKeyTime(*this, PlayingAction))
            crossfading = Sampling::CrossfadeContinues(*frame, *crossfade);
    if (!crossfading && std::trunc(old) != std::trunc(*frame)) {
        *priorAction = PlayingAction;
        *priorFrame = std::trunc(old);
    }
    if (*frame <= 0.0f)
        *frame += static_cast<float>(action.NumKeys - 1);
    bool result = true;
    if (!action.HoldsLastKey) {
        const int wrapKeys = action.NumKeys - (action.LockPositions ? 1 : 0);
        float test = *frame;
        if (SceneFlag == kCharacterScene)
            test = *frame + 2.0f;
        else if (PlayingAction == kEarlyWrapAction && gMapManager.WorldActive == kEarlyWrapWorld)
            test = *frame + 1.0f;
        if (wrapKeys > 0 && test >= static_cast<float>(wrapKeys)) {
            const float whole = std::floor(*frame);
            *frame = (*frame - whole) + static_cast<float>(static_cast<int>(whole) % wrapKeys);
            result = false;
        }
    } else if (*frame >= static_cast<float>(action.NumKeys)) {
        *frame = static_cast<float>(action.NumKeys) - 0.01f;
        result = false;
    }
    PlayingFrame = *frame;
    PlayingKey = static_cast<std::int16_t>(std::floor(std::max(0.0f, *frame)));
    return result;
}

void BMD::Animation(BoneMatrix34* matrices, float frame, float priorFrame, std::uint16_t priorAction,
                    const float* angles, const float* headAngles, bool parent, bool translate,
                    const BoneMatrix34* parentMatrix, std::int16_t action, int matrixCount, float ponytailAngle,
                    float headTurn, float headRoll, const PoseBlend* blend)
{
    if (matrices == nullptr || NumActions < 1 || Actions == nullptr || Bones == nullptr)
        return;
    std::uint16_t current = action < 0 ? PlayingAction : static_cast<std::uint16_t>(action);
    if (current >= NumActions)
        current = 0;
    if (priorAction >= NumActions)
        priorAction = 0;
    const auto fromTimeline = TimelineOf(Actions[priorAction]);
    const auto toTimeline = TimelineOf(Actions[current]);
    Sampling::PosePlan plan = Sampling::PlanPose(fromTimeline, priorAction, priorFrame, toTimeline, current, frame);
    const bool gltf = GltfModel != nullptr;
    if (gltf) {
        if (const auto crossfade = GltfCrossfadeKeyTime(*this, current))
            Sampling::SetCrossfadeLength(plan, frame, *crossfade);
        if (const auto phase = Sampling::VaarBlendPhase(toTimeline, plan)) {
            plan.From = *phase;
            plan.To = *phase;
            plan.Weight = 0.0f;
        }
    }
    const float w = plan.Weight;

    float root[3][4];
    if (!parent) {
        const float zero[3] = {};
        AngleMatrix(angles != nullptr ? angles : zero, root);
        for (int r = 0; r < 3; ++r) {
            if (translate) {
                for (int c = 0; c < 3; ++c)
                    root[r][c] *= Scale;
                root[r][3] = Origin[r];
            } else {
                root[r][3] = 0.0f;
            }
        }
        std::memcpy(ParentMatrix, root, sizeof(root));
    }

    // Head turn shares, in radians, for up to four bones.
    int turnedBones[4] = {-1, -1, -1, -1};
    float shares[4] = {};
    const float yaw = headAngles != nullptr ? headAngles[0] : 0.0f;
    const float pitch = headAngles != nullptr ? headAngles[1] * kDegrees : 0.0f;
    if (TurnBone >= 0 && TurnBone < NumBones && !Bones[TurnBone].Dummy) {
        if (Engine::Characters::Detail::s_enhancedMovement && yaw != 0.0f && TurnBone == HeadIndex) {
            const float y = yaw > 180.0f ? yaw - 360.0f : yaw;
            float given = 0.0f;
            const std::int16_t chain[3] = {NeckIndex, Spine1Index, SpineIndex};
            const float parts[3] = {0.2f, 0.175f, 0.125f};
            for (int k = 0; k < 3 && chain[k] >= 0; ++k) {
                turnedBones[k + 1] = chain[k];
                shares[k + 1] = parts[k] * y * kDegrees;
                given += parts[k] * y;
            }
            turnedBones[0] = TurnBone;
            shares[0] = (y - given) * kDegrees;
        } else {
            turnedBones[0] = TurnBone;
            shares[0] = yaw * kDegrees;
        }
    }

    ThirdPose third;
    if (!gltf && blend != nullptr && blend->Weight > 0.0f && blend->Action < NumActions && Actions[blend->Action].NumKeys > 0) {
        const int k = Actions[blend->Action].NumKeys;
        const float u = std::fmod(std::max(blend->Frame, 0.0f), static_cast<float>(k));
        const int key0 = std::min(static_cast<int>(std::floor(u)), k - 1);
        third.active = true;
        third.weight = blend->Weight;
        third.sample.Action = blend->Action;
        third.sample.Key0 = key0;
        third.sample.Key1 = (key0 + 1) % k;
        third.sample.Fraction = u - static_cast<float>(key0);
        third.sample.Time = u;
    }
    const bool rootLocked = Actions[priorAction].LockPositions || Actions[current].LockPositions;

    const int bones = std::min<int>(NumBones, matrixCount);
    for (int i = 0; i < bones; ++i) {
        const Bone_t& bone = Bones[i];
        float (*m)[4] = matrices[i];
        if (bone.Dummy || (!gltf && bone.Keys == nullptr)) {
            Identity(m);
            continue;
        }
        bool turned = false;
        float share = 0.0f;
        for (int k = 0; k < 4; ++k)
            if (turnedBones[k] == i) {
                turned = true;
                share = shares[k];
            }
        const float bonePitch = (turned && i == TurnBone) ? pitch : 0.0f;
        const BonePose from = gltf ? SampleGltfPose(*this, i, plan.From, turned, share, bonePitch)
                                   : SamplePose(*this, bone, plan.From, turned, share, bonePitch);
        const BonePose to = gltf ? SampleGltfPose(*this, i, plan.To, turned, share, bonePitch)
                                 : SamplePose(*this, bone, plan.To, turned, share, bonePitch);
        float rotation[4];
        if (QuaternionCompare(from.rotation, to.rotation))
            std::memcpy(rotation, from.rotation, sizeof(rotation));
        else
            QuaternionNLERP(from.rotation, to.rotation, rotation, w);
        float position[3];
        for (int k = 0; k < 3; ++k)
            position[k] = (1.0f - w) * from.position[k] + w * to.position[k];
        BonePose extra;
        if (third.active) {
            extra = SamplePose(*this, bone, third.sample, false, 0.0f, 0.0f);
            QuaternionNLERP(rotation, extra.rotation, rotation, third.weight);
        }
        QuaternionMatrix(rotation, m);
        const float* first = nullptr;
        BonePose gltfFirst;
        if (i == 0 && rootLocked) {
            if (gltf) {
                gltfFirst = SampleGltfPose(*this, 0, Sampling::KeyAt(current, 0), false, 0.0f, 0.0f);
                first = gltfFirst.position;
            } else if (bone.Keys[current].Position != nullptr) {
                first = bone.Keys[current].Position[0];
            }
        }
        if (first != nullptr) {
            float base[3] = {first[0], first[1], position[2] + HeightOffset};
            if (third.active) {
                float target[3] = {extra.position[0], extra.position[1], extra.position[2]};
                const BoneKeys_t& track = bone.Keys[third.sample.Action];
                if (Actions[third.sample.Action].LockPositions && track.Position != nullptr) {
                    target[0] = track.Position[0][0];
                    target[1] = track.Position[0][1];
                    target[2] = extra.position[2] + HeightOffset;
                }
                for (int k = 0; k < 3; ++k)
                    base[k] += (target[k] - base[k]) * third.weight;
            }
            std::memcpy(position, base, sizeof(position));
        } else if (third.active) {
            for (int k = 0; k < 3; ++k)
                position[k] += (extra.position[k] - position[k]) * third.weight;
        }
        for (int r = 0; r < 3; ++r)
            m[r][3] = position[r];

        if (i == TurnBone && bone.Parent >= 0 && (headTurn != 0.0f || headRoll != 0.0f))
            ApplyHeadLook(m, matrices[bone.Parent], angles != nullptr ? angles[2] : 0.0f, headTurn, headRoll);
        if (i == PonytailIndex && ponytailAngle != 0.0f) {
            const float c = std::cos(ponytailAngle * kDegrees);
            const float s = std::sin(ponytailAngle * kDegrees);
            for (int col = 0; col < 3; ++col) {
                const float row2 = m[1][col];
                const float row3 = m[2][col];
                m[1][col] = c * row2 - s * row3;
                m[2][col] = s * row2 + c * row3;
            }
        }
        float local[3][4];
        std::memcpy(local, m, sizeof(local));
        if (bone.Parent < 0) {
            const float (*base)[4] = !parent ? root : (parentMatrix != nullptr ? *parentMatrix : ParentMatrix);
            R_ConcatTransforms(base, local, m);
        } else {
            R_ConcatTransforms(matrices[bone.Parent], local, m);
        }
    }

    int clearEnd = matrixCount;
    if (matrices == BoneTransform && matrixCount == kMaxBones) {
        clearEnd = std::max<int>(NumBones, BoneTransformWrittenEnd);
        BoneTransformWrittenEnd = NumBones;
    }
    for (int i = std::max<int>(NumBones, 0); i < std::min(clearEnd, matrixCount); ++i)
        Identity(matrices[i]);
}

void BMD::TransformPosition(const float matrix[3][4], const float point[3], float out[3], bool toWorld) const
{
    VectorTransform(point, matrix, out);
    if (toWorld)
        for (int k = 0; k < 3; ++k)
            out[k] = out[k] * Scale + Origin[k];
}

void BMD::TransformByBoneMatrix(float out[3], const float (*matrix)[4], const float* origin, const float* point) const
{
    if (matrix == nullptr)
        return;
    float p[3];
    if (point != nullptr)
        VectorTransform(point, matrix, p);
    else
        for (int k = 0; k < 3; ++k)
            p[k] = matrix[k][3];
    for (int k = 0; k < 3; ++k)
        out[k] = p[k] * Scale + (origin != nullptr ? origin[k] : 0.0f);
}

void BMD::TransformByObjectBone(float out[3], const OBJECT* object, int bone, const float* point) const
{
    if (object == nullptr || bone < 0 || bone >= NumBones)
        return;
    const float (*matrices)[3][4] = object->BoneTransform != nullptr ? object->BoneTransform : BoneTransform;
    TransformByBoneMatrix(out, matrices[bone], object->Position, point);
}

void BMD::RotationPosition(const float matrix[3][4], const float vector[3], float out[3]) const
{
    VectorRotate(vector, matrix, out);
    for (int k = 0; k < 3; ++k)
        out[k] *= Scale;
    std::memcpy(ParentMatrix, matrix, sizeof(float) * 12);
}

bool BMD::AnimationTransformOnlySelf(float (*positions)[3], const OBJECT* object)
{
    if (positions == nullptr || object == nullptr || NumBones < 1 || NumBones > kMaxBones)
        return false;
    std::vector<float> scratch(static_cast<std::size_t>(NumBones) * 12);
    auto* matrices = reinterpret_cast<BoneMatrix34*>(scratch.data());
    const float zero[2] = {};
    Animation(matrices, object->AnimationFrame, object->PriorAnimationFrame, object->PriorAction, object->Angle, zero,
              false, true, nullptr, -1, NumBones);
    for (int i = 0; i < NumBones; ++i)
        for (int k = 0; k < 3; ++k)
            positions[i][k] = matrices[i][k][3];
    return true;
}

bool BMD::AnimationTransformOnlySelf(float (*positions)[3], const float* angles, const OBJECT* object, float step,
                                     float fraction, const float* /*origin*/, float /*scale*/)
{
    if (positions == nullptr || angles == nullptr || NumBones < 1 || NumBones > kMaxBones)
        return false;
    std::vector<float> scratch(static_cast<std::size_t>(NumBones) * 12);
    auto* matrices = reinterpret_cast<BoneMatrix34*>(scratch.data());
    const float zero[2] = {};
    float frame = 0.0f;
    float priorFrame = 0.0f;
    std::uint16_t priorAction = 0;
    std::int16_t action = 0;
    if (object != nullptr) {
        frame = object->AnimationFrame;
        if (fraction >= 0.0f && step > 0.0f)
            frame -= step * (1.0f - fraction);
        priorFrame = object->PriorAnimationFrame;
        priorAction = object->PriorAction;
        action = -1;
    }
    Animation(matrices, frame, priorFrame, priorAction, angles, zero, false, true, nullptr, action, NumBones);
    for (int i = 0; i < NumBones; ++i)
        for (int k = 0; k < 3; ++k)
            positions[i][k] = matrices[i][k][3];
    return true;
}

bool BMD::AnimationTransformWithAttachHighModel(const OBJECT* parentObject, const BMD* parentModel, int bone,
                                                float origin[3], float (*positions)[3])
{
    (void)parentModel;
    if (parentObject == nullptr || parentObject->BoneTransform == nullptr || origin == nullptr ||
        positions == nullptr || NumBones < 1 || NumBones > kMaxBones || bone < 0 || bone >= kMaxBones)
        return false;
    const float (*p)[4] = parentObject->BoneTransform[bone];
    Scale = parentObject->Scale;
    for (int k = 0; k < 3; ++k)
        origin[k] = p[k][3] * Scale;
    std::vector<float> scratch(static_cast<std::size_t>(NumBones) * 12);
    auto* matrices = reinterpret_cast<BoneMatrix34*>(scratch.data());
    const float zero[3] = {};
    Animation(matrices, 0.0f, 0.0f, 0, zero, zero, false, false, nullptr, static_cast<std::int16_t>(PlayingAction),
              NumBones);
    for (int i = 0; i < NumBones; ++i) {
        float joined[3][4];
        R_ConcatTransforms(p, matrices[i], joined);
        for (int k = 0; k < 3; ++k) {
            joined[k][3] += parentObject->Position[k];
            positions[i][k] = joined[k][3];
        }
        std::memcpy(matrices[i], joined, sizeof(joined));
    }
    return true;
}

bool BMD::AnimationTransformWithAttachHighModel_usingGlobalTM(const OBJECT* parentObject, const BMD* parentModel,
                                                              int bone, float origin[3], float (*positions)[3],
                                                              bool prepare)
{
    if (!AnimationTransformWithAttachHighModel(parentObject, parentModel, bone, origin, positions))
        return false;
    const float (*p)[4] = parentObject->BoneTransform[bone];
    const float zero[3] = {};
    float evaluated[kMaxBones][3][4];
    Animation(evaluated, 0.0f, 0.0f, 0, zero, zero, false, false, nullptr, static_cast<std::int16_t>(PlayingAction),
              NumBones);
    for (int i = 0; i < NumBones; ++i) {
        R_ConcatTransforms(p, evaluated[i], BoneTransform[i]);
        for (int k = 0; k < 3; ++k)
            BoneTransform[i][k][3] += parentObject->Position[k];
    }
    BoneTransformWrittenEnd = std::max<int>(BoneTransformWrittenEnd, NumBones);
    if (prepare)
        Transform(BoneTransform);
    return true;
}
