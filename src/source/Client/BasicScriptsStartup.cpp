#include "Client/BasicScriptsStartup.h"

#include "Core/Shell/Client.h"
#include "Data/Loading/BasicScripts.h"

namespace vaar::client {

void InstallBasicScripts()
{
    // After the data check, so that downloaded tables are read; the data
    // loader has already shown its own dialog when it fails.
    Core::AddStartupStep(Core::StartupStage::Systems, "basic scripts",
                         [](Core::TeardownStack&) { return OpenBasicScripts(); });
}

}  // namespace vaar::client
