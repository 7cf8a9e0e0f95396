// The HUD facade reaches its windows through the window system: each
// setter lands on the window the interface stages built, in the order the
// handlers rely on, and a missing window is skipped.

#include "UI/Windows/HudFacade.h"

#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "UI/Chat/ChatWindows.h"
#include "UI/Hud/Hud.h"
#include "UI/Hud/HudWindows.h"
#include "UI/Skills/SkillWindows.h"
#include "UI/Windows/HotKey.h"
#include "UI/Windows/WindowSystem.h"

namespace {

using vaar::ui::window::CSystem;

class HudFacadeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(system().Create());
        for (std::size_t i = 0; i < CSystem::MainSceneInterfaceStageCount(); ++i) {
            const char* name = CSystem::MainSceneInterfaceStageName(i);
            for (const char* wanted : {"CHotKey", "CMainFrameWindow", "CMoveCommandWindow", "CMasterLevel",
                                       "CDudeRanking"}) {
                if (std::strcmp(name, wanted) == 0) {
                    ASSERT_TRUE(system().LoadMainSceneInterfaceStage(i)) << name;
                    m_loaded.push_back(i);
                }
            }
        }
        ASSERT_EQ(m_loaded.size(), 5u);
    }

    void TearDown() override
    {
        system().Release();
        UI::Hud::SetGameOver(false);
    }

    static CSystem& system() { return CSystem::GetInstance(); }

    std::vector<std::size_t> m_loaded;
};

TEST_F(HudFacadeTest, SettersReachTheirWindows)
{
    UI::Hud::SetDudeStanding(-5, 3, -9);
    const auto* ranking = system().GetUI_NewDudeRanking();
    EXPECT_EQ(ranking->Contribution(), 0);
    EXPECT_EQ(ranking->Ranking(), 3);
    EXPECT_EQ(ranking->NextContribution(), -1);

    UI::Hud::ShowExperienceGain(1000, 250, true);
    const auto& gain = system().GetUI_NewMainFrameWindow()->LastExperienceGain();
    EXPECT_EQ(gain.before, 1000);
    EXPECT_EQ(gain.gain, 250);
    EXPECT_TRUE(gain.master);
    UI::Hud::ShowExperienceGain(40, 7, false);
    EXPECT_FALSE(system().GetUI_NewMainFrameWindow()->LastExperienceGain().master);

    UI::Hud::SetMoveCommandKey(0xBEEF);
    EXPECT_EQ(system().GetUI_NewMoveCommandWindow()->MoveCommandKey(), 0xBEEFu);

    UI::Hud::SetGameOver(true);
    EXPECT_TRUE(system().GetNewUIHotKey()->IsStateGameOver());
    UI::Hud::SetGameOver(false);
    EXPECT_FALSE(system().GetNewUIHotKey()->IsStateGameOver());
}

TEST_F(HudFacadeTest, BeltKeysGoThroughTheSlotTable)
{
    UI::Hud::SetItemHotkey(UI::Hud::ItemHotkey::Third, 850, 2);
    const auto& belt = system().GetUI_NewMainFrameWindow()->BeltKeys();
    EXPECT_EQ(belt[2].type, 850);
    EXPECT_EQ(belt[2].level, 2);
    UI::Hud::ClearItemHotkeys();
    for (const auto& key : belt) {
        EXPECT_EQ(key.type, -1);
        EXPECT_EQ(key.level, 0);
    }
}

TEST_F(HudFacadeTest, MasterSkillsAreReplacedThenUpgraded)
{
    const UI::Hud::MasterSkill skills[] = {{300, 1, 1.5f, 2.0f}, {301, 2, 3.0f, 3.5f}};
    UI::Hud::ReplaceMasterSkills(4, skills);
    const auto* master = system().GetUI_NewMasterLevelInterface();
    EXPECT_EQ(master->MasterType(), 4);
    ASSERT_EQ(master->TreeSkills().size(), 2u);
    UI::Hud::UpgradeMasterSkill({301, 3, 3.5f, 4.0f});
    EXPECT_EQ(master->TreeSkills()[1].level, 3);
    UI::Hud::ReplaceMasterSkills(5, {});
    EXPECT_EQ(master->MasterType(), 5);
    EXPECT_TRUE(master->TreeSkills().empty());
}

TEST(HudFacadeWithoutWindows, SkipsMissingWindows)
{
    UI::Hud::SetDudeStanding(1, 2, 3);
    UI::Hud::ShowExperienceGain(1, 2, false);
    UI::Hud::ClearItemHotkeys();
    UI::Hud::SetMoveCommandKey(1);
    UI::Hud::UpgradeMasterSkill({});
    EXPECT_EQ(CSystem::GetInstance().GetUI_NewMainFrameWindow(), nullptr);
}

}  // namespace
