// The shared tooltip driven through the shipped tooltip document: its
// lines, where it lands, who may hide it and when it expires; the hints
// written in mark-up that show through it.

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BridgeFixture.h"
#include "Core/Input/LegacyMouse.h"
#include "Core/Shell/WindowState.h"
#include "Render/RmlUi/Bridge/Motion/WindowMotion.h"
#include "Render/RmlUi/Bridge/Tooltips/DocumentHints.h"
#include "Render/RmlUi/Bridge/Tooltips/ElementTooltip.h"
#include "Render/RmlUi/Bridge/Tooltips/Tooltip.h"
#include "Render/RmlUi/Bridge/Tooltips/TooltipPlacement.h"
#include "Render/RmlUi/Bridge/WindowServices.h"
#include "Render/RmlUi/Runtime/RmlUiRuntime.h"
#include "Render/RmlUi/Bridge/Documents/ThemedView.h"
#include "Render/RmlUi/Bridge/Themes/ThemeCatalogue.h"
#include "RmlUi/Core/Event.h"
#include "RmlUi/Core/EventListener.h"
#include "RmlUi/Core/Box.h"
#include "RmlUi/Core/Context.h"
#include "RmlUi/Core/Element.h"
#include "RmlUi/Core/ElementDocument.h"
#include "UI/Scaling/LayoutRules.h"

namespace {

namespace Bridge = UI::RmlBridge;
namespace Tip = UI::RmlBridge::Tooltip;

const char kOwnerA = 0;
const char kOwnerB = 0;

class TooltipTest : public bridge_test::BridgeTest {
protected:
    void SetUp() override
    {
        // Placements are checked on windows at rest, not rising in.
        Bridge::SetWindowEntranceQuery([] { return false; });
        CopyShippedThemes();
        Activate("modern");
        WindowWidth = 800;
        WindowHeight = 600;
        StartRuntime();
    }

    void TearDown() override
    {
        Tip::Hide(nullptr);
        Bridge::SetWindowEntranceQuery({});
    }

    /// The panel of the shown tooltip document.
    [[nodiscard]] Rml::Element* Panel() const
    {
        for (int i = 0; i < Main()->GetNumDocuments(); ++i) {
            Rml::ElementDocument* document = Main()->GetDocument(i);
            if (document->GetSourceURL().ends_with("tooltip.rml"))
                return document->GetElementById("tooltip_panel");
        }
        return nullptr;
    }

    /// The rendered lines of the panel.
    [[nodiscard]] std::vector<Rml::Element*> Lines() const
    {
        std::vector<Rml::Element*> lines;
        Rml::Element* panel = Panel();
        for (int i = 0; panel != nullptr && i < panel->GetNumChildren(); ++i) {
            Rml::Element* child = panel->GetChild(i);
            if (child->GetTagName() != "#text" && !child->HasAttribute("data-for"))
                lines.push_back(child);
        }
        return lines;
    }

    static Tip::Config Simple(std::vector<std::string> texts)
    {
        Tip::Config config;
        for (std::string& text : texts)
            config.lines.push_back(Tip::Line{std::move(text)});
        config.x = 400.0f;
        config.y = 300.0f;
        config.centerHorizontally = true;
        config.textAlign = 1;
        return config;
    }
};

TEST_F(TooltipTest, ShowsColouredBoldAndSpacerLines)
{
    Tip::Config config = Simple({});
    config.lines = {
        {"Jewel of zevida", Tip::Yellow, true, Tip::NoSpacer},
        {"", Tip::Default, false, Tip::HalfSpacer},
        {"Zud 12", Tip::HighlightGreenBlue, false, Tip::NoSpacer},
        {"", Tip::Default, false, Tip::FullSpacer},
        {"plain", 14, false, Tip::NoSpacer},
        {"plain too", -3, false, Tip::NoSpacer},
    };
    Tip::Show(config, &kOwnerA);
    Main()->Update();

    const std::vector<Rml::Element*> lines = Lines();
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0]->GetInnerRML(), "Jewel of zevida");
    EXPECT_TRUE(lines[0]->IsClassSet("yellow"));
    EXPECT_TRUE(lines[0]->IsClassSet("bold"));
    EXPECT_TRUE(lines[1]->IsClassSet("half-spacer"));
    EXPECT_TRUE(lines[2]->IsClassSet("hl-greenblue"));
    EXPECT_FALSE(lines[2]->IsClassSet("bold"));
    EXPECT_TRUE(lines[3]->IsClassSet("full-spacer"));
    const std::vector<std::string> colours = {"blue", "gray", "red", "yellow", "green", "purple", "redpurple",
                                              "violet", "orange", "hl-darkred", "hl-darkblue", "hl-darkyellow",
                                              "hl-greenblue"};
    for (const std::size_t i : {4u, 5u}) {
        for (const std::string& colour : colours)
            EXPECT_FALSE(lines[i]->IsClassSet(colour)) << i << " " << colour;
    }
    // A bold line is drawn in the bold face.
    EXPECT_EQ(lines[0]->GetComputedValues().font_weight(), Rml::Style::FontWeight::Bold);
    EXPECT_EQ(lines[2]->GetComputedValues().font_weight(), Rml::Style::FontWeight::Normal);
    const Tip::State state = Tip::Inspect();
    EXPECT_TRUE(state.visible);
    EXPECT_EQ(state.owner, &kOwnerA);
    EXPECT_GT(state.width, 0.0f);
    // The panel stands where the model puts it.
    const Rml::Vector2f drawn = Panel()->GetAbsoluteOffset(Rml::BoxArea::Border);
    EXPECT_FLOAT_EQ(drawn.x, state.left);
    EXPECT_FLOAT_EQ(drawn.y, state.top);
}

