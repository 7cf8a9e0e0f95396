#include "Render/Models/Gltf/SkinnedModel.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "Core/Math/LegacyMath.h"
#include "Render/Models/ZzzBMD.h"

namespace Render::Models::Gltf {

namespace {

Quaternion Multiply(const Quaternion& a, const Quaternion& b)
{
    return {a[3] * b[0] + a[0] * b[3] + a[1] * b[2] - a[2] * b[1],
            a[3] * b[1] - a[0] * b[2] + a[1] * b[3] + a[2] * b[0],
            a[3] * b[2] + a[0] * b[1] - a[1] * b[0] + a[2] * b[3],
            a[3] * b[3] - a[0] * b[0] - a[1] * b[1] - a[2] * b[2]};
}

struct Segment {
    std::size_t a = 0;
    std::size_t b = 0;
    float alpha = 0.0f;
};

Segment Search(const std::vector<float>& times, float t)
{
    Segment segment;
    if (times.size() <= 1 || t <= times.front())
        return segment;
    if (t >= times.back()) {
        segment.a = segment.b = times.size() - 1;
        return segment;
    }
    segment.b = static_cast<std::size_t>(std::upper_bound(times.begin(), times.end(), t) - times.begin());
    segment.a = segment.b - 1;
    const float span = times[segment.b] - times[segment.a];
    segment.alpha = span > 0.0f ? (t - times[segment.a]) / span : 0.0f;
    return segment;
}

bool SameRotation(const Quaternion& a, const Quaternion& b)
{
    const Quaternion negated = {-b[0], -b[1], -b[2], -b[3]};
    return QuaternionCompare(a.data(), b.data()) || QuaternionCompare(a.data(), negated.data());
}

void ApplyRootTransform(const Joint& joint, JointPose& pose)
{
    if (joint.parent != -1)
        return;
    float rotation[3][4] = {};
    QuaternionMatrix(joint.rootRotation.data(), rotation);
    float moved[3];
    VectorRotate(pose.translation.data(), rotation, moved);
    for (int k = 0; k < 3; ++k)
        pose.translation[static_cast<std::size_t>(k)] = moved[k] + joint.rootTranslation[static_cast<std::size_t>(k)];
    pose.rotation = Multiply(joint.rootRotation, pose.rotation);
}

}  // namespace

int SkinnedModel::ClipKeyIntervals(int keyCount, bool lockPositions, bool holdsLastKey)
{
    const int intervals = (lockPositions || holdsLastKey) ? keyCount - 1 : keyCount;
    return intervals < 1 ? 1 : intervals;
}

float SkinnedModel::ClipTime(float frame, int keyIntervals, float duration)
{
    if (keyIntervals <= 0 || duration <= 0.0f || frame <= 0.0f)
        return 0.0f;
    return std::min(frame / static_cast<float>(keyIntervals) * duration, duration);
}

void SkinnedModel::SampleJoint(int joint, int action, float frame, int keyIntervals, JointPose& pose) const
{
    const Joint& j = joints[static_cast<std::size_t>(joint)];
    pose.rotation = j.restRotation;
    pose.translation = j.restTranslation;
    if (action >= 0 && static_cast<std::size_t>(action) < actionClip.size() &&
        actionClip[static_cast<std::size_t>(action)] >= 0 &&
        static_cast<std::size_t>(actionClip[static_cast<std::size_t>(action)]) < clips.size()) {
        const Clip& clip = clips[static_cast<std::size_t>(actionClip[static_cast<std::size_t>(action)])];
        const float t = ClipTime(frame, keyIntervals, clip.duration);
        if (static_cast<std::size_t>(joint) < clip.tracks.size()) {
            const JointTrack& track = clip.tracks[static_cast<std::size_t>(joint)];
            if (!track.translationTimes.empty() && track.translations.size() >= track.translationTimes.size()) {
                const Segment s = Search(track.translationTimes, t);
                for (std::size_t k = 0; k < 3; ++k)
                    pose.translation[k] = s.alpha == 0.0f ? track.translations[s.a][k]
                                                          : track.translations[s.a][k] * (1.0f - s.alpha) +
                                                                track.translations[s.b][k] * s.alpha;
            }
            if (!track.rotationTimes.empty() && track.rotations.size() >= track.rotationTimes.size()) {
                const Segment s = Search(track.rotationTimes, t);
                const Quaternion& a = track.rotations[s.a];
                const Quaternion& b = track.rotations[s.b];
                if (s.alpha == 0.0f || s.a == s.b || SameRotation(a, b))
                    pose.rotation = a;
                else
                    QuaternionNLERP(a.data(), b.data(), pose.rotation.data(), s.alpha);
            }
        }
    }
    ApplyRootTransform(j, pose);
}

void SkinnedModel::TurnHead(Quaternion& rotation, float angleX, float angleZ)
{
    const Quaternion qx = {std::sin(-angleX / 2), 0, 0, std::cos(-angleX / 2)};
    const Quaternion qz = {0, 0, std::sin(-angleZ / 2), std::cos(-angleZ / 2)};
    rotation = Multiply(Multiply(qz, rotation), qx);
}

std::vector<Matrix34> SkinnedModel::RestPose() const
{
    std::vector<Matrix34> pose(joints.size());
    for (std::size_t i = 0; i < joints.size(); ++i) {
        JointPose local{joints[i].restRotation, joints[i].restTranslation};
        ApplyRootTransform(joints[i], local);
        float m[3][4] = {};
        QuaternionMatrix(local.rotation.data(), m);
        for (int r = 0; r < 3; ++r)
            m[r][3] = local.translation[static_cast<std::size_t>(r)];
        const int parent = joints[i].parent;
        if (parent >= 0 && static_cast<std::size_t>(parent) < i) {
            float parentMatrix[3][4];
            std::memcpy(parentMatrix, pose[static_cast<std::size_t>(parent)].data(), sizeof(parentMatrix));
            float joined[3][4];
            R_ConcatTransforms(parentMatrix, m, joined);
            std::memcpy(m, joined, sizeof(m));
        }
        std::memcpy(pose[i].data(), m, sizeof(m));
    }
    return pose;
}

void SkinnedModel::SkinPosition(const SkinnedVertex& vertex, const float (*bones)[3][4], float boneScale, float scale,
                                float out[3])
{
    out[0] = out[1] = out[2] = 0.0f;
    for (int i = 0; i < std::min(vertex.count, 4); ++i) {
        const float (*m)[4] = bones[vertex.joints[i]];
        float p[3] = {vertex.offsets[i][0], vertex.offsets[i][1], vertex.offsets[i][2]};
        float point[3];
        if (boneScale == 1.0f) {
            if (scale != 0.0f)
                for (float& value : p)
                    value *= scale;
            VectorTransform(p, m, point);
        } else {
            VectorRotate(p, m, point);
            for (int k = 0; k < 3; ++k)
                point[k] = point[k] * boneScale + m[k][3];
        }
        for (int k = 0; k < 3; ++k)
            out[k] += point[k] * vertex.weights[i];
    }
}

void SkinnedModel::SkinPosition(int mesh, int vertex, const float (*bones)[3][4], float boneScale, float scale,
                                float out[3]) const
{
    SkinPosition(meshVertices[static_cast<std::size_t>(mesh)][static_cast<std::size_t>(vertex)], bones, boneScale,
                 scale, out);
}

void SkinnedModel::SkinNormal(int mesh, int vertex, const float (*bones)[3][4], float out[3]) const
{
    const SkinnedVertex& v = meshVertices[static_cast<std::size_t>(mesh)][static_cast<std::size_t>(vertex)];
    out[0] = out[1] = out[2] = 0.0f;
    for (int i = 0; i < std::min(v.count, 4); ++i) {
        float n[3];
        VectorRotate(v.normalOffsets[i], bones[v.joints[i]], n);
        for (int k = 0; k < 3; ++k)
            out[k] += n[k] * v.weights[i];
    }
    if (v.count >= 2) {
        const float length = std::sqrt(out[0] * out[0] + out[1] * out[1] + out[2] * out[2]);
        if (length > 1e-12f)
            for (int k = 0; k < 3; ++k)
                out[k] /= length;
    }
}

void SkinnedModel::ComputeRestBounds()
{
    const std::vector<Matrix34> rest = RestPose();
    std::vector<float> bones(rest.size() * 12);
    for (std::size_t i = 0; i < rest.size(); ++i)
        std::memcpy(&bones[i * 12], rest[i].data(), sizeof(float) * 12);
    const auto* matrices = reinterpret_cast<const float (*)[3][4]>(bones.data());
    bool first = true;
    for (const auto& mesh : meshVertices)
        for (const SkinnedVertex& vertex : mesh) {
            float p[3];
            SkinPosition(vertex, matrices, 1.0f, 0.0f, p);
            for (int k = 0; k < 3; ++k) {
                restBoundsMin[k] = first ? p[k] : std::min(restBoundsMin[k], p[k]);
                restBoundsMax[k] = first ? p[k] : std::max(restBoundsMax[k], p[k]);
            }
            first = false;
        }
}

const LodMesh* SkinnedModel::LodMeshFor(int level, int mesh, bool& outOfRange) const
{
    outOfRange = false;
    if (level < 1 || static_cast<std::size_t>(level) > lods.size() || mesh < 0)
        return nullptr;
    const auto& list = lods[static_cast<std::size_t>(level - 1)];
    if (static_cast<std::size_t>(mesh) < list.size())
        return &list[static_cast<std::size_t>(mesh)];
    outOfRange = true;
    return nullptr;
}

std::pair<std::int32_t, float> SkinnedModel::NormalMapTextureFor(int level, int mesh) const
{
    constexpr std::int32_t kNone = 30000;
    bool outOfRange = false;
    if (const LodMesh* lod = LodMeshFor(level, mesh, outOfRange)) {
        const std::size_t index = static_cast<std::size_t>(level - 1);
        if (index >= lodNormalMaps.size() || static_cast<std::size_t>(mesh) >= lodNormalMaps[index].size())
            return {0, 0.0f};
        const std::int32_t bitmap = lodNormalMaps[index][static_cast<std::size_t>(mesh)];
        return bitmap == kNone ? std::pair<std::int32_t, float>{0, 0.0f} : std::pair{bitmap, lod->normalScale};
    }
    if (outOfRange || mesh < 0 || static_cast<std::size_t>(mesh) >= meshNormalMap.size())
        return {0, 0.0f};
    const std::int32_t bitmap = meshNormalMap[static_cast<std::size_t>(mesh)];
    if (bitmap == kNone)
        return {0, 0.0f};
    const float scale = static_cast<std::size_t>(mesh) < meshNormalImage.size()
                            ? meshNormalImage[static_cast<std::size_t>(mesh)].scale
                            : 1.0f;
    return {bitmap, scale};
}

const SkinnedModel* SkinnedModelOf(const BMD& model)
{
    return model.GltfModel.get();
}

}  // namespace Render::Models::Gltf
