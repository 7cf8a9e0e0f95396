// A window whose document the UI library draws through the client's render
// back end: found in the read-back frame while shown by id, gone after it
// is hidden by id.
#include <cstdlib>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include <RmlUi/Core.h>

#include "Render/RmlUi/Runtime/RmlUiRenderInterface.h"
#include "Render/RmlUi/UiGpuFixture.h"
#include "UI/WindowCore/WindowManager.h"
#include "UI/WindowCore/WindowObject.h"
#include "UI/Windows/WindowSystem.h"

namespace {

using vaar::test::NearRgb;
using vaar::test::Rgba;

constexpr unsigned kWindowId = 130;

constexpr const char* kDocument = R"(<rml><head><style>
body { margin: 0; width: 128px; height: 96px; }
#panel { position: absolute; left: 16px; top: 12px; width: 48px; height: 32px; background-color: #c00000; }
</style></head><body><div id="panel"/></body></rml>)";

class PanelWindow final : public vaar::ui::window::CObject {
public:
    explicit PanelWindow(Rml::ElementDocument* document) : m_document(document) {}
    void Render() override {}
    bool UpdateMouseEvent() override { return true; }
    bool UpdateKeyEvent() override { return true; }
    float GetLayerDepth() override { return 1.0f; }
    void Show(bool show) override
    {
        CObject::Show(show);
        if (show)
            m_document->Show(Rml::ModalFlag::None, Rml::FocusFlag::None);
        else
            m_document->Hide();
    }
    Rml::ElementDocument* GetPlacedDocument() const override { return m_document; }

private:
    Rml::ElementDocument* m_document;
};

TEST(WindowGpuTest, ShownWindowIsInTheFrameAndGoneAfterHide)
{
    std::string whyNot;
    SDL_GPUDevice* device = vaar::test::SharedUiDevice(&whyNot);
    if (device == nullptr)
        GTEST_SKIP() << whyNot;

    vaar::test::CountingSystem log;
    auto render = std::make_unique<RmlUiRenderInterface>(device, nullptr, UiBitmapLoader{});
    Rml::SetSystemInterface(&log);
    Rml::SetRenderInterface(render.get());
    ASSERT_TRUE(Rml::Initialise());
    Rml::Context* context = Rml::CreateContext("main", {128, 96}, render.get());
    ASSERT_NE(context, nullptr);
    Rml::ElementDocument* document = context->LoadDocumentFromMemory(kDocument, "ui/window.rml");
    ASSERT_NE(document, nullptr);

    vaar::ui::window::CSystem& system = vaar::ui::window::CSystem::GetInstance();
    ASSERT_TRUE(system.CreateManager());
    {
        PanelWindow window(document);
        system.GetNewUIManager()->AddUIObj(kWindowId, &window);
        window.Show(false);

        vaar::test::FrameOptions options;
        options.width = 128;
        options.height = 96;
        const auto frame = [&] {
            context->Update();
            return vaar::test::DrawUiFrame(*render, [&] { context->Render(); }, options);
        };
        const Rgba blue{0, 0, 255, 255};
        const Rgba red{192, 0, 0, 255};

        system.Show(kWindowId);
        const vaar::test::ReadBack shown = frame();
        ASSERT_FALSE(shown.rgba.empty());
        EXPECT_TRUE(NearRgb(shown.At(40, 28), red)) << "the window";
        EXPECT_TRUE(NearRgb(shown.At(100, 70), blue)) << "the scene beside it";

        system.Hide(kWindowId);
        const vaar::test::ReadBack hidden = frame();
        EXPECT_TRUE(NearRgb(hidden.At(40, 28), blue)) << "gone after Hide";
    }
    system.DestroyManager();
    Rml::Shutdown();
    Rml::SetRenderInterface(nullptr);
    render.reset();
    Rml::SetSystemInterface(nullptr);
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
}

}  // namespace