TEST_F(TooltipTest, IdenticalShowsMeasureOnceAndStillPlace)
{
    Tip::Config config = Simple({"Zud", "Jewel of zevida"});
    Tip::Show(config, &kOwnerA);
    const Tip::State first = Tip::Inspect();
    Tip::Show(config, &kOwnerA);
    EXPECT_EQ(Tip::Inspect().measurements, first.measurements);
    config.x = 200.0f;
    Tip::Show(config, &kOwnerA);
    const Tip::State moved = Tip::Inspect();
    EXPECT_EQ(moved.measurements, first.measurements);
    EXPECT_FLOAT_EQ(moved.left, first.left - 200.0f);
    config.lines.push_back({"one more"});
    Tip::Show(config, &kOwnerA);
    EXPECT_EQ(Tip::Inspect().measurements, first.measurements + 1);
}

TEST_F(TooltipTest, LandsAboveBelowAndInsideTheContext)
{
    Tip::Show(Simple({"Zud"}), &kOwnerA);
    const Tip::State probe = Tip::Inspect();
    const float w = probe.width;
    const float h = probe.height;
    Rml::Element* panel = Panel();
    ASSERT_NE(panel, nullptr);
    const float topBorder = panel->GetBox().GetEdge(Rml::BoxArea::Border, Rml::BoxEdge::Top);
    const float bottomBorder = panel->GetBox().GetEdge(Rml::BoxArea::Border, Rml::BoxEdge::Bottom);
    ASSERT_GT(topBorder, 0.0f);

    struct Case {
        const char* name;
        float x, y;
        std::int32_t side;
        std::optional<float> fallback;
        float left, top;
    };
    const Case cases[] = {
        {"below", 400, 300, Tip::Below, {}, 400 - w / 2, 300 - topBorder},
        {"above", 400, 300, Tip::Above, {}, 400 - w / 2, 300 + bottomBorder - h},
        {"above too high takes the fallback", 400, 5, Tip::Above, 50.0f, 400 - w / 2, 50 - topBorder},
        {"above too high without fallback", 400, 5, Tip::Above, {}, 400 - w / 2, 0},
        {"below too low takes the fallback", 400, 595, Tip::Below, 500.0f, 400 - w / 2, 500 + bottomBorder - h},
        {"below too low without fallback", 400, 595, Tip::Below, {}, 400 - w / 2, 600 - h},
        {"left edge", 2, 300, Tip::Below, {}, 0, 300 - topBorder},
        {"right edge", 799, 300, Tip::Below, {}, 800 - w, 300 - topBorder},
    };
    for (const Case& c : cases) {
        Tip::Config config = Simple({"Zud"});
        config.x = c.x;
        config.y = c.y;
        config.side = c.side;
        config.fallback = c.fallback;
        Tip::Show(config, &kOwnerA);
        const Tip::State state = Tip::Inspect();
        EXPECT_FLOAT_EQ(state.left, c.left) << c.name;
        EXPECT_FLOAT_EQ(state.top, c.top) << c.name;
    }
    // Not centred: x is the inner left edge.
    Tip::Config config = Simple({"Zud"});
    config.centerHorizontally = false;
    config.x = 100.0f;
    Tip::Show(config, &kOwnerA);
    EXPECT_FLOAT_EQ(Tip::Inspect().left, 100.0f - panel->GetBox().GetEdge(Rml::BoxArea::Border, Rml::BoxEdge::Left));
}

