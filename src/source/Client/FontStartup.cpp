#include "Client/FontStartup.h"

#include <SDL3/SDL_events.h>
#include <SDL3/SDL_video.h>

#include "Core/FontSetup/FontPointSizes.h"
#include "Core/FontSetup/FontSetup.h"
#include "Core/Platform/TextConversion.h"
#include "Core/Shell/Client.h"
#include "Core/Shell/FrameSteps.h"
#include "Core/Shell/TeardownStack.h"
#include "Core/LegacyFonts/LegacyFonts.h"
#include "Data/Config/GameConfig.h"
#include "Data/Loading/StartupSeams.h"
#include "Text/LegacyText/UIRenderText.h"
#include "UI/Scaling/FontSizes.h"
#include "UI/Scaling/ScaleRules.h"

namespace vaar::client {
namespace {

// Whether the data had fonts to rebuild when the display scale changes.
bool fontsSetUp = false;

bool StartFonts(Core::TeardownStack& teardown)
{
    // The game data check may just have brought the fonts: a renderer that
    // could not open them at its start opens them now, or start-up fails.
    if (!Core::FontSetup::EnsureRendererFonts())
        return false;
    (void)Core::FontSetup::SetUpLegacyFonts();
    fontsSetUp = true;
    teardown.Push("fonts", [] {
        fontsSetUp = false;
        Core::FontSetup::TearDownLegacyFonts();
    });
    return true;
}

bool OnDisplayScaleChanged(SDL_Event& event)
{
    if (event.type != SDL_EVENT_WINDOW_DISPLAY_SCALE_CHANGED)
        return true;
    RefreshWindowContentScale();
    if (fontsSetUp)
        ReinitializeFonts();
    return true;
}

}  // namespace

void RefreshWindowContentScale()
{
    SDL_Window* window = Core::GetGameWindow();
    if (window == nullptr) {
        UI::Scaling::SetWindowContentScale(1.0f);
        return;
    }
    UI::Scaling::SetWindowContentScale(
        UI::Scaling::ContentScaleFromMetrics(SDL_GetWindowDisplayScale(window), SDL_GetWindowPixelDensity(window)));
}

void InstallFonts()
{
    // The intro scene asks for the legacy text renderer before the basic
    // data steps; the fonts' start-up step has usually made it already.
    Data::Loading::GetStartupSeams().createTextRenderer = [] { return CUIRenderText::GetInstance().Create(g_hDC); };
    Core::FontSetup::SetCachedFontPointSizeProvider([](Core::LegacyFonts::FontRole role) {
        return UI::Scaling::CachedFontPointSize(static_cast<UI::Scaling::FontRole>(role));
    });
    UI::Scaling::SetUiScalePercentProvider([] { return GameConfig::GetInstance().Values().uiScalePercent; });
    Core::FontSetup::SetFontFamilyProvider(
        [] { return Core::Platform::WideToUtf8(GameConfig::GetInstance().Values().font); });
    Core::GetFrameSteps().eventHandlers.push_back(&OnDisplayScaleChanged);
    Core::AddStartupStep(Core::StartupStage::DataCheck, "fonts", &StartFonts);
}

}  // namespace vaar::client
