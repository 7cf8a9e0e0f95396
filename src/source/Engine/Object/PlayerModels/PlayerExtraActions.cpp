#include "Engine/Object/PlayerModels/PlayerExtraActions.h"

#include <spdlog/spdlog.h>

#include <cstring>
#include <memory>

#include "Core/Platform/TextConversion.h"
#include "Core/Utilities/Log/Log.h"
#include "Data/Content/Content.h"
#include "Render/Models/ModelData.h"
#include "Render/Models/ModelTable.h"
#include "Render/Models/ZzzBMD.h"

namespace Engine::Object {
namespace {

constexpr int kPlayerModel = 1198;
constexpr std::size_t kBoneNameBytes = 32;

template <typename T>
T* CopyKeys(Render::Models::ModelData& data, const T* source, int count)
{
    if (source == nullptr || count < 1)
        return nullptr;
    T* copy = data.Allocate<T>(static_cast<std::size_t>(count));
    std::memcpy(copy, source, sizeof(T) * static_cast<std::size_t>(count));
    return copy;
}

bool SameName(const char* a, const char* b)
{
    return std::strncmp(a, b, kBoneNameBytes) == 0;
}

}  // namespace

std::string SkeletonDifference(const BMD& player, const BMD& other)
{
    if (player.NumBones != other.NumBones)
        return "it has " + std::to_string(other.NumBones) + " bones, the player " + std::to_string(player.NumBones);
    for (int i = 0; i < player.NumBones; ++i) {
        const Bone_t& a = player.Bones[i];
        const Bone_t& b = other.Bones[i];
        if (a.Dummy != b.Dummy)
            return "bone " + std::to_string(i) + " is a dummy in only one of them";
        if (a.Dummy)
            continue;
        if (!SameName(a.Name, b.Name))
            return "bone " + std::to_string(i) + " has another name";
        if (a.Parent != b.Parent)
            return "bone " + std::to_string(i) + " has another parent";
    }
    return {};
}

ExtraActionsResult AppendPlayerExtraActions(BMD& player, const wchar_t* folder, const wchar_t* file)
{
    const std::wstring widePath = std::wstring(folder != nullptr ? folder : L"") + (file != nullptr ? file : L"");
    const std::string path = Core::Platform::WideToUtf8(widePath);
    std::string probePath = path;
    for (char& c : probePath)
        if (c == '\\')
            c = '/';
    if (Content::Probe(probePath) != static_cast<int>(Content::ProbeResult::File))
        return ExtraActionsResult::NoFile;
    if (player.NumActions > kPlayerBaseActions)
        return ExtraActionsResult::AlreadyExtended;

    const auto log = vaar::log::Get("data");
    if (player.Actions == nullptr || player.Bones == nullptr || !player.DataOwner ||
        player.GetDataUserCount() > 1) {
        SPDLOG_LOGGER_ERROR(log, "Extra player actions not added: the player model is not loaded on its own ({})",
                            path);
        return ExtraActionsResult::Refused;
    }
    if (player.NumActions != kPlayerBaseActions) {
        SPDLOG_LOGGER_ERROR(log, "Extra player actions not added: the player model holds {} actions, not {} ({})",
                            player.NumActions, kPlayerBaseActions, path);
        return ExtraActionsResult::Refused;
    }
    const auto extra = std::make_unique<BMD>();
    if (!extra->Open2(folder, file, true)) {
        SPDLOG_LOGGER_ERROR(log, "Extra player actions not added: {} is not a model file", path);
        return ExtraActionsResult::Refused;
    }
    if (extra->NumActions != kPlayerExtraActions) {
        SPDLOG_LOGGER_ERROR(log, "Extra player actions not added: {} holds {} actions, the game names {}", path,
                            extra->NumActions, kPlayerExtraActions);
        return ExtraActionsResult::Refused;
    }
    if (const std::string difference = SkeletonDifference(player, *extra); !difference.empty()) {
        SPDLOG_LOGGER_ERROR(log, "Extra player actions not added: the skeleton of {} is not the player's: {}", path,
                            difference);
        return ExtraActionsResult::Refused;
    }

    Render::Models::ModelData& data = *player.DataOwner;
    Action_t* actions = data.Allocate<Action_t>(kPlayerAllActions);
    for (int a = 0; a < kPlayerBaseActions; ++a)
        actions[a] = player.Actions[a];
    for (int a = 0; a < kPlayerExtraActions; ++a) {
        const Action_t& source = extra->Actions[a];
        Action_t& target = actions[kPlayerBaseActions + a];
        target.HoldsLastKey = source.HoldsLastKey;
        target.PlaySpeed = source.PlaySpeed;
        target.NumKeys = source.NumKeys;
        target.LockPositions = source.LockPositions;
        if (source.LockPositions && source.Positions != nullptr && source.NumKeys > 0)
            target.Positions = CopyKeys(data, source.Positions, source.NumKeys);
    }
    for (int b = 0; b < player.NumBones; ++b) {
        Bone_t& bone = player.Bones[b];
        if (bone.Dummy)
            continue;
        BoneKeys_t* keys = data.Allocate<BoneKeys_t>(kPlayerAllActions);
        if (bone.Keys != nullptr)
            for (int a = 0; a < kPlayerBaseActions; ++a)
                keys[a] = bone.Keys[a];
        const BoneKeys_t* sourceKeys = extra->Bones[b].Keys;
        for (int a = 0; a < kPlayerExtraActions && sourceKeys != nullptr; ++a) {
            const int count = extra->Actions[a].NumKeys;
            BoneKeys_t& target = keys[kPlayerBaseActions + a];
            target.Position = CopyKeys(data, sourceKeys[a].Position, count);
            target.Rotation = CopyKeys(data, sourceKeys[a].Rotation, count);
            target.Quaternion = CopyKeys(data, sourceKeys[a].Quaternion, count);
        }
        data.Free(bone.Keys);
        bone.Keys = keys;
    }
    data.Free(player.Actions);
    player.Actions = actions;
    player.NumActions = kPlayerAllActions;
    return ExtraActionsResult::Appended;
}

ExtraActionsResult OpenPlayerExtraActions()
{
    if (Models == nullptr)
        return ExtraActionsResult::Refused;
    return AppendPlayerExtraActions(Models[kPlayerModel], L"Data\\Player\\", L"PlayerExtraActions.bmd");
}

}  // namespace Engine::Object
