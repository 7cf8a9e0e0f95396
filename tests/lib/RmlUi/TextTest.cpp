// Inline text: measuring, wrapping, white-space, text-transform, spacing.
#include <cmath>
#include <cstdlib>

#include "RmlFixture.h"

namespace vaar::test {
namespace {

class TextTest : public RmlFixture {
 protected:
  const std::vector<Rml::TextLine>& Lines(const char* id) {
    auto* text = dynamic_cast<Rml::ElementText*>(Get(id)->GetFirstChild());
    EXPECT_NE(text, nullptr);
    static const std::vector<Rml::TextLine> kNone;
    return text != nullptr ? text->GetLines() : kNone;
  }
  float Width(const char* word, const char* style = "") {
    LoadBody(std::string("#m { white-space: nowrap; display: inline-block; ") + style + " }",
             std::string("<span id='m'>") + word + "</span>");
    return Get("m")->GetBox().GetSize().x;
  }
};

struct WrapCase {
  const char* name;
  const char* style;
  const char* text;
  std::vector<std::string> lines;
};

class WrapTest : public TextTest, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(WrapTest, BreaksLines) {
  const auto& c = GetParam();
  LoadBody(std::string("#t { font-size: 16px; ") + c.style + " }", std::string("<div id='t'>") + c.text + "</div>");
  std::vector<std::string> got;
  for (const auto& line : Lines("t")) got.push_back(line.text);
  EXPECT_EQ(got, c.lines) << c.text;
}

const WrapCase kWrapCases[] = {
    {"FitsOnOneLine", "width: 400px;", "Lantern of Vozu", {"Lantern of Vozu"}},
    {"CollapsesSpaces", "width: 400px;", "  Lantern \n\t of   Vozu  ", {"Lantern of Vozu"}},
    {"WrapsAtWidth", "width: 60px;", "aaa bbb ccc", {"aaa", "bbb", "ccc"}},
    {"LongWordOverflows", "width: 10px;", "unbreakable", {"unbreakable"}},
    {"NowrapKeepsOneLine", "width: 60px; white-space: nowrap;", "aaa bbb ccc", {"aaa bbb ccc"}},
    {"PreKeepsSpacesAndNewlines", "width: 400px; white-space: pre;", "a  b\nc", {"a  b", "c"}},
    {"PreLineCollapsesButBreaks", "width: 400px; white-space: pre-line;", "a   b\nc", {"a b", "c"}},
    {"PreWrapKeepsSpaces", "width: 400px; white-space: pre-wrap;", "a  b", {"a  b"}},
    {"Uppercase", "width: 400px; text-transform: uppercase;", "zud élan", {"ZUD ÉLAN"}},
    {"Lowercase", "width: 400px; text-transform: lowercase;", "ZUD ÉLAN", {"zud élan"}},
    {"Capitalize", "width: 400px; text-transform: capitalize;", "blade of ruin", {"Blade Of Ruin"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, WrapTest, ::testing::ValuesIn(kWrapCases),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

// text-overflow: ellipsis in a box that does not show its overflow cuts
// each overflowing line where the kept text and an ellipsis fit.
struct EllipsisCase {
  const char* name;
  const char* style;
  const char* text;
  std::vector<std::string> lines;  // as laid out without the ellipsis
  bool cut;                        // each line cut
};

class EllipsisTest : public TextTest, public ::testing::WithParamInterface<EllipsisCase> {};

TEST_P(EllipsisTest, CutsOverflowingLines) {
  const auto& c = GetParam();
  LoadBody(std::string("#t { font-size: 16px; width: 60px; ") + c.style + " }", std::string("<div id='t'>") + c.text + "</div>");
  EXPECT_EQ(log_.Count(Rml::Log::Type::Warning), 0);
  const auto& lines = Lines("t");
  ASSERT_EQ(lines.size(), c.lines.size()) << c.text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string got = lines[i].text;
    if (!c.cut) {
      EXPECT_EQ(got, c.lines[i]);
      continue;
    }
    std::string kept = got;
    for (const std::string mark : {"\xE2\x80\xA6", "..."}) {
      if (kept.size() >= mark.size() && kept.compare(kept.size() - mark.size(), mark.size(), mark) == 0) {
        kept.resize(kept.size() - mark.size());
        break;
      }
    }
    EXPECT_NE(kept, got) << "no ellipsis on '" << got << "'";
    EXPECT_FALSE(kept.empty()) << got;
    EXPECT_EQ(c.lines[i].rfind(kept, 0), 0u) << got << " is not a cut of " << c.lines[i];
    EXPECT_LE(lines[i].position.x + lines[i].width, 60.01f) << got;
  }
}

const EllipsisCase kEllipsisCases[] = {
    {"NowrapLineIsCut", "white-space: nowrap; overflow: hidden; text-overflow: ellipsis;", "aaa bbb ccc", {"aaa bbb ccc"}, true},
    {"LongWordIsCut", "overflow: hidden; text-overflow: ellipsis;", "unbreakable", {"unbreakable"}, true},
    {"EveryLineIsCut", "white-space: pre; overflow: auto; text-overflow: ellipsis;", "aaaaaaaaaa\nbbbbbbbbbb", {"aaaaaaaaaa", "bbbbbbbbbb"}, true},
    {"CutInsideASpan", "white-space: nowrap; overflow: hidden; text-overflow: ellipsis;", "aa<b>bbbbbbbbbb</b>", {"aa"}, false},
    {"FittingLineIsKept", "overflow: hidden; text-overflow: ellipsis;", "aaa", {"aaa"}, false},
    {"VisibleOverflowIsKept", "white-space: nowrap; text-overflow: ellipsis;", "aaa bbb ccc", {"aaa bbb ccc"}, false},
    {"ClipIsKept", "white-space: nowrap; overflow: hidden; text-overflow: clip;", "aaa bbb ccc", {"aaa bbb ccc"}, false},
};

INSTANTIATE_TEST_SUITE_P(Cases, EllipsisTest, ::testing::ValuesIn(kEllipsisCases),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

// The ellipsis goes to the text node whose text it ends: here the bold one.
TEST_F(TextTest, EllipsisEndsTheTextItCuts) {
  LoadBody("#t { font-size: 16px; width: 60px; white-space: nowrap; overflow: hidden; text-overflow: ellipsis; }",
           "<div id='t'>aa<b id='b'>bbbbbbbbbb</b> cc</div>");
  const auto& lines = Lines("b");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].text, "bbbbbbbbbb");
  EXPECT_EQ(lines[0].text.rfind("b", 0), 0u) << lines[0].text;
  auto* tail = dynamic_cast<Rml::ElementText*>(Get("b")->GetNextSibling());
  ASSERT_NE(tail, nullptr);
  EXPECT_TRUE(tail->GetLines().empty());
}

// vertical-align of inline content. Text lines are 20px high; #a is a
// 10px inline block unless the case says otherwise. The bottom of a box is
// its baseline.
struct VerticalAlignCase {
  const char* name;
  const char* style;  // for #a
  float top;          // of #a in the line
  float line_height;  // of the line
};

class VerticalAlignTest : public TextTest, public ::testing::WithParamInterface<VerticalAlignCase> {};

TEST_P(VerticalAlignTest, PlacesTheBoxInItsLine) {
  const auto& c = GetParam();
  LoadBody(std::string("#t { font-size: 16px; line-height: 20px; width: 400px; } "
                       "#a { display: inline-block; width: 10px; height: 10px; ") + c.style + " }",
           "<div id='t'>Zud <div id='a'/> of Vozu</div>");
  EXPECT_EQ(log_.Count(Rml::Log::Type::Warning), 0);
  EXPECT_NEAR(BorderBox(Get("a")).position.y - BorderBox(Get("t")).position.y, c.top, 0.01f) << c.style;
  EXPECT_NEAR(Get("t")->GetBox().GetSize().y, c.line_height, 0.01f) << c.style;
}

const VerticalAlignCase kVerticalAlignCases[] = {
    {"Baseline", "vertical-align: baseline;", 10.0f, 20.0f},
    {"TextBottom", "vertical-align: text-bottom;", 10.0f, 20.0f},
    {"Top", "vertical-align: top;", 0.0f, 20.0f},
    {"Bottom", "vertical-align: bottom;", 10.0f, 20.0f},
    {"Middle", "vertical-align: middle;", 5.0f, 20.0f},
    {"TextTop", "vertical-align: text-top;", 0.0f, 20.0f},
    {"RaisedByLength", "vertical-align: 4px;", 6.0f, 20.0f},
    {"RaisedByPercentOfLineHeight", "vertical-align: 25%;", 5.0f, 20.0f},
    {"LoweredByLength", "vertical-align: -4px;", 14.0f, 24.0f},
    {"RaisedAboveTheLineGrowsIt", "vertical-align: 15px;", 0.0f, 25.0f},
    {"Super", "vertical-align: super;", 4.4f, 20.0f},
    {"SubGrowsTheLineBelow", "vertical-align: sub;", 13.2f, 23.2f},
    {"TallTopGrowsTheLine", "height: 30px; vertical-align: top;", 0.0f, 30.0f},
    {"TallBottomGrowsTheLine", "height: 30px; vertical-align: bottom;", 0.0f, 30.0f},
};

INSTANTIATE_TEST_SUITE_P(Cases, VerticalAlignTest, ::testing::ValuesIn(kVerticalAlignCases),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

// An inline element's vertical-align moves its text, and only its text.
TEST_F(TextTest, VerticalAlignMovesAnInlineElementsText) {
  LoadBody("#t { font-size: 16px; line-height: 20px; width: 400px; } #s { vertical-align: 6px; }",
           "<div id='t'>Zud <span id='s'>of</span> Vozu</div>");
  EXPECT_NEAR(BorderBox(Get("s")).position.y - BorderBox(Get("t")).position.y, 0.0f, 0.01f);
  EXPECT_NEAR(Get("t")->GetBox().GetSize().y, 26.0f, 0.01f);
  auto* first = dynamic_cast<Rml::ElementText*>(Get("t")->GetFirstChild());
  ASSERT_NE(first, nullptr);
  EXPECT_NEAR(first->GetAbsoluteOffset(Rml::BoxArea::Border).y - BorderBox(Get("t")).position.y, 6.0f, 0.01f);
}

TEST_F(TextTest, MeasuresThroughTheFont) {
  const float narrow = Width("iii");
  const float wide = Width("WWW");
  EXPECT_GT(narrow, 0.0f);
  EXPECT_GT(wide, narrow * 2.0f);
  const float larger = Width("WWW", "font-size: 32px;");
  EXPECT_NEAR(larger, wide * 2.0f, 3.0f);
}

TEST_F(TextTest, LetterSpacingAddsPerCharacter) {
  const float plain = Width("abcd");
  const float spaced = Width("abcd", "letter-spacing: 2px;");
  EXPECT_NEAR(spaced - plain, 8.0f, 0.01f);
  const float utf8 = Width("éé", "letter-spacing: 3px;") - Width("éé");
  EXPECT_NEAR(utf8, 6.0f, 0.01f);  // per character, not per byte
}

TEST_F(TextTest, BoldFaceIsWider) {
  EXPECT_GT(Width("Heavy text", "font-weight: bold;"), Width("Heavy text"));
}

TEST_F(TextTest, FallbackFaceSuppliesMissingGlyphs) {
  // Hebrew letters are in DejaVu Sans but not in DejaVu Serif.
  const char* alef = "\xd7\x90\xd7\x90\xd7\x90";
  const float sans = Width(alef, "font-family: DejaVu Sans;");
  const float serif_alone = Width(alef, "font-family: DejaVu Serif;");
  const char* folder = std::getenv("VAAR_TEST_FONT_DIR");
  ASSERT_TRUE(Rml::LoadFontFace(std::string(folder != nullptr ? folder : "/usr/share/fonts/truetype/dejavu") +
                                    "/DejaVuSans.ttf",
                                true));
  const float serif_with_fallback = Width(alef, "font-family: DejaVu Serif;");
  EXPECT_NE(serif_alone, serif_with_fallback);
  EXPECT_NEAR(serif_with_fallback, sans, 0.5f);
}

TEST_F(TextTest, LinesStackByLineHeightAndAlign) {
  LoadBody("#t { width: 30px; font-size: 10px; line-height: 20px; text-align: right; }", "<div id='t'>aaa bbb</div>");
  const auto& lines = Lines("t");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_FLOAT_EQ(Get("t")->GetBox().GetSize().y, 40.0f);
  auto* text = Get("t")->GetFirstChild();
  const float first_y = text->GetAbsoluteOffset(Rml::BoxArea::Border).y + lines[0].position.y;
  const float second_y = text->GetAbsoluteOffset(Rml::BoxArea::Border).y + lines[1].position.y;
  EXPECT_FLOAT_EQ(second_y - first_y, 20.0f);
  const float right_edge = text->GetAbsoluteOffset(Rml::BoxArea::Border).x + lines[0].position.x + lines[0].width;
  EXPECT_NEAR(right_edge, 30.0f, 0.01f);
}

TEST_F(TextTest, InlineSpansFlowWithText) {
  LoadBody("#t { width: 400px; font-size: 16px; } b { font-weight: bold; }",
           "<div id='t'>Gold: <b id='g'>1200</b> zud</div>");
  Rml::Element* bold = Get("g");
  const float x = bold->GetAbsoluteOffset(Rml::BoxArea::Border).x;
  EXPECT_GT(x, 20.0f);
  EXPECT_GT(bold->GetBox().GetSize().x, 20.0f);
  EXPECT_NEAR(bold->GetAbsoluteOffset(Rml::BoxArea::Border).y, 0.0f, 0.01f);
}

// The inline element's box spans its margin, border and padding too.
TEST_F(TextTest, InlineElementEdgesPushTheText) {
  LoadBody("#t { width: 400px; font-size: 16px; }", "<div id='t'>A<span id='b'>B</span>C</div>");
  const float plain_b = Get("b")->GetAbsoluteOffset(Rml::BoxArea::Border).x;
  const float plain_width = Get("b")->GetBox().GetSize().x;
  const float plain_c = Get("b")->GetNextSibling()->GetAbsoluteOffset(Rml::BoxArea::Border).x;
  LoadBody("#t { width: 400px; font-size: 16px; } #b { padding: 0 6px; margin-left: 4px; border-left: 2px #fff; }",
           "<div id='t'>A<span id='b'>B</span>C</div>");
  EXPECT_NEAR(Get("b")->GetAbsoluteOffset(Rml::BoxArea::Border).x, plain_b, 0.01f);
  EXPECT_NEAR(Get("b")->GetBox().GetSize().x, plain_width + 18.0f, 0.01f);
  EXPECT_NEAR(Get("b")->GetNextSibling()->GetAbsoluteOffset(Rml::BoxArea::Border).x, plain_c + 18.0f, 0.01f);
}

TEST_F(TextTest, ChangingTextRelaysOut) {
  LoadBody("#t { display: inline-block; font-size: 16px; }", "<span id='t'>1</span>");
  const float one = Get("t")->GetBox().GetSize().x;
  static_cast<Rml::ElementText*>(Get("t")->GetFirstChild())->SetText("1000000");
  context_->Update();
  EXPECT_GT(Get("t")->GetBox().GetSize().x, one * 5.0f);
  EXPECT_EQ(Rml::ElementUtilities::GetStringWidth(Get("t"), "1000000"),
            static_cast<int>(std::lround(Get("t")->GetBox().GetSize().x)));
}

TEST_F(TextTest, ShrinkToFitAbsoluteBox) {
  LoadBody("#t { position: absolute; font-size: 16px; white-space: nowrap; }", "<div id='t'>Hello there</div>");
  const float width = Get("t")->GetBox().GetSize().x;
  EXPECT_GT(width, 40.0f);
  EXPECT_LT(width, 200.0f);
}

TEST_F(TextTest, UnknownFamilyFallsBackAndLogsOnce) {
  LoadBody("#a, #b { font-family: Nowhere Sans; display: inline-block; }", "<span id='a'>x</span><span id='b'>y</span>");
  EXPECT_GT(Get("a")->GetBox().GetSize().x, 0.0f);
  int mentions = 0;
  for (const auto& [type, message] : log_.messages) mentions += message.find("nowhere sans") != std::string::npos;
  EXPECT_EQ(mentions, 1);
}

}  // namespace
}  // namespace vaar::test
