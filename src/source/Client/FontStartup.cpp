#include "Client/FontStartup.h"

#include <SDL3/SDL_events.h>
#include <spdlog/spdlog.h>

#include "Core/FontSetup/FontSetup.h"
#include "Core/LegacyFonts/LegacyFonts.h"
#include "Core/Platform/TextConversion.h"
#include "Core/Shell/Client.h"
#include "Core/Shell/FrameSteps.h"
#include "Core/Shell/TeardownStack.h"
#include "Core/Utilities/Log/Log.h"
#include "Data/Config/GameConfig.h"
#include "Data/Content/Content.h"
#include "Text/LegacyText/UIRenderText.h"

namespace vaar::client {
namespace {

// Whether the data had fonts to rebuild when the display scale changes.
bool fontsSetUp = false;

bool StartFonts(Core::TeardownStack& teardown)
{
    // The renderer's own font check (Core::FontSetup::EnsureRendererFonts)
    // joins this step once the renderer loads its font set: until then every
    // renderer answers "no font" and the check would stop every start-up.
    constexpr int kFolder = 2;
    if (Content::Probe("fonts") == kFolder) {
        (void)Core::FontSetup::SetUpLegacyFonts();
        fontsSetUp = true;
    } else {
        // Data without fonts (the bundled sample data, a first run before the
        // download) is a normal state that still starts; its texts simply
        // measure nothing.
        SPDLOG_LOGGER_INFO(vaar::log::Get("startup"),
                           "start-up -- the game data holds no fonts/ yet; legacy text is measured without fonts");
        (void)CUIRenderText::GetInstance().Create(g_hDC);
    }
    teardown.Push("fonts", [] {
        fontsSetUp = false;
        Core::FontSetup::TearDownLegacyFonts();
    });
    return true;
}

bool OnDisplayScaleChanged(SDL_Event& event)
{
    if (event.type == SDL_EVENT_WINDOW_DISPLAY_SCALE_CHANGED && fontsSetUp)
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
