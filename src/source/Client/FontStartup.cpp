#include "Client/FontStartup.h"

#include <SDL3/SDL_events.h>

#include "Core/FontSetup/FontSetup.h"
#include "Core/Platform/TextConversion.h"
#include "Core/Shell/Client.h"
#include "Core/Shell/FrameSteps.h"
#include "Core/Shell/TeardownStack.h"
#include "Data/Config/GameConfig.h"

namespace vaar::client {
namespace {

bool g_fontsUp = false;

bool StartFonts(Core::TeardownStack& teardown)
{
    // The renderer's own font check (Core::FontSetup::EnsureRendererFonts)
    // joins this step once the renderer loads its font set: until then every
    // renderer answers "no font" and the check would stop every start-up.
    (void)Core::FontSetup::SetUpLegacyFonts();
    g_fontsUp = true;
    teardown.Push("fonts", [] {
        g_fontsUp = false;
        Core::FontSetup::TearDownLegacyFonts();
    });
    return true;
}

bool OnDisplayScaleChanged(SDL_Event& event)
{
    if (event.type == SDL_EVENT_WINDOW_DISPLAY_SCALE_CHANGED && g_fontsUp)
        ReinitializeFonts();
    return true;
}

}  // namespace

void InstallFonts()
{
    Core::FontSetup::SetFontFamilyProvider(
        [] { return Core::Platform::WideToUtf8(GameConfig::GetInstance().Values().font); });
    Core::GetFrameSteps().eventHandlers.push_back(&OnDisplayScaleChanged);
    Core::AddStartupStep(Core::StartupStage::DataCheck, "fonts", &StartFonts);
}

}  // namespace vaar::client
