// The login window drawn through the UI render back end with the "modern"
// theme and read back: the panel shows the theme's panel colour, and the
// account field shows what was typed into it.

#include <cstdlib>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "Core/Shell/SceneState.h"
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
#include "UI/LoginScene/LoginRoad.h"
#include "UI/LoginScene/LoginScene.h"
#include "UI/LoginScene/LoginWin.h"
#include "UI/LoginScene/SceneUICoordinator.h"

namespace {

using vaar::test::Rgba;

constexpr int kWidth = 800;
constexpr int kHeight = 600;

/// A road that is connected to a greeted game server.
class GreetedRoad : public UI::LoginScene::LoginRoad {
public:
    bool EnsureConnected(UI::LoginScene::LoginPeer, Continuation) override { return true; }
    [[nodiscard]] int ProtocolState() const override { return 2; }
};

class LoginWinGpuTest : public bridge_test::BridgeTest {
protected:
    void SetUp() override
    {
        m_device = vaar::test::SharedUiDevice(&m_whyNot);
        if (m_device == nullptr)
            GTEST_SKIP() << m_whyNot;
        UI::RmlBridge::SetWindowEntranceQuery([] { return false; });
        CopyShippedThemes();
        m_scene = SceneFlag;
        SceneFlag = 2;
        UI::LoginScene::SetLoginRoad(&m_road);
    }

    void TearDown() override
    {
        CSceneUICoordinator::Instance().Release();
        UI::LoginScene::UnloadDocuments();
        UI::LoginScene::SetLoginRoad(nullptr);
        UI::RmlBridge::SetWindowEntranceQuery({});
        SceneFlag = m_scene;
    }

    /// Bright text pixels inside the element's content box.
    static int TextPixels(const vaar::test::ReadBack& frame, Rml::Element* element)
    {
        const Rml::Vector2f at = element->GetAbsoluteOffset(Rml::BoxArea::Content);
        const Rml::Vector2f size = element->GetBox().GetSize(Rml::BoxArea::Content);
        int bright = 0;
        for (int y = static_cast<int>(at.y); y < static_cast<int>(at.y + size.y) && y < frame.height; ++y)
            for (int x = static_cast<int>(at.x); x < static_cast<int>(at.x + size.x) && x < frame.width; ++x) {
                const Rgba pixel = frame.At(x, y);
                bright += pixel.r > 160 && pixel.g > 160 && pixel.b > 160 ? 1 : 0;
            }
        return bright;
    }

    SDL_GPUDevice* m_device = nullptr;
    std::string m_whyNot;
    GreetedRoad m_road;
    int m_scene = 0;
};

TEST_F(LoginWinGpuTest, ModernPanelColourAndTypedAccount)
{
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
    Activate("modern");
    WindowWidth = kWidth;
    WindowHeight = kHeight;
    StartRuntime(m_device);
    ASSERT_NE(render, nullptr);
    CSceneUICoordinator::Instance().CreateLoginScene();
    UI::LoginScene::ShowLoginWindow();
    (void)CSceneUICoordinator::Instance().Render();
    Main()->Update();

    Rml::ElementDocument* document = g_LoginWin.Document();
    ASSERT_NE(document, nullptr);
    Rml::Element* panel = document->GetElementById("panel");
    Rml::Element* account = document->GetElementById("input_account");
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(account, nullptr);

    vaar::test::FrameOptions options;
    options.width = kWidth;
    options.height = kHeight;
    const vaar::test::ReadBack empty = vaar::test::DrawUiFrame(*render, [&] { Main()->Render(); }, options);
    ASSERT_FALSE(empty.rgba.empty());
    const int caretOnly = TextPixels(empty, account);  // the focused field's caret

    // The modern panel colour #1a2a3a at alpha 0xf6 over the blue scene,
    // in the panel's left padding halfway down.
    const Rml::Vector2f at = panel->GetAbsoluteOffset(Rml::BoxArea::Border);
    const Rml::Vector2f size = panel->GetBox().GetSize(Rml::BoxArea::Border);
    ASSERT_GT(size.x, 100.0f);
    const Rgba expected{25, 40, 65, 255};
    EXPECT_TRUE(vaar::test::NearRgb(empty.At(static_cast<int>(at.x) + 4, static_cast<int>(at.y + size.y / 2)),
                                    expected));

    (void)account->Focus();
    Rml::Dictionary parameters;
    parameters["text"] = Rml::Variant(std::string("walker"));
    account->DispatchEvent("textinput", parameters);
    Main()->Update();
    EXPECT_EQ(g_LoginWin.Model().username, "walker");
    const vaar::test::ReadBack typed = vaar::test::DrawUiFrame(*render, [&] { Main()->Render(); }, options);
    EXPECT_GT(TextPixels(typed, account), caretOnly + 40);
}

}  // namespace
