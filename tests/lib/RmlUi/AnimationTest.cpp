// @keyframes, the animation and transition properties, timing functions and
// value blending, driven through Context::Update with a test clock.
#include <cmath>
#include <limits>

#include <RmlUi/Core/Internal/AnimationSettings.h>
#include <RmlUi/Core/Internal/ElementAnimation.h>
#include <RmlUi/Core/Internal/Interpolate.h>
#include <RmlUi/Core/Internal/Tween.h>

#include "RmlFixture.h"

namespace vaar::test {
namespace {

using Rml::Internal::ParseAnimations;
using Rml::Internal::ParseTransitions;
using Rml::Internal::PropertyId;
using Rml::Internal::Tween;

// A clock the test moves by hand.
class Clock final : public Rml::SystemInterface {
 public:
  double GetElapsedTime() override { return now; }
  bool LogMessage(Rml::Log::Type type, const Rml::String& message) override {
    messages.emplace_back(type, message);
    return true;
  }
  double now = 100.0;
  std::vector<std::pair<Rml::Log::Type, Rml::String>> messages;
};

class Recorder final : public Rml::EventListener {
 public:
  void ProcessEvent(Rml::Event& event) override {
    const Rml::Dictionary& p = event.GetParameters();
    Rml::String detail;
    if (auto it = p.find("animation_name"); it != p.end()) detail = it->second.Get<Rml::String>();
    if (auto it = p.find("property"); it != p.end()) detail = it->second.Get<Rml::String>();
    seen.push_back(event.GetType() + ":" + detail);
  }
  std::vector<Rml::String> seen;
};

class AnimationTest : public RmlFixture {
 protected:
  void SetUp() override {
    RmlFixture::SetUp();
    Rml::SetSystemInterface(&clock_);
  }
  void At(double seconds) {
    clock_.now = 100.0 + seconds;
    context_->Update();
  }
  float Opacity(const char* id) { return Get(id)->GetComputedValues().opacity(); }
  float Width(const char* id) { return Get(id)->GetBox().GetSize(Rml::BoxArea::Content).x; }

