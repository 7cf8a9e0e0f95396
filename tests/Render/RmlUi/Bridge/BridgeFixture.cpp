#include "BridgeFixture.h"

#include <cstdint>
#include <cstdlib>
#include <system_error>

#include <SDL3/SDL.h>

#include "Data/Config/GameConfig.h"
#include "Data/Content/Content.h"
#include "Render/Renderer/RendererAccess.h"
#include "Render/RmlUi/Bridge/RmlRuntimeHooks.h"
#include "Render/RmlUi/Bridge/Themes/ThemeCatalogue.h"
#include "Render/RmlUi/Bridge/Themes/ThemeFonts.h"
#include "Render/RmlUi/Runtime/RmlUiRuntime.h"
#include "RmlUi/Core/Core.h"
#include "Support/RecordingRenderer.h"
#include "UI/Scaling/ScaleRules.h"

namespace bridge_test {
namespace {

// The configuration lives in a folder of its own for the whole program.
const vaar::test::TempFolder& ConfigFolder()
{
    static const vaar::test::TempFolder folder("vaar-bridge-config");
    return folder;
}

void ConfigureOnce()
{
    static const bool configured = [] {
        GameConfigSetup setup;
        setup.userFolder = ConfigFolder().Path();
        GameConfig::Configure(std::move(setup));
        return true;
    }();
    (void)configured;
}

}  // namespace

BridgeTest::BridgeTest()
{
    ConfigureOnce();
    Content::Mount(m_root.Path());
    // No theme until a test activates one or asks for the configured one.
    UI::RmlBridge::ResetActiveThemeForTests(std::string());
    UI::RmlBridge::ClearThemeFontCache();
    UI::RmlBridge::SetSelectedFontFamily({});
}

BridgeTest::~BridgeTest()
{
    if (m_window != nullptr) {
        RmlUiRuntime::Instance().Destroy();
        RmlUiRuntime::Instance().hooks = {};
        RmlUiRuntime::SetRenderInterfaceFactory({});
        vaar::SetRendererOverride(nullptr);
        SDL_DestroyWindow(m_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    UI::RmlBridge::HookServices() = {};
    UI::RmlBridge::ResetActiveThemeForTests();
    Content::Unmount();
}

void BridgeTest::Theme(const std::string& theme, const std::string& file, std::string_view text) const
{
    m_root.Write(std::filesystem::path("Data/Interface/RmlUi/themes") / theme / file, text);
    Content::Refresh();
}

void BridgeTest::File(const std::filesystem::path& relative, std::string_view text) const
{
    m_root.Write(relative, text);
    Content::Refresh();
}

void BridgeTest::CopyShippedThemes() const
{
    const std::filesystem::path source = std::filesystem::path(VAAR_SAMPLE_DATA_DIR) / "Data/Interface/RmlUi/themes";
    const std::filesystem::path target = m_root.Path() / "Data/Interface/RmlUi/themes";
    std::filesystem::create_directories(target);
    std::error_code error;
    std::filesystem::copy(source, target, std::filesystem::copy_options::recursive, error);
    ASSERT_FALSE(error) << error.message();
    Content::Refresh();
}

void BridgeTest::Activate(const std::string& theme)
{
    UI::RmlBridge::ResetActiveThemeForTests(theme);
    UI::RmlBridge::SetActiveThemeName(theme);
}

std::vector<std::string> BridgeTest::ThemeLines() const
{
    std::vector<std::string> lines;
    const std::string marker = "> [RmlTheme] ";
    for (const std::string& line : m_core.Lines()) {
        const std::size_t at = line.find(marker);
        if (at != std::string::npos)
            lines.push_back(line.substr(at + marker.size()));
    }
    return lines;
}

void BridgeTest::StartRuntime(SDL_GPUDevice* device)
{
    ASSERT_TRUE(SDL_InitSubSystem(SDL_INIT_VIDEO));
    m_window = SDL_CreateWindow("ui", 800, 600, SDL_WINDOW_HIDDEN);
    ASSERT_NE(m_window, nullptr);
    m_renderer = std::make_unique<vaar::test::RecordingRenderer>();
    m_renderer->device = device != nullptr ? device : reinterpret_cast<SDL_GPUDevice*>(std::uintptr_t{0x1000});
    m_renderer->window = m_window;
    vaar::SetRendererOverride(m_renderer.get());
    UI::Scaling::ResetScalingForTests();
    UI::RmlBridge::InstallRuntimeHooks();
    RmlUiRuntime::Instance().Create(800, 600);
    ASSERT_TRUE(RmlUiRuntime::Instance().IsCreated());
    const char* folder = std::getenv("VAAR_TEST_FONT_DIR");
    const std::string fonts = folder != nullptr ? folder : "/usr/share/fonts/truetype/dejavu";
    Content::AllowFolder(fonts);
    for (const char* face : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans-Oblique.ttf", "DejaVuSerif.ttf"})
        (void)Rml::LoadFontFace(fonts + "/" + face);
}

Rml::Context* BridgeTest::Main() const
{
    return RmlUiRuntime::Instance().MainContext();
}

std::string Document(std::string_view body, std::string_view bodyAttributes)
{
    return "<rml><head><link type=\"text/rcss\" href=\"base.rcss\"/></head><body " + std::string(bodyAttributes) +
           ">" + std::string(body) + "</body></rml>";
}

}  // namespace bridge_test