TEST_F(TooltipTest, TallerOrWiderThanTheContextLandsAtZero)
{
    Tip::Config config = Simple({});
    for (int i = 0; i < 60; ++i)
        config.lines.push_back({"Jewel of zevida " + std::string(static_cast<std::size_t>(i) * 3, 'x')});
    config.x = 700.0f;
    config.y = 100.0f;
    Tip::Show(config, &kOwnerA);
    const Tip::State state = Tip::Inspect();
    ASSERT_GT(state.height, 600.0f);
    ASSERT_GT(state.width, 800.0f);
    EXPECT_EQ(state.top, 0.0f);
    EXPECT_EQ(state.left, 0.0f);
}

TEST_F(TooltipTest, PlacementRules)
{
    const float fits = 300.0f;
    const float tooHigh = 120.0f;
    struct Case {
        const char* name;
        float anchor;
        bool above;
        const float* fallback;
        float height, viewport, top;
    };
    const Case cases[] = {
        {"above", 200, true, nullptr, 50, 600, 150},
        {"below", 200, false, nullptr, 50, 600, 200},
        {"above at the top, fallback below", 30, true, &fits, 50, 600, 300},
        {"below at the bottom, fallback above", 580, false, &fits, 50, 600, 250},
        {"fallback that does not fit either", 30, true, &tooHigh, 500, 600, 0},
        {"taller than the viewport", 300, false, nullptr, 700, 600, 0},
        {"below past the bottom is pulled in", 580, false, nullptr, 50, 600, 550},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(Bridge::TooltipPlacement::Top(c.anchor, c.above, c.fallback, c.height, c.viewport), c.top)
            << c.name;
    const Bridge::TooltipPlacement::ButtonAnchor anchor = Bridge::TooltipPlacement::ForButton(10, 20, 100, 30, 2);
    EXPECT_FLOAT_EQ(anchor.x, 66.0f);
    EXPECT_FLOAT_EQ(anchor.below, 54.0f);
    EXPECT_FLOAT_EQ(anchor.above, 16.0f);
}

TEST_F(TooltipTest, HidesOnlyForItsOwner)
{
    Tip::Show(Simple({"Zud"}), &kOwnerA);
    Tip::Hide(&kOwnerB);
    EXPECT_TRUE(Tip::Inspect().visible);
    Tip::Show(Simple({"Zud"}), &kOwnerB);  // takes it over
    Tip::Hide(&kOwnerA);
    EXPECT_TRUE(Tip::Inspect().visible);
    Tip::Hide(&kOwnerB);
    EXPECT_FALSE(Tip::Inspect().visible);
    Tip::Show(Simple({"Zud"}), &kOwnerA);
    Tip::Hide(nullptr);
    EXPECT_FALSE(Tip::Inspect().visible);
    EXPECT_EQ(Tip::Inspect().owner, nullptr);
    // No lines change nothing.
    Tip::Show(Simple({}), &kOwnerA);
    EXPECT_FALSE(Tip::Inspect().visible);
}

TEST_F(TooltipTest, ExpiresWhenNotRefreshed)
{
    Tip::Config config = Simple({"Zud"});
    config.refreshEachFrame = true;
    Tip::Show(config, &kOwnerA);
    Tip::ExpireUnrefreshed();
    EXPECT_TRUE(Tip::Inspect().visible);
    Tip::Show(config, &kOwnerA);
    Tip::ExpireUnrefreshed();
    EXPECT_TRUE(Tip::Inspect().visible);
    Tip::ExpireUnrefreshed();
    EXPECT_FALSE(Tip::Inspect().visible);

    config.refreshEachFrame = false;
    Tip::Show(config, &kOwnerA);
    Tip::ExpireUnrefreshed();
    Tip::ExpireUnrefreshed();
    EXPECT_TRUE(Tip::Inspect().visible);
}

// --- document hints -------------------------------------------------------

class DocumentHintsTest : public TooltipTest {
protected:
    Rml::ElementDocument* LoadHints()
    {
        Theme("legacy", "hints.rml",
              "<rml><head><link type=\"text/rcss\" href=\"window.rcss\"/>"
              "<link type=\"text/rcss\" href=\"base.rcss\"/><link type=\"text/rcss\" href=\"services.rcss\"/></head>"
              "<body style=\"position: absolute; left: 0; top: 0; width: 800px; height: 600px;\">"
              "<div id=\"box\" data-hint=\"Zud&#10;&#10;b\" style=\"position: absolute; left: 100px; top: 200px; "
              "width: 200px; height: 100px;\">"
              "<span id=\"inner\" style=\"display: block; width: 50px; height: 20px;\">x</span>"
              "<div id=\"own\" data-hint=\"Jewel of zevida\" style=\"width: 60px; height: 20px;\">y</div>"
              "<div id=\"empty\" data-hint=\"\" style=\"width: 60px; height: 20px;\">z</div>"
              "</div>"
              "<div id=\"top\" data-hint=\"up\" style=\"position: absolute; left: 400px; top: 0; width: 80px; "
              "height: 40px;\"/>"
              "<div id=\"hidden\" data-hint=\"gone\" style=\"position: absolute; left: 600px; top: 300px; "
              "width: 80px; height: 40px; visibility: hidden;\"/>"
              "<div id=\"none\" style=\"position: absolute; left: 600px; top: 500px; width: 80px; height: 40px;\"/>"
              "</body></rml>");
        m_hints = std::make_unique<Bridge::ThemedView<void>>(
            std::vector<Bridge::ThemedDocumentSpec>{{"Data/Interface/RmlUi/hints.rml"}});
        EXPECT_TRUE(m_hints->Ensure());
        Rml::ElementDocument* document = m_hints->Document(0);
        EXPECT_NE(document, nullptr);
        if (document != nullptr)
            document->Show();
        Main()->Update();
        return document;
    }

    /// Moves the mouse to the centre of `id` and runs one frame's hints.
    void HoverAndUpdate(Rml::ElementDocument* document, const char* id)
    {
        Rml::Element* element = document->GetElementById(id);
        ASSERT_NE(element, nullptr) << id;
        const Rml::Vector2f at = element->GetAbsoluteOffset(Rml::BoxArea::Border) +
                                 element->GetBox().GetSize(Rml::BoxArea::Border) * 0.5f;
        g_fWindowMouseY = at.y;
        Main()->ProcessMouseMove(static_cast<int>(at.x), static_cast<int>(at.y), 0);
        Bridge::DocumentHints::Update(*Main());
        Main()->Update();
    }

    void TearDown() override
    {
        if (m_hints)
            m_hints->Release();
        m_hints.reset();
        TooltipTest::TearDown();
    }

    std::unique_ptr<Bridge::ThemedView<void>> m_hints;

    [[nodiscard]] std::vector<std::string> ShownTexts() const
    {
        std::vector<std::string> texts;
        if (!Tip::Inspect().visible)
            return texts;
        for (Rml::Element* line : Lines())
            texts.push_back(line->GetInnerRML());
        return texts;
    }
};

TEST_F(DocumentHintsTest, NestedHintsFollowTheMouse)
{
    Rml::ElementDocument* document = LoadHints();
    ASSERT_NE(document, nullptr);
    struct Case {
        const char* hovered;
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {"inner", {"Zud", "", "b"}},          // a child without a hint shows its container's
        {"own", {"Jewel of zevida"}},         // its own hint wins
        {"empty", {"Zud", "", "b"}},          // an empty hint is skipped
        {"none", {}},                         // nothing hinted: hidden
        {"hidden", {}},                       // not visible: hidden
        {"box", {"Zud", "", "b"}},
    };
    for (const Case& c : cases) {
        HoverAndUpdate(document, c.hovered);
        EXPECT_EQ(ShownTexts(), c.shown) << c.hovered;
        if (!c.shown.empty()) {
            EXPECT_EQ(Tip::Inspect().owner, Bridge::DocumentHints::Owner()) << c.hovered;
            EXPECT_TRUE(Panel()->IsClassSet("button-hint")) << c.hovered;
        }
    }
}

TEST_F(DocumentHintsTest, CentredAboveOrBelowClearOfThePointer)
{
    Rml::ElementDocument* document = LoadHints();
    ASSERT_NE(document, nullptr);
    const float ratio = Main()->GetDensityIndependentPixelRatio();

    HoverAndUpdate(document, "box");
    Tip::State state = Tip::Inspect();
    ASSERT_TRUE(state.visible);
    const auto anchor = Bridge::TooltipPlacement::ForButton(100, 200, 200, 100, ratio);
    EXPECT_FLOAT_EQ(state.left, anchor.x - state.width * 0.5f);
    EXPECT_FLOAT_EQ(state.top, anchor.above - state.height);  // the hint has no border

    // No room above an element at the top: below it, 22 scaled pixels
    // under the pointer when that is lower than the element's edge.
    HoverAndUpdate(document, "top");
    state = Tip::Inspect();
    ASSERT_TRUE(state.visible);
    const float pointer = g_fWindowMouseY + 22.0f * UI::Scaling::PointerScale(WindowWidth, WindowHeight);
    const float below = Bridge::TooltipPlacement::ForButton(400, 0, 80, 40, ratio).below;
    EXPECT_FLOAT_EQ(state.top, std::max(below, pointer));
}

TEST_F(DocumentHintsTest, AnotherOwnersTooltipIsLeftAlone)
{
    Rml::ElementDocument* document = LoadHints();
    ASSERT_NE(document, nullptr);
    Tip::Show(Simple({"Zud"}), &kOwnerA);
    HoverAndUpdate(document, "none");
    EXPECT_TRUE(Tip::Inspect().visible);
    EXPECT_EQ(Tip::Inspect().owner, &kOwnerA);
}

TEST_F(DocumentHintsTest, TheRuntimeFrameRunsExpiryThenHints)
{
    Rml::ElementDocument* document = LoadHints();
    ASSERT_NE(document, nullptr);
    Bridge::InstallWindowServices();
    Tip::Config config = Simple({"Zud"});
    config.refreshEachFrame = true;
    Tip::Show(config, &kOwnerA);
    RmlUiRuntime::Instance().Update();
    EXPECT_TRUE(Tip::Inspect().visible);
    RmlUiRuntime::Instance().Update();  // not shown again: expired
    EXPECT_FALSE(Tip::Inspect().visible);

    Rml::Element* box = document->GetElementById("box");
    const Rml::Vector2f at = box->GetAbsoluteOffset(Rml::BoxArea::Border) + Rml::Vector2f{5.0f, 5.0f};
    Main()->ProcessMouseMove(static_cast<int>(at.x), static_cast<int>(at.y), 0);
    RmlUiRuntime::Instance().Update();
    EXPECT_TRUE(Tip::Inspect().visible);
    EXPECT_EQ(Tip::Inspect().owner, Bridge::DocumentHints::Owner());
}

TEST(DocumentHintLines, SplitAtEveryLineFeed)
{
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"a", {"a"}},
        {"a\n\nb", {"a", "", "b"}},
        {"a\n", {"a", ""}},
        {"\n", {"", ""}},
        {"", {""}},
    };
    for (const auto& [text, lines] : cases)
        EXPECT_EQ(Bridge::DocumentHints::HintLines(text), lines) << text;
}

