#include "GameLogic/Npcs/TalkWorld.h"

#include <type_traits>

#include <gtest/gtest.h>

#include "Gameplay/Talk/GameTalkWorld.h"

namespace {

TEST(TalkWorldTest, WithNumberFillsTheFirstPlaceholderOnly)
{
    EXPECT_EQ(GameLogic::Npcs::WithNumber(L"%d of %d left", 15), L"15 of %d left");
    EXPECT_EQ(GameLogic::Npcs::WithNumber(L"no number", 3), L"no number");
    EXPECT_EQ(GameLogic::Npcs::WithNumber(L"%s %n %d", 2), L"%s %n 2") << "the text is never a format";
}

TEST(TalkWorldTest, DefaultDialogShowsOkOnly)
{
    const vaar::ui::window::GenericDialogConfig config;
    EXPECT_EQ(config.primaryLabel, L"OK");
    EXPECT_FALSE(config.secondaryLabel.has_value());
    EXPECT_FALSE(config.showCancel) << "Escape answers with the primary result";
    EXPECT_EQ(config.cancelLabel, L"Cancel");
    EXPECT_EQ(config.severity, 0);
    EXPECT_FALSE(config.showItem);
    EXPECT_EQ(config.item.Type, -1);
    EXPECT_FALSE(config.onPrimary);
    EXPECT_TRUE(config.answerKey.empty());
}

TEST(TalkWorldTest, DialogSettingsMoveTheirHandlers)
{
    vaar::ui::window::GenericDialogConfig config;
    int called = 0;
    config.onPrimary = [&called] { ++called; };
    config.lines.push_back({L"line", true, 0xFF00FF00u});
    vaar::ui::window::GenericDialogConfig moved(std::move(config));
    ASSERT_TRUE(moved.onPrimary);
    moved.onPrimary();
    EXPECT_EQ(called, 1);
    EXPECT_EQ(moved.lines[0].colour, 0xFF00FF00u);
    static_assert(!std::is_copy_constructible_v<GameLogic::Npcs::TalkWorld>);
    static_assert(std::is_nothrow_move_constructible_v<GameLogic::Npcs::TalkWorld>);
}

TEST(TalkWorldTest, UnknownMonsterTypesGetTheEmptySetup)
{
    const auto empty = Gameplay::Talk::SetupOfMonsterType(1024);
    EXPECT_FALSE(empty.scale.has_value());
    EXPECT_FALSE(Gameplay::Talk::SetupOfMonsterType(-1).scale.has_value());
    EXPECT_FALSE(Gameplay::Talk::SetupOfMonsterType(500).scale.has_value()) << "an undefined type";
}

TEST(TalkWorldTest, GameWorldFillsEveryMember)
{
    auto& world = Gameplay::Talk::GameTalkWorld();
    EXPECT_TRUE(world.setupOf && world.language && world.altarContract && world.heroLevel && world.dizovezElfTime &&
                world.inDizovez && world.inRevuzuz2nd && world.inDevoduRedore && world.legacyQuestState &&
                world.heroMoney && world.petSlotCheck && world.leftHandPetCheck && world.sendTalk &&
                world.enterWerewolf && world.enterGatekeeper && world.requestSlot8PetInfo &&
                world.requestLeftHandPetInfo && world.showDialog && world.sayInfo && world.sayError &&
                world.setRepairShop && world.setNoQuestTitleClasses && world.refreshLegacyQuests &&
                world.dizovezAltarTalk && world.revuzuz2ndTalk && world.devoduRedoreTalk);
    EXPECT_EQ(&world, &Gameplay::Talk::GameTalkWorld()) << "one world for the run";
    EXPECT_EQ(world.altarContract("no such altar"), nullptr);
    world.setNoQuestTitleClasses({3, 5});
    EXPECT_EQ(g_noQuestTitleClasses, (std::vector<int>{3, 5}));
}

}  // namespace
