#include <string>

#include <gtest/gtest.h>

#include "BridgeFixture.h"
#include "Core/Input/LegacyMouse.h"
#include "Render/RmlUi/Bridge/Documents/ThemedDocumentLoader.h"
#include "Render/RmlUi/Bridge/Motion/Marquees.h"
#include "RmlUi/Core/Context.h"
#include "RmlUi/Core/Core.h"
#include "RmlUi/Core/ElementDocument.h"
#include "RmlUi/Core/ElementText.h"

namespace {

namespace Bridge = UI::RmlBridge;

struct OffsetCase {
    const char* name;
    double elapsed;
    float overflow;
    float speed;
    float expected;
};

class MarqueeOffset : public ::testing::TestWithParam<OffsetCase> {};

TEST_P(MarqueeOffset, FollowsTheCycle)
{
    const OffsetCase& c = GetParam();
    EXPECT_NEAR(Bridge::MarqueeOffset(c.elapsed, c.overflow, c.speed), c.expected, 1e-3)
        << "at " << c.elapsed << " s, overflow " << c.overflow << ", speed " << c.speed;
}

INSTANTIATE_TEST_SUITE_P(Cases, MarqueeOffset,
                         ::testing::Values(OffsetCase{"BeforeTheStartDelay", 0.1, 100.0f, 50.0f, 0.0f},
                                           OffsetCase{"MovingOut", 1.15, 100.0f, 50.0f, 50.0f},
                                           OffsetCase{"HoldingAtTheEnd", 2.5, 100.0f, 50.0f, 100.0f},
                                           OffsetCase{"MovingBack", 3.95, 100.0f, 50.0f, 50.0f},
                                           OffsetCase{"HoldingAtTheStart", 5.0, 100.0f, 50.0f, 0.0f},
                                           OffsetCase{"NextCycle", 6.75, 100.0f, 50.0f, 50.0f},
                                           OffsetCase{"NoOverflow", 1.15, 0.0f, 50.0f, 0.0f},
                                           OffsetCase{"NoSpeed", 1.15, 100.0f, 0.0f, 0.0f},
                                           OffsetCase{"NegativeSpeed", 1.15, 100.0f, -5.0f, 0.0f}),
                         [](const auto& tested) { return std::string(tested.param.name); });

class MarqueesTest : public bridge_test::BridgeTest {
protected:
    void SetUp() override
    {
        Theme("legacy", "base.rcss",
              "body { font-family: DejaVu Sans; font-size: 13px; width: 400px; height: 300px; }"
              ".marquee { display: block; white-space: nowrap; overflow: hidden; height: 20px; }");
        Activate("legacy");
        StartRuntime();
    }

    void TearDown() override
    {
        g_fWindowMouseX = 0.0f;
        g_fWindowMouseY = 0.0f;
    }

    /// A marquee 20 px below the top holding `text`, `width` pixels wide.
    Rml::Element* Marquee(const std::string& text, float width)
    {
        Theme("legacy", "marquee.rml",
              bridge_test::Document("<div id=\"m\" class=\"marquee\" style=\"margin-top: 20px; width: " +
                                    std::to_string(width) + "px;\">" + text + "</div>"));
        m_document = Bridge::ThemedDocumentLoader::Load(Main(), "Data/Interface/RmlUi/marquee.rml");
        EXPECT_NE(m_document, nullptr);
        if (m_document == nullptr)
            return nullptr;
        m_document->Show();
        return m_document->GetElementById("m");
    }

    void Frame()
    {
        Main()->Update();
        Bridge::UpdateMarquees(Main());
    }

    static std::string Shown(Rml::Element* marquee)
    {
        auto* text = dynamic_cast<Rml::ElementText*>(marquee->GetFirstChild());
        return text != nullptr ? text->GetText() : "(no text)";
    }

    int Width(const std::string& text) const
    {
        return Rml::ElementUtilities::GetStringWidth(m_document->GetElementById("m"), text);
    }

    Rml::ElementDocument* m_document = nullptr;
};

[[nodiscard]] bool IsWholeUtf8(const std::string& text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
        if (length == 0 || i + length > text.size())
            return false;
        for (std::size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
                return false;
        }
        i += length;
    }
    return true;
}

TEST_F(MarqueesTest, CutTextsKeepWholeCharactersAndFitTheBox)
{
    const std::string full = "\xC5\xBD\xC3\xA9v\xC3\xAF\xC4\x91\xC3\xA4 \xE2\x82\xAC\xC3\xB6\xC3\xB1 zud";
    for (float width : {20.0f, 31.0f, 47.0f, 64.0f}) {
        Rml::Element* marquee = Marquee(full, width);
        ASSERT_NE(marquee, nullptr);
        Frame();
        const std::string cut = Shown(marquee);
        ASSERT_GE(cut.size(), 2u) << width;
        EXPECT_EQ(cut.substr(cut.size() - 2), "..") << width;
        const std::string kept = cut.substr(0, cut.size() - 2);
        EXPECT_TRUE(IsWholeUtf8(kept)) << "width " << width << ": " << cut;
        EXPECT_EQ(full.compare(0, kept.size(), kept), 0) << cut;
        EXPECT_LE(Width(cut), width) << cut;
        EXPECT_FALSE(marquee->IsClassSet("marquee-overflow"));
        m_document->Close();
    }
}

