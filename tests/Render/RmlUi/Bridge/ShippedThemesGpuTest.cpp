// One window document, held only by the legacy theme, drawn on the GPU
// under each shipped theme: the pixels read back carry that theme's token
// colours (window fill over the scene, button fill). The window entrance is
// off so that the frame shows the window at rest, not fading in.

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../UiGpuFixture.h"
#include "BridgeFixture.h"
#include "Render/RmlUi/Bridge/Documents/ThemedDocumentLoader.h"
#include "Render/RmlUi/Bridge/Motion/WindowMotion.h"
#include "Render/RmlUi/Runtime/RmlUiRenderInterface.h"
#include "Render/RmlUi/Runtime/RmlUiRuntime.h"
#include "RmlUi/Core/Context.h"
#include "RmlUi/Core/ElementDocument.h"
#include "Support/LogCapture.h"

namespace {

namespace Bridge = UI::RmlBridge;
using vaar::test::NearRgb;
using vaar::test::Rgba;

constexpr int kWidth = 120;
constexpr int kHeight = 80;

struct ThemeCase {
    const char* theme;
    const char* windowToken;  // color-window, #rrggbbaa
    const char* buttonToken;  // color-button, #rrggbb
};

Rgba TokenColour(const std::string& hex)
{
    const auto channel = [&](std::size_t at) { return std::stoi(hex.substr(at, 2), nullptr, 16); };
    return {channel(1), channel(3), channel(5), hex.size() >= 9 ? channel(7) : 255};
}

/// `colour` (straight alpha) over the opaque blue scene.
Rgba OverScene(const Rgba& colour)
{
    const auto blend = [&](int channel, int scene) {
        return (channel * colour.a + scene * (255 - colour.a) + 127) / 255;
    };
    return {blend(colour.r, 0), blend(colour.g, 0), blend(colour.b, 255), 255};
}

class ShippedThemesGpuTest : public bridge_test::BridgeTest, public ::testing::WithParamInterface<ThemeCase> {
protected:
    void SetUp() override
    {
        m_device = vaar::test::SharedUiDevice(&m_whyNot);
        if (m_device == nullptr)
            GTEST_SKIP() << m_whyNot;
        Bridge::SetWindowEntranceQuery([] { return false; });
        CopyShippedThemes();
        // fonts/ filled as the sample data's fonts.list says, so that the
        // runtime finds every face it loads at start.
        const char* folder = std::getenv("VAAR_TEST_FONT_DIR");
        const std::filesystem::path fonts = folder != nullptr ? folder : "/usr/share/fonts/truetype/dejavu";
        std::filesystem::create_directories(m_root.Path() / "fonts");
        std::ifstream list(std::filesystem::path(VAAR_SAMPLE_DATA_DIR) / "fonts.list");
        std::string line;
        while (std::getline(list, line)) {
            std::istringstream fields(line);
            std::string from;
            std::string to;
            if (line.empty() || line[0] == '#' || !(fields >> from >> to))
                continue;
            if (!std::filesystem::exists(fonts / from))
                GTEST_SKIP() << "the system font " << from << " of fonts.list is not installed";
            std::filesystem::copy_file(fonts / from, m_root.Path() / "fonts" / to);
        }
        Theme("legacy", "probe.rml",
              "<rml><head><link type=\"text/rcss\" href=\"window.rcss\"/>"
              "<link type=\"text/rcss\" href=\"base.rcss\"/><style>"
              "body { position: absolute; left: 0px; top: 0px; width: 80px; height: 40px; }"
              "#ok { position: absolute; left: 40px; top: 20px; width: 30px; height: 14px; }"
              "</style></head><body class=\"window\"><span class=\"window-title\">Zud</span>"
              "<button id=\"ok\"></button></body></rml>");
    }

    void TearDown() override
    {
        Bridge::SetWindowEntranceQuery({});
        bridge_test::BridgeTest::TearDown();
    }

    SDL_GPUDevice* m_device = nullptr;
    std::string m_whyNot;
};

TEST_P(ShippedThemesGpuTest, DrawsTheWindowInTheThemesTokenColours)
{
    const ThemeCase& c = GetParam();
    vaar::test::LogCapture ui("ui");
    std::vector<std::wstring> imageLoads;
    RmlUiRenderInterface* render = nullptr;
    RmlUiRuntime::SetRenderInterfaceFactory([&](SDL_GPUDevice* device, SDL_Window*) {
        UiBitmapLoader loader;
        loader.load = [&](const std::wstring& path) {
            imageLoads.push_back(path);
            return RmlUiRenderInterface::kFailedSlot;
        };
        loader.texture = [](std::uint32_t, SDL_GPUTexture*&, int&, int&) { return false; };
        loader.unload = [](std::uint32_t) {};
        auto made = std::make_unique<RmlUiRenderInterface>(device, nullptr, std::move(loader));
        render = made.get();
        return made;
    });
    Activate(c.theme);
    StartRuntime(m_device);
    ASSERT_NE(render, nullptr);
    RmlUiRuntime::Instance().OnResize(kWidth, kHeight);

    Rml::ElementDocument* document = Bridge::ThemedDocumentLoader::Load(Main(), "Data/Interface/RmlUi/probe.rml");
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->GetSourceURL(), "Data/Interface/RmlUi/themes/" + std::string(c.theme) + "/probe.rml");
    document->Show();
    Main()->Update();
    ASSERT_FALSE(document->IsClassSet("ui-shown"));

    vaar::test::FrameOptions options;
    options.width = kWidth;
    options.height = kHeight;
    const vaar::test::ReadBack frame = vaar::test::DrawUiFrame(*render, [&] { Main()->Render(); }, options);
    ASSERT_FALSE(frame.rgba.empty());

    // The window is 80 x 40 inside its padding (8 or 10 pixels) and border.
    EXPECT_TRUE(NearRgb(frame.At(56, 28), TokenColour(c.buttonToken), 3)) << c.theme << ": the button";
    EXPECT_TRUE(NearRgb(frame.At(20, 50), OverScene(TokenColour(c.windowToken)), 3)) << c.theme << ": the window";
    EXPECT_TRUE(NearRgb(frame.At(115, 75), {0, 0, 255, 255})) << c.theme << ": the scene beside the window";

    EXPECT_TRUE(imageLoads.empty());
    EXPECT_EQ(ui.Count("error", ""), 0U) << ui.Text();
    EXPECT_EQ(ui.Count("warning", ""), 0U) << ui.Text();
}

const ThemeCase kThemes[] = {
    {"legacy", "#2b2118f0", "#4a3826"},
    {"modern", "#16202cf2", "#23394d"},
};

INSTANTIATE_TEST_SUITE_P(Themes, ShippedThemesGpuTest, ::testing::ValuesIn(kThemes),
                         [](const auto& param_info) { return std::string(param_info.param.theme); });

}  // namespace
