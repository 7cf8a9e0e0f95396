// The shipped tooltip document drawn on the GPU under each shipped theme:
// the panel in the theme's window colour over the scene, a highlighted
// line in its highlight colour, and nothing outside the panel. The
// entrance is off so that the frame shows the panel at rest.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "../UiGpuFixture.h"
#include "BridgeFixture.h"
#include "Core/Shell/WindowState.h"
#include "Render/RmlUi/Bridge/Motion/WindowMotion.h"
#include "Render/RmlUi/Bridge/Tooltips/Tooltip.h"
#include "Render/RmlUi/Runtime/RmlUiRenderInterface.h"
#include "Render/RmlUi/Runtime/RmlUiRuntime.h"
#include "RmlUi/Core/Box.h"
#include "RmlUi/Core/Context.h"
#include "RmlUi/Core/Element.h"
#include "RmlUi/Core/ElementDocument.h"

namespace {

namespace Tip = UI::RmlBridge::Tooltip;
using vaar::test::NearRgb;
using vaar::test::Rgba;

constexpr int kWidth = 200;
constexpr int kHeight = 120;
const char kOwner = 0;

struct ThemeCase {
    const char* theme;
    Rgba window;  // color-window, straight alpha
};

Rgba OverScene(const Rgba& colour)
{
    const auto blend = [&](int channel, int scene) {
        return (channel * colour.a + scene * (255 - colour.a) + 127) / 255;
    };
    return {blend(colour.r, 0), blend(colour.g, 0), blend(colour.b, 255), 255};
}

class TooltipGpuTest : public bridge_test::BridgeTest, public ::testing::WithParamInterface<ThemeCase> {
protected:
    void SetUp() override
    {
        m_device = vaar::test::SharedUiDevice(&m_whyNot);
        if (m_device == nullptr)
            GTEST_SKIP() << m_whyNot;
        UI::RmlBridge::SetWindowEntranceQuery([] { return false; });
        CopyShippedThemes();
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
    }

    void TearDown() override
    {
        Tip::Hide(nullptr);
        UI::RmlBridge::SetWindowEntranceQuery({});
    }

    SDL_GPUDevice* m_device = nullptr;
    std::string m_whyNot;
};

TEST_P(TooltipGpuTest, DrawsThePanelAndAHighlightedLine)
{
    const ThemeCase& c = GetParam();
    RmlUiRenderInterface* render = nullptr;
    RmlUiRuntime::SetRenderInterfaceFactory([&](SDL_GPUDevice* device, SDL_Window*) {
        UiBitmapLoader loader;
        loader.load = [](const std::wstring&) { return RmlUiRenderInterface::kFailedSlot; };
        loader.texture = [](std::uint32_t, SDL_GPUTexture*&, int&, int&) { return false; };
        loader.unload = [](std::uint32_t) {};
        auto made = std::make_unique<RmlUiRenderInterface>(device, nullptr, std::move(loader));
        render = made.get();
        return made;
    });
    Activate(c.theme);
    WindowWidth = 800;
    WindowHeight = 600;
    StartRuntime(m_device);
    ASSERT_NE(render, nullptr);
    RmlUiRuntime::Instance().OnResize(kWidth, kHeight);

    Tip::Config config;
    config.lines = {{"Jewel of zevida", Tip::Yellow, true, Tip::NoSpacer},
                    {"Zud 12", Tip::HighlightDarkRed, false, Tip::NoSpacer}};
    config.x = 100.0f;
    config.y = 20.0f;
    config.centerHorizontally = true;
    config.textAlign = 1;
    Tip::Show(config, &kOwner);
    Main()->Update();
    const Tip::State state = Tip::Inspect();
    ASSERT_TRUE(state.visible);
    ASSERT_GT(state.width, 20.0f);

    Rml::Element* highlighted = nullptr;
    for (int i = 0; i < Main()->GetNumDocuments() && highlighted == nullptr; ++i) {
        Rml::ElementDocument* document = Main()->GetDocument(i);
        if (!document->GetSourceURL().ends_with("tooltip.rml"))
            continue;
        Rml::ElementList lines;
        document->GetElementsByClassName(lines, "hl-darkred");
        if (!lines.empty())
            highlighted = lines.front();
    }
    ASSERT_NE(highlighted, nullptr);
    const Rml::Vector2f lineAt = highlighted->GetAbsoluteOffset(Rml::BoxArea::Border);
    const Rml::Vector2f lineSize = highlighted->GetBox().GetSize(Rml::BoxArea::Border);

    vaar::test::FrameOptions options;
    options.width = kWidth;
    options.height = kHeight;
    const vaar::test::ReadBack frame = vaar::test::DrawUiFrame(*render, [&] { Main()->Render(); }, options);
    ASSERT_FALSE(frame.rgba.empty());

    const int insideX = static_cast<int>(state.left) + 3;
    const int insideY = static_cast<int>(state.top) + 3;
    EXPECT_TRUE(NearRgb(frame.At(insideX, insideY), OverScene(c.window), 4)) << c.theme << ": the panel";
    // The left end of the highlighted line, clear of its centred text.
    EXPECT_TRUE(NearRgb(frame.At(static_cast<int>(lineAt.x) + 1, static_cast<int>(lineAt.y + lineSize.y * 0.5f)),
                        {0x6a, 0x10, 0x10, 255}, 4))
        << c.theme << ": the highlight";
    EXPECT_TRUE(NearRgb(frame.At(2, kHeight - 2), {0, 0, 255, 255})) << c.theme << ": the scene outside";
}

const ThemeCase kThemes[] = {
    {"legacy", {0x2b, 0x21, 0x18, 0xf0}},
    {"modern", {0x16, 0x20, 0x2c, 0xf2}},
};

INSTANTIATE_TEST_SUITE_P(Themes, TooltipGpuTest, ::testing::ValuesIn(kThemes),
                         [](const auto& param_info) { return std::string(param_info.param.theme); });

}  // namespace
