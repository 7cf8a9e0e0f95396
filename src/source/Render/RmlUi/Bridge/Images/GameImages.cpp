#include "Render/RmlUi/Bridge/Images/GameImages.h"

#include <string>

#include "Render/RmlUi/Bridge/Images/GeneratedTexture.h"
#include "Render/RmlUi/Bridge/Images/RenderTarget.h"
#include "Render/RmlUi/Bridge/RmlRuntimeHooks.h"

namespace UI::RmlBridge {

void InstallGameImages()
{
    RuntimeHookServices& services = HookServices();
    services.collectRetiredGeneratedTextures = &GeneratedTexture::CollectRetired;
    services.resolveGeneratedTexture = [](const std::string& source, void*& texture, int& width, int& height) {
        texture = GeneratedTexture::Resolve(source, width, height);
        return texture != nullptr;
    };
    services.resolveRenderTarget = [](const std::string& source, void*& texture, int& width, int& height) {
        texture = RenderTarget::Resolve(source, width, height);
        return texture != nullptr;
    };
}

}  // namespace UI::RmlBridge
