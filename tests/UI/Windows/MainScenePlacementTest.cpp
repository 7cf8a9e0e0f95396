#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TestWindow.h"
#include "UI/Placement/WorkspacePlacement.h"
#include "UI/WindowCore/WindowManager.h"
#include "UI/Windows/WindowDrawing.h"
#include "UI/Windows/WindowSystem.h"

namespace {

using vaar::ui::window::CSystem;

class MainScenePlacementTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        UI::Placement::Release();
        ASSERT_TRUE(system.CreateManager());
        system.RegisterMainScenePlacement();
    }

    void TearDown() override
    {
        system.DestroyManager();
        UI::Placement::Release();
    }

    CSystem& system = CSystem::GetInstance();
    std::vector<std::string> journal;
};

TEST_F(MainScenePlacementTest, RegistersEveryWorkspaceWindowHudWindowAndName)
{
    const auto windows = UI::Placement::Windows();
    ASSERT_EQ(windows.size(), 47u);
    EXPECT_EQ(windows.front().workspace, "character");
    EXPECT_EQ(windows.front().document, "character_info.rml");
    EXPECT_EQ(windows.back().id, 67u);
    EXPECT_EQ(windows.back().workspace, "in_game_shop");

    const auto hud = UI::Placement::HudWindows();
    ASSERT_EQ(hud.size(), 9u);
    EXPECT_EQ(hud.back().name, "duel_watch_users");
    EXPECT_FLOAT_EQ(hud.back().width, 57.0f);
    EXPECT_FLOAT_EQ(hud.back().height, 0.0f);

    const auto names = UI::Placement::Names();
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0].id, 108u);
    EXPECT_EQ(names[0].name, "vaar_helper_skill_list");
    EXPECT_EQ(names[1].name, "friends");
    EXPECT_FALSE(UI::Placement::IsHosted(14)) << "the player panel hosts nothing yet";
}

TEST_F(MainScenePlacementTest, GettersFindWindowsCreatedAfterTheRegistration)
{
    const UI::Placement::WindowEntry* inventory = UI::Placement::FindWindow("inventory");
    ASSERT_NE(inventory, nullptr);
    EXPECT_EQ(inventory->getter(), nullptr);
    {
        window_test::TestWindow window("inventory", journal);
        system.GetNewUIManager()->AddUIObj(14, &window);
        EXPECT_EQ(inventory->getter(), &window);
    }
    EXPECT_EQ(inventory->getter(), nullptr) << "gone with its window";
    system.RegisterMainScenePlacement();
    EXPECT_EQ(UI::Placement::Windows().size(), 47u) << "a second registration replaces the first";
}

TEST_F(MainScenePlacementTest, PurchaseShopAnswerPrefersTheOwnShop)
{
    window_test::TestWindow own("own", journal);
    window_test::TestWindow purchase("purchase", journal);
    own.Show(false);
    purchase.Show(false);
    system.GetNewUIManager()->AddUIObj(16, &own);
    system.GetNewUIManager()->AddUIObj(17, &purchase);
    EXPECT_EQ(vaar::ui::window::IsPurchaseShop(), -1);
    purchase.Show(true);
    EXPECT_EQ(vaar::ui::window::IsPurchaseShop(), 2);
    own.Show(true);
    EXPECT_EQ(vaar::ui::window::IsPurchaseShop(), 1);
}

TEST_F(MainScenePlacementTest, HudDocumentsFollowTheWorldScene)
{
    std::vector<bool> shown;
    vaar::ui::window::WindowHooks hooks;
    hooks.syncDocVisibility = [&shown](bool show) { shown.push_back(show); };
    system.SetWindowHooks(58, hooks);
    system.SyncMainSceneHudVisibility();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_FALSE(shown[0]) << "not in the world scene";
}

}  // namespace
