#include "UI/Windows/UIManager.h"

#include <list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "UI/Windows/Windows.h"

namespace {

class UIManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetFlags();
        UIManagerServices services;
        services.playSound = [this](int sound) { sounds.push_back(sound); };
        services.sendInventoryRequest = [this] { ++inventoryRequests; };
        services.loggingOut = [this] { return loggingOut; };
        services.initPetManager = [this] { ++inits; };
        manager = std::make_unique<CUIManager>(services);
        g_pUIManager = manager.get();
    }

    void TearDown() override
    {
        g_pUIManager = nullptr;
        manager.reset();
        GameLogic::Items::PlayerShop::ReleasePersonalItemTable();
        ResetFlags();
    }

    static void ResetFlags()
    {
        StorageInventoryEnable = false;
        g_bPersonalShopWnd = false;
        g_iPShopWndType = -1;
        g_bServerDivisionEnable = false;
        g_bServerDivisionAccept = true;
        HeroInventoryEnable = false;
    }

    std::unique_ptr<CUIManager> manager;
    std::vector<int> sounds;
    int inventoryRequests = 0;
    int inits = 0;
    bool loggingOut = false;
};

using Sounds = std::vector<int>;

TEST_F(UIManagerTest, OwnsTheThreeLegacyObjectsForItsLifetime)
{
    EXPECT_NE(g_pUIGateKeeper, nullptr);
    EXPECT_NE(g_pUIJewelHarmonyinfo, nullptr);
    EXPECT_NE(g_pItemAddOptioninfo, nullptr);
    EXPECT_EQ(inits, 1);
    UI::Windows::ResetLegacyPanels();
    EXPECT_EQ(inits, 2);
    g_pUIManager = nullptr;
    manager.reset();
    EXPECT_EQ(g_pUIGateKeeper, nullptr);
    EXPECT_EQ(g_pUIJewelHarmonyinfo, nullptr);
    EXPECT_EQ(g_pItemAddOptioninfo, nullptr);
}

struct OpenCase {
    const char* name;
    unsigned number;
    bool result;
    bool heroInventory;
    bool shop;
    int shopType;
    bool division;
    Sounds sounds;
};

class LegacyOpenTest : public UIManagerTest, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(LegacyOpenTest, SetsTheFlagsOfTheNumberAndPlaysTheSounds)
{
    const OpenCase& c = GetParam();
    EXPECT_EQ(manager->Open(c.number), c.result);
    EXPECT_EQ(HeroInventoryEnable, c.heroInventory);
    EXPECT_EQ(g_bPersonalShopWnd, c.shop);
    EXPECT_EQ(g_iPShopWndType, c.shopType);
    EXPECT_EQ(g_bServerDivisionEnable, c.division);
    EXPECT_EQ(sounds, c.sounds);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LegacyOpenTest,
    ::testing::Values(OpenCase{"hero_inventory", 27, true, true, false, -1, false, {25, 28}},
                      OpenCase{"own_shop_opens_inventory", 12, true, true, true, 1, false, {25, 28, 25, 28}},
                      OpenCase{"other_shop", 18, true, true, true, 2, false, {25, 28, 25, 28}},
                      OpenCase{"server_division", 14, true, false, false, -1, true, {25, 28}},
                      OpenCase{"vault_has_no_opening", 7, false, false, false, -1, false, {}},
                      OpenCase{"unknown_number", 40, false, false, false, -1, false, {}}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(UIManagerTest, ShopWithTheInventoryOpenPlaysOnceAndKeepsTheInventory)
{
    HeroInventoryEnable = true;
    EXPECT_TRUE(manager->Open(12));
    EXPECT_EQ(sounds, (Sounds{25, 28}));
    EXPECT_TRUE(HeroInventoryEnable);
    EXPECT_NE(GameLogic::Items::PlayerShop::PriceTable::ms_pSeller, nullptr);
    EXPECT_NE(GameLogic::Items::PlayerShop::PriceTable::ms_pBuyer, nullptr);
    EXPECT_EQ(inventoryRequests, 0);
}

TEST_F(UIManagerTest, ReopenedShopTypeRequestsTheInventory)
{
    g_iPShopWndType = 1;
    EXPECT_TRUE(manager->Open(18));
    EXPECT_EQ(inventoryRequests, 1);
    EXPECT_EQ(g_iPShopWndType, 2);
}

TEST_F(UIManagerTest, RefusesTwiceOpenAndWhileLoggingOut)
{
    EXPECT_TRUE(manager->Open(27));
    sounds.clear();
    EXPECT_FALSE(manager->Open(27));
    EXPECT_TRUE(sounds.empty());
    loggingOut = true;
    EXPECT_FALSE(manager->Open(14));
    EXPECT_FALSE(g_bServerDivisionEnable);
}

TEST_F(UIManagerTest, CloseOnlyPlaysTheSoundsAndLeavesTheFlags)
{
    EXPECT_FALSE(manager->Close(27));
    HeroInventoryEnable = true;
    EXPECT_TRUE(manager->Close(27));
    EXPECT_EQ(sounds, (Sounds{25, 28}));
    EXPECT_TRUE(HeroInventoryEnable);
    sounds.clear();
    StorageInventoryEnable = true;
    manager->CloseAll();
    EXPECT_EQ(sounds, (Sounds{25, 28, 25, 28})) << "vault and inventory";
}

TEST_F(UIManagerTest, AnyOpenAsksEveryFlag)
{
    EXPECT_FALSE(manager->IsOpen(0));
    EXPECT_TRUE(UI::Windows::OpenServerDivision());
    EXPECT_FALSE(g_bServerDivisionAccept);
    EXPECT_TRUE(manager->IsOpen(0));
    EXPECT_TRUE(manager->IsOpen(14));
    EXPECT_FALSE(manager->IsOpen(29));
    EXPECT_TRUE(manager->IsCanOpen(29));
}

TEST_F(UIManagerTest, InterfaceListsAreBuiltAndTrimmed)
{
    std::list<unsigned> numbers;
    manager->GetInterfaceAll(numbers);
    EXPECT_EQ(numbers.size(), 31u);
    EXPECT_EQ(numbers.front(), 1u);
    EXPECT_EQ(numbers.back(), 31u);
    manager->GetInsertInterface(numbers, 7);
    manager->GetDeleteInterface(numbers, 7);
    EXPECT_EQ(numbers.size(), 30u);
    EXPECT_TRUE(manager->CloseInterface(numbers, 3));
}

}  // namespace
