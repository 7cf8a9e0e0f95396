// The client's own start-up steps (content store, configuration, window,
// renderer, textures, fonts, UI runtime) on the sample data under an Xvfb
// window: a window document loaded into the "main" context is found in the
// frame the shell's loop presents, over the scene, and after a resize of the
// window; shutdown takes the UI down before the renderer and leaves no
// handle behind.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <SDL3/SDL.h>
#include <gtest/gtest.h>

#include <RmlUi/Core.h>

#include "../Render/Renderer/XvfbDisplay.h"
#include "Client/ContentAndConfiguration.h"
#include "Client/FontStartup.h"
#include "Client/RendererStartup.h"
#include "Client/TextureStartup.h"
#include "Client/UiStartup.h"
#include "Core/Platform/Dialogs.h"
#include "Core/Shell/Client.h"
#include "Render/Renderer/IVaarRenderer.h"
#include "Render/Renderer/RendererAccess.h"
#include "Render/RmlUi/Runtime/RmlUiRuntime.h"
#include "Support/TempFolder.h"

namespace {

const std::filesystem::path kSystemFonts = "/usr/share/fonts/truetype/dejavu";

// Panel with text, a picture from the game data, a rounded border, a
// scrolled area and a turned square.
constexpr const char* kWindow = R"(<rml><head><style>
body { margin: 0; width: 100%; height: 100%; font-family: DejaVu Sans; font-size: 14px; }
#panel { position: absolute; left: 4px; top: 4px; width: 56px; height: 40px; background-color: #c00000;
         border: 2px #ffffff; border-radius: 8px; overflow: hidden; color: #ffff00; }
#picture { position: absolute; left: 72px; top: 4px; width: 24px; height: 24px; }
#scroller { position: absolute; left: 4px; top: 52px; width: 40px; height: 24px; overflow: auto; }
#tall { width: 30px; height: 80px; background-color: #00c0c0; }
#turned { position: absolute; left: 84px; top: 56px; width: 24px; height: 24px; background-color: #ffffff;
          transform: rotate(45deg); }
#corner { position: absolute; right: 0px; bottom: 0px; width: 10px; height: 10px; background-color: #ff00ff; }
</style></head><body>
<div id="panel">Vaar</div>
<img id="picture" src="zud.tga"/>
<div id="scroller"><div id="tall"/></div>
<div id="turned"/>
<div id="corner"/>
</body></rml>)";

/// An .OZT file (4 bytes before a 32-bit TGA) of one colour.
std::string SolidOzt(int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    std::string bytes(4, '\0');
    const unsigned char header[18] = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                      static_cast<unsigned char>(width), static_cast<unsigned char>(width >> 8),
                                      static_cast<unsigned char>(height), static_cast<unsigned char>(height >> 8),
                                      32, 8};
    bytes.append(reinterpret_cast<const char*>(header), sizeof(header));
    for (int i = 0; i < width * height; ++i) {
        bytes.push_back(static_cast<char>(b));
        bytes.push_back(static_cast<char>(g));
        bytes.push_back(static_cast<char>(r));
        bytes.push_back(static_cast<char>(255));
    }
    return bytes;
}

struct Rgb {
    int r = -1;
    int g = -1;
    int b = -1;
};

Rgb PixelAt(const vaar::FramePixels& pixels, int x, int yFromTop)
{
    if (pixels.rgb.empty() || x < 0 || yFromTop < 0 || x >= static_cast<int>(pixels.width) ||
        yFromTop >= static_cast<int>(pixels.height))
        return {};
    const std::size_t at = (static_cast<std::size_t>(yFromTop) * pixels.width + static_cast<std::size_t>(x)) * 3U;
    return {pixels.rgb[at], pixels.rgb[at + 1], pixels.rgb[at + 2]};
}

bool Near(const Rgb& got, const Rgb& expected, int tolerance = 10)
{
    return std::abs(got.r - expected.r) <= tolerance && std::abs(got.g - expected.g) <= tolerance &&
           std::abs(got.b - expected.b) <= tolerance;
}

