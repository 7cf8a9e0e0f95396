#include "GameLogic/HeroControl/HeroLook.h"

#include "Engine/Object/Angles.h"
#include "HeroControlFixture.h"
#include "Scenes/Cameras/CameraState.h"

namespace {

using namespace GameLogic::HeroControl;

class HeroLookTest : public HeroControlFixture {
protected:
    void SetUp() override
    {
        HeroControlFixture::SetUp();
        GetHeroControlServices().sendAnimation = [this](std::uint8_t direction, std::uint8_t code) {
            animations.emplace_back(direction, code);
        };
        g_Camera.angle[2] = 0.0f;
        MouseOnWindow = false;
        StandTime = 0;
        Hero->Object.CurrentAction = 0;
        Hero->Object.Angle[2] = 0.0f;
    }
    std::vector<std::pair<int, int>> animations;
};

TEST_F(HeroLookTest, StandingHeroTurnsToTheCursorAfterFortyFrames)
{
    MouseX = 600;  // far to the right of the screen centre
    MouseY = 180;
    const int expected = ((360 - static_cast<int>(CreateAngle(600.0f, 180.0f, kHalfScreenWidth, 180.0f))) % 360 + 360) % 360;
    for (int frame = 0; frame < 39; ++frame)
        TurnTowardCursor(*Hero, true);
    EXPECT_TRUE(animations.empty());
    TurnTowardCursor(*Hero, true);
    ASSERT_EQ(animations.size(), 1u);
    EXPECT_EQ(animations[0].second, 122);
    EXPECT_FLOAT_EQ(Hero->Object.Angle[2], static_cast<float>(expected));
    EXPECT_EQ(StandTime, 0);
}

TEST_F(HeroLookTest, NoTurnDuringActionsThatForbidIt)
{
    MouseX = 600;
    MouseY = 180;
    Hero->Object.CurrentAction = 40;
    for (int frame = 0; frame < 60; ++frame)
        TurnTowardCursor(*Hero, true);
    EXPECT_TRUE(animations.empty());
}

TEST_F(HeroLookTest, TurnAllowingActions)
{
    EXPECT_TRUE(ActionAllowsTurn(0));
    EXPECT_FALSE(ActionAllowsTurn(38));
    EXPECT_FALSE(ActionAllowsTurn(233));
    EXPECT_TRUE(ActionAllowsTurn(234));
    EXPECT_FALSE(ActionAllowsTurn(255));
    EXPECT_FALSE(ActionAllowsTurn(300));
    EXPECT_TRUE(ActionAllowsTurn(303));
}

TEST_F(HeroLookTest, HeadFollowsTheCursorUnlessTheActionHoldsIt)
{
    MouseX = 320;
    MouseY = 100;
    EXPECT_TRUE(UpdateHeadLook(*Hero));
    EXPECT_FLOAT_EQ(Hero->Object.HeadAngle[1], 4.0f);
    Hero->Object.CurrentAction = 249;
    EXPECT_FALSE(UpdateHeadLook(*Hero));
    EXPECT_FLOAT_EQ(Hero->Object.HeadAngle[0], 0.0f);
    EXPECT_FLOAT_EQ(Hero->Object.HeadAngle[1], 0.0f);
}

}  // namespace
