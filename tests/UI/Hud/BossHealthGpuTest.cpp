// The boss health bar drawn through the UI render back end under each
// shipped theme, read back: after a hit from 0.8 to 0.5 the fill covers
// half the track and the held trail shows between half and 0.8 of it.

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "Core/Shell/WindowState.h"
#include "Render/RmlUi/Bridge/BridgeFixture.h"
#include "Render/RmlUi/Bridge/Motion/WindowMotion.h"
#include "Render/RmlUi/Runtime/RmlUiRenderInterface.h"
#include "Render/RmlUi/Runtime/RmlUiRuntime.h"
#include "Render/RmlUi/UiGpuFixture.h"
#include "RmlUi/Core/Box.h"
#include "RmlUi/Core/Context.h"
#include "RmlUi/Core/Element.h"
#include "RmlUi/Core/ElementDocument.h"
#include "UI/Hud/BossHealthHud.h"

namespace {

namespace Boss = UI::BossHealth;
using namespace std::chrono_literals;
using vaar::test::Rgba;

constexpr int kWidth = 400;
constexpr int kHeight = 80;

struct ThemeCase {
    const char* theme;
    Rgba fill;
    Rgba trail;
};

bool Near(const Rgba& a, const Rgba& b)
{
    return std::abs(a.r - b.r) <= 6 && std::abs(a.g - b.g) <= 6 && std::abs(a.b - b.b) <= 6;
}

class BossHealthGpuTest : public bridge_test::BridgeTest, public ::testing::WithParamInterface<ThemeCase> {
protected:
    void SetUp() override
    {
        m_device = vaar::test::SharedUiDevice(&m_whyNot);
        if (m_device == nullptr)
            GTEST_SKIP() << m_whyNot;
        UI::RmlBridge::SetWindowEntranceQuery([] { return false; });
        CopyShippedThemes();
    }

    void TearDown() override
    {
        Boss::Release();
        UI::RmlBridge::SetWindowEntranceQuery({});
    }

    SDL_GPUDevice* m_device = nullptr;
    std::string m_whyNot;
};

TEST_P(BossHealthGpuTest, DrawsFillAndTrailWidths)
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

    const auto t0 = std::chrono::steady_clock::time_point{} + 10s;
    Boss::ShowAt(4, L"Zevida Warden", 0.8f, t0);
    Boss::Move();
    Boss::ShowAt(4, L"Zevida Warden", 0.5f, t0 + 100ms);
    Main()->Update();
    Rml::ElementDocument* document = Boss::Document();
    ASSERT_NE(document, nullptr);
    Rml::Element* track = document->GetElementById("boss_health_track");
    ASSERT_NE(track, nullptr);
    const Rml::Vector2f at = track->GetAbsoluteOffset(Rml::BoxArea::Border);
    const Rml::Vector2f size = track->GetBox().GetSize(Rml::BoxArea::Border);
    ASSERT_GT(size.x, 100.0f);

    vaar::test::FrameOptions options;
    options.width = kWidth;
    options.height = kHeight;
    const vaar::test::ReadBack frame = vaar::test::DrawUiFrame(*render, [&] { Main()->Render(); }, options);
    ASSERT_FALSE(frame.rgba.empty());

    // Near the track's bottom edge, below the glyphs of a percent text drawn over it.
    const int row = static_cast<int>(at.y + size.y) - 2;
    int fill = 0;
    int trail = 0;
    for (int x = static_cast<int>(at.x); x < static_cast<int>(at.x + size.x) && x < kWidth; ++x) {
        const Rgba pixel = frame.At(x, row);
        fill += Near(pixel, c.fill) ? 1 : 0;
        trail += Near(pixel, c.trail) ? 1 : 0;
    }
    EXPECT_NEAR(fill, size.x * 0.5f, 2.0f) << c.theme << ": the fill";
    EXPECT_NEAR(trail, size.x * 0.3f, 2.0f) << c.theme << ": the trail beyond the fill";
}

const ThemeCase kThemes[] = {
    {"legacy", {0xb8, 0x32, 0x2a, 255}, {0xe8, 0xc8, 0x78, 255}},
    {"modern", {0x37, 0xb6, 0xa4, 255}, {0xf0, 0xf6, 0xfb, 255}},
};

INSTANTIATE_TEST_SUITE_P(Themes, BossHealthGpuTest, ::testing::ValuesIn(kThemes),
                         [](const auto& param_info) { return std::string(param_info.param.theme); });

}  // namespace
