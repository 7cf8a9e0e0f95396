#include "Data/Loading/ModelFileApplication.h"

#include <vector>

#include <spdlog/spdlog.h>

#include "Core/Utilities/Log/Log.h"
#include "Data/Loading/LoadData.h"
#include "Data/Models/ModelFiles.h"
#include "Render/Models/Gltf/EmbeddedTextures.h"
#include "Render/Models/Gltf/GlbLoader.h"
#include "Render/Models/Gltf/SkinnedModel.h"
#include "Render/Models/ModelTable.h"
#include "Render/Models/ZzzBMD.h"
#include "Text/Utf8.h"

namespace Data::Models {
namespace {

constexpr int kRepeat = 0x2901;
constexpr int kNearest = 0x2600;

void LogTextureProblems(const BMD& model, const ModelFileEntry& entry,
                        std::span<const ::TextureProblem> problems)
{
    const auto* skinned = Render::Models::Gltf::SkinnedModelOf(model);
    for (const auto& problem : problems) {
        if (skinned != nullptr && problem.mesh >= 0 &&
            static_cast<std::size_t>(problem.mesh) < skinned->meshImage.size() &&
            skinned->meshImage[static_cast<std::size_t>(problem.mesh)] >= 0) {
            continue;  // the GLB file brings this mesh's texture
        }
        const std::string uses = problem.otherModelPath.empty() || problem.notLoadable
                                     ? std::string()
                                     : ", uses " + Core::Text::ToUtf8(problem.otherModelPath.c_str());
        SPDLOG_LOGGER_WARN(vaar::log::Get("render"), "Model {} ({}): mesh {} has no texture {}{}", entry.modelName,
                           entry.file, problem.mesh, Core::Text::ToUtf8(problem.textureName.c_str()), uses);
    }
}

}  // namespace

bool ApplyModelFile(BMD& model, std::int32_t slot, const ModelFiles& table)
{
    const auto* entry = table.Find(slot);
    if (entry == nullptr) {
        return false;
    }
    const Render::Models::Gltf::ActionClips clips(entry->actions.begin(), entry->actions.end());
    std::string error;
    return Render::Models::Gltf::LoadGlbIntoBmd(model, entry->path, clips, error, entry->lod);
}

void OpenModelFileTextures(std::int32_t slot, std::span<const std::wstring> folders, const ModelFiles& table)
{
    const auto* entry = table.Find(slot);
    if (entry == nullptr || ::Models == nullptr) {
        return;
    }
    std::vector<::TextureProblem> problems;
    ::gLoadData.OpenTexture(slot, folders, problems, kRepeat, kNearest);
    BMD& model = ::Models[slot];
    (void)Render::Models::Gltf::OpenEmbeddedTextures(model, ModelFileTextureName(*entry), kRepeat, kNearest);
    LogTextureProblems(model, *entry, problems);
}

std::wstring ModelFileTextureName(const ModelFileEntry& entry)
{
    std::wstring name = L"Data\\" + Core::Text::FromUtf8(entry.file);
    for (auto& c : name) {
        if (c == L'/') {
            c = L'\\';
        }
    }
    return name;
}

}  // namespace Data::Models
