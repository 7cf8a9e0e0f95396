#include "UI/Touch/TouchServices.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace UI::Touch;

TEST(TouchServicesTest, ControlActionsGoToTheInstalledHandlerOnly)
{
    FingerAction action;
    action.kind = FingerAction::Kind::ControlDown;
    action.control = "joystick";
    DispatchControl(action);  // no handler: dropped

    std::vector<FingerAction> seen;
    SetControlHandler([&seen](const FingerAction& a) { seen.push_back(a); });
    DispatchControl(action);
    SetControlHandler({});
    DispatchControl(action);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], action);
}

TEST(TouchServicesTest, ReleaseRequestIsTakenOnceAndThePointerFingerIsStoredWhole)
{
    EXPECT_FALSE(TakePointerReleaseRequest());
    RequestPointerRelease();
    EXPECT_TRUE(TakePointerReleaseRequest());
    EXPECT_FALSE(TakePointerReleaseRequest());

    EXPECT_EQ(CurrentPointerFinger(), PointerFingerState{});
    const PointerFingerState state{true, 42, 1.5f, 2.5f};
    PublishPointerFinger(state);
    EXPECT_EQ(CurrentPointerFinger(), state);
    PublishPointerFinger({});
    Probe::Frame();
}

TEST(TouchServicesTest, ClickDebounce)
{
    struct Case {
        bool wasDown;
        bool isDown;
        bool advances;
    };
    for (const Case c : {Case{false, false, true}, Case{false, true, true}, Case{true, false, false},
                         Case{true, true, true}})
        EXPECT_EQ(ClickDebounceAdvances(c.wasDown, c.isDown), c.advances) << c.wasDown << c.isDown;
}

}  // namespace
