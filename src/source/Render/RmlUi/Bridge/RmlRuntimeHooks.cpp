#include "Render/RmlUi/Bridge/RmlRuntimeHooks.h"

#include <memory>
#include <string_view>
#include <utility>

#include "Data/Config/GameConfig.h"
#include "Render/RmlUi/Bridge/Documents/DocumentStacking.h"
#include "Render/RmlUi/Bridge/Motion/Marquees.h"
#include "Render/RmlUi/Bridge/Motion/WindowMotion.h"
#include "Render/RmlUi/Bridge/Text/RmlCrispText.h"
#include "Render/RmlUi/Bridge/Text/RmlNativeTextFit.h"
#include "Render/RmlUi/Bridge/Themes/ThemeFileInterface.h"
#include "Render/RmlUi/Bridge/Themes/ThemeFonts.h"
#include "Render/RmlUi/Bridge/Themes/ThemeResources.h"
#include "Render/RmlUi/Runtime/RmlUiRuntime.h"
#include "RmlUi/Core/FileInterface.h"
#include "Text/Utf8.h"
#include "UI/Scaling/ScaleRules.h"

namespace UI::RmlBridge {
namespace {

template <typename Function, typename... Args>
void Call(const Function& function, Args&&... args)
{
    if (function)
        function(std::forward<Args>(args)...);
}

void AfterCreate()
{
    RmlUiRuntime& runtime = RmlUiRuntime::Instance();
    if (Rml::Context* main = runtime.MainContext())
        Call(HookServices().listenForClickSounds, main);
    // A family holding a value that is no code point reaches the fonts as
    // no selection at all.
    SetSelectedFontFamily(StringUtils::WideToNarrow(GameConfig::GetInstance().Values().font.c_str()));
    LoadActiveThemeFonts();
    Call(HookServices().initializeDiagnostics);
}

void BeforeDestroy()
{
    Call(HookServices().releaseDiagnostics);
    ClearThemeFontCache();
}

void BeforeUpdate()
{
    SuspendMainSceneDocumentsOutsideMainScene();
    ApplySceneStackingDepths();
    const RuntimeHookServices& services = HookServices();
    Call(services.expireTooltip);
    Call(services.collectRetiredQrTextures);
    Call(services.collectRetiredGeneratedTextures);
    if (Rml::Context* main = RmlUiRuntime::Instance().MainContext()) {
        Call(services.updateDocumentHints, main);
        Call(services.fitDocumentsToSafeArea, main);
    }
}

void AfterUpdate(Rml::Context* context)
{
    FitNativeTextToBoxes(context);
    ApplyCrispText(context);
    UpdateMarquees(context);
    Call(HookServices().chatLogAfterLayout, context);
}

bool ResolveImageSource(const std::string& source, void*& texture, int& width, int& height)
{
    const RuntimeHookServices& services = HookServices();
    const std::pair<std::string_view, const RuntimeHookServices::ImageResolver*> owners[] = {
        {"qr:", &services.resolveQrTexture},
        {"gen:", &services.resolveGeneratedTexture},
        {"rtt:", &services.resolveRenderTarget},
    };
    for (const auto& [prefix, resolver] : owners) {
        if (source.compare(0, prefix.size(), prefix) != 0)
            continue;
        texture = nullptr;
        width = 0;
        height = 0;
        if (*resolver && !(*resolver)(source, texture, width, height))
            texture = nullptr;
        return true;
    }
    return false;
}

}  // namespace

RuntimeHookServices& HookServices()
{
    static RuntimeHookServices services;
    return services;
}

void InstallRuntimeHooks()
{
    RmlUiRuntimeHooks installed;
    installed.densityRatio = [](int width, int height) { return UI::Scaling::TypographyScale(width, height); };
    installed.afterScale = [](Rml::Context* context) {
        ApplyScaleInputs(context);
        ApplyNativeTextSize(context);
    };
    installed.installMotion = &InstallMotion;
    installed.afterCreate = &AfterCreate;
    installed.beforeDestroy = &BeforeDestroy;
    installed.beforeUpdate = &BeforeUpdate;
    installed.afterUpdate = &AfterUpdate;
    installed.resolveImageSource = &ResolveImageSource;
    installed.resolveTexturePath = [](const std::string& source) { return ResolveThemeResource(source, true); };
    installed.createFileInterface = []() -> std::unique_ptr<Rml::FileInterface> {
        return std::make_unique<ThemeFileInterface>();
    };

    RmlUiRuntimeHooks& hooks = RmlUiRuntime::Instance().hooks;
    hooks.densityRatio = std::move(installed.densityRatio);
    hooks.afterScale = std::move(installed.afterScale);
    hooks.installMotion = std::move(installed.installMotion);
    hooks.afterCreate = std::move(installed.afterCreate);
    hooks.beforeDestroy = std::move(installed.beforeDestroy);
    hooks.beforeUpdate = std::move(installed.beforeUpdate);
    hooks.afterUpdate = std::move(installed.afterUpdate);
    hooks.resolveImageSource = std::move(installed.resolveImageSource);
    hooks.resolveTexturePath = std::move(installed.resolveTexturePath);
    hooks.createFileInterface = std::move(installed.createFileInterface);
}

}  // namespace UI::RmlBridge
