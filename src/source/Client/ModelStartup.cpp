#include "Client/ModelStartup.h"

#include "Core/Shell/Client.h"
#include "Core/Shell/TeardownStack.h"
#include "Data/Loading/ImagesAndSounds.h"
#include "Data/Loading/SkillModels.h"
#include "Data/Loading/StartupSeams.h"
#include "Render/Models/ModelTable.h"

namespace vaar::client {
namespace {

bool StartModelTable(Core::TeardownStack& teardown)
{
    AllocateModelSlots();
    teardown.Push("model table", [] { DestroyModelSlots(); });
    return true;
}

}  // namespace

void InstallModels()
{
    Core::AddStartupStep(Core::StartupStage::Systems, "model table", &StartModelTable);
    Data::Loading::StartupSeams& seams = Data::Loading::GetStartupSeams();
    seams.openSkills = &OpenSkills;
    seams.openImages = [] { (void)OpenImages(); };
}

}  // namespace vaar::client
