// A window with a themed document, driven through the mark-up library:
// shown and hidden by id, dragged by its handle, placed into slots, and
// given the keyboard only while its document takes typing.
#include <SDL3/SDL.h>

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Render/RmlUi/Bridge/BridgeFixture.h"
#include "Render/RmlUi/Bridge/Documents/ThemedDocuments.h"
#include "Render/RmlUi/Bridge/Documents/ThemedDocumentLoader.h"
#include "Render/RmlUi/Bridge/Windows/DrawnBox.h"
#include "Render/RmlUi/Bridge/Windows/WindowClose.h"
#include "Render/RmlUi/Bridge/Windows/WindowDragging.h"
#include "Render/RmlUi/Runtime/RmlUiRuntime.h"
#include "RmlUi/Core/Context.h"
#include "RmlUi/Core/DataModel.h"
#include "RmlUi/Core/ElementDocument.h"
#include "TestWindow.h"
#include "UI/Placement/WorkspaceDocument.h"
#include "UI/Placement/WorkspacePlacement.h"
#include "UI/WindowCore/WindowManager.h"
#include "UI/Windows/WindowSystem.h"
#include "UI/Windows/Windows.h"

namespace {

namespace Bridge = UI::RmlBridge;
using vaar::ui::window::CSystem;

constexpr unsigned kWindowId = 120;

class DocumentWindow final : public vaar::ui::window::CObject {
public:
    DocumentWindow() : m_documents("", {{"Data/Interface/RmlUi/test_window.rml"}}, {}) {}

    bool Create(vaar::ui::window::CManager& manager)
    {
        if (!m_documents.Ensure())
            return false;
        manager.AddUIObj(kWindowId, this);
        Show(false);
        m_documents.Document(0)->GetContext()->Update();
        return true;
    }

    void Render() override {}
    bool UpdateMouseEvent() override { return true; }
    bool UpdateKeyEvent() override
    {
        ++keys;
        return true;
    }
    float GetLayerDepth() override { return 2.0f; }
    bool UpdateWhileShown() override
    {
        ++updates;
        return true;
    }
    void Show(bool show) override
    {
        CObject::Show(show);
        if (Rml::ElementDocument* document = m_documents.Document(0)) {
            if (show)
                document->Show(Rml::ModalFlag::None, Rml::FocusFlag::None);
            else
                document->Hide();
        }
    }
    bool TakesTypingFrom(const Rml::ElementDocument* document) const override
    {
        return document != nullptr && document == m_documents.Document(0);
    }
    bool SyncsOnlyItsDocument() const override { return true; }
    Rml::ElementDocument* GetPlacedDocument() const override { return m_documents.Document(0); }
    Rml::ElementDocument* GetFillDocument() const override { return m_documents.Document(0); }

    void Reload() { m_documents.Reload(); }
    Rml::Element* Element(const char* id) const { return m_documents.Document(0)->GetElementById(id); }

    int keys = 0;
    int updates = 0;

private:
    Bridge::ThemedDocuments m_documents;
};

class WindowDocumentTest : public bridge_test::BridgeTest {
protected:
    void SetUp() override
    {
        Theme("legacy", "base.rcss",
              "body { margin: 0; width: 800px; height: 600px; }"
              "#panel { position: absolute; left: 100px; top: 50px; width: 200px; height: 120px; }"
              "#title { height: 20px; }"
              "#field { display: block; width: 150px; height: 24px; }"
              "#scaled { position: absolute; left: 200px; top: 300px; width: 100px; height: 60px;"
              " transform: scale(0.5); transform-origin: center; }"
              "#flat { position: absolute; left: 0px; top: 500px; width: 40px; height: 40px;"
              " transform: scale(0, 1); }");
        Theme("legacy", "test_window.rml",
              bridge_test::Document("<div id=\"panel\"><div id=\"title\">Zud</div><input id=\"field\" type=\"text\"/>"
                                    "</div><div id=\"scaled\"/><div id=\"flat\"/>"));
        Activate("legacy");
        StartRuntime();
        ASSERT_TRUE(system.CreateManager());
        ASSERT_TRUE(window.Create(*system.GetNewUIManager()));
    }