// --- element tooltips -----------------------------------------------------

TEST_F(DocumentHintsTest, ElementTooltipShowsAtTheHoveredElementForItself)
{
    Rml::ElementDocument* document = LoadHints();
    ASSERT_NE(document, nullptr);
    auto element = std::make_unique<Bridge::ElementTooltip>();
    EXPECT_EQ(element->Hovered(), -1);
    Rml::Element* box = document->GetElementById("box");

    struct Enter : Rml::EventListener {
        Bridge::ElementTooltip* tooltip;
        explicit Enter(Bridge::ElementTooltip* t) : tooltip(t) {}
        void ProcessEvent(Rml::Event& event) override
        {
            if (event.GetType() == "mouseover")
                tooltip->Enter(event, 7);
            else
                tooltip->Leave(event);
        }
    } listener(element.get());
    box->AddEventListener("mouseover", &listener);
    box->AddEventListener("mouseout", &listener);
    HoverAndUpdate(document, "box");
    ASSERT_EQ(element->Hovered(), 7);
    element->Show({{"Zud"}}, {Tip::Below, 1.0f, Tip::Standard});
    Tip::State state = Tip::Inspect();
    EXPECT_TRUE(state.visible);
    EXPECT_EQ(state.owner, element.get());
    Rml::Element* panel = Panel();
    EXPECT_FLOAT_EQ(state.top, 300.0f - panel->GetBox().GetEdge(Rml::BoxArea::Border, Rml::BoxEdge::Top));
    EXPECT_FLOAT_EQ(state.left, 200.0f - state.width * 0.5f);

    box->RemoveEventListener("mouseover", &listener);
    box->RemoveEventListener("mouseout", &listener);
    element.reset();  // the destructor hides its own tooltip
    EXPECT_FALSE(Tip::Inspect().visible);
}

}  // namespace
