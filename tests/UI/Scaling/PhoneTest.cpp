#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "UI/Scaling/Phone.h"
#include "UI/Scaling/ScaleRules.h"

namespace {

using UI::Scaling::Phone::OverrideKind;

struct OverrideCase {
    const char* name;
    const char* text;
    OverrideKind kind;
    float value;
};

class ParseOverrideTest : public ::testing::TestWithParam<OverrideCase> {};

TEST_P(ParseOverrideTest, ReadsTheGrammar)
{
    const OverrideCase& c = GetParam();
    const UI::Scaling::Phone::Override got = UI::Scaling::Phone::ParseOverride(c.text);
    EXPECT_EQ(got.kind, c.kind) << "text \"" << c.text << "\"";
    EXPECT_FLOAT_EQ(got.value, c.value) << "text \"" << c.text << "\"";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ParseOverrideTest,
    ::testing::Values(OverrideCase{"off_upper", "OFF", OverrideKind::Off, 1.0f},
                      OverrideCase{"off_mixed", "Off", OverrideKind::Off, 1.0f},
                      OverrideCase{"one", "1", OverrideKind::Off, 1.0f},
                      OverrideCase{"one_point_zero", "1.0", OverrideKind::Off, 1.0f},
                      OverrideCase{"one_and_half", "1.5", OverrideKind::Scale, 1.5f},
                      OverrideCase{"above_two", "2.5", OverrideKind::Scale, 2.0f},
                      OverrideCase{"scientific", "1e3", OverrideKind::Scale, 2.0f},
                      OverrideCase{"below_one", "0.9", OverrideKind::None, 1.0f},
                      OverrideCase{"negative", "-2", OverrideKind::None, 1.0f},
                      OverrideCase{"plus_sign", "+1.5", OverrideKind::None, 1.0f},
                      OverrideCase{"leading_blank", " 1.5", OverrideKind::None, 1.0f},
                      OverrideCase{"trailing_text", "1.5x", OverrideKind::None, 1.0f},
                      OverrideCase{"hex", "0x1p1", OverrideKind::None, 1.0f},
                      OverrideCase{"infinity", "inf", OverrideKind::None, 1.0f},
                      OverrideCase{"nan", "nan", OverrideKind::None, 1.0f},
                      OverrideCase{"empty", "", OverrideKind::None, 1.0f}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

struct QueryCase {
    const char* name;
    const char* query;
    OverrideKind kind;
    float value;
};

class QueryOverrideTest : public ::testing::TestWithParam<QueryCase> {};

TEST_P(QueryOverrideTest, TakesTheFirstUiScalePair)
{
    const QueryCase& c = GetParam();
    const UI::Scaling::Phone::Override got = UI::Scaling::Phone::QueryOverride(c.query);
    EXPECT_EQ(got.kind, c.kind) << "query \"" << c.query << "\"";
    EXPECT_FLOAT_EQ(got.value, c.value) << "query \"" << c.query << "\"";
}

INSTANTIATE_TEST_SUITE_P(Cases, QueryOverrideTest,
                         ::testing::Values(QueryCase{"leading_mark", "?uiscale=1.25", OverrideKind::Scale, 1.25f},
                                           QueryCase{"empty_pieces", "a=1&&uiscale=off", OverrideKind::Off, 1.0f},
                                           QueryCase{"upper_key", "UISCALE=2", OverrideKind::None, 1.0f},
                                           QueryCase{"lone_key", "uiscale", OverrideKind::None, 1.0f},
                                           QueryCase{"first_decides", "uiscale=bad&uiscale=2", OverrideKind::None,
                                                     1.0f},
                                           QueryCase{"only_mark", "?", OverrideKind::None, 1.0f}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(PhoneTest, RemembersTheShortestText)
{
    EXPECT_EQ(UI::Scaling::Phone::TextToRemember({OverrideKind::Scale, 1.25f}), "1.25");
    EXPECT_EQ(UI::Scaling::Phone::TextToRemember({OverrideKind::Scale, 1.5f}), "1.5");
    EXPECT_EQ(UI::Scaling::Phone::TextToRemember({OverrideKind::Off, 1.0f}), "off");
    EXPECT_EQ(UI::Scaling::Phone::TextToRemember({}), "");
}

TEST(PhoneTest, ResolvesTheProfileScale)
{
    UI::Scaling::Phone::ProfileInputs inputs;
    inputs.coarsePointer = true;
    inputs.width = 2400;
    inputs.height = 1080;
    EXPECT_FLOAT_EQ(UI::Scaling::Phone::ResolveUiScale(inputs), 1.03125f);
    std::swap(inputs.width, inputs.height);
    EXPECT_FLOAT_EQ(UI::Scaling::Phone::ResolveUiScale(inputs), 1.0f);
    inputs.environmentOverride = {OverrideKind::Scale, 1.75f};
    EXPECT_FLOAT_EQ(UI::Scaling::Phone::ResolveUiScale(inputs), 1.75f);
    inputs.environmentOverride = {};
    inputs.fallbackOverride = {OverrideKind::Off, 1.0f};
    inputs.width = 2400;
    inputs.height = 1080;
    EXPECT_FLOAT_EQ(UI::Scaling::Phone::ResolveUiScale(inputs), 1.0f);
}

TEST(PhoneTest, KeyboardHoldKeepsTheTallerLayout)
{
    UI::Scaling::Phone::KeyboardHold hold;
    UI::Scaling::Phone::HoldForKeyboard(hold, 1080, 2340);
    UI::Scaling::Phone::HoldForKeyboard(hold, 500, 500);  // already held
    EXPECT_EQ(hold.height, 2340);
    EXPECT_EQ(UI::Scaling::Phone::DecisionHeight(hold, 1080, 1200), 2340);
    EXPECT_EQ(UI::Scaling::Phone::DecisionHeight(hold, 2340, 1080), 1080);
    EXPECT_EQ(hold.height, 0);
    UI::Scaling::Phone::HoldForKeyboard(hold, 0, 100);
    EXPECT_EQ(hold.height, 0);
}

TEST(PhoneTest, CssPixelsAndPointer)
{
    EXPECT_EQ(UI::Scaling::Phone::ToCssPixels(300, 2.0f), 150);
    EXPECT_EQ(UI::Scaling::Phone::ToCssPixels(5, 2.0f), 3);
    EXPECT_EQ(UI::Scaling::Phone::ToCssPixels(300, 0.0f), 300);
    EXPECT_TRUE(UI::Scaling::Phone::NativePointerIsCoarse(0));
    EXPECT_FALSE(UI::Scaling::Phone::NativePointerIsCoarse(1));
}

TEST(PhoneTest, TheEnvironmentOverrideSetsTheProfileScale)
{
    // The test program sets VAAR_UI_SCALE=1.5 (see CMakeLists.txt).
    UI::Scaling::ResetScalingForTests();
    UI::Scaling::Phone::RefreshUiProfile(1920, 1080);
    EXPECT_FLOAT_EQ(UI::Scaling::GetUiProfileScale(), 1.5f);
    EXPECT_FLOAT_EQ(UI::Scaling::TypographyScale(640, 480), 1.5f);
    UI::Scaling::ResetScalingForTests();
}

}  // namespace
