#include "Render/RmlUi/Bridge/Images/PublishedImages.h"

#include "Render/RmlUi/Runtime/RmlUiRuntime.h"
#include "RmlUi/Core/Core.h"

namespace UI::RmlBridge {

void ForgetLibraryTexture(const std::string& source)
{
    if (RmlUiRuntime::Instance().MainContext() != nullptr)
        (void)Rml::ReleaseTexture(source);
}

}  // namespace UI::RmlBridge
