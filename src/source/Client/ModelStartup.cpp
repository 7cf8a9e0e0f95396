#include "Client/ModelStartup.h"

#include "Core/Shell/Client.h"
#include "Core/Shell/TeardownStack.h"
#include "Data/Loading/BasicData.h"
#include "Data/Loading/PlayerModels.h"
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
    Data::Loading::AddBasicDataStep("players", &OpenPlayers);
    Data::Loading::AddBasicDataStep("player textures", &OpenPlayerTextures);
}

}  // namespace vaar::client
