// Block, flex, absolute and fixed layout, each asserting boxes in pixels.
#include "RmlFixture.h"

#include <RmlUi/Core/Internal/LayoutEngine.h>

namespace vaar::test {
namespace {

struct LayoutCase {
  const char* name;
  const char* rcss;
  const char* body;
  Rml::Rectanglef expected;  // border box of "t" in context pixels
  float dp_ratio = 1.0f;
};

class LayoutCaseTest : public RmlFixture, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(LayoutCaseTest, PlacesBorderBox) {
  const LayoutCase& c = GetParam();
  context_->SetDensityIndependentPixelRatio(c.dp_ratio);
  ASSERT_NE(LoadBody(c.rcss, c.body), nullptr);
  const Rml::Rectanglef box = BorderBox(Get("t"));
  const auto& e = c.expected;
  EXPECT_NEAR(box.position.x, e.position.x, 0.01f) << c.rcss << "\n" << c.body;
  EXPECT_NEAR(box.position.y, e.position.y, 0.01f) << c.rcss << "\n" << c.body;
  EXPECT_NEAR(box.size.x, e.size.x, 0.01f) << c.rcss << "\n" << c.body;
  EXPECT_NEAR(box.size.y, e.size.y, 0.01f) << c.rcss << "\n" << c.body;
}

const LayoutCase kLayoutCases[] = {
    {"BlockFillsWidth", "#t { height: 10px; }", "<div id='t'/>", {{0, 0}, {800, 10}}},
    {"ContentBoxAddsPaddingAndBorder", "#t { width: 100px; height: 10px; padding: 5px; border: 2px solid #000; }",
     "<div id='t'/>", {{0, 0}, {114, 24}}},
    {"BorderBoxIncludesThem", "#t { box-sizing: border-box; width: 100px; height: 30px; padding: 5px; border-width: 2px; }",
     "<div id='t'/>", {{0, 0}, {100, 30}}},
    {"SiblingMarginsCollapse", "#a { height: 10px; margin-bottom: 5px; } #t { height: 10px; margin-top: 3px; }",
     "<div id='a'/><div id='t'/>", {{0, 15}, {800, 10}}},
    {"NegativeMarginCollapses", "#a { height: 10px; margin-bottom: 10px; } #t { height: 10px; margin-top: -4px; }",
     "<div id='a'/><div id='t'/>", {{0, 16}, {800, 10}}},
    {"LastMarginCountsInParent", "#p { margin: 0; } #c { height: 10px; margin-bottom: 7px; } #t { height: 1px; }",
     "<div id='p'><div id='c'/></div><div id='t'/>", {{0, 17}, {800, 1}}},
    {"AutoMarginsCentre", "#t { width: 200px; height: 1px; margin: 0 auto; }", "<div id='t'/>", {{300, 0}, {200, 1}}},
    {"MinWidthWins", "#t { width: 50px; min-width: 80px; height: 1px; }", "<div id='t'/>", {{0, 0}, {80, 1}}},
    {"MaxWidthWins", "#t { width: 50px; max-width: 30px; height: 1px; }", "<div id='t'/>", {{0, 0}, {30, 1}}},
    {"MinHeightOnEmptyBlock", "#t { min-height: 40px; }", "<div id='t'/>", {{0, 0}, {800, 40}}},
    {"MaxHeightCapsContent", "#t { max-height: 15px; } #c { height: 50px; }", "<div id='t'><div id='c'/></div>", {{0, 0}, {800, 15}}},
    {"DisplayNoneTakesNoSpace", "#a { display: none; height: 50px; } #t { height: 5px; }", "<div id='a'/><div id='t'/>",
     {{0, 0}, {800, 5}}},
    {"PercentHeightOfDefiniteParent", "#p { height: 200px; } #t { height: 25%; }", "<div id='p'><div id='t'/></div>",
     {{0, 0}, {800, 50}}},
    {"DpLengths", "#t { width: 10dp; height: 4dp; margin-left: 1dp; }", "<div id='t'/>", {{2, 0}, {20, 8}}, 2.0f},
    {"AbsoluteFromRightBottom",
     "#p { position: relative; width: 200px; height: 100px; margin-left: 10px; }"
     "#t { position: absolute; right: 10px; bottom: 20px; width: 30px; height: 40px; }",
     "<div id='p'><div id='t'/></div>", {{170, 40}, {30, 40}}},
    {"AbsoluteStretchesBetweenInsets",
     "#p { position: relative; width: 200px; height: 100px; } #t { position: absolute; left: 10px; right: 10px; top: 0; bottom: 50%; }",
     "<div id='p'><div id='t'/></div>", {{10, 0}, {180, 50}}},
    {"AbsoluteSkipsStaticAncestors",
     "#p { position: relative; width: 200px; height: 100px; margin-top: 7px; } #s { margin-left: 20px; padding: 3px; }"
     "#t { position: absolute; left: 0; top: 0; width: 5px; height: 5px; }",
     "<div id='p'><div id='s'><div id='t'/></div></div>", {{0, 7}, {5, 5}}},
    {"AbsoluteTakesNoFlowSpace",
     "#p { position: relative; } #a { position: absolute; height: 30px; width: 1px; } #t { height: 5px; }",
     "<div id='p'><div id='a'/><div id='t'/></div>", {{0, 0}, {800, 5}}},
    {"AbsolutePercentInsets",
     "#p { position: relative; width: 200px; height: 100px; } #t { position: absolute; left: 50%; top: 10%; width: 10px; height: 10px; }",
     "<div id='p'><div id='t'/></div>", {{100, 10}, {10, 10}}},
    {"FixedUsesTheDocument",
     "#p { position: relative; margin: 40px; } #t { position: fixed; left: 5px; top: 6px; width: 7px; height: 8px; }",
     "<div id='p'><div id='t'/></div>", {{5, 6}, {7, 8}}},
    {"RelativeShifts", "#t { position: relative; left: 5px; top: 7px; height: 10px; width: 10px; }", "<div id='t'/>",
     {{5, 7}, {10, 10}}},
    {"FlexGrowShares", "#p { display: flex; width: 300px; height: 50px; } #a { flex: 1; } #t { flex: 2; }",
     "<div id='p'><div id='a'/><div id='t'/></div>", {{100, 0}, {200, 50}}},
    {"FlexBasisThenGrow", "#p { display: flex; width: 300px; } #a { flex: 0 0 100px; height: 5px; } #t { flex: 1 1 0; height: 5px; }",
     "<div id='p'><div id='a'/><div id='t'/></div>", {{100, 0}, {200, 5}}},
    {"FlexShrinksEvenly", "#p { display: flex; width: 100px; } #a, #t { width: 100px; height: 5px; }",
     "<div id='p'><div id='a'/><div id='t'/></div>", {{50, 0}, {50, 5}}},
    {"FlexShrinkZeroKeepsSize", "#p { display: flex; width: 100px; } #a { width: 100px; height: 5px; } #t { width: 80px; height: 5px; flex-shrink: 0; }",
     "<div id='p'><div id='a'/><div id='t'/></div>", {{20, 0}, {80, 5}}},
    {"FlexGrowRespectsMaxWidth", "#p { display: flex; width: 300px; } #a { flex: 1; height: 5px; } #t { flex: 1; max-width: 60px; height: 5px; }",
     "<div id='p'><div id='a'/><div id='t'/></div>", {{240, 0}, {60, 5}}},
    {"JustifyCenter", "#p { display: flex; width: 300px; justify-content: center; } #a, #t { width: 50px; height: 5px; }",
     "<div id='p'><div id='a'/><div id='t'/></div>", {{150, 0}, {50, 5}}},
    {"JustifySpaceBetween", "#p { display: flex; width: 300px; justify-content: space-between; } .i { width: 50px; height: 5px; }",
     "<div id='p'><div class='i'/><div id='t' class='i'/><div class='i'/></div>", {{125, 0}, {50, 5}}},
    {"JustifySpaceEvenly", "#p { display: flex; width: 300px; justify-content: space-evenly; } .i { width: 50px; height: 5px; }",
     "<div id='p'><div id='t' class='i'/><div class='i'/></div>", {{66.667f, 0}, {50, 5}}},
    {"JustifyFlexEnd", "#p { display: flex; width: 300px; justify-content: flex-end; } #t { width: 50px; height: 5px; }",
     "<div id='p'><div id='t'/></div>", {{250, 0}, {50, 5}}},
    {"RowReverse", "#p { display: flex; flex-direction: row-reverse; width: 300px; } #a, #t { width: 50px; height: 5px; }",
     "<div id='p'><div id='a'/><div id='t'/></div>", {{200, 0}, {50, 5}}},
    {"RowGap", "#p { display: flex; width: 300px; column-gap: 7px; } #a, #t { width: 50px; height: 5px; }",
     "<div id='p'><div id='a'/><div id='t'/></div>", {{57, 0}, {50, 5}}},
    {"ColumnWithGapStretches", "#p { display: flex; flex-direction: column; gap: 10px; } #a { height: 20px; } #t { height: 30px; }",
     "<div id='p'><div id='a'/><div id='t'/></div>", {{0, 30}, {800, 30}}},
    {"ColumnGrowInDefiniteHeight", "#p { display: flex; flex-direction: column; height: 100px; } #a { height: 20px; } #t { flex-grow: 1; }",
     "<div id='p'><div id='a'/><div id='t'/></div>", {{0, 20}, {800, 80}}},
    {"AlignItemsCenter", "#p { display: flex; height: 100px; align-items: center; } #t { width: 10px; height: 20px; }",
     "<div id='p'><div id='t'/></div>", {{0, 40}, {10, 20}}},
    {"AlignSelfFlexEnd", "#p { display: flex; height: 100px; } #t { align-self: flex-end; width: 10px; height: 20px; }",
     "<div id='p'><div id='t'/></div>", {{0, 80}, {10, 20}}},
    {"StretchToTallestItem", "#p { display: flex; } #a { width: 10px; height: 30px; } #t { width: 10px; }",
     "<div id='p'><div id='a'/><div id='t'/></div>", {{10, 0}, {10, 30}}},
    {"WrapStartsNewLine", "#p { display: flex; flex-wrap: wrap; width: 100px; } .i { width: 40px; height: 10px; }",
     "<div id='p'><div class='i'/><div class='i'/><div id='t' class='i'/></div>", {{0, 10}, {40, 10}}},
    {"WrapWithRowGap", "#p { display: flex; flex-wrap: wrap; width: 100px; gap: 4px 6px; } .i { width: 40px; height: 10px; }",
     "<div id='p'><div class='i'/><div class='i'/><div id='t' class='i'/></div>", {{0, 14}, {40, 10}}},
    {"FlexItemMargins", "#p { display: flex; width: 300px; } #a { width: 10px; height: 5px; margin-right: 5px; } #t { width: 10px; height: 5px; margin: 2px 3px; }",
     "<div id='p'><div id='a'/><div id='t'/></div>", {{18, 2}, {10, 5}}},
    {"InlineBlocksSideBySide", ".ib { display: inline-block; width: 30px; height: 10px; }",
     "<div><span class='ib'/><span id='t' class='ib'/></div>", {{30, 0}, {30, 10}}},
    {"InlineBlocksWrap", "#p { width: 70px; } .ib { display: inline-block; width: 30px; height: 10px; }",
     "<div id='p'><span class='ib'/><span class='ib'/><span id='t' class='ib'/></div>", {{0, 10}, {30, 10}}},
    {"ColumnReverse", "#p { display: flex; flex-direction: column-reverse; height: 100px; } #a { height: 20px; } #t { height: 30px; }",
     "<div id='p'><div id='a'/><div id='t'/></div>", {{0, 50}, {800, 30}}},
    {"WrapReverse", "#p { display: flex; flex-wrap: wrap-reverse; width: 100px; } .i { width: 60px; height: 10px; }",
     "<div id='p'><div class='i'/><div id='t' class='i'/></div>", {{0, 0}, {60, 10}}},
    {"PercentFlexBasis", "#p { display: flex; width: 200px; } #t { flex: 0 0 25%; height: 5px; }",
     "<div id='p'><div id='t'/></div>", {{0, 0}, {50, 5}}},
    {"ColumnAlignEnd", "#p { display: flex; flex-direction: column; width: 100px; align-items: flex-end; } #t { width: 30px; height: 5px; }",
     "<div id='p'><div id='t'/></div>", {{70, 0}, {30, 5}}},
    {"ColumnCentreFitsContent", "#p { display: flex; flex-direction: column; width: 100px; align-items: center; } #t { height: 5px; }"
     "#c { width: 10px; height: 5px; }", "<div id='p'><div id='t'><div id='c'/></div></div>", {{45, 0}, {10, 5}}},
    {"BoxSizingInFlexBasis", "#p { display: flex; width: 300px; } #t { box-sizing: border-box; flex: 0 0 100px; padding: 0 10px; height: 5px; }",
     "<div id='p'><div id='t'/></div>", {{0, 0}, {100, 5}}},
    {"ColumnWrapSharesWidth",
     "#p { display: flex; flex-direction: column; flex-wrap: wrap; width: 200px; height: 100px; } #p div { height: 40px; }",
     "<div id='p'><div/><div/><div id='t'/></div>", {{100, 0}, {100, 40}}},
    {"ColumnReverseWrapSharesWidth",
     "#p { display: flex; flex-direction: column-reverse; flex-wrap: wrap; width: 200px; height: 100px; } #p div { height: 40px; }",
     "<div id='p'><div/><div/><div id='t'/></div>", {{100, 60}, {100, 40}}},
    {"ColumnWrapKeepsSpecifiedWidths",
     "#p { display: flex; flex-direction: column; flex-wrap: wrap; width: 200px; height: 100px; }"
     "#p div { height: 40px; width: 30px; }",
     "<div id='p'><div/><div/><div id='t'/></div>", {{100, 0}, {30, 40}}},
    {"ColumnWrapGapBetweenLines",
     "#p { display: flex; flex-direction: column; flex-wrap: wrap; width: 200px; height: 100px; column-gap: 10px; }"
     "#p div { height: 40px; }",
     "<div id='p'><div/><div/><div id='t'/></div>", {{105, 0}, {95, 40}}},
    {"ColumnWrapWideContentKeepsItsLine",
     "#p { display: flex; flex-direction: column; flex-wrap: wrap; width: 200px; height: 100px; }"
     "#p > div { height: 60px; } #w { width: 150px; height: 1px; }",
     "<div id='p'><div><div id='w'/></div><div id='t'/></div>", {{175, 0}, {25, 60}}},
    {"ImagesAreInlineBoxes", "img { width: 16px; height: 12px; }", "<div><img src='a.png'/><img id='t' src='b.png'/></div>",
     {{16, 0}, {16, 12}}},
    {"NestedFlexInAbsolute",
     "#w { position: absolute; left: 20dp; top: 10dp; width: 100dp; height: 50dp; display: flex; } #t { flex: 1; margin: 2dp; }",
     "<div id='w'><div id='t'/></div>", {{44, 24}, {192, 92}}, 2.0f},
};

INSTANTIATE_TEST_SUITE_P(Cases, LayoutCaseTest, ::testing::ValuesIn(kLayoutCases),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

// A document is a positioned box inside the context.
struct DocumentPlacementCase {
  const char* name;
  const char* rcss;
  Rml::Rectanglef expected;  // the document's border box in context pixels
  float dp_ratio = 1.0f;
};

class DocumentPlacementTest : public RmlFixture, public ::testing::WithParamInterface<DocumentPlacementCase> {};

TEST_P(DocumentPlacementTest, PlacesTheDocument) {
  const DocumentPlacementCase& c = GetParam();
  context_->SetDensityIndependentPixelRatio(c.dp_ratio);
  ASSERT_NE(LoadBody(c.rcss, "<div style='height: 5px'/>"), nullptr);
  const Rml::Rectanglef box = BorderBox(document_);
  const auto& e = c.expected;
  EXPECT_NEAR(box.position.x, e.position.x, 0.01f) << c.rcss;
  EXPECT_NEAR(box.position.y, e.position.y, 0.01f) << c.rcss;
  EXPECT_NEAR(box.size.x, e.size.x, 0.01f) << c.rcss;
  EXPECT_NEAR(box.size.y, e.size.y, 0.01f) << c.rcss;
}

const DocumentPlacementCase kDocumentPlacement[] = {
    {"FillsContextWidth", "", {{0, 0}, {800, 5}}},
    {"TopAndBottomSpanTheContext", "body { top: 0; bottom: 0; }", {{0, 0}, {800, 600}}},
    {"PercentSizes", "body { width: 50%; height: 25%; }", {{0, 0}, {400, 150}}},
    {"PlacedInPixels", "body { left: 30px; top: 40px; width: 100px; height: 50px; }", {{30, 40}, {100, 50}}},
    {"PlacedInDp", "body { left: 10dp; top: 5dp; width: 50dp; height: 20dp; }", {{20, 10}, {100, 40}}, 2.0f},
    {"PlacedInPercent", "body { left: 25%; top: 50%; width: 100px; height: 10px; }", {{200, 300}, {100, 10}}},
    {"FromRightAndBottom", "body { right: 10px; bottom: 20px; width: 100px; height: 50px; }", {{690, 530}, {100, 50}}},
    {"BetweenLeftAndRight", "body { left: 10px; right: 30px; }", {{10, 0}, {760, 5}}},
    {"AbsoluteShrinksToContent", "body { position: absolute; left: 5px; top: 6px; } body div { width: 40px; }",
     {{5, 6}, {40, 5}}},
    {"MarginsAddToInsets", "body { left: 10px; top: 10px; margin: 5px; width: 20px; height: 20px; }",
     {{15, 15}, {20, 20}}},
};

INSTANTIATE_TEST_SUITE_P(Cases, DocumentPlacementTest, ::testing::ValuesIn(kDocumentPlacement),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

class LayoutTest : public RmlFixture {};

TEST_F(LayoutTest, TextInAFlexRowTakesItsWidth) {
  LoadBody("#p { display: flex; width: 300px; align-items: center; } #t { width: 20px; height: 40px; }",
           "<div id='p'>Label<div id='t'/></div>");
  const float label = static_cast<float>(Rml::ElementUtilities::GetStringWidth(Get("p"), "Label"));
  EXPECT_NEAR(BorderBox(Get("t")).position.x, label, 1.0f);
  EXPECT_FLOAT_EQ(BorderBox(Get("p")).size.y, 40.0f);
}

TEST_F(LayoutTest, ScrollContainerReportsAndClampsScroll) {
  LoadBody("#s { overflow: auto; height: 100px; width: 50px; padding: 5px; } .row { height: 40px; }",
           "<div id='s'><div class='row'/><div class='row'/><div class='row' id='last'/><div class='row'/></div>");
  Rml::Element* s = Get("s");
  EXPECT_FLOAT_EQ(s->GetClientHeight(), 110.0f);
  EXPECT_FLOAT_EQ(s->GetScrollHeight(), 170.0f);
  s->SetScrollTop(1000.0f);
  EXPECT_FLOAT_EQ(s->GetScrollTop(), 60.0f);
  s->SetScrollTop(-5.0f);
  EXPECT_FLOAT_EQ(s->GetScrollTop(), 0.0f);
  s->SetScrollTop(30.0f);
  EXPECT_FLOAT_EQ(Get("last")->GetAbsoluteOffset(Rml::BoxArea::Border).y, 5.0f + 80.0f - 30.0f);
}

TEST_F(LayoutTest, ScrollExtentCountsPositionedAndNestedOverflow) {
  LoadBody("#s { position: relative; overflow: scroll; width: 100px; height: 100px; }"
           "#abs { position: absolute; top: 300px; left: 0; width: 10px; height: 20px; }"
           "#wrap { height: 10px; } #wide { width: 250px; height: 5px; }",
           "<div id='s'><div id='abs'/><div id='wrap'><div id='wide'/></div></div>");
  EXPECT_FLOAT_EQ(Get("s")->GetScrollHeight(), 320.0f);
  EXPECT_FLOAT_EQ(Get("s")->GetScrollWidth(), 250.0f);
}

TEST_F(LayoutTest, OffsetsPerBoxArea) {
  LoadBody("#t { margin: 1px; border: 2px solid #000; padding: 3px; width: 10px; height: 10px; }", "<div id='t'/>");
  const Rml::Element* t = Get("t");
  EXPECT_FLOAT_EQ(t->GetAbsoluteOffset(Rml::BoxArea::Margin).x, 0.0f);
  EXPECT_FLOAT_EQ(t->GetAbsoluteOffset(Rml::BoxArea::Border).x, 1.0f);
  EXPECT_FLOAT_EQ(t->GetAbsoluteOffset(Rml::BoxArea::Padding).x, 3.0f);
  EXPECT_FLOAT_EQ(t->GetAbsoluteOffset(Rml::BoxArea::Content).x, 6.0f);
  EXPECT_FLOAT_EQ(t->GetBox().GetSize(Rml::BoxArea::Margin).x, 22.0f);
  EXPECT_FLOAT_EQ(t->GetBox().GetSize(Rml::BoxArea::Padding).x, 16.0f);
  EXPECT_FLOAT_EQ(t->GetClientWidth(), 16.0f);
}

TEST_F(LayoutTest, NothingIsLaidOutWhenNothingChanged) {
  LoadBody("#p { display: flex; } .c { flex: 1; height: 10px; }", "<div id='p'><div class='c' id='a'/><div class='c'/></div>");
  const auto before = Rml::Internal::Layout::LayoutCount();
  context_->Update();
  context_->Update();
  EXPECT_EQ(Rml::Internal::Layout::LayoutCount(), before);
}

TEST_F(LayoutTest, ChangeReLaysOutOnlyItsBranch) {
  std::string rows;
  for (int i = 0; i < 20; ++i) rows += "<div class='row'><span>row " + std::to_string(i) + "</span></div>";
  LoadBody(".row { height: 12px; }", "<div id='list'>" + rows + "</div><div id='other'><div id='t'>x</div></div>");
  const auto before = Rml::Internal::Layout::LayoutCount();
  Get("t")->SetProperty("width", "40px");
  context_->Update();
  const auto used = Rml::Internal::Layout::LayoutCount() - before;
  EXPECT_GT(used, 0u);
  EXPECT_LE(used, 4u);  // document, #other and #t; the 20 rows keep their layout
  EXPECT_FLOAT_EQ(Get("t")->GetBox().GetSize().x, 40.0f);
}

TEST_F(LayoutTest, ResizingTheContextRelaysOut) {
  LoadBody("#t { width: 50%; height: 1px; }", "<div id='t'/>");
  context_->SetDimensions({400, 300});
  context_->Update();
  EXPECT_FLOAT_EQ(Get("t")->GetBox().GetSize().x, 200.0f);
}

TEST_F(LayoutTest, AddedAndRemovedRowsAreLaidOut) {
  LoadBody(".row { height: 12px; }", "<div id='list'><div class='row'/></div><div id='t'/>");
  Rml::Element* list = Get("list");
  auto row = std::make_unique<Rml::Element>("div");
  row->SetClass("row", true);
  Rml::Element* added = list->AppendChild(std::move(row));
  context_->Update();
  EXPECT_FLOAT_EQ(BorderBox(added).position.y, 12.0f);
  EXPECT_FLOAT_EQ(BorderBox(Get("t")).position.y, 24.0f);
  auto removed = list->RemoveChild(added);
  ASSERT_NE(removed, nullptr);
  context_->Update();
  EXPECT_FLOAT_EQ(BorderBox(Get("t")).position.y, 12.0f);
}

}  // namespace
}  // namespace vaar::test
