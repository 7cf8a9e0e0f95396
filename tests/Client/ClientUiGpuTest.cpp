// The client's own start-up steps (content store, configuration, window,
// renderer, textures, fonts, UI runtime) on the sample data under an Xvfb
// window: a window document loaded into the "main" context is found in the
// frame the shell's loop presents, over the scene, and after a resize of the
// window; pictures the game makes are shown under their "gen:" and "rtt:"
// names; shutdown takes the UI down before the renderer and leaves no
// handle behind.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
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
#include "Render/RmlUi/Bridge/Images/GeneratedTexture.h"
#include "Render/RmlUi/Bridge/Images/RenderTarget.h"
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

// The client brought up once for the whole suite, through its own start-up
// steps; the last case shuts it down.
class ClientUiGpuTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (!std::filesystem::exists(kSystemFonts / "DejaVuSans.ttf")) {
            s_skip = "the DejaVu fonts are not installed";
            return;
        }
        s_display = std::make_unique<vaar::test::XvfbDisplay>();
        if (!s_display->Running()) {
            s_problem = "no X display: " + s_display->Error();
            return;
        }
        if (SDL_InitSubSystem(SDL_INIT_VIDEO)) {
            const bool vulkan = SDL_GPUSupportsShaderFormats(SDL_GPU_SHADERFORMAT_SPIRV, "vulkan");
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            if (!vulkan) {
                s_skip = "no Vulkan device on this machine";
                return;
            }
        }

        // The sample data as the data root, its fonts/ filled as fonts.list
        // says, one picture and a small window in the user's config.ini.
        s_folder = std::make_unique<vaar::test::TempFolder>("vaar-client-ui");
        const std::filesystem::path dataRoot = s_folder->Path() / "data-home" / "VaarCindral";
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
            if (!std::filesystem::exists(kSystemFonts / from)) {
                s_skip = "the system font " + from + " of fonts.list is not installed";
                return;
            }
            std::filesystem::copy_file(kSystemFonts / from, dataRoot / "fonts" / to);
        }
        s_folder->Write(dataRoot / "Data" / "Interface" / "zud.OZT", SolidOzt(8, 8, 0, 255, 0));
        s_folder->Write("user/config.ini", "[Window]\nMode=Windowed\nWidth=160\nHeight=120\n");
        setenv("XDG_DATA_HOME", (s_folder->Path() / "data-home").c_str(), 1);
        setenv("VAAR_USER_FOLDER", (s_folder->Path() / "user").c_str(), 1);
        s_startFolder = std::filesystem::current_path();

        // A failing step must not wait in a message box.
        Core::Platform::SetDialogPresenter([](const Core::Platform::ErrorDialogRequest& request) {
            s_dialogs.push_back(request.title + ": " + request.message);
            return Core::Platform::ErrorDialogChoice::Quit;
        });

        vaar::client::InstallContentAndConfiguration();
        vaar::client::InstallRenderer();
        vaar::client::InstallTextures();
        vaar::client::InstallFonts();
        vaar::client::InstallUi();
        s_running = Core::StartClient("");
        if (!s_running) {
            s_problem = Core::StartupFailure() + "\n" + ReadFile(LogPath());
            ShutDown();
        }
    }

    static void TearDownTestSuite()
    {
        ShutDown();
        Core::Platform::SetDialogPresenter({});
        s_folder.reset();
        s_display.reset();
    }

    void SetUp() override
    {
        if (!s_skip.empty())
            GTEST_SKIP() << s_skip;
        ASSERT_TRUE(s_problem.empty()) << s_problem;
        ASSERT_TRUE(s_running) << "an earlier case shut the client down";
        vaar::GetRenderer().SetClearColor(0.0f, 0.0f, 1.0f, 1.0f);
    }

    static void ShutDown()
    {
        if (s_folder == nullptr || s_startFolder.empty())
            return;
        Core::ShutdownClient();
        s_running = false;
        std::filesystem::current_path(s_startFolder);
        s_startFolder.clear();
    }

    static std::filesystem::path LogPath() { return s_folder->Path() / "user" / "VaarError.log"; }

    static Rml::Context* Main() { return RmlUiRuntime::Instance().MainContext(); }

    static inline std::unique_ptr<vaar::test::XvfbDisplay> s_display;
    static inline std::unique_ptr<vaar::test::TempFolder> s_folder;
    static inline std::filesystem::path s_startFolder;
    static inline std::vector<std::string> s_dialogs;
    static inline std::string s_skip;
    static inline std::string s_problem;
    static inline bool s_running = false;
};

const Rgb kBlue{0, 0, 255};

