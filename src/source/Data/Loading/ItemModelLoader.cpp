#include "Data/Loading/ItemModelLoader.h"

#include <map>
#include <string>

#include <spdlog/spdlog.h>

#include "Core/Utilities/Log/Log.h"
#include "Data/Items/ItemEnums.h"
#include "Data/Items/Models/ItemModelBlocks.h"
#include "Data/Items/Models/ItemModelDatabase.h"
#include "Data/Items/Models/ItemModelProblemList.h"
#include "Data/Loading/LoadData.h"
#include "Data/Paths/DataPaths.h"
#include "Platform/Assets/AssetHooks.h"
#include "Render/Models/ModelTable.h"
#include "Render/Models/ZzzBMD.h"
#include "Text/Utf8.h"

namespace Data::Items::ModelLoader {
namespace {

using Opened = std::map<std::string, std::int32_t, std::less<>>;

int SlotOf(std::int32_t itemType) { return ItemModelSlotBase + itemType; }

bool IsItemType(std::int32_t type) { return type >= 0 && type < ItemTypeCount; }

ItemModelProblem MakeProblem(ItemModelProblemType type, const ItemModelDefinition& definition)
{
    ItemModelProblem problem;
    problem.type = type;
    problem.group = definition.group;
    problem.number = definition.number;
    problem.file = definition.file;
    problem.model = definition.model;
    return problem;
}

// Model files and texture folders are written below the data folder; the
// slot access takes legacy paths from the client folder.
bool AccessModelFile(std::int32_t slot, const std::string& file)
{
    const std::wstring path = Data::Paths::ToLoaderPath(file.empty() ? file : "Data/" + file);
    const std::size_t split = path.rfind(L'\\');
    const std::wstring folder = split == std::wstring::npos ? std::wstring() : path.substr(0, split + 1);
    std::wstring name = split == std::wstring::npos ? path : path.substr(split + 1);
    if (name.size() >= 4)
        name.resize(name.size() - 4);
    return gLoadData.AccessModel(slot, folder.c_str(), name.c_str(), -1, false);
}

std::vector<std::wstring> LoaderFolders(const std::vector<std::string>& folders)
{
    std::vector<std::wstring> result;
    for (const std::string& folder : folders)
        result.push_back(Data::Paths::ToLoaderPath(folder) + L"\\");
    return result;
}

void AddTextureProblem(const ItemModelDefinition& definition, const TextureProblem& textureProblem)
{
    ItemModelProblemType type = ItemModelProblemType::textureFromOtherModel;
    if (textureProblem.notLoadable)
        type = ItemModelProblemType::textureNotLoadable;
    else if (textureProblem.otherModelPath.empty())
        type = ItemModelProblemType::textureMissing;
    ItemModelProblem problem = MakeProblem(type, definition);
    problem.mesh = textureProblem.mesh;
    problem.texture = Core::Text::ToUtf8(textureProblem.textureName.c_str());
    problem.textureFolders = definition.textureFolders;
    problem.loadedTexture = Core::Text::ToUtf8(textureProblem.otherModelPath.c_str());
    for (char& c : problem.loadedTexture) {
        if (c == '\\')
            c = '/';
    }
    RecordProblem(std::move(problem));
}

void OpenModelTextures(std::int32_t itemType, const ItemModelDefinition& definition)
{
    const std::vector<std::wstring> folders = LoaderFolders(definition.textureFolders);
    std::vector<TextureProblem> problems;
    gLoadData.OpenTexture(SlotOf(itemType), folders, problems, 10497, 9728);
    for (const TextureProblem& problem : problems)
        AddTextureProblem(definition, problem);
}

void CheckLookName(const ItemModelDefinition& definition, const std::string& name,
                   bool (*exists)(std::string_view), ItemModelProblemType type)
{
    if (name.empty() || exists == nullptr || exists(name))
        return;
    ItemModelProblem problem = MakeProblem(type, definition);
    problem.lookName = name;
    RecordProblem(std::move(problem));
}

void CheckModel(std::int32_t itemType, const ItemModelDefinition& definition, const LookNames& looks)
{
    const int meshCount = Models[SlotOf(itemType)].NumMeshes;
    GlowJson::ForEachMesh(definition.glow, [&](const std::string& place, int mesh) {
        if (mesh < meshCount)
            return;
        ItemModelProblem problem = MakeProblem(ItemModelProblemType::glowMeshOutOfRange, definition);
        problem.mesh = mesh;
        problem.meshCount = meshCount;
        problem.glowKey = place;
        RecordProblem(std::move(problem));
    });
    CheckLookName(definition, definition.renderStyle, looks.renderStyleExists, ItemModelProblemType::unknownRenderStyle);
    CheckLookName(definition, definition.itemEffect, looks.itemEffectExists, ItemModelProblemType::unknownItemEffect);
}

bool OpenModel(std::int32_t itemType, const ItemModelDefinition& definition, const LookNames& looks)
{
    if (!AccessModelFile(SlotOf(itemType), definition.file)) {
        RecordProblem(MakeProblem(ItemModelProblemType::modelFileUnreadable, definition));
        return false;
    }
    if (vaar::assets::IsAssetCensusActive())
        return true;
    BMD& model = Models[SlotOf(itemType)];
    for (const std::int32_t mesh : definition.noneBlendMeshes) {
        if (mesh < model.NumMeshes && model.Meshes != nullptr) {
            model.Meshes[mesh].NoneBlend = true;
            continue;
        }
        ItemModelProblem problem = MakeProblem(ItemModelProblemType::noneBlendMeshOutOfRange, definition);
        problem.mesh = mesh;
        problem.meshCount = model.NumMeshes;
        RecordProblem(std::move(problem));
    }
    model.SpecularStrength = static_cast<float>(definition.material.specular);
    CheckModel(itemType, definition, looks);
    return true;
}

void OpenSharedModel(std::int32_t itemType, const ItemModelDefinition& definition, const LookNames& looks,
                     Opened& opened)
{
    const auto found = opened.find(definition.model);
    if (found != opened.end()) {
        if (found->second < 0) {
            RecordProblem(MakeProblem(ItemModelProblemType::modelFileUnreadable, definition));
            return;
        }
        if (vaar::assets::IsAssetCensusActive())
            return;
        gLoadData.ShareModel(SlotOf(itemType), SlotOf(found->second));
        Models[SlotOf(itemType)].SpecularStrength = static_cast<float>(definition.material.specular);
        CheckModel(itemType, definition, looks);
        return;
    }
    auto& entry = opened[definition.model];
    entry = -1;
    if (OpenModel(itemType, definition, looks))
        opened[definition.model] = itemType;
}

bool HasModel(const ItemModelDefinition& definition) { return !definition.model.empty() || !definition.file.empty(); }

void Log(spdlog::level::level_enum level, const std::string& line)
{
    vaar::log::Get("data")->log(level, line);
}

}  // namespace

void OpenModels(const LookNames& looks)
{
    Opened opened;
    const auto& models = ItemModelDatabase::GetInstance().models;
    for (std::size_t type = 0; type < models.size(); ++type) {
        const ItemModelDefinition& definition = models[type];
        const auto itemType = static_cast<std::int32_t>(type);
        if (!definition.model.empty())
            OpenSharedModel(itemType, definition, looks, opened);
        else if (!definition.file.empty())
            (void)OpenModel(itemType, definition, looks);
    }
}

void OpenTextures()
{
    const auto& models = ItemModelDatabase::GetInstance().models;
    for (std::size_t type = 0; type < models.size(); ++type) {
        const auto itemType = static_cast<std::int32_t>(type);
        if (!HasModel(models[type]) || Models[SlotOf(itemType)].GltfModel != nullptr)
            continue;
        OpenModelTextures(itemType, models[type]);
    }
}

void OpenPartModel(std::int32_t slot, const LookNames& looks)
{
    if (Models == nullptr)
        return;
    std::string_view name;
    for (const PartModelSlot& partSlot : GetPartModelSlots()) {
        if (partSlot.modelSlot == slot)
            name = partSlot.name;
    }
    if (name.empty()) {
        Log(spdlog::level::err, fmt::format("Part model {}: no entry in {}", slot, "PartModels.json"));
        return;
    }
    const PartModel* part = ItemModelDatabase::GetInstance().FindPartModel(name);
    if (part == nullptr) {
        Log(spdlog::level::err, fmt::format("Part model {}: no entry in {}", name, "PartModels.json"));
        return;
    }
    if (!AccessModelFile(slot, part->file)) {
        Log(spdlog::level::err, fmt::format("Part model {}: the model file {} is missing", name, part->file));
        Models[slot].Release();
        return;
    }
    BMD& model = Models[slot];
    for (const std::int32_t mesh : part->noneBlendMeshes) {
        if (mesh < model.NumMeshes && model.Meshes != nullptr)
            model.Meshes[mesh].NoneBlend = true;
        else
            Log(spdlog::level::warn,
                fmt::format("Part model {}: noneBlendMeshes names mesh {}, the model has {}", name, mesh, model.NumMeshes));
    }
    if (!part->renderStyle.empty() && looks.renderStyleExists != nullptr && !looks.renderStyleExists(part->renderStyle))
        Log(spdlog::level::warn, fmt::format("Part model {}: the render style {} does not exist", name, part->renderStyle));
    std::vector<TextureProblem> problems;
    gLoadData.OpenTexture(slot, LoaderFolders(part->textureFolders), problems, 10497, 9728);
    for (const TextureProblem& problem : problems) {
        Log(spdlog::level::warn, fmt::format("Part model {}: texture {} of mesh {} is missing in its texture folders",
                                             name, Core::Text::ToUtf8(problem.textureName.c_str()), problem.mesh));
    }
}

std::vector<ItemModelProblem> ReopenModels(std::span<const std::int32_t> itemTypes, const LookNames& looks)
{
    if (Models == nullptr)
        return {};
    const std::size_t mark = GetProblems().size();
    Opened opened;
    const auto& models = ItemModelDatabase::GetInstance().models;
    for (const std::int32_t type : itemTypes) {
        if (!IsItemType(type) || static_cast<std::size_t>(type) >= models.size())
            continue;
        const ItemModelDefinition& definition = models[static_cast<std::size_t>(type)];
        BMD& model = Models[SlotOf(type)];
        if (!HasModel(definition)) {
            model.Release();
            continue;
        }
        if (definition.model.empty()) {
            (void)OpenModel(type, definition, looks);
            if (model.NumMeshes > 0)
                OpenModelTextures(type, definition);
            continue;
        }
        const bool known = opened.contains(definition.model);
        OpenSharedModel(type, definition, looks, opened);
        if (opened[definition.model] == -1)
            model.Release();
        if (!known && model.NumMeshes > 0)
            OpenModelTextures(type, definition);
    }
    return TakeProblemsAfter(mark);
}

void SwapOpenedModels(std::int32_t a, std::int32_t b)
{
    if (Models == nullptr || !IsItemType(a) || !IsItemType(b))
        return;
    gLoadData.SwapModels(SlotOf(a), SlotOf(b));
    std::swap(Models[SlotOf(a)].SpecularStrength, Models[SlotOf(b)].SpecularStrength);
}

}  // namespace Data::Items::ModelLoader