    void TearDown() override
    {
        UI::Placement::Release();
        system.DestroyManager();
    }

    void Frame() { Main()->Update(); }

    bool Send(SDL_Event event)
    {
        int count = 0;
        SDL_Window** windows = SDL_GetWindows(&count);
        SDL_Window* sdlWindow = count > 0 ? windows[0] : nullptr;
        SDL_free(windows);
        return RmlUiRuntime::Instance().ProcessSdlEvent(event, sdlWindow);
    }

    void MouseTo(float x, float y)
    {
        SDL_Event event{};
        event.type = SDL_EVENT_MOUSE_MOTION;
        event.motion.x = x;
        event.motion.y = y;
        (void)Send(event);
        Frame();
    }

    void Button(bool down)
    {
        SDL_Event event{};
        event.type = down ? SDL_EVENT_MOUSE_BUTTON_DOWN : SDL_EVENT_MOUSE_BUTTON_UP;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.down = down;
        (void)Send(event);
        Frame();
    }

    CSystem& system = CSystem::GetInstance();
    DocumentWindow window;
};

TEST_F(WindowDocumentTest, ShownByIdDraggedByItsHandleKeptInsideAndHiddenById)
{
    system.Show(kWindowId);
    Frame();
    EXPECT_TRUE(system.IsVisible(kWindowId));
    ASSERT_TRUE(window.GetPlacedDocument()->IsVisible());

    Rml::Element* panel = window.Element("panel");
    std::vector<float> moves;
    Bridge::MakeDraggable(window.Element("title"), panel, [&moves](float left, float) { moves.push_back(left); },
                          [panel] {
                              panel->GetOwnerDocument()->UpdateDocument();
                              Bridge::KeepInsideWindow(panel);
                          });
    Frame();
    MouseTo(110, 55);
    Button(true);
    MouseTo(160, 75);
    ASSERT_FALSE(moves.empty()) << "the handle did not start a drag";
    EXPECT_FLOAT_EQ(moves.back(), 150.0f);
    EXPECT_FLOAT_EQ(panel->GetAbsoluteOffset(Rml::BoxArea::Border).x, 150.0f);
    EXPECT_FLOAT_EQ(panel->GetAbsoluteOffset(Rml::BoxArea::Border).y, 70.0f);

    MouseTo(760, 75);  // 150 px past the right edge
    Button(false);
    Frame();
    EXPECT_FLOAT_EQ(panel->GetAbsoluteOffset(Rml::BoxArea::Border).x, 600.0f) << "kept inside the 800 px context";
    EXPECT_FLOAT_EQ(panel->GetAbsoluteOffset(Rml::BoxArea::Border).y, 70.0f);

    Bridge::ResetDraggedPosition(panel);
    Frame();
    EXPECT_FLOAT_EQ(panel->GetAbsoluteOffset(Rml::BoxArea::Border).x, 100.0f);

    system.Hide(kWindowId);
    Frame();
    EXPECT_FALSE(system.IsVisible(kWindowId));
    EXPECT_FALSE(window.GetPlacedDocument()->IsVisible());
}

TEST_F(WindowDocumentTest, WindowCloseEventHidesTheWindowById)
{
    Rml::DataModelConstructor model = Main()->CreateDataModel("closer");
    ASSERT_TRUE(model);
    Bridge::BindWindowClose(model, kWindowId);
    Theme("legacy", "closer.rml",
          bridge_test::Document("<button id=\"close\" data-event-click=\"window_close\">x</button>",
                                "data-model=\"closer\""));
    Rml::ElementDocument* closer = Bridge::ThemedDocumentLoader::Load(Main(), "Data/Interface/RmlUi/closer.rml");
    ASSERT_NE(closer, nullptr);
    system.Show(kWindowId);
    Frame();
    ASSERT_TRUE(system.IsVisible(kWindowId));

    closer->GetElementById("close")->Click();
    Frame();
    EXPECT_FALSE(system.IsVisible(kWindowId));
    EXPECT_FALSE(window.GetPlacedDocument()->IsVisible());
}

TEST_F(WindowDocumentTest, WiderThanTheContextIsAlignedToTheLeftEdge)
{
    system.Show(kWindowId);
    Rml::Element* panel = window.Element("panel");
    panel->SetProperty("width", "900px");
    Frame();
    Bridge::KeepInsideWindow(panel);
    Frame();
    EXPECT_FLOAT_EQ(panel->GetAbsoluteOffset(Rml::BoxArea::Border).x, 0.0f);
}

TEST_F(WindowDocumentTest, DrawnBoxFollowsAScaleTransform)
{
    system.Show(kWindowId);
    Frame();
    Rml::Vector2f topLeft;
    Rml::Vector2f size;
    ASSERT_TRUE(Bridge::DrawnBox(window.Element("scaled"), Rml::BoxArea::Border, topLeft, size));
    EXPECT_NEAR(topLeft.x, 225.0f, 1e-3);
    EXPECT_NEAR(topLeft.y, 315.0f, 1e-3);
    EXPECT_NEAR(size.x, 50.0f, 1e-3);
    EXPECT_NEAR(size.y, 30.0f, 1e-3);
    EXPECT_NEAR(Bridge::DrawnScale(window.Element("scaled")), 0.5f, 1e-5);

    ASSERT_TRUE(Bridge::DrawnBox(window.Element("panel"), Rml::BoxArea::Border, topLeft, size));
    EXPECT_FLOAT_EQ(topLeft.x, 100.0f) << "without a transform the layout box itself";
    EXPECT_FLOAT_EQ(size.x, 200.0f);

    Rml::Vector2f untouched{-1.0f, -1.0f};
    EXPECT_FALSE(Bridge::DrawnBox(window.Element("flat"), Rml::BoxArea::Border, untouched, size));
    EXPECT_FLOAT_EQ(untouched.x, -1.0f);
    EXPECT_FLOAT_EQ(Bridge::DrawnScale(window.Element("flat")), 1.0f);
    EXPECT_FALSE(Bridge::DrawnBox(nullptr, Rml::BoxArea::Border, untouched, size));
}

TEST_F(WindowDocumentTest, SlotAndFillPlacementsAreAppliedAndComeBackAfterAReload)
{
    UI::Placement::RegisterWindow(kWindowId, "test", [this]() -> vaar::ui::window::CObject* { return &window; },
                                  "test_window.rml");
    window.SetFillPlacementSize(300.0f, 200.0f);
    auto& slot = window.SlotPlacementRecord();
    EXPECT_TRUE(slot.Set(40.0f, 30.0f, 1.25f));
    EXPECT_FALSE(slot.Set(40.0f, 30.0f, 1.25f));
    slot.Apply(window.GetPlacedDocument(), window.PlacedRootId());
    Rml::Element* panel = window.Element("panel");
    EXPECT_TRUE(panel->IsClassSet("fill-placement"));
    EXPECT_TRUE(panel->IsClassSet("slot-placed"));
    ASSERT_NE(panel->GetLocalProperty("--slot-left"), nullptr);

    window.Reload();
    panel = window.Element("panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->IsClassSet("fill-placement")) << "a reload rebuilds the document";
    UI::Placement::Update();
    EXPECT_TRUE(panel->IsClassSet("fill-placement"));
    EXPECT_TRUE(panel->IsClassSet("slot-placed"));
    system.Show(kWindowId);
    Frame();
    EXPECT_FLOAT_EQ(panel->GetBox().GetSize(Rml::BoxArea::Content).x, 300.0f);

    EXPECT_TRUE(slot.Set(40.0f, 30.0f, 0.0f));
    slot.Apply(window.GetPlacedDocument(), window.PlacedRootId());
    EXPECT_FALSE(panel->IsClassSet("slot-placed"));
    EXPECT_EQ(panel->GetLocalProperty("--slot-left"), nullptr);
    EXPECT_EQ(panel->GetLocalProperty("--root-scale"), nullptr);
}

TEST_F(WindowDocumentTest, SlotPlacementDropsAHandDraggedPosition)
{
    Rml::Element* panel = window.Element("panel");
    panel->SetClass("dragged", true);
    panel->SetProperty("left", "10dp");
    auto& slot = window.SlotPlacementRecord();
    (void)slot.Set(1.0f, 2.0f, 1.0f);
    slot.Apply(window.GetPlacedDocument(), window.PlacedRootId());
    EXPECT_FALSE(panel->IsClassSet("dragged"));
    EXPECT_EQ(panel->GetLocalProperty("left"), nullptr);
}

TEST_F(WindowDocumentTest, FocusedTextFieldGivesKeysOnlyToWindowsThatTakeItsTyping)
{
    std::vector<std::string> journal;
    window_test::TestWindow other("other", journal, 1.0f, 9.0f);
    system.GetNewUIManager()->AddUIObj(121, &other);
    system.Show(kWindowId);
    Frame();
    MouseTo(120, 80);  // the text field below the title
    Button(true);
    Button(false);
    ASSERT_EQ(Main()->GetFocusElement(), window.Element("field"));
    ASSERT_EQ(RmlUiRuntime::Instance().GetKeyOwningDocument(), window.GetPlacedDocument());

    system.GetNewUIManager()->UpdateKeyEvent();
    EXPECT_EQ(window.keys, 1);
    EXPECT_TRUE(journal.empty()) << "a window that does not take the typing gets no key";
}

TEST_F(WindowDocumentTest, HiddenWindowWithAHiddenDocumentWaitsAndCatchesUpBeforeDrawing)
{
    vaar::ui::window::CManager& manager = *system.GetNewUIManager();
    EXPECT_TRUE(manager.Update());
    EXPECT_EQ(window.updates, 0);
    EXPECT_TRUE(window.IsUpdateDeferred());

    system.Show(kWindowId);
    manager.Render();
    EXPECT_EQ(window.updates, 1) << "made up in the draw pass";
    EXPECT_FALSE(window.IsUpdateDeferred());
    manager.Render();
    EXPECT_EQ(window.updates, 1);
}

TEST_F(WindowDocumentTest, WorkspaceDocumentIsOpenSizedAndPlacedThroughItsRoot)
{
    std::vector<bool> placed;
    Bridge::WorkspaceDocumentOptions options;
    options.onPlace = [&placed](const UI::Placement::PlacementParticipant::Box* box) { placed.push_back(box != nullptr); };
    Bridge::RegisterWorkspaceDocument("test_window", [this] { return window.GetPlacedDocument(); }, "panel", options);
    const auto participants = UI::Placement::Participants();
    ASSERT_EQ(participants.size(), 1u);
    const UI::Placement::PlacementParticipant& participant = participants[0].participant;
    EXPECT_FALSE(participant.isOpen());
    system.Show(kWindowId);
    Frame();
    EXPECT_TRUE(participant.isOpen());
    const UI::Placement::PlacementParticipant::Size size = participant.size();
    const float ratio = Main()->GetDensityIndependentPixelRatio();
    EXPECT_FLOAT_EQ(size.width, 200.0f / ratio) << "density-independent pixels";
    EXPECT_FLOAT_EQ(size.height, 120.0f / ratio);

    const UI::Placement::PlacementParticipant::Box box{30.0f, 40.0f, 200.0f, 120.0f, 1.5f};
    participant.place(&box);
    Rml::Element* panel = window.Element("panel");
    EXPECT_TRUE(panel->IsClassSet("workspace-placed"));
    ASSERT_NE(panel->GetLocalProperty("transform"), nullptr);
    EXPECT_FLOAT_EQ(panel->GetAbsoluteOffset(Rml::BoxArea::Border).x, 30.0f);
    participant.place(nullptr);
    EXPECT_FALSE(panel->IsClassSet("workspace-placed"));
    EXPECT_EQ(panel->GetLocalProperty("transform"), nullptr);
    EXPECT_EQ(placed, (std::vector<bool>{true, false}));
}

TEST_F(WindowDocumentTest, FindElementAnswersOnlyForVisibleWindows)
{
    EXPECT_EQ(UI::Windows::FindElement(kWindowId, "#title"), nullptr);
    system.Show(kWindowId);
    EXPECT_EQ(UI::Windows::FindElement(kWindowId, "#title"), window.Element("title"));
    EXPECT_EQ(UI::Windows::FindElement(kWindowId, "#absent"), nullptr);
}

}  // namespace