  Clock clock_;
};

// ---- timing functions ------------------------------------------------------

struct TweenCase {
  const char* name;
  const char* token;
  float t;
  float expected;
};

class TweenCaseTest : public ::testing::TestWithParam<TweenCase> {};

TEST_P(TweenCaseTest, Maps) {
  const TweenCase& c = GetParam();
  const auto tween = Tween::Parse(c.token);
  ASSERT_TRUE(tween.has_value()) << c.token;
  EXPECT_NEAR((*tween)(c.t), c.expected, 0.002f) << c.token << " at " << c.t;
}

const TweenCase kTweenCases[] = {
    {"Linear", "linear", 0.3f, 0.3f},
    {"CubicIn", "cubic-in", 0.5f, 0.125f},
    {"CubicOut", "cubic-out", 0.5f, 0.875f},
    {"QuadraticInOutFirstHalf", "quadratic-in-out", 0.25f, 0.125f},
    {"QuadraticInOutSecondHalf", "quadratic-in-out", 0.75f, 0.875f},
    {"SineInEnd", "sine-in", 1.0f, 1.0f},
    {"BounceOutEnd", "bounce-out", 1.0f, 1.0f},
    {"BackInDipsBelowZero", "back-in", 0.2f, -0.0465f},
    {"ElasticOutStart", "elastic-out", 0.0f, 0.0f},
    {"EaseInOutMiddle", "ease-in-out", 0.5f, 0.5f},
    {"EaseInSlowStart", "ease-in", 0.25f, 0.0935f},
    {"CubicBezierLinear", "cubic-bezier(0.25, 0.25, 0.75, 0.75)", 0.4f, 0.4f},
    {"StepsHoldsUntilStep", "steps(4)", 0.3f, 0.25f},
    {"StepsStartJumpsFirst", "steps(4, start)", 0.3f, 0.5f},
    {"StepEndHoldsStart", "step-end", 0.99f, 0.0f},
    {"StepStartIsDone", "step-start", 0.01f, 1.0f},
    {"ClampsBeyondOne", "linear", 1.5f, 1.0f},
};
INSTANTIATE_TEST_SUITE_P(Tweens, TweenCaseTest, ::testing::ValuesIn(kTweenCases),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(TweenTest, RejectsUnknownAndMalformedNames) {
  for (const char* token : {"", "cubic", "cubic-sideways", "wobble-in", "cubic-bezier(2, 0, 0, 1)",
                            "cubic-bezier(0, 0, 1)", "steps(0)", "steps(x)", "steps(2, 3, 4)"}) {
    EXPECT_FALSE(Tween::Parse(token).has_value()) << token;
  }
}

// ---- property values ---------------------------------------------------------

TEST(AnimationSettingsTest, ReadsEveryPartInAnyOrder) {
  const auto settings_list = ParseAnimations("pulse 2s cubic-in-out 500ms infinite alternate both, fade 0.5s reverse");
  ASSERT_EQ(settings_list.size(), 2u);
  EXPECT_EQ(settings_list[0].name, "pulse");
  EXPECT_FLOAT_EQ(settings_list[0].duration, 2.0f);
  EXPECT_FLOAT_EQ(settings_list[0].delay, 0.5f);
  EXPECT_TRUE(std::isinf(settings_list[0].iterations));
  EXPECT_EQ(settings_list[0].direction, Rml::Internal::AnimationDirection::Alternate);
  EXPECT_EQ(settings_list[0].fill, Rml::Internal::AnimationFill::Both);
  EXPECT_NEAR(settings_list[0].tween(0.25f), 0.0625f, 1e-4f);
  EXPECT_EQ(settings_list[1].name, "fade");
  EXPECT_FLOAT_EQ(settings_list[1].iterations, 1.0f);
  EXPECT_EQ(settings_list[1].direction, Rml::Internal::AnimationDirection::Reverse);
  // RmlUi's own order: duration first, name last.
  const auto rml = ParseAnimations("1s linear 3 Glow");
  ASSERT_EQ(rml.size(), 1u);
  EXPECT_EQ(rml[0].name, "Glow");
  EXPECT_FLOAT_EQ(rml[0].iterations, 3.0f);
}

TEST(AnimationSettingsTest, DropsBrokenEntriesAndKeepsTheRest) {
  EXPECT_TRUE(ParseAnimations("none").empty());
  EXPECT_TRUE(ParseAnimations("2s").empty());                  // no name
  EXPECT_TRUE(ParseAnimations("a 1s 2s 3s").empty());           // three times
  EXPECT_TRUE(ParseAnimations("a b 1s").empty());               // two names
  const auto kept = ParseAnimations("a 1s 2s 3s, b 1s -2");      // negative count is a name, so b drops too
  EXPECT_TRUE(kept.empty());
  const auto one = ParseAnimations("x y, ok 1s");
  ASSERT_EQ(one.size(), 1u);
  EXPECT_EQ(one[0].name, "ok");
}

TEST(AnimationSettingsTest, ReadsTransitionsInBothStyles) {
  const auto rml = ParseTransitions("opacity left 0.3s 0.1s cubic-out");
  ASSERT_EQ(rml.size(), 1u);
  EXPECT_EQ(rml[0].properties, (std::vector<PropertyId>{PropertyId::Opacity, PropertyId::Left}));
  EXPECT_FLOAT_EQ(rml[0].duration, 0.3f);
  EXPECT_FLOAT_EQ(rml[0].delay, 0.1f);

  const auto css = ParseTransitions("opacity 200ms ease, all 1s, padding 2s");
  ASSERT_EQ(css.size(), 3u);
  EXPECT_TRUE(css[1].all);
  EXPECT_EQ(css[2].properties.size(), 4u);  // the shorthand's longhands
  EXPECT_FLOAT_EQ(Rml::Internal::FindTransition(css, PropertyId::PaddingTop)->duration, 2.0f);
  EXPECT_FLOAT_EQ(Rml::Internal::FindTransition(css, PropertyId::Opacity)->duration, 1.0f);  // `all` is later

  EXPECT_TRUE(ParseTransitions("none").empty());
  EXPECT_TRUE(ParseTransitions("no-such-property 1s").empty());
}

struct BlendCase {
  const char* name;
  const char* property;
  const char* from;
  const char* to;
  float t;
  const char* expected;  // Property::ToString of the result
};

Rml::Property ValueOf(const char* property, const char* text) {
  Rml::Internal::Longhands out;
  EXPECT_TRUE(Rml::Internal::ParseDeclaration(property, text, out)) << property << ": " << text;
  return out.empty() ? Rml::Property{} : out.front().second;
}

class BlendCaseTest : public ::testing::TestWithParam<BlendCase> {};

TEST_P(BlendCaseTest, Blends) {
  const BlendCase& c = GetParam();
  const Rml::Property result =
      Rml::Internal::Interpolate(ValueOf(c.property, c.from), ValueOf(c.property, c.to), c.t);
  EXPECT_EQ(result.ToString(), c.expected) << c.from << " -> " << c.to << " at " << c.t;
}

const BlendCase kBlendCases[] = {
    {"Number", "opacity", "0", "1", 0.25f, "0.25"},
    {"Pixels", "width", "10px", "30px", 0.5f, "20px"},
    {"UnitlessZeroTakesTheOtherUnit", "left", "0", "40dp", 0.5f, "20dp"},
    {"MixedUnitsSwitchHalfway", "width", "10px", "50%", 0.4f, "10px"},
    {"MixedUnitsSwitchHalfwayLate", "width", "10px", "50%", 0.6f, "50%"},
    {"Colour", "color", "#000000", "#ffffff", 0.5f, "#808080ff"},
    {"ColourFromTransparentKeepsHue", "background-color", "#ff000000", "#ff0000ff", 0.5f, "#ff000080"},
    {"TransformSameFunctions", "transform", "translateX(0px) scale(1)", "translateX(10px) scale(2)", 0.5f,
     "translateX(5px) scale(1.5)"},
    {"TransformFromNone", "transform", "none", "translateY(20px) scale(3)", 0.5f, "translateY(10px) scale(2)"},
    {"TransformToNone", "transform", "rotate(90deg)", "none", 0.5f, "rotate(45deg)"},
    {"TransformShapesDifferSwitch", "transform", "rotate(90deg)", "scale(2)", 0.7f, "scale(2)"},
    {"KeywordsSwitch", "display", "none", "block", 0.49f, "none"},
};
INSTANTIATE_TEST_SUITE_P(Values, BlendCaseTest, ::testing::ValuesIn(kBlendCases),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

// ---- style sheets --------------------------------------------------------------

TEST_F(AnimationTest, ParsesKeyframesAndReportsBadKeys) {
  const auto sheet = Rml::StyleSheet::Parse(
      "@keyframes grow { from { width: 10px; } 50%, 75% { width: 40px; } to { width: 100px; opacity: 0.5 } }\n"
      "@keyframes broken { 150% { width: 1px; } sideways { width: 2px; } }\n"
      "@keyframes { from { width: 1px } }\n"
      "div { color: red; }",
      "sheet.rcss");
  const Rml::Internal::Keyframes* grow = sheet->GetKeyframes("grow");
  ASSERT_NE(grow, nullptr);
  ASSERT_EQ(grow->blocks.size(), 4u);
  EXPECT_FLOAT_EQ(grow->blocks[1].at, 0.5f);
  EXPECT_FLOAT_EQ(grow->blocks[2].at, 0.75f);
  EXPECT_EQ(grow->blocks[3].declarations.size(), 2u);
  EXPECT_EQ(sheet->GetKeyframes("broken"), nullptr);
  EXPECT_EQ(sheet->GetRules().size(), 1u);  // the rule after them still reads
  int warnings = 0;
  for (const auto& [type, message] : clock_.messages) warnings += type == Rml::Log::Type::Warning ? 1 : 0;
  EXPECT_GE(warnings, 3);
}

TEST_F(AnimationTest, TransitionFollowsClassChangeAndEndsWithEvent) {
  ASSERT_NE(LoadBody("#t { opacity: 0; transition: opacity 1s linear; } #t.shown { opacity: 1; }",
                     "<div id='t'/>"),
                nullptr);
  auto& recorder = Keep<Recorder>();
  Get("t")->AddEventListener("transitionend", &recorder);
  EXPECT_FLOAT_EQ(Opacity("t"), 0.0f);  // the first cascade does not transition
  Get("t")->SetClass("shown", true);
  At(0.0);
  EXPECT_FLOAT_EQ(Opacity("t"), 0.0f);
  At(0.25);
  EXPECT_NEAR(Opacity("t"), 0.25f, 1e-4f);
  At(0.5);
  EXPECT_NEAR(Opacity("t"), 0.5f, 1e-4f);
  EXPECT_TRUE(recorder.seen.empty());
  At(1.0);
  EXPECT_FLOAT_EQ(Opacity("t"), 1.0f);
  EXPECT_EQ(recorder.seen, std::vector<Rml::String>{"transitionend:opacity"});
  At(5.0);
  EXPECT_EQ(recorder.seen.size(), 1u);
  EXPECT_EQ(Rml::Internal::CountRunningAnimations(), 0);
}

TEST_F(AnimationTest, ReversedTransitionStartsFromTheShownValue) {
  ASSERT_NE(LoadBody("#t { transition: opacity 1s; } #t.faded { opacity: 0; }", "<div id='t'/>"), nullptr);
  Get("t")->SetClass("faded", true);
  At(0.0);
  At(0.4);
  EXPECT_NEAR(Opacity("t"), 0.6f, 1e-4f);
  Get("t")->SetClass("faded", false);  // back towards the default 1 from 0.6
  At(0.4);
  EXPECT_NEAR(Opacity("t"), 0.6f, 1e-4f);
  At(0.9);
  EXPECT_NEAR(Opacity("t"), 0.8f, 1e-4f);
  At(1.4);
  EXPECT_FLOAT_EQ(Opacity("t"), 1.0f);
}

TEST_F(AnimationTest, TransitionDelayAndLayoutProperties) {
  ASSERT_NE(LoadBody("#t { width: 100px; height: 10px; transition: width 2s 1s; } #t.wide { width: 300px; }",
                     "<div id='t'/>"),
                nullptr);
  Get("t")->SetClass("wide", true);
  At(0.0);
  At(0.5);
  EXPECT_FLOAT_EQ(Width("t"), 100.0f);  // still in the delay
  At(2.0);
  EXPECT_NEAR(Width("t"), 200.0f, 0.01f);  // layout follows the animated width
  At(3.0);
  EXPECT_FLOAT_EQ(Width("t"), 300.0f);
}

TEST_F(AnimationTest, PropertySetFromCodeTransitions) {
  ASSERT_NE(LoadBody("#t { transition: transform 1s; }", "<div id='t'/>"), nullptr);
  Get("t")->SetProperty("transform", "translateX(40px)");
  At(0.0);
  At(0.5);
  EXPECT_EQ(Get("t")->GetComputedValues().paint.transform, "translateX(20px)");
  At(1.0);
  EXPECT_EQ(Get("t")->GetComputedValues().paint.transform, "translateX(40px)");
}

TEST_F(AnimationTest, NoTransitionWithoutTheProperty) {
  ASSERT_NE(LoadBody("#t { opacity: 0; } #t.shown { opacity: 1; }", "<div id='t'/>"), nullptr);
  Get("t")->SetClass("shown", true);
  At(0.0);
  EXPECT_FLOAT_EQ(Opacity("t"), 1.0f);
  EXPECT_EQ(Rml::Internal::CountRunningAnimations(), 0);
}

TEST_F(AnimationTest, KeyframeAnimationRunsItsIterationsAndEnds) {
  ASSERT_NE(LoadBody("@keyframes grow { from { width: 0px; } 50% { width: 100px; } to { width: 200px; } }\n"
                     "#t { height: 5px; width: 7px; }\n"
                     "#t.go { animation: grow 2s linear 2 alternate; }",
                     "<div id='t'/>"),
                nullptr);
  auto& recorder = Keep<Recorder>();
  Get("t")->AddEventListener("animationend", &recorder);
  Get("t")->SetClass("go", true);
  At(0.0);
  EXPECT_NEAR(Width("t"), 0.0f, 0.01f);
  At(0.5);
  EXPECT_NEAR(Width("t"), 50.0f, 0.01f);
  At(1.5);
  EXPECT_NEAR(Width("t"), 150.0f, 0.01f);
  At(2.5);  // second iteration runs backwards
  EXPECT_NEAR(Width("t"), 150.0f, 0.01f);
  EXPECT_TRUE(recorder.seen.empty());
  At(4.0);
  EXPECT_FLOAT_EQ(Width("t"), 7.0f);  // no fill: the element's own value again
  EXPECT_EQ(recorder.seen, std::vector<Rml::String>{"animationend:grow"});
  At(9.0);
  EXPECT_EQ(recorder.seen.size(), 1u);
  // Taking the animation away and back starts it over.
  Get("t")->SetClass("go", false);
  At(10.0);
  Get("t")->SetClass("go", true);
  At(10.0);
  At(10.5);
  EXPECT_NEAR(Width("t"), 50.0f, 0.01f);
}

TEST_F(AnimationTest, MissingEndKeysUseTheElementsValueAndFillKeepsTheEnd) {
  ASSERT_NE(LoadBody("@keyframes fade { to { opacity: 0; } }\n"
                     "#t { opacity: 0.8; animation: fade 1s linear forwards; }",
                     "<div id='t'/>"),
                nullptr);
  At(0.5);
  EXPECT_NEAR(Opacity("t"), 0.4f, 1e-4f);
  At(2.0);
  EXPECT_FLOAT_EQ(Opacity("t"), 0.0f);
  At(3.0);
  EXPECT_FLOAT_EQ(Opacity("t"), 0.0f);
}

TEST_F(AnimationTest, DelayWithBackwardsFillAndInfiniteIterations) {
  ASSERT_NE(LoadBody("@keyframes spin { from { transform: rotate(0deg); } to { transform: rotate(360deg); } }\n"
                     "#a { animation: spin 1s 1s linear infinite backwards; }\n"
                     "#b { opacity: 0.5; }\n"
                     "@keyframes blink { from { opacity: 0; } to { opacity: 1; } }\n"
                     "#b { animation: blink 1s 1s; }",
                     "<div id='a'/><div id='b'/>"),
                nullptr);
  At(0.5);
  EXPECT_EQ(Get("a")->GetComputedValues().paint.transform, "rotate(0deg)");  // backwards fill in the delay
  EXPECT_FLOAT_EQ(Opacity("b"), 0.5f);                                        // no fill: own value in the delay
  At(1.25);
  EXPECT_EQ(Get("a")->GetComputedValues().paint.transform, "rotate(90deg)");
  At(100.75);
  EXPECT_EQ(Get("a")->GetComputedValues().paint.transform, "rotate(270deg)");
  EXPECT_EQ(Rml::Internal::CountRunningAnimations(), 1);  // b has ended, a never does
}

TEST_F(AnimationTest, UnknownKeyframesAreReportedAndIgnored) {
  ASSERT_NE(LoadBody("#t { opacity: 0.3; animation: nowhere 1s; }", "<div id='t'/>"), nullptr);
  At(0.5);
  EXPECT_FLOAT_EQ(Opacity("t"), 0.3f);
  bool reported = false;
  for (const auto& [type, message] : clock_.messages) reported |= message.find("nowhere") != Rml::String::npos;
  EXPECT_TRUE(reported);
}

TEST_F(AnimationTest, RemovedElementStopsAnimating) {
  ASSERT_NE(LoadBody("@keyframes a { to { opacity: 0; } } #t { animation: a 1s infinite; }", "<div><div id='t'/></div>"),
            nullptr);
  At(0.1);
  EXPECT_EQ(Rml::Internal::CountRunningAnimations(), 1);
  Rml::Element* t = Get("t");
  t->GetParentNode()->RemoveChild(t);
  At(0.2);
  EXPECT_EQ(Rml::Internal::CountRunningAnimations(), 0);
}

}  // namespace
}  // namespace vaar::test