TEST_F(MarqueesTest, FittingTextsStayWholeAndTightBoxesGiveOnlyTheDots)
{
    Rml::Element* marquee = Marquee("zud", 200.0f);
    Frame();
    EXPECT_EQ(Shown(marquee), "zud");
    m_document->Close();

    // Exactly as wide as the box: no overflow, never cut.
    marquee = Marquee("Jewel of zevida", 300.0f);
    Frame();
    marquee->SetProperty("width", std::to_string(Width("Jewel of zevida")) + "px");
    Frame();
    EXPECT_EQ(Shown(marquee), "Jewel of zevida");
    m_document->Close();

    marquee = Marquee("Jewel of zevida", 1.0f);
    Frame();
    EXPECT_EQ(Shown(marquee), "..");
}

TEST_F(MarqueesTest, SpacesBeforeTheCutAreDropped)
{
    Rml::Element* marquee = Marquee("zud", 300.0f);
    Frame();
    // Room for "Jewel .." but not for "Jewel o..".
    const float width = static_cast<float>(Width("Jewel ..") + Width("Jewel o..")) / 2.0f;
    ASSERT_LT(static_cast<float>(Width("Jewel ..")), width);
    ASSERT_GT(static_cast<float>(Width("Jewel o..")), width);
    m_document->Close();
    marquee = Marquee("Jewel of zevida", width);
    Frame();
    EXPECT_EQ(Shown(marquee), "Jewel..");
}

TEST_F(MarqueesTest, RunsOnlyWhileThePointerIsWithin)
{
    Rml::Element* marquee = Marquee("Jewel of zevida and more", 60.0f);
    Frame();
    const std::string cut = Shown(marquee);
    ASSERT_NE(cut, "Jewel of zevida and more");

    g_fWindowMouseX = 10.0f;
    g_fWindowMouseY = 30.0f;
    Frame();
    EXPECT_TRUE(marquee->IsClassSet("marquee-overflow"));
    EXPECT_EQ(Shown(marquee), "Jewel of zevida and more");

    // A new text while running is the new full text.
    auto* text = dynamic_cast<Rml::ElementText*>(marquee->GetFirstChild());
    ASSERT_NE(text, nullptr);
    text->SetText("zud zud zud zud zud zud zud");
    Frame();
    EXPECT_EQ(Shown(marquee), "zud zud zud zud zud zud zud");

    marquee->SetScrollLeft(12.0f);
    g_fWindowMouseX = 300.0f;
    Frame();
    EXPECT_FALSE(marquee->IsClassSet("marquee-overflow"));
    EXPECT_EQ(Shown(marquee).substr(0, 3), "zud");
    EXPECT_EQ(Shown(marquee).substr(Shown(marquee).size() - 2), "..");
    EXPECT_EQ(marquee->GetScrollLeft(), 0.0f);
}

TEST_F(MarqueesTest, LeavesOddMarqueesAndHiddenSubtreesAlone)
{
    Theme("legacy", "odd.rml",
          // Below the pointer's resting place (0, 0), so that no marquee runs.
          bridge_test::Document("<div id=\"outer\" class=\"marquee\" style=\"margin-top: 20px; width: 10px;\">"
                                "<div id=\"inner\" class=\"marquee\" "
                                "style=\"width: 10px;\">Jewel of zevida</div></div>"
                                "<div class=\"marquee\"/>"
                                "<div style=\"display: none;\"><div id=\"hidden\" class=\"marquee\" "
                                "style=\"width: 10px;\">Jewel of zevida</div></div>"));
    Rml::ElementDocument* document = Bridge::ThemedDocumentLoader::Load(Main(), "Data/Interface/RmlUi/odd.rml");
    ASSERT_NE(document, nullptr);
    document->Show();
    Frame();
    EXPECT_EQ(Shown(document->GetElementById("hidden")), "Jewel of zevida");
    // The outer marquee starts with an element and is left alone; the one
    // inside it is a marquee of its own and is cut.
    const std::string inner = Shown(document->GetElementById("inner"));
    ASSERT_GE(inner.size(), 2u);
    EXPECT_EQ(inner.substr(inner.size() - 2), "..");
    EXPECT_NE(inner, "Jewel of zevida");
    // With the pointer on both, only the inner one runs.
    g_fWindowMouseX = 5.0f;
    g_fWindowMouseY = 25.0f;
    Frame();
    EXPECT_TRUE(document->GetElementById("inner")->IsClassSet("marquee-overflow"));
    EXPECT_FALSE(document->GetElementById("outer")->IsClassSet("marquee-overflow"));
    Bridge::UpdateMarquees(nullptr);
}

}  // namespace
