#include <gtest/gtest.h>

#include "BridgeFixture.h"
#include "Render/RmlUi/Bridge/Documents/ThemedDocumentLoader.h"
#include "Render/RmlUi/Bridge/Text/RmlCrispText.h"
#include "Render/RmlUi/Bridge/Text/RmlNativeTextFit.h"
#include "RmlUi/Core/Context.h"
#include "RmlUi/Core/ElementDocument.h"
#include "RmlUi/Core/Property.h"
#include "UI/Scaling/LayoutRules.h"

namespace {

namespace Bridge = UI::RmlBridge;

class TextFittingTest : public bridge_test::BridgeTest {
protected:
    void SetUp() override
    {
        Theme("legacy", "base.rcss", "body { font-family: DejaVu Sans; font-size: 13px; width: 400px; }");
        Activate("legacy");
        StartRuntime();
    }

    Rml::ElementDocument* Load(const std::string& name, const std::string& body, const std::string& style = "")
    {
        Theme("legacy", name,
              "<rml><head><link type=\"text/rcss\" href=\"base.rcss\"/><style>" + style + "</style></head><body>" +
                  body + "</body></rml>");
        Rml::ElementDocument* document =
            Bridge::ThemedDocumentLoader::Load(Main(), ("Data/Interface/RmlUi/" + name).c_str());
        if (document != nullptr)
            document->Show();
        Main()->Update();
        return document;
    }

