#include "Render/RmlUi/Bridge/Documents/ThemedView.h"
#include "Render/RmlUi/Runtime/RmlUiRuntime.h"
#include "RmlUi/Core/ElementDocument.h"
#include "Scenes/Loading/LoadingScene.h"
#include "Scenes/SceneServices.h"

namespace Scenes::Loading {
namespace {

UI::RmlBridge::ThemedView<void>& Overlay()
{
    static UI::RmlBridge::ThemedView<void> view({{"Data/Interface/RmlUi/loading.rml"}});
    return view;
}

// The themed loader applies the theme's stacking depth for "loading.rml"
// when it loads the document.
bool OpenOverlay()
{
    if (RmlUiRuntime::Instance().MainContext() == nullptr)
        return false;
    UI::RmlBridge::ThemedView<void>& view = Overlay();
    if (!view.Ensure())
        return false;
    Rml::ElementDocument* document = view.Document(0);
    if (document == nullptr)
        return false;
    document->Show();
    return true;
}

void CloseOverlay()
{
    Overlay().Release();
}

}  // namespace

void InstallLoadingOverlay()
{
    SetLoadingOverlayDocument({&OpenOverlay, &CloseOverlay});
}

}  // namespace Scenes::Loading
