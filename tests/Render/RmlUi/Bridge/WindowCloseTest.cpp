// The shared close event and the touch hit tests, driven through themed
// documents.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BridgeFixture.h"
#include "Render/RmlUi/Bridge/Documents/ThemedDocumentLoader.h"
#include "Render/RmlUi/Bridge/Windows/TouchControls.h"
#include "Render/RmlUi/Bridge/Windows/WindowClose.h"
#include "RmlUi/Core/Context.h"
#include "RmlUi/Core/DataModel.h"
#include "RmlUi/Core/ElementDocument.h"

namespace {

namespace Bridge = UI::RmlBridge;

class WindowCloseTest : public bridge_test::BridgeTest {
protected:
    void SetUp() override
    {
        Theme("legacy", "base.rcss",
              "body { margin: 0; width: 800px; height: 600px; }"
              "#pad { position: absolute; left: 100px; top: 100px; width: 200px; height: 100px; padding: 20px; }"
              "#stick { display: block; width: 60px; height: 40px; }"
              "#plain { display: block; width: 60px; height: 20px; }");
        Activate("legacy");
        StartRuntime();
        Bridge::SetWindowHider({});
    }

    void TearDown() override { Bridge::SetWindowHider({}); }

    /// Loads and shows a document whose body uses the data model "closer".
    Rml::ElementDocument* Load(const char* file, const std::string& body)
    {
        Theme("legacy", file,
              "<rml><head><link type=\"text/rcss\" href=\"base.rcss\"/><style>body { width: 100px; height: 60px; }"
              "</style></head><body data-model=\"closer\">" +
                  body + "</body></rml>");
        const std::string path = std::string("Data/Interface/RmlUi/") + file;
        Rml::ElementDocument* document = Bridge::ThemedDocumentLoader::Load(Main(), path.c_str());
        if (document != nullptr)
            document->Show();
        Main()->Update();
        return document;
    }
};

TEST_F(WindowCloseTest, CloseButtonRunsTheBoundFunction)
{
    int closes = 0;
    Rml::DataModelConstructor model = Main()->CreateDataModel("closer");
    ASSERT_TRUE(model);
    Bridge::BindWindowClose(model, [&closes] { ++closes; });
    Rml::ElementDocument* document =
        Load("close.rml", "<button id=\"x\" data-event-click=\"window_close\">x</button>"
                          "<button id=\"args\" data-event-click=\"window_close(1, 'zud')\">y</button>");
    ASSERT_NE(document, nullptr);
    document->GetElementById("x")->Click();
    EXPECT_EQ(closes, 1);
    // Arguments are ignored.
    document->GetElementById("args")->Click();
    EXPECT_EQ(closes, 2);
}

TEST_F(WindowCloseTest, CloseByIdGoesToTheWindowHiderAndIsSilentWithoutOne)
{
    Rml::DataModelConstructor model = Main()->CreateDataModel("closer");
    ASSERT_TRUE(model);
    Bridge::BindWindowClose(model, 47u);
    Rml::ElementDocument* document = Load("close.rml", "<button id=\"x\" data-event-click=\"window_close\">x</button>");
    ASSERT_NE(document, nullptr);

    // No window system yet: nothing happens.
    document->GetElementById("x")->Click();

    std::vector<unsigned> hidden;
    Bridge::SetWindowHider([&hidden](unsigned id) { hidden.push_back(id); });
    document->GetElementById("x")->Click();
    EXPECT_EQ(hidden, std::vector<unsigned>{47u});
}

TEST_F(WindowCloseTest, TouchControlsAreFoundUpTheTree)
{
    Theme("legacy", "touch.rml",
          bridge_test::Document("<div id=\"pad\" touch-control=\"joystick\">"
                                "<button id=\"stick\" touch-control=\"\">s</button><div id=\"plain\"/></div>"));
    Rml::ElementDocument* document = Bridge::ThemedDocumentLoader::Load(Main(), "Data/Interface/RmlUi/touch.rml");
    ASSERT_NE(document, nullptr);
    document->Show();
    Main()->Update();

    struct Point {
        float x;
        float y;
        const char* control;
        bool free;
    };
    const Point points[] = {
        {130.0f, 130.0f, "joystick", false},  // the button with an empty name, inside the pad
        {130.0f, 165.0f, "joystick", false},  // a plain child of the pad
        {105.0f, 105.0f, "joystick", false},  // the pad's own padding
        {700.0f, 500.0f, "", true},           // the document's background
    };
    for (const Point& p : points) {
        EXPECT_EQ(Bridge::TouchControlAt(*Main(), p.x, p.y), p.control) << p.x << ", " << p.y;
        EXPECT_EQ(Bridge::NoWindowOrControlAt(*Main(), p.x, p.y), p.free) << p.x << ", " << p.y;
    }

    // With no document under the point.
    document->Hide();
    Main()->Update();
    EXPECT_EQ(Bridge::TouchControlAt(*Main(), 130.0f, 130.0f), "");
    EXPECT_TRUE(Bridge::NoWindowOrControlAt(*Main(), 130.0f, 130.0f));
}

}  // namespace
