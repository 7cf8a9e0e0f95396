#include "Data/Loading/PlayerModels.h"

#include "Core/Platform/Dialogs.h"
#include "Core/Platform/ErrorReport.h"
#include "Data/Loading/LoadData.h"
#include "Render/Models/ModelTable.h"
#include "Render/Models/ZzzBMD.h"

namespace {

constexpr int kPlayerSkeleton = 1198;
constexpr int kElfCostumeArmour = 9400;  // 9399 + costume number 1
constexpr int kSkillModel = 195;
constexpr std::uint32_t kRepeat = 10497;
constexpr std::uint32_t kNearest = 9728;

}  // namespace

void OpenPlayers()
{
    AllocateModelSlots();
    gLoadData.AccessModel(kPlayerSkeleton, L"Data\\Player\\", L"Player", -1);
    if (Models[kPlayerSkeleton].NumMeshes > 0) {
        g_ErrorReport.Write(L"Player.bmd file error.\r\n");
        Core::Platform::ShowFatalError(L"Error", L"Player.bmd file error!!!");
    }
    gLoadData.AccessModel(kElfCostumeArmour, L"Data\\Player\\", L"ArmorElfC", 1);
    gLoadData.AccessModel(kSkillModel, L"Data\\Skill\\", L"youngza", -1);
}

void OpenPlayerTextures()
{
    if (Models == nullptr)
        return;
    gLoadData.OpenTexture(kElfCostumeArmour, L"Player\\", kRepeat, kNearest);
    gLoadData.OpenTexture(kSkillModel, L"Skill\\", kRepeat, kNearest);
}
