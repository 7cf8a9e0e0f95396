// Cascade, selectors, specificity, inheritance and unit resolution.
#include <cmath>

#include "RmlFixture.h"

namespace vaar::test {
namespace {

struct StyleCase {
  const char* name;
  const char* rcss;
  const char* body;
  const char* query;  // what to read from element "t"
  float expected;
  float dp_ratio = 1.0f;
};

float Query(const Rml::Element& e, const std::string& what) {
  const Rml::ComputedValues& v = e.GetComputedValues();
  const Rml::Box& box = e.GetBox();
  if (what == "red") return v.color().red;
  if (what == "font-size") return v.font_size();
  if (what == "letter-spacing") return v.letter_spacing();
  if (what == "line-height") return v.line_height();
  if (what == "width") return box.GetSize(Rml::BoxArea::Content).x;
  if (what == "height") return box.GetSize(Rml::BoxArea::Content).y;
  if (what == "padding-left") return box.GetEdge(Rml::BoxArea::Padding, Rml::BoxEdge::Left);
  if (what == "padding-top") return box.GetEdge(Rml::BoxArea::Padding, Rml::BoxEdge::Top);
  if (what == "margin-right") return box.GetEdge(Rml::BoxArea::Margin, Rml::BoxEdge::Right);
  if (what == "border-left") return box.GetEdge(Rml::BoxArea::Border, Rml::BoxEdge::Left);
  if (what == "font-weight") return static_cast<float>(v.font_weight());
  if (what == "opacity") return v.opacity();
  if (what == "z-index") return v.z_index().is_auto ? -999.0f : v.z_index().value;
  return NAN;
}

class StyleCaseTest : public RmlFixture, public ::testing::WithParamInterface<StyleCase> {};

TEST_P(StyleCaseTest, ResolvesValue) {
  const StyleCase& c = GetParam();
  context_->SetDensityIndependentPixelRatio(c.dp_ratio);
  ASSERT_NE(LoadBody(c.rcss, c.body), nullptr);
  Rml::Element* target = Get("t");
  ASSERT_NE(target, nullptr);
  EXPECT_NEAR(Query(*target, c.query), c.expected, 0.01f) << "rcss: " << c.rcss << "\nbody: " << c.body;
}

const StyleCase kStyleCases[] = {
    {"TypeSelector", "span { color: rgb(10,0,0); }", "<span id='t'/>", "red", 10},
    {"ClassBeatsType", ".a { color: rgb(20,0,0); } span { color: rgb(10,0,0); }", "<span id='t' class='a'/>", "red", 20},
    {"IdBeatsTwoClasses", "#t { color: rgb(30,0,0); } .a.b { color: rgb(20,0,0); }", "<span id='t' class='a b'/>", "red", 30},
    {"LaterWinsAtEqualSpecificity", ".a { color: rgb(1,0,0); } .b { color: rgb(2,0,0); }", "<span id='t' class='b a'/>", "red", 2},
    {"DescendantCombinator", ".outer span { color: rgb(40,0,0); }", "<div class='outer'><p><span id='t'/></p></div>", "red", 40},
    {"ChildCombinatorSkipsGrandchild", ".outer > span { color: rgb(40,0,0); }", "<div class='outer'><p><span id='t'/></p></div>", "red", 0},
    {"ChildCombinatorMatchesChild", "div.outer > span { color: rgb(41,0,0); }", "<div class='outer'><span id='t'/></div>", "red", 41},
    {"AttributeEquals", "[data-kind=gem] { color: rgb(50,0,0); }", "<span id='t' data-kind='gem'/>", "red", 50},
    {"AttributeEqualsMismatch", "[data-kind=gem] { color: rgb(50,0,0); }", "<span id='t' data-kind='ore'/>", "red", 0},
    {"AttributeExists", "span[data-slot] { color: rgb(51,0,0); }", "<span id='t' data-slot=''/>", "red", 51},
    {"AttributePrefix", "[data-kind^=ge] { color: rgb(52,0,0); }", "<span id='t' data-kind='gem'/>", "red", 52},
    {"FirstChild", "span:first-child { color: rgb(60,0,0); }", "<div> <span id='t'/><span/></div>", "red", 60},
    {"FirstChildMismatch", "span:first-child { color: rgb(60,0,0); }", "<div><span/><span id='t'/></div>", "red", 0},
    {"LastChild", "span:last-child { color: rgb(61,0,0); }", "<div><span/><span id='t'/></div>", "red", 61},
    {"UniversalWithClass", "*.a { color: rgb(62,0,0); }", "<span id='t' class='a'/>", "red", 62},
    {"ColourInherits", "div { color: rgb(70,0,0); }", "<div><p><span id='t'/></p></div>", "red", 70},
    {"PaddingDoesNotInherit", "#o { padding: 9px; }", "<div id='o'><div id='t'/></div>", "padding-left", 0},
    {"StyleAttributeBeatsId", "#t { color: rgb(1,0,0); }", "<span id='t' style='color: rgb(80,0,0)'/>", "red", 80},
    {"ImportantIsAccepted", "#t { color: rgb(81,0,0) !important; }", "<span id='t'/>", "red", 81},
    {"DpScalesByRatio", "#t { width: 10dp; }", "<div id='t'/>", "width", 25, 2.5f},
    {"PxIgnoresRatio", "#t { width: 10px; }", "<div id='t'/>", "width", 10, 2.5f},
    {"DpInFontSize", "#t { font-size: 10dp; }", "<div id='t'/>", "font-size", 20, 2.0f},
    {"PercentOfParentWidth", "#p { width: 200px; } #t { width: 50%; }", "<div id='p'><div id='t'/></div>", "width", 100},
    {"PercentPadding", "#p { width: 200px; } #t { padding-left: 10%; }", "<div id='p'><div id='t'/></div>", "padding-left", 20},
    {"EmUsesOwnFontSize", "#t { font-size: 20px; width: 2em; }", "<div id='t'/>", "width", 40},
    {"EmFontSizeUsesParent", "#p { font-size: 10px; } #t { font-size: 1.5em; }", "<div id='p'><div id='t'/></div>", "font-size", 15},
    {"PercentFontSize", "#p { font-size: 10px; } #t { font-size: 200%; }", "<div id='p'><div id='t'/></div>", "font-size", 20},
    {"RemUsesRoot", "#t { width: 2rem; }", "<div id='t'/>", "width", 32},
    {"VwUsesContext", "#t { width: 10vw; }", "<div id='t'/>", "width", 80},
    {"VarFromParent", "#p { --w: 30px; } #t { width: var(--w); }", "<div id='p'><div id='t'/></div>", "width", 30},
    {"VarFallback", "#t { width: var(--missing, 12px); }", "<div id='t'/>", "width", 12},
    {"VarNested", "#p { --a: var(--b); --b: 7px; } #t { width: var(--a); }", "<div id='p'><div id='t'/></div>", "width", 7},
    {"VarWithDp", "body { --gap: 4dp; } #t { padding: var(--gap) 0 0 0; }", "<div id='t'/>", "padding-top", 8, 2.0f},
    {"VarOverriddenBelow", "#p { --w: 30px; } #t { --w: 5px; width: var(--w); }", "<div id='p'><div id='t'/></div>", "width", 5},
    {"VarInLocalStyle", "#p { --w: 33px; }", "<div id='p'><div id='t' style='width: var(--w)'/></div>", "width", 33},
    {"VarCycleIgnored", "#t { --a: var(--b); --b: var(--a); width: var(--a); height: 5px; }", "<div id='t'/>", "height", 5},
    {"LineHeightFactorInherits", "#p { font-size: 10px; line-height: 2; } #t { font-size: 20px; }", "<div id='p'><div id='t'/></div>", "line-height", 40},
    {"LineHeightLengthInherits", "#p { font-size: 10px; line-height: 13px; } #t { font-size: 20px; }", "<div id='p'><div id='t'/></div>", "line-height", 13},
    {"LetterSpacingEm", "#t { font-size: 10px; letter-spacing: 0.5em; }", "<span id='t'/>", "letter-spacing", 5},
    {"PaddingFourValues", "#t { padding: 1px 2px 3px 4px; }", "<div id='t'/>", "padding-left", 4},
    {"MarginTwoValues", "#p { width: 100px; } #t { width: 10px; margin: 1px 6px; }", "<div id='p'><div id='t'/></div>", "margin-right", 6},
    {"FontShorthand", "#t { font: bold 18px DejaVu Sans; }", "<span id='t'/>", "font-size", 18},
    {"FontShorthandWeight", "#t { font: bold 18px DejaVu Sans; }", "<span id='t'/>", "font-weight", 700},
    {"BorderShorthand", "#t { border: 2px solid #f00; }", "<div id='t'/>", "border-left", 2},
    {"BorderSideShorthand", "#t { border-left: 3px #fff; }", "<div id='t'/>", "border-left", 3},
    {"OpacityClamped", "#t { opacity: 3; }", "<div id='t'/>", "opacity", 1},
    {"ZIndexNumber", "#t { z-index: 4.5; }", "<div id='t'/>", "z-index", 4.5f},
};

INSTANTIATE_TEST_SUITE_P(Cases, StyleCaseTest, ::testing::ValuesIn(kStyleCases),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

class StyleTest : public RmlFixture {};

TEST_F(StyleTest, ComputedKeywordsTheWindowsRead) {
  LoadBody("#t { display: flex; position: absolute; left: 5px; top: 10%; right: auto; white-space: nowrap;"
           " text-transform: uppercase; font-style: italic; }",
           "<div id='t'/>");
  const auto& v = Get("t")->GetComputedValues();
  EXPECT_EQ(v.display(), Rml::Style::Display::Flex);
  EXPECT_EQ(v.position(), Rml::Style::Position::Absolute);
  EXPECT_EQ(v.left().type, Rml::Style::LengthPercentageAuto::Type::Length);
  EXPECT_FLOAT_EQ(v.left().value, 5.0f);
  EXPECT_EQ(v.top().type, Rml::Style::LengthPercentageAuto::Type::Percentage);
  EXPECT_EQ(v.right().type, Rml::Style::LengthPercentageAuto::Type::Auto);
  EXPECT_EQ(v.white_space(), Rml::Style::WhiteSpace::Nowrap);
  EXPECT_EQ(v.text_transform(), Rml::Style::TextTransform::Uppercase);
  EXPECT_EQ(v.font_style(), Rml::Style::FontStyle::Italic);
}

TEST_F(StyleTest, LanguageAndDirectionFromAttributes) {
  LoadBody("", "<div lang='ko' dir='rtl'><span id='t'/></div><span id='u' style='language: de'/>");
  EXPECT_EQ(Get("t")->GetComputedValues().language(), "ko");
  EXPECT_EQ(Get("t")->GetComputedValues().direction(), Rml::Style::Direction::Rtl);
  EXPECT_EQ(Get("u")->GetComputedValues().language(), "de");
  EXPECT_EQ(Get("u")->GetComputedValues().direction(), Rml::Style::Direction::Auto);
}

TEST_F(StyleTest, PseudoClassesChangeTheCascade) {
  LoadBody(".b { color: rgb(1,0,0); } .b:hover { color: rgb(2,0,0); } .b:hover:active { color: rgb(3,0,0); }"
           ".b:focus { width: 10px; } .b:checked { height: 7px; } .b:disabled { opacity: 0.5; }",
           "<div id='t' class='b'/>");
  Rml::Element* t = Get("t");
  EXPECT_EQ(t->GetComputedValues().color().red, 1);
  t->SetPseudoClass("hover", true);
  context_->Update();
  EXPECT_EQ(t->GetComputedValues().color().red, 2);
  t->SetPseudoClass("active", true);
  context_->Update();
  EXPECT_EQ(t->GetComputedValues().color().red, 3);
  t->SetPseudoClass("hover", false);
  t->SetPseudoClass("active", false);
  EXPECT_TRUE(t->Focus());
  t->SetAttribute("checked", "");
  t->SetAttribute("disabled", "");
  context_->Update();
  EXPECT_EQ(t->GetComputedValues().color().red, 1);
  EXPECT_FLOAT_EQ(t->GetBox().GetSize().x, 10.0f);
  EXPECT_FLOAT_EQ(t->GetBox().GetSize().y, 7.0f);
  EXPECT_FLOAT_EQ(t->GetComputedValues().opacity(), 0.5f);
}

TEST_F(StyleTest, ClassToggleRestylesDescendants) {
  LoadBody(".row.selected .cell { color: rgb(9,0,0); }", "<div id='row' class='row'><span id='t' class='cell'/></div>");
  Get("row")->SetClass("selected", true);
  context_->Update();
  EXPECT_EQ(Get("t")->GetComputedValues().color().red, 9);
  Get("row")->SetClass("selected", false);
  context_->Update();
  EXPECT_EQ(Get("t")->GetComputedValues().color().red, 0);
}

TEST_F(StyleTest, ChangesReachDescendantsThroughInheritanceAndSelectors) {
  LoadBody(".b:hover .c { width: 9px; } #p { --w: 3px; } .d { width: var(--w); }",
           "<div id='p' class='b'><div id='c' class='c'/><div id='d' class='d'/><span id='s'/></div>");
  Get("p")->SetPseudoClass("hover", true);
  Get("p")->SetProperty("color", "#050000");
  Get("p")->SetProperty("--w", "4px");
  context_->Update();
  EXPECT_FLOAT_EQ(Get("c")->GetBox().GetSize().x, 9.0f);
  EXPECT_FLOAT_EQ(Get("d")->GetBox().GetSize().x, 4.0f);
  EXPECT_EQ(Get("s")->GetComputedValues().color().red, 5);
}

TEST_F(StyleTest, LocalPropertiesIncludingCustomOnes) {
  LoadBody("#t { width: var(--inv-cell, 5px); }", "<div id='p'><div id='t'/></div>");
  Rml::Element* p = Get("p");
  Rml::Element* t = Get("t");
  EXPECT_TRUE(p->SetProperty("--inv-cell", "44px"));
  EXPECT_TRUE(t->SetProperty("left", "3px"));
  EXPECT_TRUE(t->SetProperty("z-index", "2"));
  EXPECT_TRUE(t->SetProperty("transform", "rotate(10deg)"));
  context_->Update();
  EXPECT_FLOAT_EQ(t->GetBox().GetSize().x, 44.0f);
  ASSERT_NE(t->GetProperty("--inv-cell"), nullptr);
  EXPECT_EQ(t->GetProperty("--inv-cell")->text, "44px");
  ASSERT_NE(t->GetLocalProperty("left"), nullptr);
  EXPECT_EQ(t->GetLocalProperty("left")->ToString(), "3px");
  EXPECT_EQ(t->GetComputedValues().paint.transform, "rotate(10deg)");
  EXPECT_FLOAT_EQ(t->GetComputedValues().z_index().value, 2.0f);
  p->RemoveProperty("--inv-cell");
  t->RemoveProperty("left");
  context_->Update();
  EXPECT_FLOAT_EQ(t->GetBox().GetSize().x, 5.0f);
  EXPECT_EQ(t->GetLocalProperty("left"), nullptr);
}

TEST_F(StyleTest, ShorthandSetFromCodeAndRemoved) {
  LoadBody("", "<div id='t'/>");
  Rml::Element* t = Get("t");
  EXPECT_TRUE(t->SetProperty("padding", "1px 2px"));
  context_->Update();
  EXPECT_FLOAT_EQ(t->GetBox().GetEdge(Rml::BoxArea::Padding, Rml::BoxEdge::Right), 2.0f);
  t->RemoveProperty("padding");
  context_->Update();
  EXPECT_FLOAT_EQ(t->GetBox().GetEdge(Rml::BoxArea::Padding, Rml::BoxEdge::Right), 0.0f);
}

TEST_F(StyleTest, BadValuesFromCodeAreRefusedAndLogged) {
  LoadBody("", "<div id='t'/>");
  Rml::Element* t = Get("t");
  EXPECT_FALSE(t->SetProperty("width", "wide"));
  EXPECT_FALSE(t->SetProperty("no-such-property", "1px"));
  EXPECT_FALSE(t->SetProperty("color", "12px"));
  EXPECT_TRUE(log_.Contains("no-such-property"));
  EXPECT_EQ(t->GetLocalProperty("width"), nullptr);
}

TEST_F(StyleTest, SpriteSheetsAreRead) {
  auto sheet = Rml::StyleSheet::Parse(
      "@spritesheet icons { src: url(\"icons.png\"); slot-gold: 0px 16px 32px 32px; broken: 1px; }", "icons.rcss");
  ASSERT_NE(sheet->GetSprite("slot-gold"), nullptr);
  EXPECT_EQ(sheet->GetSprite("slot-gold")->image_source, "icons.png");
  EXPECT_FLOAT_EQ(sheet->GetSprite("slot-gold")->rectangle.position.y, 16.0f);
  EXPECT_FLOAT_EQ(sheet->GetSprite("slot-gold")->rectangle.size.x, 32.0f);
  EXPECT_EQ(sheet->GetSprite("broken"), nullptr);
  EXPECT_TRUE(log_.Contains("broken"));
}

struct MalformedSheetCase {
  const char* name;
  const char* rcss;
  const char* logged;  // part of the expected log line
};

class MalformedSheetTest : public RmlFixture, public ::testing::WithParamInterface<MalformedSheetCase> {};

TEST_P(MalformedSheetTest, LogsAndKeepsTheRest) {
  const auto& c = GetParam();
  const std::string rcss = std::string(c.rcss) + "\n#ok { width: 21px; }";
  auto sheet = Rml::StyleSheet::Parse(rcss, "broken.rcss");
  EXPECT_TRUE(log_.Contains(c.logged)) << c.rcss;
  EXPECT_TRUE(log_.Contains("broken.rcss"));
  LoadBody(rcss, "<div id='ok'/>");
  EXPECT_FLOAT_EQ(Get("ok")->GetBox().GetSize().x, 21.0f) << c.rcss;
}

const MalformedSheetCase kMalformedSheets[] = {
    {"BadSelector", "div..x { color: red; }", "malformed selector"},
    {"DanglingCombinator", "div > { color: red; }", "malformed selector"},
    {"MissingColon", "div { color red; }", "has no ':'"},
    {"UnknownProperty", "div { colour: red; }", "colour"},
    {"BadColour", "div { color: #12; }", "color"},
    {"OverlongColour", "div { color: #dddddddddddddddddd; }", "color"},
    {"StrayBrace", "} div { color: red; }", "unexpected '}'"},
    {"UnknownAtRule", "@media (min-width: 10px) { div { color: red; } }", "@media"},
    {"BadNumber", "div { width: 1.2.3px; }", "width"},
    {"BadShorthand", "div { margin: 1px 2px 3px 4px 5px; }", "margin"},
};

INSTANTIATE_TEST_SUITE_P(Cases, MalformedSheetTest, ::testing::ValuesIn(kMalformedSheets),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

// What a sheet or document uses but the library does not support is told
// once per sheet or document, as a warning naming the file and line.
struct UnsupportedCase {
  const char* name;
  const char* rcss;
  const char* body;
  const char* logged;  // part of the one expected warning
};

class UnsupportedTest : public RmlFixture, public ::testing::WithParamInterface<UnsupportedCase> {};

TEST_P(UnsupportedTest, ReportedOnceWithFileAndLine) {
  const auto& c = GetParam();
  LoadBody(c.rcss, c.body);
  int count = 0;
  for (const auto& [type, message] : log_.messages) {
    if (message.find(c.logged) == Rml::String::npos) continue;
    ++count;
    EXPECT_EQ(type, Rml::Log::Type::Warning) << message;
    EXPECT_NE(message.find("test.rml:"), Rml::String::npos) << message;
  }
  EXPECT_EQ(count, 1) << c.rcss << c.body;
}

const UnsupportedCase kUnsupported[] = {
    {"UnknownProperty", "div { colour: red; }\np { colour: blue; }", "", "property 'colour' is not supported"},
    {"DisplayNotLaidOut", "div { display: grid; }\np { display: grid; }", "", "'display: grid' is not supported"},
    {"PositionKeyword", "div { position: sticky; }", "", "'position: sticky' is not supported"},
    {"VerticalAlignKeyword", "span { vertical-align: central; }", "", "'vertical-align: central' is not supported"},
    {"FontEffectUnknown", "div { font-effect: glow(2px red); }", "", "'font-effect: glow(2px red)'"},
    {"FontEffectArguments", "div { font-effect: outline(red); }", "", "'font-effect: outline(red)'"},
    {"TextOverflowKeyword", "div { text-overflow: fade; }\np { text-overflow: fade; }", "", "'text-overflow: fade' is not supported"},
    {"TransitionUnreadable", "div { transition: colour 1s; }\np { transition: colour 1s; }", "", "transition 'colour 1s'"},
    {"AnimationUnreadable", "div { animation: 1s 2s 3s spin; }", "", "animation '1s 2s 3s spin'"},
    {"TransformFunction", "div { transform: skew3d(1deg); }", "", "transform 'skew3d(1deg)'"},
    {"Decorator", "div { decorator: sparkle(1px); }\np { decorator: sparkle(2px); }", "", "decorator 'sparkle'"},
    {"AtRule", "@media screen { div { width: 1px; } }\n@media print { p { width: 1px; } }", "", "'@media' is not supported"},
    {"ElementKind", "", "<select><option/></select><div><select/></div>", "element <select> is not supported"},
};

INSTANTIATE_TEST_SUITE_P(Cases, UnsupportedTest, ::testing::ValuesIn(kUnsupported),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(StyleTest, SupportedFeaturesAreNotReported) {
  LoadBody("@keyframes spin { from { opacity: 0; } to { opacity: 1; } }"
           "div { display: inline-flex; position: relative; transition: opacity margin 0.2s; animation: 1s spin; "
           "transform: rotate(10deg) translateX(2px); decorator: linear-gradient(90deg, #fff, #000); "
           "overflow: hidden; text-overflow: ellipsis; } span { vertical-align: middle; } b { vertical-align: -2dp; font-effect: outline(1dp #000), shadow(0 1px rgba(0,0,0,0.5)); }",
           "<div id='a'/>");
  EXPECT_EQ(log_.Count(Rml::Log::Type::Warning), 0);
}

// Structural selectors: position among element siblings, negation and
// sibling combinators. #t is 5px wide when the rule matches it, else 1px.
struct SelectorCase {
  const char* name;
  const char* selector;
  const char* children;  // inside a block parent
  bool matches;
};

class SelectorMatchTest : public RmlFixture, public ::testing::WithParamInterface<SelectorCase> {};

TEST_P(SelectorMatchTest, MatchesTheRightSiblings) {
  const auto& c = GetParam();
  LoadBody(Rml::String("div div { width: 1px; height: 1px; } ") + c.selector + " { width: 5px; }",
           Rml::String("<div>") + c.children + "</div>");
  EXPECT_EQ(log_.Count(Rml::Log::Type::Warning), 0) << c.selector;
  ASSERT_NE(Get("t"), nullptr);
  EXPECT_FLOAT_EQ(Get("t")->GetBox().GetSize().x, c.matches ? 5.0f : 1.0f) << c.selector << " on " << c.children;
}

const SelectorCase kSelectorCases[] = {
    {"NthChildNumber", "div div:nth-child(2)", "<div/><div id='t'/><div/>", true},
    {"NthChildNumberMisses", "div div:nth-child(2)", "<div id='t'/><div/>", false},
    {"NthChildOdd", "div div:nth-child(odd)", "<div/><div/><div id='t'/>", true},
    {"NthChildEven", "div div:nth-child(even)", "<div/><div/><div id='t'/>", false},
    {"NthChildFormula", "div div:nth-child(3n + 1)", "<div/><div/><div/><div id='t'/>", true},
    {"NthChildFirstTwo", "div div:nth-child(-n+2)", "<div/><div/><div id='t'/>", false},
    {"NthChildSkipsText", "div div:nth-child(2)", "<div/> text <div id='t'/>", true},
    {"NotClass", "div div:not(.skip)", "<div class='skip'/><div id='t'/>", true},
    {"NotClassMisses", "div div:not(.skip)", "<div id='t' class='skip'/>", false},
    {"NotNthChild", "div div:not(:nth-child(1))", "<div/><div id='t'/>", true},
    {"Adjacent", "div .a + div", "<div class='a'/><div id='t'/>", true},
    {"AdjacentWithoutBlanks", "div .a+div", "<div class='a'/><div id='t'/>", true},
    {"AdjacentOnlyTheNext", "div .a + div", "<div class='a'/><div/><div id='t'/>", false},
    {"AdjacentNotBefore", "div .a + div", "<div id='t'/><div class='a'/>", false},
    {"GeneralSibling", "div .a ~ div", "<div class='a'/><div/><div id='t'/>", true},
    {"GeneralSiblingNotBefore", "div .a ~ div", "<div id='t'/><div class='a'/>", false},
    {"CombinedWithChild", "div > .a ~ .b:nth-child(3)", "<div class='a'/><div/><div id='t' class='b'/>", true},
};

INSTANTIATE_TEST_SUITE_P(Cases, SelectorMatchTest, ::testing::ValuesIn(kSelectorCases),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(StyleTest, SiblingRulesFollowTreeAndClassChanges) {
  LoadBody("div div { width: 1px; height: 1px; } div div:nth-child(2) { width: 5px; } div .a + div { height: 7px; }",
           "<div id='p'><div id='x'/><div id='t'/></div>");
  Rml::Element* t = Get("t");
  EXPECT_FLOAT_EQ(t->GetBox().GetSize().x, 5.0f);
  Get("p")->InsertBefore(document_->CreateElement("div"), Get("x"));
  context_->Update();
  EXPECT_FLOAT_EQ(t->GetBox().GetSize().x, 1.0f);  // now third
  Get("p")->RemoveChild(Get("x"));
  context_->Update();
  EXPECT_FLOAT_EQ(t->GetBox().GetSize().x, 5.0f);
  Get("p")->GetFirstChild()->SetClass("a", true);
  context_->Update();
  EXPECT_FLOAT_EQ(t->GetBox().GetSize().y, 7.0f);
  Get("p")->GetFirstChild()->SetClass("a", false);
  context_->Update();
  EXPECT_FLOAT_EQ(t->GetBox().GetSize().y, 1.0f);
}

TEST_F(StyleTest, UnclosedBlockKeepsItsDeclarations) {
  LoadBody("#t { width: 13px;", "<div id='t'/>");
  EXPECT_FLOAT_EQ(Get("t")->GetBox().GetSize().x, 13.0f);
  EXPECT_TRUE(log_.Contains("not closed"));
}

}  // namespace
}  // namespace vaar::test