std::ostream& operator<<(std::ostream& out, const Rgb& c)
{
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

/// Runs shell loop turns until one presents a frame the renderer hands back.
bool PresentFrame(vaar::FramePixels& pixels)
{
    vaar::IVaarRenderer& renderer = vaar::GetRenderer();
    for (int turn = 0; turn < 3; ++turn) {
        if (!renderer.RequestFramePixels())
            return false;
        if (!Core::IterateClient())
            return false;
        if (renderer.ConsumeFramePixels(pixels))
            return true;
    }
    return false;
}

/// Hands the window's pending events to the shell as SDL's callbacks would.
void PumpEvents()
{
    SDL_PumpEvents();
    SDL_Event event;
    while (SDL_PollEvent(&event))
        (void)Core::HandleClientEvent(event);
}

TEST(ClientUiGpuTest, TheClientsStartUpDrawsAWindowDocumentIntoThePresentedFrame)
{
    if (!std::filesystem::exists(kSystemFonts / "DejaVuSans.ttf"))
        GTEST_SKIP() << "the DejaVu fonts are not installed";
    vaar::test::XvfbDisplay display;
    ASSERT_TRUE(display.Running()) << display.Error();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO)) {
        const bool vulkan = SDL_GPUSupportsShaderFormats(SDL_GPU_SHADERFORMAT_SPIRV, "vulkan");
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        if (!vulkan)
            GTEST_SKIP() << "no Vulkan device on this machine";
    }

    // The sample data as the data root, its fonts/ filled as fonts.list says,
    // one picture and a small window in the user's config.ini.
    vaar::test::TempFolder folder("vaar-client-ui");
    const std::filesystem::path dataRoot = folder.Path() / "data-home" / "VaarCindral";
    std::filesystem::create_directories(dataRoot.parent_path());
    std::filesystem::copy(VAAR_SAMPLE_DATA_DIR, dataRoot, std::filesystem::copy_options::recursive);
    std::filesystem::create_directories(dataRoot / "fonts");
    std::ifstream list(std::filesystem::path(VAAR_SAMPLE_DATA_DIR) / "fonts.list");
    std::string line;
    while (std::getline(list, line)) {
        std::istringstream fields(line);
        std::string from;
        std::string to;
        if (line.empty() || line[0] == '#' || !(fields >> from >> to))
            continue;
        if (!std::filesystem::exists(kSystemFonts / from))
            GTEST_SKIP() << "the system font " << from << " of fonts.list is not installed";
        std::filesystem::copy_file(kSystemFonts / from, dataRoot / "fonts" / to);
    }
    folder.Write(dataRoot / "Data" / "Interface" / "zud.OZT", SolidOzt(8, 8, 0, 255, 0));
    folder.Write("user/config.ini", "[Window]\nMode=Windowed\nWidth=160\nHeight=120\n");
    setenv("XDG_DATA_HOME", (folder.Path() / "data-home").c_str(), 1);
    setenv("VAAR_USER_FOLDER", (folder.Path() / "user").c_str(), 1);
    const std::filesystem::path startFolder = std::filesystem::current_path();

    // A failing step must not wait in a message box.
    std::vector<std::string> dialogs;
    Core::Platform::SetDialogPresenter([&](const Core::Platform::ErrorDialogRequest& request) {
        dialogs.push_back(request.title + ": " + request.message);
        return Core::Platform::ErrorDialogChoice::Quit;
    });

    vaar::client::InstallContentAndConfiguration();
    vaar::client::InstallRenderer();
    vaar::client::InstallTextures();
    vaar::client::InstallFonts();
    vaar::client::InstallUi();
    const bool started = Core::StartClient("");
    const std::filesystem::path logPath = folder.Path() / "user" / "VaarError.log";
    if (!started) {
        Core::ShutdownClient();
        FAIL() << Core::StartupFailure() << "\n" << ReadFile(logPath);
    }

    RmlUiRuntime& runtime = RmlUiRuntime::Instance();
    ASSERT_TRUE(runtime.IsCreated());
    Rml::Context* main = runtime.MainContext();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->GetName(), "main");
    Rml::ElementDocument* document = main->LoadDocumentFromMemory(kWindow, "Data/Interface/window.rml");
    ASSERT_NE(document, nullptr);
    document->Show();
    document->GetElementById("scroller")->SetScrollTop(40.0f);

    vaar::GetRenderer().SetClearColor(0.0f, 0.0f, 1.0f, 1.0f);
    vaar::FramePixels pixels;
    ASSERT_TRUE(PresentFrame(pixels));
    ASSERT_TRUE(PresentFrame(pixels));
    ASSERT_EQ(pixels.width, 160U);
    ASSERT_EQ(pixels.height, 120U);

    const Rgb blue{0, 0, 255};
    struct Probe {
        const char* what;
        int x;
        int y;
        Rgb expected;
        int tolerance;
    };
    const Probe probes[] = {
        {"the scene", 130, 40, blue, 10},
        {"the panel", 50, 38, {192, 0, 0}, 10},
        {"the rounded corner leaves the scene", 5, 5, blue, 40},
        {"the picture from the bitmap table", 84, 16, {0, 255, 0}, 10},
        {"the scrolled content", 20, 64, {0, 192, 192}, 10},
        {"the turned square's centre", 96, 68, {255, 255, 255}, 10},
        {"a corner the turn moved away", 85, 57, blue, 40},
        {"the bottom-right corner of the context", 155, 115, {255, 0, 255}, 10},
    };
    for (const Probe& probe : probes)
        EXPECT_TRUE(Near(PixelAt(pixels, probe.x, probe.y), probe.expected, probe.tolerance))
            << probe.what << ": got " << PixelAt(pixels, probe.x, probe.y) << ", expected " << probe.expected;
    int textPixels = 0;
    for (int y = 6; y < 40; ++y)
        for (int x = 6; x < 58; ++x) {
            const Rgb p = PixelAt(pixels, x, y);
            textPixels += p.r > 200 && p.g > 200 && p.b < 80 ? 1 : 0;
        }
    EXPECT_GT(textPixels, 10) << "the yellow text";

    // A resize reaches the context through the shell's event route.
    SDL_Window* window = Core::GetGameWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(SDL_SetWindowSize(window, 200, 150));
    ASSERT_TRUE(SDL_SyncWindow(window));
    PumpEvents();
    EXPECT_EQ(main->GetDimensions(), Rml::Vector2i(200, 150));
    ASSERT_TRUE(PresentFrame(pixels));
    ASSERT_TRUE(PresentFrame(pixels));
    ASSERT_EQ(pixels.width, 200U);
    ASSERT_EQ(pixels.height, 150U);
    EXPECT_TRUE(Near(PixelAt(pixels, 195, 145), {255, 0, 255})) << "the corner follows the new size: got "
                                                                  << PixelAt(pixels, 195, 145);
    EXPECT_TRUE(Near(PixelAt(pixels, 50, 38), {192, 0, 0})) << "the panel after the resize";
    EXPECT_TRUE(Near(PixelAt(pixels, 155, 115), blue)) << "the corner's old place shows the scene";

    Core::ShutdownClient();
    EXPECT_FALSE(runtime.IsCreated());
    std::filesystem::current_path(startFolder);
    Core::Platform::SetDialogPresenter({});
    EXPECT_TRUE(dialogs.empty()) << dialogs.front();

    const std::string log = ReadFile(logPath);
    EXPECT_NE(log.find("Mark-up UI started at 160x120"), std::string::npos) << log;
    const auto uiShutdown = log.find("shutdown -- UI runtime");
    ASSERT_NE(uiShutdown, std::string::npos) << log;
    EXPECT_LT(uiShutdown, log.find("shutdown -- renderer")) << log;
    EXPECT_EQ(log.find("not balanced"), std::string::npos) << log;
    EXPECT_EQ(log.find("[error]"), std::string::npos) << log;
}

}  // namespace
