#include "Client/OptionsStartup.h"

#include "Core/Shell/Client.h"
#include "Core/Shell/TeardownStack.h"
#include "Data/Loading/StartupSeams.h"
#include "Data/Macros/ChatMacros.h"
#include "Data/OptionsSaving/OptionsSaving.h"
#include "Network/World/WorldHooks.h"

namespace vaar::client {

void InstallOptionsSaving()
{
    Data::Loading::GetStartupSeams().macros = [] { Data::Macros::OpenMacro(); };
    auto& hooks = Network::World::GetWorldHooks();
    hooks.keyConfigurationReceived = [](bool chatBoxApplied) {
        Data::OptionsSaving::SetKeyConfigurationReceived(true, chatBoxApplied);
    };
    hooks.joinedMapServer = [] { Data::OptionsSaving::SetJoinedMapServer(); };
    Core::AddStartupStep(Core::StartupStage::Systems, "options saving", [](Core::TeardownStack& teardown) {
        teardown.Push("options before leaving", [] { Data::OptionsSaving::SaveOptionsBeforeLeaving(); });
        return true;
    });
}

}  // namespace vaar::client
