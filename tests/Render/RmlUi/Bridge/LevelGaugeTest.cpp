#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "BridgeFixture.h"
#include "Render/RmlUi/Bridge/Controls/LevelGauge.h"
#include "Render/RmlUi/Bridge/Documents/ThemedDocumentLoader.h"
#include "RmlUi/Core/Context.h"
#include "RmlUi/Core/ElementDocument.h"
#include "RmlUi/Core/Event.h"
#include "RmlUi/Core/Input.h"

namespace {

namespace Bridge = UI::RmlBridge;

constexpr int kNone = -1000;  // "no change" in the tables

[[nodiscard]] int Result(const std::optional<int>& value)
{
    return value ? *value : kNone;
}

[[nodiscard]] Rml::Event KeyDown(Rml::Variant key)
{
    return Rml::Event(nullptr, "keydown", {{"key_identifier", std::move(key)}}, true);
}

[[nodiscard]] int NoPosition(float, float)
{
    ADD_FAILURE() << "position asked for an event without a position";
    return 0;
}

struct KeyCase {
    const char* name;
    int key;
    int current;
    int maximum;
    int expected;
};

class GaugeKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(GaugeKeys, StepWithinZeroAndTheMaximum)
{
    const KeyCase& c = GetParam();
    Rml::Event event = KeyDown(Rml::Variant(c.key));
    EXPECT_EQ(Result(Bridge::ApplyLevelGaugeEvent(event, c.current, c.maximum, NoPosition)), c.expected)
        << "key " << c.key << " at " << c.current << " of " << c.maximum;
    EXPECT_FALSE(event.IsPropagating());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GaugeKeys,
    ::testing::Values(KeyCase{"PageUp", Rml::Input::KI_PRIOR, 5, 20, 15},
                      KeyCase{"PageUpStopsAtMaximum", Rml::Input::KI_PRIOR, 15, 20, 20},
                      KeyCase{"PageDownStopsAtZero", Rml::Input::KI_NEXT, 5, 20, 0},
                      KeyCase{"End", Rml::Input::KI_END, 5, 20, 20}, KeyCase{"Home", Rml::Input::KI_HOME, 5, 20, 0},
                      KeyCase{"Left", Rml::Input::KI_LEFT, 5, 20, 4}, KeyCase{"Up", Rml::Input::KI_UP, 5, 20, 6},
                      KeyCase{"Right", Rml::Input::KI_RIGHT, 5, 20, 6},
                      KeyCase{"DownAtZeroChangesNothing", Rml::Input::KI_DOWN, 0, 20, kNone},
                      KeyCase{"EndAtMaximumChangesNothing", Rml::Input::KI_END, 20, 20, kNone},
                      KeyCase{"EndUnderNegativeMaximum", Rml::Input::KI_END, 0, -5, -5},
                      KeyCase{"HomeUnderNegativeMaximum", Rml::Input::KI_HOME, 0, -5, -5},
                      KeyCase{"UpUnderNegativeMaximum", Rml::Input::KI_UP, 0, -5, -5},
                      KeyCase{"EndAtNegativeMaximumChangesNothing", Rml::Input::KI_END, -5, -5, kNone}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST(LevelGaugeKey, ReadsTheKeyInAnyNumericFormAndLeavesOtherKeysAlone)
{
    struct Case {
        const char* name;
        Rml::Variant key;
        bool step;
    };
    const Case cases[] = {
        {"int", Rml::Variant(Rml::Input::KI_HOME), true},
        {"float", Rml::Variant(89.0f), true},
        {"double", Rml::Variant(86.0), true},
        {"decimal text", Rml::Variant("91"), true},
        {"other key", Rml::Variant(Rml::Input::KI_RETURN), false},
        {"text that is no number", Rml::Variant("up"), false},
        {"bool", Rml::Variant(true), false},
    };
    for (const Case& c : cases) {
        Rml::Event event = KeyDown(c.key);
        EXPECT_EQ(Bridge::LevelGaugeKey(event).has_value(), c.step) << c.name;
        EXPECT_EQ(event.IsPropagating(), !c.step) << c.name;
    }
    Rml::Event missing(nullptr, "keydown", {}, true);
    EXPECT_FALSE(Bridge::LevelGaugeKey(missing));
    Rml::Event keyUp(nullptr, "keyup", {{"key_identifier", Rml::Variant(Rml::Input::KI_HOME)}}, true);
    EXPECT_FALSE(Bridge::LevelGaugeKey(keyUp));
    EXPECT_TRUE(keyUp.IsPropagating());

    const std::optional<Bridge::LevelGaugeStep> end = [] {
        Rml::Event event = KeyDown(Rml::Variant(Rml::Input::KI_END));
        return Bridge::LevelGaugeKey(event);
    }();
    ASSERT_TRUE(end);
    EXPECT_EQ(end->kind, Bridge::LevelGaugeStepKind::ToMaximum);
}

TEST(LevelGaugeWheel, StepsOppositeToTheDeltaAndAlwaysStopsTheEvent)
{
    struct Case {
        const char* name;
        std::optional<Rml::Variant> delta;
        int current;
        int expected;
    };
    const Case cases[] = {
        {"down at zero", Rml::Variant(1.0f), 0, kNone},
        {"down", Rml::Variant(2.0f), 7, 6},
        {"up", Rml::Variant(-1.0f), 7, 8},
        {"up at maximum", Rml::Variant(-1.0f), 10, kNone},
        {"zero", Rml::Variant(0.0f), 7, kNone},
        {"missing", std::nullopt, 7, kNone},
        {"decimal text", Rml::Variant("-0.5"), 7, 8},
        {"text that is no number", Rml::Variant("fast"), 7, 6},
    };
    for (const Case& c : cases) {
        Rml::Dictionary parameters;
        if (c.delta)
            parameters["wheel_delta_y"] = *c.delta;
        Rml::Event event(nullptr, "mousescroll", parameters, true);
        EXPECT_EQ(Result(Bridge::ApplyLevelGaugeEvent(event, c.current, 10, NoPosition)), c.expected) << c.name;
        EXPECT_FALSE(event.IsPropagating()) << c.name;
    }
}

TEST(LevelGaugeEvents, OtherEventsChangeNothing)
{
    Rml::Event click(nullptr, "click", {{"button", Rml::Variant(0)}}, true);
    EXPECT_FALSE(Bridge::ApplyLevelGaugeEvent(click, 3, 10, NoPosition));
    EXPECT_TRUE(click.IsPropagating());
}

class LevelGaugePointerTest : public bridge_test::BridgeTest {
protected:
    void SetUp() override
    {
        Theme("legacy", "base.rcss", "body { font-family: DejaVu Sans; font-size: 13px; width: 400px; height: 300px; }");
        // The bar is drawn twice its layout width; positions come back in
        // layout pixels.
        Theme("legacy", "gauge.rml",
              bridge_test::Document("<div id=\"bar\" style=\"position: absolute; left: 100px; top: 10px; width: "
                                    "100px; height: 10px; transform: scale(2, 1); transform-origin: left top;\">"
                                    "<div id=\"handle\" style=\"width: 10px; height: 10px;\"/></div>"));
        Activate("legacy");
        StartRuntime();
        m_document = Bridge::ThemedDocumentLoader::Load(Main(), "Data/Interface/RmlUi/gauge.rml");
        ASSERT_NE(m_document, nullptr);
        m_document->Show();
        Main()->Update();
    }

    /// An event of `type` at window x whose current element is the handle.
    [[nodiscard]] Rml::Event At(const char* type, float x, std::optional<int> button) const
    {
        Rml::Element* handle = m_document->GetElementById("handle");
        Rml::Dictionary parameters{{"mouse_x", Rml::Variant(x)}, {"mouse_y", Rml::Variant(15.0f)}};
        if (button)
            parameters["button"] = Rml::Variant(*button);
        Rml::Event event(handle, type, parameters, true);
        event.SetCurrentElement(handle);
        return event;
    }

    Rml::ElementDocument* m_document = nullptr;
};

TEST_F(LevelGaugePointerTest, PressAndDragMapLayoutPositionsClampedToTheRange)
{
    float seenPosition = -1.0f;
    float seenWidth = -1.0f;
    const auto tenths = [&](float position, float width) {
        seenPosition = position;
        seenWidth = width;
        return static_cast<int>(position / width * 10.0f);
    };
    Rml::Event press = At("mousedown", 200.0f, 0);  // 100 on-screen pixels in: 50 layout pixels
    EXPECT_EQ(Result(Bridge::ApplyLevelGaugeEvent(press, 0, 10, tenths)), 5);
    EXPECT_FLOAT_EQ(seenPosition, 50.0f);
    EXPECT_FLOAT_EQ(seenWidth, 100.0f);

    Rml::Event drag = At("drag", 280.0f, std::nullopt);
    EXPECT_EQ(Result(Bridge::ApplyLevelGaugeEvent(drag, 5, 10, tenths)), 9);
    Rml::Event same = At("drag", 290.0f, std::nullopt);
    EXPECT_EQ(Result(Bridge::ApplyLevelGaugeEvent(same, 9, 10, tenths)), kNone);

    struct Case {
        const char* name;
        const char* type;
        std::optional<int> button;
        int mapped;
        int expected;
    };
    const Case cases[] = {
        {"secondary button", "mousedown", 1, 4, kNone},
        {"press without a button", "mousedown", std::nullopt, 4, kNone},
        {"below zero", "drag", std::nullopt, -3, 0},
        {"beyond the maximum", "drag", std::nullopt, 40, 10},
    };
    for (const Case& c : cases) {
        Rml::Event event = At(c.type, 150.0f, c.button);
        const int mapped = c.mapped;
        EXPECT_EQ(Result(Bridge::ApplyLevelGaugeEvent(event, 3, 10, [mapped](float, float) { return mapped; })),
                  c.expected)
            << c.name;
    }
}

TEST_F(LevelGaugePointerTest, AHandleWithoutABarOrWithAnEmptyBarChangesNothing)
{
    Rml::Element* bar = m_document->GetElementById("bar");
    bar->SetProperty("width", "0px");
    Main()->Update();
    Rml::Event press = At("mousedown", 150.0f, 0);
    EXPECT_FALSE(Bridge::ApplyLevelGaugeEvent(press, 3, 10, [](float, float) { return 7; }));

    Rml::Event orphan(nullptr, "drag", {{"mouse_x", Rml::Variant(1.0f)}}, true);
    EXPECT_FALSE(Bridge::ApplyLevelGaugeEvent(orphan, 3, 10, [](float, float) { return 7; }));
}

}  // namespace
