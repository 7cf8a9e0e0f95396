#include "UI/Touch/FingerRouter.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using UI::Touch::FingerAction;
using UI::Touch::FingerRouter;
using Kind = FingerAction::Kind;

FingerAction Action(Kind kind, std::string control, float x, float y)
{
    FingerAction action;
    action.kind = kind;
    action.control = std::move(control);
    action.x = x;
    action.y = y;
    return action;
}

TEST(FingerRouterTest, SecondFingerOnAHeldControlStaysSilentForItsWholeLife)
{
    FingerRouter router;
    EXPECT_EQ(router.Down(7, 10, 20, "joystick"), Action(Kind::ControlDown, "joystick", 10, 20));
    EXPECT_EQ(router.Down(8, 12, 22, "joystick"), std::nullopt);
    EXPECT_EQ(router.Move(8, 13, 23), std::nullopt);
    EXPECT_EQ(router.Move(7, 11, 21), Action(Kind::ControlMove, "joystick", 11, 21));
    EXPECT_EQ(router.OwnerOf(7), "joystick");
    EXPECT_EQ(router.OwnerOf(8), "");

    EXPECT_EQ(router.Up(7, 14, 24), Action(Kind::ControlUp, "joystick", 14, 24));
    EXPECT_FALSE(router.ControlHeld("joystick"));
    EXPECT_EQ(router.Move(8, 15, 25), std::nullopt) << "still unowned after the owner lifted";
    EXPECT_EQ(router.Up(8, 15, 25), std::nullopt);
    EXPECT_EQ(router.Find(8), nullptr);
}

TEST(FingerRouterTest, OnlyTheFirstFingerOnEmptySpaceDrivesThePointer)
{
    FingerRouter router;
    EXPECT_EQ(router.Down(1, 5, 6, ""), Action(Kind::PointerDown, "", 5, 6));
    EXPECT_EQ(router.Down(2, 7, 8, ""), std::nullopt);
    EXPECT_EQ(router.Move(1, 9, 9), Action(Kind::PointerMove, "", 9, 9));
    EXPECT_EQ(router.Move(2, 9, 9), std::nullopt);
    EXPECT_TRUE(router.PointerHeld());
    EXPECT_EQ(router.PointerLanded(), 1u);
    EXPECT_EQ(router.OwnerOf(1), "") << "a pointer finger holds no control";
    EXPECT_EQ(router.Move(99, 1, 1), std::nullopt);
    EXPECT_EQ(router.Up(99, 1, 1), std::nullopt);
}

TEST(FingerRouterTest, RepeatedDownLiftsTheOldFingerSilentlyAndLandsAnew)
{
    FingerRouter router;
    ASSERT_TRUE(router.Down(3, 0, 0, "skill"));
    EXPECT_EQ(router.ControlLanded("skill"), 1u);
    // Lands again on the same control: the old finger is gone, so it takes it.
    EXPECT_EQ(router.Down(3, 4, 4, "skill"), Action(Kind::ControlDown, "skill", 4, 4));
    EXPECT_EQ(router.ControlLanded("skill"), 2u);
    ASSERT_NE(router.Find(3), nullptr);
    EXPECT_EQ(router.Find(3)->landed, 2u);
    EXPECT_EQ(router.CancelAll().size(), 1u) << "only one finger 3 remains";
}

TEST(FingerRouterTest, ReleasedPointerFingerGoesQuietAndANewFingerTakesThePointer)
{
    FingerRouter router;
    ASSERT_TRUE(router.Down(1, 2, 3, ""));
    ASSERT_TRUE(router.Move(1, 4, 5));
    EXPECT_EQ(router.ReleasePointer(), Action(Kind::PointerUp, "", 4, 5));
    EXPECT_EQ(router.ReleasePointer(), std::nullopt);
    EXPECT_FALSE(router.PointerHeld());
    EXPECT_EQ(router.PointerLanded(), 0u);

    EXPECT_EQ(router.Down(2, 6, 6, ""), Action(Kind::PointerDown, "", 6, 6));
    EXPECT_EQ(router.Move(1, 7, 7), std::nullopt);
    EXPECT_EQ(router.Up(1, 7, 7), std::nullopt);
    EXPECT_EQ(router.PointerLanded(), 2u);
}

TEST(FingerRouterTest, CancelAllLiftsOwnedFingersInLandingOrder)
{
    FingerRouter router;
    ASSERT_TRUE(router.Down(10, 1, 1, ""));
    ASSERT_TRUE(router.Down(11, 2, 2, "joystick"));
    ASSERT_FALSE(router.Down(12, 3, 3, ""));
    ASSERT_TRUE(router.Move(11, 5, 5));
    const std::vector<FingerAction> expected{Action(Kind::PointerUp, "", 1, 1),
                                             Action(Kind::ControlUp, "joystick", 5, 5)};
    EXPECT_EQ(router.CancelAll(), expected);
    EXPECT_EQ(router.Find(12), nullptr);
    EXPECT_TRUE(router.CancelAll().empty());
    // The landing counter goes on.
    ASSERT_TRUE(router.Down(13, 0, 0, "joystick"));
    EXPECT_EQ(router.ControlLanded("joystick"), 4u);
    EXPECT_EQ(router.ControlLanded("skill"), 0u);
}

}  // namespace
