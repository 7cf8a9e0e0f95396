// The UI runtime over the client's GPU renderer (Xvfb window, lavapipe):
// the main context is drawn by the client's render interface from the
// renderer's pre-submit callback into the presented frame, over the scene.
#include <cstdlib>
#include <memory>
#include <string>

#include <SDL3/SDL.h>
#include <gtest/gtest.h>

#include <RmlUi/Core.h>
#include <RmlUi/Core/FileInterface.h>

#include "../../Renderer/XvfbDisplay.h"
#include "Render/Renderer/IVaarRenderer.h"
#include "Render/Renderer/RendererAccess.h"
#include "Render/RmlUi/Runtime/RmlUiRenderInterface.h"
#include "Render/RmlUi/Runtime/RmlUiRuntime.h"
#include "Support/LogCapture.h"

namespace {

constexpr int kWidth = 96;
constexpr int kHeight = 64;

class GpuEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        m_display = std::make_unique<vaar::test::XvfbDisplay>();
        if (!m_display->Running()) {
            problem = "no X display: " + m_display->Error();
            return;
        }
        if (!SDL_Init(SDL_INIT_VIDEO)) {
            problem = std::string("SDL_Init failed: ") + SDL_GetError();
            return;
        }
        m_sdl = true;
        if (!SDL_GPUSupportsShaderFormats(SDL_GPU_SHADERFORMAT_SPIRV, "vulkan")) {
            skip = "no Vulkan device on this machine";
            return;
        }
        m_window = SDL_CreateWindow("ui runtime test", kWidth, kHeight, 0);
        if (m_window == nullptr || !vaar::InitSDLGpuRenderer(m_window, "DejaVu Sans", "", 12.0f, 16.0f, 12.0f))
            problem = "the renderer did not start";
    }
    void TearDown() override
    {
        RmlUiRuntime::Instance().Destroy();
        vaar::WaitForSDLGpuIdle();
        vaar::ShutdownSDLGpuRenderer();
        if (m_window != nullptr)
            SDL_DestroyWindow(m_window);
        if (m_sdl)
            SDL_Quit();
        m_display.reset();
    }

    std::string problem;
    std::string skip;

private:
    std::unique_ptr<vaar::test::XvfbDisplay> m_display;
    SDL_Window* m_window = nullptr;
    bool m_sdl = false;
};

GpuEnvironment* const s_environment =
    static_cast<GpuEnvironment*>(::testing::AddGlobalTestEnvironment(new GpuEnvironment));

// Every bundled face is played by DejaVu Sans.
class FontFolderFiles final : public Rml::FileInterface {
public:
    bool LoadFile(const Rml::String& path, Rml::String& out) override
    {
        if (path.rfind("fonts/", 0) != 0)
            return false;
        const char* folder = std::getenv("VAAR_TEST_FONT_DIR");
        const std::string file =
            std::string(folder != nullptr ? folder : "/usr/share/fonts/truetype/dejavu") + "/DejaVuSans.ttf";
        std::size_t size = 0;
        void* bytes = SDL_LoadFile(file.c_str(), &size);
        if (bytes == nullptr)
            return false;
        out.assign(static_cast<const char*>(bytes), size);
        SDL_free(bytes);
        return true;
    }
};

std::array<int, 3> PixelAt(const vaar::FramePixels& pixels, int x, int yFromTop)
{
    if (pixels.rgb.empty())
        return {-1, -1, -1};
    const std::size_t at = (static_cast<std::size_t>(yFromTop) * pixels.width + static_cast<std::size_t>(x)) * 3U;
    return {pixels.rgb[at], pixels.rgb[at + 1], pixels.rgb[at + 2]};
}

bool Near(const std::array<int, 3>& got, const std::array<int, 3>& expected)
{
    for (std::size_t i = 0; i < 3; ++i)
        if (std::abs(got[i] - expected[i]) > 8)
            return false;
    return true;
}

TEST(RmlUiRuntimeGpuTest, TheMainContextIsDrawnIntoThePresentedFrameAndLeavesNoHandleBehind)
{
    if (!s_environment->skip.empty())
        GTEST_SKIP() << s_environment->skip;
    ASSERT_TRUE(s_environment->problem.empty()) << s_environment->problem;
    vaar::test::LogCapture ui("ui");
    RmlUiRuntime& runtime = RmlUiRuntime::Instance();
    RmlUiRuntime::SetRenderInterfaceFactory([](SDL_GPUDevice* device, SDL_Window* window) {
        return std::make_unique<RmlUiRenderInterface>(device, window);
    });
    runtime.hooks.createFileInterface = [] { return std::make_unique<FontFolderFiles>(); };
    runtime.Create(kWidth, kHeight);
    ASSERT_TRUE(runtime.IsCreated());
    Rml::ElementDocument* document = runtime.MainContext()->LoadDocumentFromMemory(
        "<rml><head><style>body { margin: 0; width: 96px; height: 64px; font-family: DejaVu Sans; }"
        " #panel { position: absolute; left: 8px; top: 8px; width: 40px; height: 24px; background-color: #ff0000;"
        " filter: opacity(0.5); }</style></head><body><div id='panel'/></body></rml>",
        "window.rml");
    ASSERT_NE(document, nullptr);
    document->Show();

    vaar::IVaarRenderer& renderer = vaar::GetRenderer();
    renderer.SetClearColor(0.0f, 0.0f, 1.0f, 1.0f);
    vaar::FramePixels pixels;
    for (int frame = 0; frame < 2; ++frame) {
        ASSERT_TRUE(renderer.RequestFramePixels());
        renderer.BeginFrame();
        renderer.EndFrame();
        ASSERT_TRUE(renderer.ConsumeFramePixels(pixels));
    }
    EXPECT_TRUE(Near(PixelAt(pixels, 24, 20), {128, 0, 127})) << "the half-transparent panel over the scene";
    EXPECT_TRUE(Near(PixelAt(pixels, 70, 50), {0, 0, 255})) << "the scene";

    runtime.Destroy();
    RmlUiRuntime::SetRenderInterfaceFactory({});
    runtime.hooks = {};
    EXPECT_EQ(ui.Count("warning", "not balanced"), 0U) << ui.Text();
    EXPECT_EQ(ui.Count("error", ""), 0U) << ui.Text();
}

}  // namespace
