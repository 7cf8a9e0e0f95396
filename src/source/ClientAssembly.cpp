#include "ClientAssembly.h"

#include "Client/BasicScriptsStartup.h"
#include "Client/ContentAndConfiguration.h"
#include "Client/FontStartup.h"
#include "Client/RendererStartup.h"
#include "Core/Shell/FrameSteps.h"
#include "Network/Protocol/ProtocolInstall.h"

namespace vaar {

void AssembleClient()
{
    // Each subsystem adds its start-up steps (Core::AddStartupStep) and frame
    // steps (Core::GetFrameSteps) here as it joins the client.
    client::InstallContentAndConfiguration();
    client::InstallRenderer();
    client::InstallFonts();
    client::InstallBasicScripts();
    Network::Protocol::InstallGameProtocol(Core::GetFrameSteps());
}

}  // namespace vaar
