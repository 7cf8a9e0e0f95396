// The skin of a GLB replacement as the model's skeleton: matching legacy
// bones to joints by name, ordering the added joints, the root transforms
// that turn the file's y-up axes into the game's z-up, the animations as
// clips, the clip of every action and the rebuilt bone array.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <numbers>

#include "Core/Math/LegacyMath.h"
#include "Render/Models/Gltf/Internal/GlbLoaderState.h"
#include "Render/Models/ModelData.h"
#include "Render/Models/ZzzBMD.h"

namespace Render::Models::Gltf::Internal {

namespace {

// A point (x, y, z) of the file is (x, -z, y) in the game.
constexpr Matrix4 kAxisConversion = {{{1, 0, 0, 0}, {0, 0, -1, 0}, {0, 1, 0, 0}, {0, 0, 0, 1}}};

std::string Quoted(const std::string& text)
{
    return "\"" + text + "\"";
}

void EulerOf(const Quaternion& q, float out[3])
{
    float m[3][4];
    QuaternionMatrix(q.data(), m);
    const float s = m[2][0];
    if (s > 1.0f)
        out[1] = -std::numbers::pi_v<float> / 2;
    else if (s < -1.0f)
        out[1] = std::numbers::pi_v<float> / 2;
    else
        out[1] = std::asin(-s);
    if (s >= -1.0f && s <= 1.0f && std::fabs(s) < 0.9999f) {
        out[0] = std::atan2(m[2][1], m[2][2]);
        out[2] = std::atan2(m[1][0], m[0][0]);
    } else {
        out[0] = std::atan2(-m[1][2], m[1][1]);
        out[2] = 0.0f;
    }
}

}  // namespace

std::optional<JointPose> RigidPose(const Matrix4& m)
{
    for (int a = 0; a < 3; ++a)
        for (int b = a; b < 3; ++b) {
            double dot = 0;
            for (int r = 0; r < 3; ++r)
                dot += m[r][a] * m[r][b];
            if (std::fabs(dot - (a == b ? 1.0 : 0.0)) > 0.001)
                return std::nullopt;
        }
    const double determinant = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                               m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                               m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    if (!(determinant > 0))
        return std::nullopt;
    double x, y, z, w;
    const double trace = m[0][0] + m[1][1] + m[2][2];
    if (trace > 0) {
        const double s = 2 * std::sqrt(trace + 1);
        w = s / 4;
        x = (m[2][1] - m[1][2]) / s;
        y = (m[0][2] - m[2][0]) / s;
        z = (m[1][0] - m[0][1]) / s;
    } else if (m[0][0] > m[1][1] && m[0][0] > m[2][2]) {
        const double s = 2 * std::sqrt(1 + m[0][0] - m[1][1] - m[2][2]);
        x = s / 4;
        y = (m[0][1] + m[1][0]) / s;
        z = (m[0][2] + m[2][0]) / s;
        w = (m[2][1] - m[1][2]) / s;
    } else if (m[1][1] > m[2][2]) {
        const double s = 2 * std::sqrt(1 + m[1][1] - m[0][0] - m[2][2]);
        y = s / 4;
        x = (m[0][1] + m[1][0]) / s;
        z = (m[1][2] + m[2][1]) / s;
        w = (m[0][2] - m[2][0]) / s;
    } else {
        const double s = 2 * std::sqrt(1 + m[2][2] - m[0][0] - m[1][1]);
        z = s / 4;
        x = (m[0][2] + m[2][0]) / s;
        y = (m[1][2] + m[2][1]) / s;
        w = (m[1][0] - m[0][1]) / s;
    }
    const double length = std::sqrt(x * x + y * y + z * z + w * w);
    JointPose pose;
    pose.rotation = {static_cast<float>(x / length), static_cast<float>(y / length), static_cast<float>(z / length),
                     static_cast<float>(w / length)};
    pose.translation = {static_cast<float>(m[0][3]), static_cast<float>(m[1][3]), static_cast<float>(m[2][3])};
    return pose;
}

std::string VaarBoneName(const BMD& model, int bone)
{
    const Bone_t& b = model.Bones[bone];
    if (b.Dummy || b.Name[0] == '\0')
        return "dummy" + std::to_string(bone);
    return std::string(b.Name, strnlen(b.Name, sizeof(b.Name)));
}

bool Loader::ReadSkeleton(std::string& error)
{
    const tinygltf::Skin& skin = Skin();
    const tinygltf::Model& gltf = document.model;
    const std::size_t jointCount = skin.joints.size();
    if (jointCount > kMaxJoints) {
        error = "it has " + std::to_string(jointCount) + " joints, at most 200 are allowed";
        return false;
    }
    const int ibm = skin.inverseBindMatrices;
    if (ibm < 0 || gltf.accessors[static_cast<std::size_t>(ibm)].count != jointCount) {
        error = "its skin has no inverse bind matrix per joint";
        return false;
    }
    const tinygltf::Accessor& ibmAccessor = gltf.accessors[static_cast<std::size_t>(ibm)];
    if (ibmAccessor.type != TINYGLTF_TYPE_MAT4 || ibmAccessor.componentType != TINYGLTF_COMPONENT_TYPE_FLOAT) {
        error = "its inverse bind matrices are no FLOAT MAT4";
        return false;
    }
    const std::vector<float> inverseBinds = ReadFloats(gltf, ibm);
    if (inverseBinds.size() != 16 * jointCount) {
        error = "its inverse bind matrices do not hold 16 values per joint";
        return false;
    }
    if (!AllFinite(inverseBinds)) {
        error = "its inverse bind matrices hold a value that is not finite";
        return false;
    }

    // Index the joint list by node and by name.
    std::unordered_map<int, std::size_t> listOfNode;
    std::unordered_map<std::string, std::size_t> listOfName;
    for (std::size_t i = 0; i < jointCount; ++i) {
        const std::string name = NodeName(skin.joints[i]);
        if (!listOfNode.emplace(skin.joints[i], i).second || !listOfName.emplace(name, i).second) {
            error = "joint name " + Quoted(name) + " occurs more than once";
            return false;
        }
    }

    // Legacy bone b is joint b; the remaining joints follow, parents first.
    const int boneCount = std::max<int>(model.NumBones, 0);
    std::vector<std::size_t> order;
    std::vector<bool> ordered(jointCount, false);
    for (int b = 0; b < boneCount; ++b) {
        const std::string name = VaarBoneName(model, b);
        const auto found = listOfName.find(name);
        if (found == listOfName.end()) {
            error = "it lacks the bone " + Quoted(name) + " (" + std::to_string(b) + ") of the BMD";
            return false;
        }
        if (ordered[found->second]) {
            error = "the BMD has the bone name " + Quoted(name) + " more than once";
            return false;
        }
        ordered[found->second] = true;
        order.push_back(found->second);
    }
    while (order.size() < jointCount) {
        for (std::size_t i = 0; i < jointCount; ++i) {
            if (ordered[i])
                continue;
            const int parentNode = document.parent[static_cast<std::size_t>(skin.joints[i])];
            const auto parentEntry = listOfNode.find(parentNode);
            if (parentEntry == listOfNode.end() || ordered[parentEntry->second]) {
                ordered[i] = true;
                order.push_back(i);
                break;
            }
        }
    }

    jointOfSkinIndex.assign(jointCount, -1);
    for (std::size_t j = 0; j < jointCount; ++j) {
        jointOfSkinIndex[order[j]] = static_cast<std::int32_t>(j);
        nodeJoint[skin.joints[order[j]]] = static_cast<std::int32_t>(j);
    }
    skinned->bmdBoneCount = boneCount;
    skinned->joints.assign(jointCount, Joint{});

    for (std::size_t i = 0; i < jointCount; ++i) {
        const int node = skin.joints[order[i]];
        Joint& joint = skinned->joints[i];
        joint.name = NodeName(node);
        const int parentNode = document.parent[static_cast<std::size_t>(node)];
        const auto parentJoint = nodeJoint.find(parentNode);
        const bool legacy = static_cast<int>(i) < boneCount;
        if (parentJoint != nodeJoint.end()) {
            joint.parent = parentJoint->second;
            if (legacy && joint.parent >= boneCount) {
                error = "the BMD's bone " + Quoted(joint.name) + " hangs below the extra joint " +
                        Quoted(NodeName(parentNode));
                return false;
            }
        } else {
            for (int above = parentNode == -1 ? -1 : document.parent[static_cast<std::size_t>(parentNode)];
                 above != -1; above = document.parent[static_cast<std::size_t>(above)])
                if (nodeJoint.contains(above)) {
                    error = "joint " + Quoted(joint.name) + " hangs below a node that is no joint";
                    return false;
                }
            const Matrix4 root =
                parentNode == -1 ? kAxisConversion : Multiply(kAxisConversion, WorldTransform(document, parentNode));
            const auto pose = RigidPose(root);
            if (!pose) {
                error = "the nodes above joint " + Quoted(joint.name) + " scale or mirror the skeleton";
                return false;
            }
            joint.rootRotation = pose->rotation;
            joint.rootTranslation = pose->translation;
        }
        if (legacy && !model.Bones[i].Dummy) {
            const int bmdParent = model.Bones[i].Parent < 0 ? -1 : model.Bones[i].Parent;
            if (bmdParent != joint.parent) {
                const std::string below = joint.parent == -1 ? "no joint" : Quoted(NodeName(parentNode));
                const std::string inBmd = bmdParent == -1 ? "no bone" : Quoted(VaarBoneName(model, bmdParent));
                error = "the BMD's bone " + Quoted(joint.name) + " hangs below " + below + ", in the BMD below " + inBmd;
                return false;
            }
        }
        const auto rest = RigidPose(LocalTransform(gltf.nodes[static_cast<std::size_t>(node)]));
        if (!rest) {
            error = "joint " + Quoted(joint.name) + " is scaled or mirrored; joints may only rotate and move";
            return false;
        }
        joint.restRotation = rest->rotation;
        joint.restTranslation = rest->translation;
        const float* values = inverseBinds.data() + 16 * order[i];
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 4; ++c)
                joint.inverseBind[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = values[r + 4 * c];
    }
    return true;
}

bool Loader::ReadClips(std::string& error)
{
    const tinygltf::Model& gltf = document.model;
    const std::size_t jointCount = skinned->joints.size();
    for (const tinygltf::Animation& animation : gltf.animations) {
        Clip clip;
        clip.name = animation.name;
        clip.tracks.resize(jointCount);
        for (const tinygltf::AnimationChannel& channel : animation.channels) {
            if (channel.sampler < 0)
                continue;
            const auto joint = nodeJoint.find(channel.target_node);
            if (joint == nodeJoint.end())
                continue;
            const std::string prefix =
                "clip " + Quoted(clip.name) + ", joint " + Quoted(NodeName(channel.target_node));
            const tinygltf::AnimationSampler& sampler = animation.samplers[static_cast<std::size_t>(channel.sampler)];
            if (sampler.interpolation != "LINEAR") {
                error = prefix + ": only LINEAR interpolation is supported";
                return false;
            }
            const std::vector<float> times = ReadFloats(gltf, sampler.input);
            if (times.empty() || !AllFinite(times) || !std::is_sorted(times.begin(), times.end())) {
                error = prefix + ": key times are missing or not in order";
                return false;
            }
            const std::vector<float> values = ReadFloats(gltf, sampler.output);
            if (!AllFinite(values)) {
                error = prefix + ": a key value is not finite";
                return false;
            }
            JointTrack& track = clip.tracks[static_cast<std::size_t>(joint->second)];
            const std::size_t keys = times.size();
            if (channel.target_path == "translation" || channel.target_path == "rotation") {
                const std::size_t width = channel.target_path == "translation" ? 3 : 4;
                if (values.size() != width * keys) {
                    error = prefix + ": the key values do not match the key times";
                    return false;
                }
                if (width == 3) {
                    track.translationTimes = times;
                    track.translations.resize(keys);
                    for (std::size_t k = 0; k < keys; ++k)
                        track.translations[k] = {values[3 * k], values[3 * k + 1], values[3 * k + 2]};
                } else {
                    track.rotationTimes = times;
                    track.rotations.resize(keys);
                    for (std::size_t k = 0; k < keys; ++k)
                        track.rotations[k] = {values[4 * k], values[4 * k + 1], values[4 * k + 2], values[4 * k + 3]};
                }
                clip.duration = std::max(clip.duration, times.back());
            } else if (channel.target_path == "scale") {
                for (const float v : values)
                    if (std::fabs(v - 1.0f) > 0.001f) {
                        error = prefix + ": joints may not be scaled";
                        return false;
                    }
            }
        }
        skinned->clips.push_back(std::move(clip));
    }
    return true;
}

bool Loader::ChooseActionClips(std::string& error)
{
    const auto actions = static_cast<std::size_t>(std::max<int>(model.NumActions, 0));
    skinned->actionClip.assign(actions, -1);
    skinned->actionCrossfade.assign(actions, std::nullopt);
    const auto clipNamed = [this](const std::string& name) {
        for (std::size_t c = 0; c < skinned->clips.size(); ++c)
            if (skinned->clips[c].name == name)
                return static_cast<std::int32_t>(c);
        return -1;
    };
    for (std::size_t a = 0; a < actions; ++a) {
        const auto entry = clips.find(static_cast<int>(a));
        if (entry != clips.end()) {
            skinned->actionCrossfade[a] = entry->second.crossfade;
            if (!entry->second.clip.empty()) {
                skinned->actionClip[a] = clipNamed(entry->second.clip);
                if (skinned->actionClip[a] < 0) {
                    error = "it has no clip " + Quoted(entry->second.clip) + " for action " + std::to_string(a);
                    return false;
                }
                continue;
            }
        }
        char name[32];
        std::snprintf(name, sizeof(name), "action%02zu", a);
        skinned->actionClip[a] = clipNamed(name);
    }
    return true;
}

void Loader::BuildBones()
{
    ModelData& data = *model.DataOwner;
    const auto jointCount = skinned->joints.size();
    const int legacyCount = skinned->bmdBoneCount;
    const int actions = std::max<int>(model.NumActions, 0);
    Bone_t* bones = data.Allocate<Bone_t>(jointCount);
    for (std::size_t i = 0; i < jointCount; ++i) {
        const Joint& joint = skinned->joints[i];
        Bone_t& bone = bones[i];
        if (static_cast<int>(i) < legacyCount) {
            bone = model.Bones[i];
            if (!bone.Dummy)
                bone.Parent = static_cast<std::int16_t>(joint.parent);
            continue;
        }
        const std::size_t nameLength = std::min(joint.name.size(), sizeof(bone.Name) - 1);
        std::memcpy(bone.Name, joint.name.data(), nameLength);
        bone.Parent = static_cast<std::int16_t>(joint.parent);
        bone.Keys = data.Allocate<BoneKeys_t>(static_cast<std::size_t>(std::max(actions, 1)));
        float euler[3];
        EulerOf(joint.restRotation, euler);
        for (int a = 0; a < actions; ++a) {
            const int keys = model.Actions[a].NumKeys;
            if (keys < 1)
                continue;
            BoneKeys_t& k = bone.Keys[a];
            k.Position = data.Allocate<float[3]>(static_cast<std::size_t>(keys));
            k.Rotation = data.Allocate<float[3]>(static_cast<std::size_t>(keys));
            k.Quaternion = data.Allocate<float[4]>(static_cast<std::size_t>(keys));
            for (int key = 0; key < keys; ++key) {
                std::copy(joint.restTranslation.begin(), joint.restTranslation.end(), k.Position[key]);
                std::copy(euler, euler + 3, k.Rotation[key]);
                std::copy(joint.restRotation.begin(), joint.restRotation.end(), k.Quaternion[key]);
            }
        }
    }
    data.Free(model.Bones);
    model.Bones = bones;
    model.NumBones = static_cast<std::int16_t>(jointCount);
}

}  // namespace Render::Models::Gltf::Internal
