#include "Client/NetworkStartup.h"

#include "Core/Shell/Client.h"
#include "Core/Shell/TeardownStack.h"
#include "Dotnet/ManagedSymbols.h"

namespace vaar::client {

void InstallNetworkLibrary()
{
    Core::AddStartupStep(Core::StartupStage::Configuration, "network library", [](Core::TeardownStack&) {
        InitializeDotNetBridge(DotNetBridge::TargetManagedSymbolSource());
        return true;
    });
}

}  // namespace vaar::client
