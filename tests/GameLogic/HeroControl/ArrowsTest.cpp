#include "GameLogic/HeroControl/Arrows.h"

#include "HeroControlFixture.h"

namespace {

using namespace GameLogic::HeroControl;

class ArrowsTest : public HeroControlFixture {
protected:
    void SetUp() override
    {
        HeroControlFixture::SetUp();
        auto& s = GetHeroControlServices();
        s.heroBaseClass = [] { return 2; };
        s.heroBowType = [this] { return bow; };
        s.isArrowType = [](int type) { return type == 2063; };
        s.findItemFromEnd = [this](int type) { return type == stocked ? 12 : -1; };
        s.countItems = [this](int type) { return type == stocked ? 3 : 0; };
        s.reloadAmmunition = [this](int index, int slot) { reloads.emplace_back(index, slot); };
    }
    int bow = 1;
    int stocked = 2063;
    std::vector<std::pair<int, int>> reloads;
};

TEST_F(ArrowsTest, NoBowNeedsNoArrows)
{
    bow = 0;
    EXPECT_TRUE(CheckArrow());
    EXPECT_TRUE(reloads.empty());
}

TEST_F(ArrowsTest, ArrowsInTheRightHandLetTheHeroShoot)
{
    CharacterMachine->Equipment[0].Type = 2063;
    CharacterMachine->Equipment[0].Durability = 20;
    EXPECT_TRUE(CheckArrow());
    CharacterMachine->Equipment[0].Durability = 0;
    EXPECT_FALSE(CheckArrow());
}

TEST_F(ArrowsTest, EmptyHandIsReloadedFromTheInventory)
{
    EXPECT_FALSE(CheckArrow());
    ASSERT_EQ(reloads.size(), 1u);
    EXPECT_EQ(reloads[0], std::make_pair(12, 0));
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0].first, L"Arrows reloaded");
    EXPECT_EQ(SearchArrowCount(), 3);
}

TEST_F(ArrowsTest, CrossbowBoltsGoToTheLeftHand)
{
    bow = 2;
    stocked = 2055;
    EXPECT_FALSE(CheckArrow());
    ASSERT_EQ(reloads.size(), 1u);
    EXPECT_EQ(reloads[0].second, 1);
    CharacterMachine->Equipment[1].Type = 2055;
    CharacterMachine->Equipment[1].Durability = 5;
    EXPECT_TRUE(CheckArrow());
}

TEST_F(ArrowsTest, NoAmmunitionLeftIsReported)
{
    stocked = -5;
    EXPECT_FALSE(CheckArrow());
    EXPECT_TRUE(reloads.empty());
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0].first, L"No more arrows");
    EXPECT_EQ(logs[0].second, 4);
}

TEST_F(ArrowsTest, OtherClassesCarryNoAmmunition)
{
    GetHeroControlServices().heroBaseClass = [] { return 1; };
    EXPECT_EQ(SearchArrow(), -1);
    EXPECT_EQ(SearchArrowCount(), 0);
}

}  // namespace
