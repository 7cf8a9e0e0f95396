#include "Data/Loading/MonsterModelLoader.h"

#include <algorithm>
#include <cstring>
#include <set>
#include <string>

#include "Audio/DSPlaySound.h"
#include "Audio/SoundNumbers.h"
#include "Data/Loading/LoadData.h"
#include "Data/Loading/ModelFileApplication.h"
#include "Data/Maps/MapRefs.h"
#include "Data/Models/ModelFiles.h"
#include "Data/Monsters/MonsterActions.h"
#include "Data/Monsters/MonsterModelDatabase.h"
#include "Data/Monsters/MonsterModelNames.h"
#include "Data/Monsters/MonsterSoundIds.h"
#include "Data/Monsters/MonsterSoundSetDatabase.h"
#include "Data/Paths/DataPaths.h"
#include "Platform/Assets/AssetHooks.h"
#include "Render/Models/ModelTable.h"
#include "Render/Models/ZzzBMD.h"
#include "Render/Textures/ZzzTexture.h"

namespace Data::Monsters::ModelLoader {
namespace {

constexpr std::int32_t kRepeat = 10497;
constexpr std::int32_t kClamp = 33071;
constexpr std::int32_t kNearest = 9728;
constexpr std::int32_t kLinear = 9729;
constexpr float kOutsideMonsterRangeSpeed = 0.25F;
constexpr std::size_t kNameField = 32;

std::set<std::int32_t> g_missingFiles;

std::vector<std::wstring> LoaderFolders(const std::vector<std::string>& folders)
{
    std::vector<std::wstring> result;
    result.reserve(folders.size());
    for (const auto& folder : folders) {
        result.push_back(Data::Paths::ToLoaderPath(folder) + L"\\");
    }
    return result;
}

bool OpenFile(std::int32_t slot, const std::string& file)
{
    const std::wstring path = Data::Paths::ToLoaderPath(file);
    const auto cut = path.rfind(L'\\');
    const std::wstring folder = cut == std::wstring::npos ? std::wstring() : path.substr(0, cut + 1);
    std::wstring name = cut == std::wstring::npos ? path : path.substr(cut + 1);
    if (name.size() >= 4) {
        name.resize(name.size() - 4);
    }
    return ::gLoadData.AccessModel(slot, folder.c_str(), name.c_str(), -1, false);
}

// The map's folders where the current world names one, else the load's.
const std::vector<std::string>& ChooseFolders(const MonsterModelDefinition& definition)
{
    const auto [map, stage] = CurrentServerMap()();
    for (const auto& entry : definition.mapTextureFolders) {
        if (Data::Maps::Names(entry.maps, map, stage)) {
            return entry.folders;
        }
    }
    return definition.load.textureFolders;
}

// Until the effect type catalogue with its codes is loaded at start-up, an
// effect part has no slot to go into and is skipped.
std::optional<std::int32_t> ResolveTarget(const MonsterModelPart& part)
{
    if (!part.slot.empty()) {
        return FindMonsterModelSlot(part.slot);
    }
    return std::nullopt;
}

BMD* ModelOf(std::int32_t slot)
{
    if (::Models == nullptr || slot < 0 || slot >= kModelSlotCount) {
        return nullptr;
    }
    return &::Models[slot];
}

void ApplyHeldFrames(BMD& model, const std::optional<std::vector<int>>& held)
{
    if (!held || model.NumActions <= 0) {
        return;
    }
    for (int i = 0; i < model.NumActions; ++i) {
        model.Actions[i].HoldsLastKey = std::find(held->begin(), held->end(), i) != held->end();
    }
}

void ApplySpeeds(BMD& model, const MonsterModelLoad& load)
{
    for (const auto& [action, speed] : load.animationSpeeds) {
        if (action >= 0 && action < model.NumActions) {
            model.Actions[action].PlaySpeed = speed;
        }
    }
}

void OpenPart(const MonsterModelPart& part, std::int32_t slot)
{
    (void)OpenFile(slot, part.load.file);
    BMD* model = ModelOf(slot);
    if (model == nullptr) {
        return;
    }
    if (model->NumMeshes > 0) {
        ::gLoadData.OpenTexture(slot, LoaderFolders(part.load.textureFolders), kRepeat, kNearest);
    }
    ApplySpeeds(*model, part.load);
    ApplyHeldFrames(*model, part.load.holdLastFrame);
}

void NameForCensus(std::int32_t slot, const MonsterModelLoad& load, const std::vector<std::string>& folders)
{
    (void)OpenFile(slot, load.file);
    ::gLoadData.OpenTexture(slot, LoaderFolders(folders), kRepeat, kNearest);
}

void LoadSounds(std::int32_t slot)
{
    for (const auto* set : FindSoundSetsOfSlot(slot)) {
        for (const auto& sound : set->sounds) {
            LoadSound(sound);
        }
    }
}

void LoadBitmaps(const MonsterModelDefinition& definition)
{
    for (const auto& bitmap : definition.bitmaps) {
        const auto slot = FindMonsterModelBitmapSlot(bitmap.slot);
        if (!slot) {
            continue;
        }
        const std::wstring file = Data::Paths::ToLoaderPath(bitmap.file);
        (void)LoadBitmap(file.c_str(), static_cast<std::uint32_t>(*slot),
                         static_cast<std::uint32_t>(bitmap.linearFilter ? kLinear : kNearest),
                         static_cast<std::uint32_t>(bitmap.repeatWrap ? kRepeat : kClamp), true, false);
    }
}

void SetTextureName(BMD& model, int mesh, const std::string& name)
{
    char* field = model.Textures[mesh];
    std::memset(field, 0, kNameField);
    std::memcpy(field, name.data(), std::min(name.size(), kNameField - 1));
}

}  // namespace

std::function<std::pair<std::int32_t, std::int32_t>()>& CurrentServerMap()
{
    static std::function<std::pair<std::int32_t, std::int32_t>()> current = [] {
        return std::pair<std::int32_t, std::int32_t>{-1, 0};
    };
    return current;
}

bool Open(std::int32_t slot)
{
    const auto* definition = MonsterModelDatabase::GetInstance().Find(slot);
    if (definition == nullptr) {
        return false;
    }
    if (vaar::assets::IsAssetCensusActive()) {
        NameForCensus(slot, definition->load, ChooseFolders(*definition));
        for (const auto& part : definition->parts) {
            const auto target = ResolveTarget(part);
            if (target && part.maps.empty()) {
                NameForCensus(*target, part.load, part.load.textureFolders);
            }
        }
        LoadSounds(slot);
        LoadBitmaps(*definition);
        return true;
    }
    if (g_missingFiles.contains(slot)) {
        return true;
    }
    const bool monster = IsMonsterRangeSlot(slot);
    if (!OpenFile(slot, definition->load.file)) {
        g_missingFiles.insert(slot);
    }
    BMD* model = ModelOf(slot);
    if (model == nullptr) {
        return true;
    }
    if (monster && model->NumMeshes <= 0) {
        return true;
    }
    const auto& table = Data::Models::GetModelFileTable();
    std::string head;
    if (definition->headBone && *definition->headBone >= 0 && *definition->headBone < model->NumBones) {
        const char* name = model->Bones[*definition->headBone].Name;
        head.assign(name, strnlen(name, kNameField));
    }
    const bool applied = monster && Data::Models::ApplyModelFile(*model, slot, table);
    if (applied) {
        Data::Models::OpenModelFileTextures(slot, LoaderFolders(ChooseFolders(*definition)), table);
    } else {
        for (const auto& [mesh, name] : definition->textureNames) {
            if (mesh < model->NumMeshes) {
                SetTextureName(*model, mesh, name);
            }
        }
        if (model->NumMeshes > 0) {
            ::gLoadData.OpenTexture(slot, LoaderFolders(ChooseFolders(*definition)), kRepeat, kNearest);
        }
    }
    for (const auto& part : definition->parts) {
        const auto target = ResolveTarget(part);
        if (target && part.maps.empty()) {
            OpenPart(part, *target);
        }
    }
    const int count = model->NumActions;
    for (int i = 0; i < count; ++i) {
        if (monster) {
            model->Actions[i].PlaySpeed = GetMonsterRangeDefaultSpeed(i);
            model->Actions[i].HoldsLastKey = IsHeldByDefaultInMonsterRange(i);
        } else {
            model->Actions[i].PlaySpeed = kOutsideMonsterRangeSpeed;
        }
    }
    ApplySpeeds(*model, definition->load);
    ApplyHeldFrames(*model, definition->load.holdLastFrame);
    if (definition->headBone) {
        model->HeadIndex = static_cast<std::int16_t>(*definition->headBone);
    }
    // The definition's stream mesh waits for the skeletal model to carry a
    // stream mesh of its own; until then it is read and kept, not applied.
    for (const int mesh : definition->noneBlendMeshes) {
        if (mesh < model->NumMeshes) {
            model->Meshes[mesh].NoneBlend = true;
        }
    }
    if (applied && !head.empty()) {
        model->HeadIndex = static_cast<std::int16_t>(model->FindBoneOrRoot(head));
    }
    LoadSounds(slot);
    LoadBitmaps(*definition);
    return true;
}

void OpenMapParts(std::int32_t map, std::int32_t stage)
{
    for (const auto* definition : MonsterModelDatabase::GetInstance().GetAll()) {
        for (const auto& part : definition->parts) {
            const auto target = ResolveTarget(part);
            if (target && Data::Maps::Names(part.maps, map, stage)) {
                OpenPart(part, *target);
            }
        }
    }
}

bool IsFileMissing(std::int32_t slot)
{
    return g_missingFiles.contains(slot);
}

void ForgetMissingFiles()
{
    g_missingFiles.clear();
}

bool IsOpen(std::int32_t slot)
{
    if (::Models == nullptr || (!IsMonsterRangeSlot(slot) && !IsNpcRangeSlot(slot))) {
        return false;
    }
    const BMD& model = ::Models[slot];
    return model.NumActions > 0 || model.NumMeshes > 0;
}

std::vector<const MonsterSoundSet*> FindSoundSetsOfSlot(std::int32_t slot)
{
    return SoundSetLinks::FindSetsOfSlot(slot);
}

ESound SoundNumber(const MonsterSound& sound)
{
    if (!sound.id.empty()) {
        if (const auto id = FindMonsterSoundId(sound.id)) {
            return *id;
        }
    }
    return Audio::SoundNumbers::ForFile(Data::Paths::ToLoaderPath(sound.file));
}

std::optional<ESound> FindSoundNumber(const MonsterSoundSet& set, std::string_view name)
{
    for (const auto& sound : set.sounds) {
        if (GetMonsterSoundName(sound) == name) {
            return SoundNumber(sound);
        }
    }
    return FindMonsterSoundId(name);
}

void LoadSound(const MonsterSound& sound)
{
    const ESound number = SoundNumber(sound);
    const std::wstring file = Data::Paths::ToLoaderPath(sound.file);
    if (!IsSoundLoaded(number, file.c_str(), sound.channels, sound.spatial)) {
        LoadWaveFile(number, file.c_str(), sound.channels, sound.spatial);
    }
}

}  // namespace Data::Monsters::ModelLoader
