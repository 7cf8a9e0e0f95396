#include <string>

#include <gtest/gtest.h>

#include "BridgeFixture.h"
#include "Core/Input/LegacyMouse.h"
#include "Render/RmlUi/Bridge/Controls/PointerTests.h"
#include "Render/RmlUi/Bridge/Documents/ThemedDocumentLoader.h"
#include "RmlUi/Core/Context.h"
#include "RmlUi/Core/ElementDocument.h"

namespace {

namespace Bridge = UI::RmlBridge;

class PointerTestsTest : public bridge_test::BridgeTest {
protected:
    void SetUp() override
    {
        Theme("legacy", "base.rcss", "body { font-family: DejaVu Sans; font-size: 13px; width: 400px; height: 300px; }");
        Theme("legacy", "pointer.rml",
              bridge_test::Document(
                  "<div id=\"panel\" style=\"position: absolute; left: 0px; top: 0px; width: 100px; height: 50px;\">"
                  "<div id=\"inner\" style=\"width: 20px; height: 20px;\"/></div>"
                  "<div id=\"zoomed\" style=\"position: absolute; left: 100px; top: 100px; width: 50px; height: "
                  "50px; transform: scale(2); transform-origin: left top;\"/>"
                  "<div id=\"hidden\" style=\"display: none; width: 50px; height: 50px;\"/>"));
        Activate("legacy");
        StartRuntime();
        m_document = Bridge::ThemedDocumentLoader::Load(Main(), "Data/Interface/RmlUi/pointer.rml");
        ASSERT_NE(m_document, nullptr);
        m_document->Show();
        Main()->Update();
    }

    void TearDown() override
    {
        g_fWindowMouseX = 0.0f;
        g_fWindowMouseY = 0.0f;
    }

    void MoveTo(int x, int y)
    {
        (void)Main()->ProcessMouseMove(x, y, 0);
        Main()->Update();
        g_fWindowMouseX = static_cast<float>(x);
        g_fWindowMouseY = static_cast<float>(y);
    }

    Rml::Element* Get(const char* id) const { return m_document->GetElementById(id); }

    Rml::ElementDocument* m_document = nullptr;
};

TEST_F(PointerTestsTest, OverTheDocumentMeansOverOneOfItsElements)
{
    struct Case {
        const char* name;
        int x;
        int y;
        bool document;
        bool panel;
        bool inner;
    };
    const Case cases[] = {
        {"inner element", 10, 10, true, true, true},
        {"panel only", 60, 30, true, true, false},
        {"document background", 300, 250, false, false, false},
        {"outside the document", 700, 500, false, false, false},
    };
    for (const Case& c : cases) {
        MoveTo(c.x, c.y);
        EXPECT_EQ(Bridge::IsPointerOver(m_document), c.document) << c.name;
        EXPECT_EQ(Bridge::IsPointerOver(Get("panel")), c.panel) << c.name;
        EXPECT_EQ(Bridge::IsPointerOver(Get("inner")), c.inner) << c.name;
    }
    MoveTo(10, 10);
    m_document->Hide();
    Main()->Update();
    EXPECT_FALSE(Bridge::IsPointerOver(m_document));
    EXPECT_FALSE(Bridge::IsPointerOver(Get("inner")));
    EXPECT_FALSE(Bridge::IsPointerOver(static_cast<Rml::ElementDocument*>(nullptr)));
    EXPECT_FALSE(Bridge::IsPointerOver(static_cast<Rml::Element*>(nullptr)));
}

TEST_F(PointerTestsTest, WithinFollowsTransformsAndVisibility)
{
    struct Case {
        const char* name;
        const char* id;
        Rml::Vector2f point;
        bool within;
    };
    const Case cases[] = {
        {"plain inside", "panel", {99.0f, 49.0f}, true},
        {"plain outside", "panel", {101.0f, 10.0f}, false},
        {"scaled, inside only once scaled", "zoomed", {190.0f, 190.0f}, true},
        {"scaled, past the scaled edge", "zoomed", {201.0f, 150.0f}, false},
        {"hidden", "hidden", {10.0f, 10.0f}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Bridge::IsPointWithin(Get(c.id), c.point), c.within) << c.name;
    EXPECT_FALSE(Bridge::IsPointWithin(nullptr, {0.0f, 0.0f}));

    MoveTo(190, 190);
    EXPECT_TRUE(Bridge::IsPointerWithin(Get("zoomed")));
    m_document->Hide();
    Main()->Update();
    EXPECT_FALSE(Bridge::IsPointerWithin(Get("zoomed")));
}

TEST_F(PointerTestsTest, PointerInGivesTheUntransformedOffsetEvenOutside)
{
    MoveTo(120, 140);
    Rml::Vector2f local{-1.0f, -1.0f};
    ASSERT_TRUE(Bridge::PointerIn(Get("zoomed"), local));
    EXPECT_FLOAT_EQ(local.x, 10.0f);
    EXPECT_FLOAT_EQ(local.y, 20.0f);

    MoveTo(50, 10);
    ASSERT_TRUE(Bridge::PointerIn(Get("zoomed"), local));
    EXPECT_FLOAT_EQ(local.x, -25.0f);
    EXPECT_FLOAT_EQ(local.y, -45.0f);

    Rml::Vector2f untouched{7.0f, 7.0f};
    EXPECT_FALSE(Bridge::PointerIn(Get("hidden"), untouched));
    EXPECT_FALSE(Bridge::PointerIn(nullptr, untouched));
    EXPECT_FLOAT_EQ(untouched.x, 7.0f);
}

}  // namespace
