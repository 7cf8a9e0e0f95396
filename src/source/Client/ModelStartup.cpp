#include "Client/ModelStartup.h"

#include "Core/Shell/Client.h"
#include "Core/Shell/TeardownStack.h"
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
}

}  // namespace vaar::client