    static std::string Local(Rml::Element* element, const char* property)
    {
        const Rml::Property* value = element->GetLocalProperty(property);
        return value != nullptr ? value->ToString() : "(none)";
    }
};

TEST_F(TextFittingTest, DocumentsWithoutCrispTextAreFlaggedOnce)
{
    Rml::ElementDocument* plain = Load("plain.rml", "<p>text</p>");
    Rml::ElementDocument* templated = Load("templated.rml", "<p>a template word</p>");
    EXPECT_TRUE(plain->HasAttribute("crisp-text-free"));
    EXPECT_FALSE(templated->HasAttribute("crisp-text-free"));
    EXPECT_EQ(Bridge::ApplyCrispText(plain), 0);
}

TEST_F(TextFittingTest, CrispTextUnderNoScaleIsFittedOnce)
{
    Rml::ElementDocument* document = Load("crisp.rml", "<p id=\"t\" class=\"crisp-text\">Sharp</p>");
    Rml::Element* text = document->GetElementById("t");
    EXPECT_EQ(Bridge::ApplyCrispText(document), 1);
    EXPECT_EQ(Local(text, "font-size"), "13px");
    EXPECT_EQ(Local(text, "transform"), "scale(1.000000)");
    EXPECT_EQ(text->GetAttribute<float>("crisp-scale", 0.0f), 1.0f);
    EXPECT_EQ(text->GetAttribute<float>("crisp-ref-font-size", 0.0f), 13.0f);
    EXPECT_EQ(Bridge::ApplyCrispText(document), 0);
}

TEST_F(TextFittingTest, CrispTextUnderAScaleRoundsTheFontAndScalesWidths)
{
    Rml::ElementDocument* document =
        Load("scaled.rml",
             "<div id=\"frame\" style=\"transform: scale(1.5); transform-origin: left top; width: 200px;\">"
             "<p id=\"t\" class=\"crisp-text\" style=\"width: 50%;\">Sharp</p>"
             "<div id=\"a\" class=\"crisp-text\" style=\"position: absolute; left: 10px; right: 10px;\">x</div>"
             "</div>");
    EXPECT_NEAR(Bridge::NetTransformScale(document->GetElementById("frame")), 1.5f, 0.001f);
    EXPECT_EQ(Bridge::ApplyCrispText(document), 2);
    Rml::Element* text = document->GetElementById("t");
    EXPECT_EQ(Local(text, "font-size"), "20px");  // 13 * 1.5 = 19.5, rounded up
    EXPECT_EQ(Local(text, "width"), "75%");
    EXPECT_EQ(Local(text, "transform-origin"), "left top");
    Rml::Element* stretched = document->GetElementById("a");
    EXPECT_GT(stretched->GetAttribute<float>("crisp-ref-width", 0.0f), 0.0f);
    EXPECT_EQ(Local(stretched, "right"), "auto");
}

TEST(DialogCanvasTopTest, NullOrRatioZeroIsZero)
{
    EXPECT_EQ(Bridge::DialogCanvasTop(nullptr), 0.0f);
}

TEST_F(TextFittingTest, DialogCanvasTopInDensityIndependentPixels)
{
    const float expected = UI::Scaling::PanelTransform(800, 600).offsetY / Main()->GetDensityIndependentPixelRatio();
    EXPECT_FLOAT_EQ(Bridge::DialogCanvasTop(Main()), expected);
    Main()->SetDensityIndependentPixelRatio(0.0f);
    EXPECT_EQ(Bridge::DialogCanvasTop(Main()), 0.0f);
}

TEST_F(TextFittingTest, TextFitShrinksOverflowingTextAndLetsFittingTextInherit)
{
    Rml::ElementDocument* document =
        Load("fit.rml",
             "<div id=\"long\" class=\"text-fit\" style=\"display: block; width: 60px; white-space: nowrap;\">"
             "A rather long caption</div>"
             "<div id=\"short\" class=\"text-fit\" style=\"display: block; width: 300px;\">Hi</div>");
    Bridge::FitNativeTextToBoxes(Main());
    Rml::Element* longText = document->GetElementById("long");
    Rml::Element* shortText = document->GetElementById("short");
    const Rml::Property* size = longText->GetLocalProperty("font-size");
    ASSERT_NE(size, nullptr);
    EXPECT_EQ(size->unit, Rml::Unit::Em);
    EXPECT_LT(size->number, 1.0f);
    EXPECT_EQ(shortText->GetLocalProperty("font-size"), nullptr);

    // Unchanged inputs: nothing is refitted.
    longText->SetProperty("font-size", "0.5em");
    Bridge::FitNativeTextToBoxes(Main());
    EXPECT_EQ(Local(longText, "font-size"), "0.5em");

    // The text changes to one that fits: the element inherits again.
    longText->SetInnerRML("A");
    Main()->Update();
    Bridge::FitNativeTextToBoxes(Main());
    EXPECT_EQ(longText->GetLocalProperty("font-size"), nullptr);
}

TEST_F(TextFittingTest, NativeFitOnlyInNativeSizeThemes)
{
    const std::string body = "<div id=\"n\" class=\"native-fit\" style=\"display: block; width: 40px; white-space: "
                             "nowrap;\">A rather long caption</div>";
    Rml::ElementDocument* plain = Load("native.rml", body);
    Bridge::FitNativeTextToBoxes(Main());
    EXPECT_EQ(plain->GetElementById("n")->GetLocalProperty("font-size"), nullptr);

    Theme("legacy", "theme.ini", "[Capabilities]\nNativeTextSize = 1\n");
    Activate("legacy");
    Bridge::FitNativeTextToBoxes(Main());
    const Rml::Property* size = plain->GetElementById("n")->GetLocalProperty("font-size");
    ASSERT_NE(size, nullptr);
    EXPECT_EQ(size->unit, Rml::Unit::Em);
    EXPECT_LT(size->number, 1.0f);
}

TEST_F(TextFittingTest, NativeTextSizeMarksSceneDocuments)
{
    Theme("legacy", "theme.ini", "[Capabilities]\nNativeTextSize = 1\n");
    Activate("legacy");
    Theme("legacy", "scene.rml",
          "<rml><head></head><body class=\"scene-bar-scale\"><p id=\"n\" class=\"native-text\">x</p></body></rml>");
    Rml::ElementDocument* document = Bridge::ThemedDocumentLoader::Load(Main(), "scene.rml");
    ASSERT_NE(document, nullptr);
    EXPECT_NE(document->GetLocalProperty("font-size"), nullptr);
    EXPECT_NE(document->GetElementById("n")->GetLocalProperty("font-size"), nullptr);
    EXPECT_FLOAT_EQ(Bridge::SceneWindowPixelRatio(1024, 768), UI::Scaling::SceneWindowScale(1024, 768));

    Theme("legacy", "theme.ini", "");
    Activate("legacy");
    EXPECT_EQ(Bridge::SceneWindowPixelRatio(1024, 768), 1.0f);
    EXPECT_FLOAT_EQ(Bridge::SceneWindowRatio(1024, 768), UI::Scaling::CompanionRatio(1024, 768));
}

}  // namespace
