#include "Engine/Object/PlayerModels/PlayerBodyModels.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Core/Platform/TextConversion.h"
#include "Core/Utilities/Log/Log.h"
#include "Data/Loading/LoadData.h"
#include "Data/Loading/PlayerModels.h"
#include "Data/Loading/StartupSeams.h"
#include "Engine/Object/PlayerModels/PlayerExtraActions.h"
#include "Platform/Assets/AssetHooks.h"
#include "Render/Models/ModelTable.h"
#include "Render/Models/ZzzBMD.h"
#include "Render/Textures/ZzzTexture.h"

namespace Engine::Object {
namespace {

constexpr const wchar_t* kStandardFolder = L"Data\\Player\\";
constexpr const wchar_t* kImprovedFolder = L"Data\\Player\\Updated\\";
constexpr std::int32_t kRepeat = 0x2901;
constexpr std::int32_t kNearest = 0x2600;
constexpr std::int32_t kNoTexture = 30000;
constexpr std::int32_t kHiddenMesh = 30566;

void OpenPlainTextures(int slot)
{
    gLoadData.OpenTexture(slot, L"Player\\", kRepeat, kNearest);
}

bool IsMissing(const TextureProblem& problem)
{
    return !problem.notLoadable && problem.otherModelPath.empty();
}

// Drops the improved body's textures and the body itself.
void ReleaseImprovedBody(BMD& model, const std::vector<TextureProblem>& problems)
{
    for (int mesh = 0; mesh < model.NumMeshes; ++mesh) {
        const std::int16_t textureSlot = model.Meshes[mesh].Texture;
        if (model.TextureBitmaps == nullptr || textureSlot < 0 || textureSlot >= model.NumMeshes)
            continue;
        const bool unnamed = std::any_of(problems.begin(), problems.end(), [mesh](const TextureProblem& p) {
            return p.notLoadable && p.mesh == mesh;
        });
        std::int32_t& bitmap = model.TextureBitmaps[textureSlot];
        if (!unnamed && bitmap != kHiddenMesh && bitmap != kNoTexture && bitmap > 0)
            DeleteBitmap(static_cast<std::uint32_t>(bitmap), false);
        bitmap = kNoTexture;
    }
    model.Release();
}

void OpenBodyTextures(int slot, const std::wstring& stem)
{
    const std::wstring improved = std::wstring(kImprovedFolder) + stem + L".bmd";
    if (vaar::assets::IsAssetCensusActive() || gLoadData.GetModelFile(slot) != improved || Models == nullptr) {
        OpenPlainTextures(slot);
        return;
    }
    std::vector<TextureProblem> problems;
    const std::vector<std::wstring> folders = {L"Player\\"};
    gLoadData.OpenTexture(slot, folders, problems, kRepeat, kNearest);
    BMD& model = Models[slot];
    for (const TextureProblem& problem : problems) {
        const std::int16_t textureSlot =
            problem.mesh >= 0 && problem.mesh < model.NumMeshes ? model.Meshes[problem.mesh].Texture : -1;
        if (problem.notLoadable && model.TextureBitmaps != nullptr && textureSlot >= 0 &&
            textureSlot < model.NumMeshes)
            model.TextureBitmaps[textureSlot] = kNoTexture;
    }
    const auto missing = std::find_if(problems.begin(), problems.end(), IsMissing);
    if (missing == problems.end())
        return;
    SPDLOG_LOGGER_ERROR(vaar::log::Get("data"), "Improved player body {} has no loadable texture {}; using original body",
                        Core::Platform::WideToUtf8(improved), Core::Platform::WideToUtf8(missing->textureName));
    ReleaseImprovedBody(model, problems);
    (void)gLoadData.AccessModel(slot, kStandardFolder, stem.c_str(), -1);
    OpenPlainTextures(slot);
}

}  // namespace

int PlayerBodySlotOffset(int form, int baseClass)
{
    if (baseClass == 7)
        return form == 0 ? 21 : 22;
    return baseClass + 7 * form;
}

std::wstring PlayerBodyFileName(int form, const PlayerBodyPart& part, int baseClass)
{
    std::wstring stem = part.partName;
    if (form > 0)
        stem += std::to_wstring(form + 1);
    if (baseClass + 1 <= 9)
        stem += L"0";
    stem += std::to_wstring(baseClass + 1);
    return stem;
}

void OpenPlayerBodyParts(int form, int baseClass, bool standardOnly)
{
    const int offset = PlayerBodySlotOffset(form, baseClass);
    for (const PlayerBodyPart& part : PlayerBodyParts()) {
        const std::wstring stem = PlayerBodyFileName(form, part, baseClass);
        const int slot = part.firstSlot + offset;
        if (standardOnly) {
            (void)gLoadData.AccessModel(slot, kStandardFolder, stem.c_str(), -1);
            continue;
        }
        if (!gLoadData.AccessModel(slot, kImprovedFolder, stem.c_str(), -1, true))
            (void)gLoadData.AccessModel(slot, kStandardFolder, stem.c_str(), -1);
    }
}

void OpenPlayerClassBodyParts(int baseClass, bool standardOnly)
{
    for (int form = 0; form < 3; ++form)
        if (HasPlayerBodyForm(form, baseClass))
            OpenPlayerBodyParts(form, baseClass, standardOnly);
}

void OpenPlayerBodyTextures(int form, int baseClass)
{
    const int offset = PlayerBodySlotOffset(form, baseClass);
    for (const PlayerBodyPart& part : PlayerBodyParts())
        OpenBodyTextures(part.firstSlot + offset, PlayerBodyFileName(form, part, baseClass));
}

void SetFaceModelPlaySpeed(BMD& model, float speed)
{
    if (model.Actions == nullptr)
        return;
    if (model.NumActions >= 1)
        model.Actions[0].PlaySpeed = speed;
    if (model.NumActions >= 2)
        model.Actions[1].PlaySpeed = speed;
}

void InstallPlayerBodyModels()
{
    Data::Loading::StartupSeams& seams = Data::Loading::GetStartupSeams();
    seams.openPlayerClassBodyParts = [](int baseClass, bool standardOnly) {
        OpenPlayerClassBodyParts(baseClass, standardOnly);
    };
    seams.openPlayerBodyTextures = [](int form, int baseClass) { OpenPlayerBodyTextures(form, baseClass); };
    seams.openPlayerExtraActions = [] { (void)OpenPlayerExtraActions(); };
}

}  // namespace Engine::Object
