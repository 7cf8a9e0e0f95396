#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BridgeFixture.h"
#include "Render/RmlUi/Bridge/Controls/RowScrolling.h"
#include "Render/RmlUi/Bridge/Documents/ThemedDocumentLoader.h"
#include "RmlUi/Core/Context.h"
#include "RmlUi/Core/ElementDocument.h"

namespace {

namespace Bridge = UI::RmlBridge;

struct WheelCase {
    const char* name;
    std::vector<float> tops;
    float scrollTop;
    float rows;
    float expected;
};

class RowWheelScrollTop : public ::testing::TestWithParam<WheelCase> {};

TEST_P(RowWheelScrollTop, MovesFromTheNearestRow)
{
    const WheelCase& c = GetParam();
    EXPECT_EQ(Bridge::RowWheelScrollTop(c.tops, c.scrollTop, c.rows), c.expected)
        << "scroll top " << c.scrollTop << ", rows " << c.rows;
}

const std::vector<float> kTops{0.0f, 20.0f, 40.0f, 60.0f};

INSTANTIATE_TEST_SUITE_P(Cases, RowWheelScrollTop,
                         ::testing::Values(WheelCase{"NextRow", kTops, 25.0f, 1.0f, 40.0f},
                                           WheelCase{"PreviousRow", kTops, 25.0f, -1.0f, 0.0f},
                                           WheelCase{"ClampedToTheLastRow", kTops, 25.0f, 5.0f, 60.0f},
                                           WheelCase{"ClampedToTheFirstRow", kTops, 25.0f, -5.0f, 0.0f},
                                           WheelCase{"TieGoesToTheEarlierRow", kTops, 30.0f, 0.0f, 20.0f},
                                           WheelCase{"HalfRowsRoundAwayFromZero", kTops, 0.0f, 1.5f, 40.0f},
                                           WheelCase{"NegativeHalfRows", kTops, 60.0f, -1.5f, 20.0f},
                                           WheelCase{"NoRowsKeepTheScrollTop", {}, 33.0f, 2.0f, 33.0f}),
                         [](const auto& tested) { return std::string(tested.param.name); });

class RowTopsTest : public bridge_test::BridgeTest {};

TEST_F(RowTopsTest, MeasuresVisibleRowsInScrollCoordinates)
{
    Theme("legacy", "base.rcss",
          "body { font-family: DejaVu Sans; font-size: 13px; width: 400px; height: 300px; }"
          "div.row { display: block; height: 20px; }");
    Theme("legacy", "list.rml",
          bridge_test::Document("<div style=\"height: 30px;\"/>"
                                "<div id=\"list\" style=\"height: 40px; padding-top: 5px; overflow: auto;\">"
                                "<div class=\"row\"/><div class=\"row\" style=\"display: none;\"/>"
                                "<div class=\"row\" style=\"height: 0px;\"/><div class=\"row\"/>"
                                "<div class=\"row\" style=\"height: 30px;\"/><div class=\"row\"/></div>"));
    Activate("legacy");
    StartRuntime();
    Rml::ElementDocument* document = Bridge::ThemedDocumentLoader::Load(Main(), "Data/Interface/RmlUi/list.rml");
    ASSERT_NE(document, nullptr);
    document->Show();
    Main()->Update();
    Rml::Element* list = document->GetElementById("list");
    const std::vector<float> expected{0.0f, 20.0f, 40.0f, 70.0f};
    EXPECT_EQ(Bridge::RowTops(*list), expected);

    list->SetScrollTop(25.0f);
    Main()->Update();
    ASSERT_EQ(list->GetScrollTop(), 25.0f);
    EXPECT_EQ(Bridge::RowTops(*list), expected);
    EXPECT_EQ(Bridge::RowWheelScrollTop(Bridge::RowTops(*list), list->GetScrollTop(), 1.0f), 40.0f);
}

}  // namespace