TEST_F(ClientUiGpuTest, AWindowDocumentInTheMainContextIsDrawnIntoThePresentedFrame)
{
    ASSERT_TRUE(RmlUiRuntime::Instance().IsCreated());
    ASSERT_NE(Main(), nullptr);
    EXPECT_EQ(Main()->GetName(), "main");
    Rml::ElementDocument* document = Main()->LoadDocumentFromMemory(kWindow, "Data/Interface/window.rml");
    ASSERT_NE(document, nullptr);
    document->Show();
    document->GetElementById("scroller")->SetScrollTop(40.0f);

    vaar::FramePixels pixels;
    ASSERT_TRUE(PresentFrame(pixels));
    ASSERT_TRUE(PresentFrame(pixels));
    ASSERT_EQ(pixels.width, 160U);
    ASSERT_EQ(pixels.height, 120U);

    struct Probe {
        const char* what;
        int x;
        int y;
        Rgb expected;
        int tolerance;
    };
    const Probe probes[] = {
        {"the scene", 130, 40, kBlue, 10},
        {"the panel", 50, 38, {192, 0, 0}, 10},
        {"the rounded corner leaves the scene", 5, 5, kBlue, 40},
        {"the picture from the bitmap table", 84, 16, {0, 255, 0}, 10},
        {"the scrolled content", 20, 64, {0, 192, 192}, 10},
        {"the turned square's centre", 96, 68, {255, 255, 255}, 10},
        {"a corner the turn moved away", 85, 57, kBlue, 40},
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
    EXPECT_EQ(Main()->GetDimensions(), Rml::Vector2i(200, 150));
    ASSERT_TRUE(PresentFrame(pixels));
    ASSERT_TRUE(PresentFrame(pixels));
    ASSERT_EQ(pixels.width, 200U);
    ASSERT_EQ(pixels.height, 150U);
    EXPECT_TRUE(Near(PixelAt(pixels, 195, 145), {255, 0, 255})) << "the corner follows the new size: got "
                                                                  << PixelAt(pixels, 195, 145);
    EXPECT_TRUE(Near(PixelAt(pixels, 50, 38), {192, 0, 0})) << "the panel after the resize";
    EXPECT_TRUE(Near(PixelAt(pixels, 155, 115), kBlue)) << "the corner's old place shows the scene";
    Main()->UnloadDocument(document);
}

TEST_F(ClientUiGpuTest, GeneratedImagesAndRenderTargetsAreShownUnderTheirNames)
{
    // An orange picture computed on the CPU, and a target the renderer fills
    // with yellow each frame from the offscreen callback.
    std::vector<unsigned char> orange;
    for (int i = 0; i < 4 * 4; ++i)
        orange.insert(orange.end(), {255, 128, 0, 255});
    UI::RmlBridge::GeneratedTexture picture;
    picture.Publish(orange.data(), 4, 4);
    int draws = 0;
    UI::RmlBridge::RenderTarget view([&](std::uint32_t width, std::uint32_t height) {
        ++draws;
        vaar::IVaarRenderer& renderer = vaar::GetRenderer();
        const float windowHeight = static_cast<float>(renderer.GetCachedWindowHeight());
        const float w = static_cast<float>(width);
        const float h = static_cast<float>(height);
        renderer.SetOffscreen2DRect(0.0f, 0.0f, w, h);
        const std::uint32_t yellow = 0xFF00FFFFu;
        const vaar::Vertex2D quad[4] = {{0.0f, windowHeight - h, 0.0f, 1.0f, yellow},
                                        {w, windowHeight - h, 1.0f, 1.0f, yellow},
                                        {w, windowHeight, 1.0f, 0.0f, yellow},
                                        {0.0f, windowHeight, 0.0f, 0.0f, yellow}};
        renderer.RenderQuad2D(quad, 0);
    });
    view.active = true;
    view.Resize(16, 16);
    vaar::FramePixels pixels;
    ASSERT_TRUE(PresentFrame(pixels));
    ASSERT_EQ(draws, 1);
    ASSERT_FALSE(view.source.empty()) << "published by its first draw";

    const std::string rml = "<rml><head><style>body { margin: 0; width: 100%; height: 100%; }"
                            " img { position: absolute; top: 10px; width: 30px; height: 30px; }"
                            " #generated { left: 10px; } #target { left: 60px; } #unknown { left: 110px; }"
                            "</style></head><body>"
                            "<img id='generated' src='" + picture.source + "'/>"
                            "<img id='target' src='" + view.source + "'/>"
                            "<img id='unknown' src='gen:999999'/></body></rml>";
    Rml::ElementDocument* document = Main()->LoadDocumentFromMemory(rml, "Data/Interface/images.rml");
    ASSERT_NE(document, nullptr);
    document->Show();
    ASSERT_TRUE(PresentFrame(pixels));
    ASSERT_TRUE(PresentFrame(pixels));
    EXPECT_GE(draws, 3) << "redrawn every frame";
    EXPECT_TRUE(Near(PixelAt(pixels, 25, 25), {255, 128, 0})) << "the generated picture: got " << PixelAt(pixels, 25, 25);
    EXPECT_TRUE(Near(PixelAt(pixels, 75, 25), {255, 255, 0})) << "the render target: got " << PixelAt(pixels, 75, 25);
    EXPECT_TRUE(Near(PixelAt(pixels, 125, 25), kBlue)) << "a name never published shows nothing: got "
                                                      << PixelAt(pixels, 125, 25);
    Main()->UnloadDocument(document);
    ASSERT_TRUE(PresentFrame(pixels));
}

TEST_F(ClientUiGpuTest, ShutdownTakesTheUiDownBeforeTheRendererAndLeavesNoHandleBehind)
{
    ShutDown();
    EXPECT_FALSE(RmlUiRuntime::Instance().IsCreated());
    EXPECT_TRUE(s_dialogs.empty()) << s_dialogs.front();

    const std::string log = ReadFile(LogPath());
    EXPECT_NE(log.find("Mark-up UI started at 160x120"), std::string::npos) << log;
    const auto uiShutdown = log.find("shutdown -- UI runtime");
    ASSERT_NE(uiShutdown, std::string::npos) << log;
    EXPECT_LT(uiShutdown, log.find("shutdown -- renderer")) << log;
    EXPECT_EQ(log.find("not balanced"), std::string::npos) << log;
    EXPECT_EQ(log.find("[error]"), std::string::npos) << log;
    EXPECT_EQ(log.find("LoadBitmap"), std::string::npos) << "no file was looked for a game-made image";
}

}  // namespace
