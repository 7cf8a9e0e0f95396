#include "Core/FontSetup/FontSetup.h"

#include <optional>
#include <utility>

#include <spdlog/spdlog.h>

#include "Core/FontSetup/FontPointSizes.h"
#include "Core/FontSetup/LegacyFontSet.h"
#include "Core/LegacyFonts/LegacyFonts.h"
#include "Core/Platform/ErrorReport.h"
#include "Core/Utilities/Log/Log.h"
#include "Render/Renderer/IVaarRenderer.h"
#include "Render/Renderer/RendererAccess.h"
#include "Text/LegacyText/UIRenderText.h"

namespace Core::FontSetup {
namespace {

struct Registrations {
    FontFamilyProvider family;
    std::function<void()> rebuilt;
};

Registrations& Registered()
{
    static Registrations s_registrations;
    return s_registrations;
}

bool ReloadRendererFonts(const std::string& family, const FontPointSizes& sizes)
{
    return vaar::GetRenderer().ReloadTtfFonts(family, static_cast<float>(sizes.regular),
                                              static_cast<float>(sizes.big), static_cast<float>(sizes.fixed));
}

void CreateLegacyText()
{
    CUIRenderText& text = CUIRenderText::GetInstance();
    if (text.Create(g_hDC))
        text.SetFont(g_hFont);
}

}  // namespace

void SetFontFamilyProvider(FontFamilyProvider provider)
{
    Registered().family = std::move(provider);
}

std::string ConfiguredFontFamily()
{
    const FontFamilyProvider& provider = Registered().family;
    return provider ? provider() : std::string();
}

void SetFontsRebuiltHook(std::function<void()> hook)
{
    Registered().rebuilt = std::move(hook);
}

bool EnsureRendererFonts()
{
    if (vaar::GetRenderer().GetTtfFont() != nullptr)
        return true;
    if (ReloadRendererFonts(ConfiguredFontFamily(), CurrentFontPointSizes()))
        return true;
    g_ErrorReport.Write(L"> The fonts in fonts/ could not be loaded after the download.\r\n");
    return false;
}

bool SetUpLegacyFonts()
{
    std::optional<LegacyFontHandles> fresh = CreateLegacyFontHandles(ConfiguredFontFamily(), CurrentFontPointSizes());
    if (fresh) {
        LegacyFontHandles old = ExchangeLegacyFonts(*fresh);
        CUIRenderText::GetInstance().Release();
        CreateLegacyText();
        DeleteLegacyFontHandles(old);
        return true;
    }
    SPDLOG_LOGGER_ERROR(vaar::log::Get("render"),
                        "GDI -- failed to create bundled font roles at start-up; legacy text is measured without them");
    CreateLegacyText();
    return false;
}

void TearDownLegacyFonts()
{
    CUIRenderText::GetInstance().Release();
    LegacyFontHandles old = ExchangeLegacyFonts({});
    DeleteLegacyFontHandles(old);
}

}  // namespace Core::FontSetup

void ReinitializeFonts()
{
    using namespace Core::FontSetup;
    const std::string family = ConfiguredFontFamily();
    const FontPointSizes sizes = CurrentFontPointSizes();
    std::optional<LegacyFontHandles> fresh = CreateLegacyFontHandles(family, sizes);
    if (!fresh) {
        SPDLOG_LOGGER_ERROR(vaar::log::Get("render"), "GDI -- failed to create bundled font roles during live reload");
        return;
    }

    // Nothing the legacy text made with the old fonts may outlive them.
    CUIRenderText::GetInstance().Release();
    if (!ReloadRendererFonts(family, sizes))
        SPDLOG_LOGGER_ERROR(vaar::log::Get("render"), "SDL_ttf -- keeping the previous font set after reload failure");
    LegacyFontHandles old = ExchangeLegacyFonts(*fresh);
    CreateLegacyText();
    DeleteLegacyFontHandles(old);

    const std::function<void()>& rebuilt = Registered().rebuilt;
    if (rebuilt)
        rebuilt();
}
