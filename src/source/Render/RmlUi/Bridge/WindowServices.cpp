#include "Render/RmlUi/Bridge/WindowServices.h"

#include "Render/RmlUi/Bridge/RmlRuntimeHooks.h"
#include "Render/RmlUi/Bridge/Sounds/ClickSounds.h"
#include "Render/RmlUi/Bridge/Tooltips/DocumentHints.h"
#include "Render/RmlUi/Bridge/Tooltips/Tooltip.h"

namespace UI::RmlBridge {

void InstallWindowServices()
{
    RuntimeHookServices& services = HookServices();
    services.expireTooltip = &Tooltip::ExpireUnrefreshed;
    services.updateDocumentHints = [](Rml::Context* context) {
        if (context != nullptr)
            DocumentHints::Update(*context);
    };
    services.listenForClickSounds = [](Rml::Context* context) {
        if (context != nullptr)
            ListenForClickSounds(*context);
    };
}

}  // namespace UI::RmlBridge
