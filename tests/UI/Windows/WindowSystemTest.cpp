#include "UI/Windows/WindowSystem.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Core/Input/LegacyMouse.h"
#include "TestWindow.h"
#include "UI/Placement/WorkspacePlacement.h"
#include "UI/WindowCore/WindowManager.h"
#include "UI/Windows/Windows.h"

namespace {

using vaar::ui::window::CSystem;
using window_test::TestWindow;
using Journal = std::vector<std::string>;

// Every main-scene id and the two stand-ins has a hidden window whose
// opening and closing methods and main-frame buttons write the journal.
class WindowSystemTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(system.CreateManager());
        for (unsigned id = 1; id <= 203; ++id)  // the stand-ins 174 and 175 among them
            AddWindow(id);
        vaar::ui::window::WindowHooks frame;
        frame.setButton = [this](int index, bool on) {
            journal.push_back("button " + std::to_string(index) + (on ? " on" : " off"));
        };
        system.SetWindowHooks(55, frame);
    }

    void TearDown() override
    {
        system.SetServices({});
        system.DestroyManager();
        MouseLButton = false;
    }

    void AddWindow(unsigned id)
    {
        auto window = std::make_unique<TestWindow>(std::to_string(id), m_passes, 1.0f);
        window->Show(false);
        system.GetNewUIManager()->AddUIObj(id, window.get());
        m_windows[id] = std::move(window);
        vaar::ui::window::WindowHooks hooks;
        hooks.open = [this, id] { journal.push_back("open " + std::to_string(id)); };
        hooks.close = [this, id] {
            journal.push_back("close " + std::to_string(id));
            return refusing.count(id) == 0;
        };
        hooks.forceClose = [this, id] { journal.push_back("force close " + std::to_string(id)); };
        system.SetWindowHooks(id, hooks);
    }

    void Open(std::initializer_list<unsigned> ids)
    {
        for (unsigned id : ids)
            system.GetNewUIManager()->ShowInterface(id, true);
    }

    // The visible ids among 1..203 and the stand-ins.
    std::set<unsigned> Visible() const
    {
        std::set<unsigned> visible;
        for (const auto& [id, window] : m_windows) {
            if (window->IsVisible())
                visible.insert(id);
        }
        return visible;
    }

    [[nodiscard]] int Count(const std::string& entry) const
    {
        return static_cast<int>(std::count(journal.begin(), journal.end(), entry));
    }

    CSystem& system = CSystem::GetInstance();
    Journal journal;
    std::set<unsigned> refusing;

private:
    Journal m_passes;
    std::map<unsigned, std::unique_ptr<TestWindow>> m_windows;
};

TEST_F(WindowSystemTest, TradeOpensTheInventoryBesideItAndClosesBoth)
{
    system.Show(7);
    EXPECT_EQ(Visible(), (std::set<unsigned>{7, 14, 49}));
    EXPECT_EQ(Count("button 2 on"), 1);
    journal.clear();
    system.Hide(7);
    EXPECT_EQ(Visible(), (std::set<unsigned>{49}));
    EXPECT_EQ(Count("close 7"), 1);
    EXPECT_EQ(Count("button 2 off"), 1);
}

struct StorageCase {
    const char* name;
    bool extensionOpen;
    std::set<unsigned> expected;
};

class StorageOpeningTest : public WindowSystemTest, public ::testing::WithParamInterface<StorageCase> {};

TEST_P(StorageOpeningTest, KeepsTheInventoryExtensionAndSetsTheHelperBar)
{
    const StorageCase& c = GetParam();
    Open({14});
    if (c.extensionOpen)
        Open({15});
    system.Show(8);
    EXPECT_EQ(Visible(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, StorageOpeningTest,
                         ::testing::Values(StorageCase{"extension_open", true, {8, 14, 15}},
                                           StorageCase{"extension_closed", false, {8, 14, 49}}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(WindowSystemTest, RefusedMixCloseKeepsTheInventoryOpenAndSkipsTheArrangement)
{
    Open({14, 15, 10});
    refusing.insert(10);
    const std::size_t arranged = UI::Placement::ArrangeCalls();
    system.Hide(14);
    EXPECT_EQ(Visible(), (std::set<unsigned>{10, 14, 49}));
    EXPECT_EQ(Count("button 2 off"), 1);
    EXPECT_EQ(Count("close 10"), 1);
    EXPECT_EQ(Count("close 14"), 0);
    EXPECT_EQ(UI::Placement::ArrangeCalls(), arranged + 2) << "only the extension's hide and the helper bar's show";
}

TEST_F(WindowSystemTest, InventoryCloseWalksItsCompanionsInOrder)
{
    Open({14, 13, 16, 17, 8, 9, 7, 62});
    system.Hide(14);
    EXPECT_EQ(journal, (Journal{"button 2 off", "close 13", "close 17", "close 9", "close 8", "force close 7",
                                "close 62", "close 14"}));
    EXPECT_EQ(Visible(), std::set<unsigned>{49});
}

TEST_F(WindowSystemTest, HidingTheMoveWindowResetsTheCommandWindowEvenWhenClosed)
{
    system.Hide(2);
    EXPECT_EQ(journal, Journal{"close 11"});
}

TEST_F(WindowSystemTest, TradeRequestsAreRefusedWhileTheStorageIsOpen)
{
    Open({14});
    EXPECT_FALSE(system.IsImpossibleTradeInterface());
    EXPECT_FALSE(system.IsImpossibleDuelInterface());
    Open({8});
    EXPECT_TRUE(system.IsImpossibleTradeInterface());
    EXPECT_TRUE(system.IsImpossibleDuelInterface());
    EXPECT_FALSE(system.IsImpossibleSendMoveInterface());
    Open({78});
    EXPECT_TRUE(system.IsImpossibleSendMoveInterface());
}

TEST_F(WindowSystemTest, HideAllLeavesTheHudWindowsOpen)
{
    Open({55, 43, 58, 79, 3, 18, 14, 110, 203});
    system.HideAll();
    EXPECT_EQ(Visible(), (std::set<unsigned>{43, 49, 55, 58, 79}));
}

TEST_F(WindowSystemTest, PhoneShopStandsInForTheInGameShop)
{
    system.SetServices({.phoneShopRouting = [] { return true; }});
    Open({175});
    EXPECT_TRUE(system.IsVisible(67));
    system.Hide(67);
    EXPECT_EQ(journal, Journal{"button 0 off"});
    EXPECT_FALSE(system.IsVisible(67));
    EXPECT_TRUE(Visible().empty());
}

TEST_F(WindowSystemTest, ToggleOfARefusedCloseLeavesTheWindowAndTriesAgain)
{
    system.Show(10);
    refusing.insert(10);
    system.Toggle(10);
    system.Toggle(10);
    EXPECT_TRUE(system.IsVisible(10));
    EXPECT_EQ(Count("close 10"), 2);
    refusing.clear();
    system.Toggle(10);
    EXPECT_FALSE(system.IsVisible(10));
}

TEST_F(WindowSystemTest, NothingOpensWhileTheInGameShopShows)
{
    system.Show(67);
    EXPECT_TRUE(system.IsVisible(67));
    system.Show(14);
    EXPECT_FALSE(system.IsVisible(14));
    system.Hide(67);
    system.Show(14);
    EXPECT_TRUE(system.IsVisible(14));
    EXPECT_EQ(Count("open 14"), 1);
}

TEST_F(WindowSystemTest, ExtensionBesideShopAndTradeHidesTheHelperBarTwice)
{
    Open({14, 13, 7, 49});
    system.Show(15);
    EXPECT_EQ(Count("close 49"), 2);
    EXPECT_FALSE(system.IsVisible(49));
    EXPECT_TRUE(system.IsVisible(15));
}

TEST_F(WindowSystemTest, HelperModalStandsInForTheHelperConfiguration)
{
    system.SetServices({.helperModalAvailable = [] { return true; }});
    system.Show(106);
    EXPECT_TRUE(system.IsVisible(106));
    EXPECT_EQ(Visible(), (std::set<unsigned>{49, 174}));
}

TEST_F(WindowSystemTest, GroupsHideDirectlyWithoutClosingMethods)
{
    Open({14, 18, 10, 78, 32, 1});
    system.HideAllGroupA();
    EXPECT_EQ(Visible(), (std::set<unsigned>{1, 32, 49}));
    EXPECT_EQ(Count("close 10"), 1) << "the inventory's close runs the mix window's method";
    journal.clear();
    system.HideAllGroupB();
    EXPECT_EQ(Visible(), (std::set<unsigned>{49}));
    EXPECT_EQ(journal, (Journal{"button 3 off", "close 1", "button 2 off", "close 14", "button 1 off"}));
}

TEST_F(WindowSystemTest, MovingClosesTradeWithACancelAndTheNpcWindows)
{
    int cancels = 0;
    system.SetServices({.sendTradeCancel = [&cancels] { ++cancels; }});
    Open({7, 14, 13, 75, 77, 3});
    system.UpdateSendMoveInterface();
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(Visible(), (std::set<unsigned>{3, 49}));
}

TEST_F(WindowSystemTest, UnknownIdsChangeNothing)
{
    Open({3});
    for (unsigned id : {0u, 500u, 1023u, 5000u}) {
        system.Show(id);
        system.Hide(id);
        system.Toggle(id);
        EXPECT_FALSE(system.IsVisible(id)) << id;
        UI::Windows::Show(id);
        EXPECT_FALSE(UI::Windows::IsVisible(id)) << id;
        EXPECT_EQ(UI::Windows::FindElement(id, "p"), nullptr);
    }
    EXPECT_EQ(Visible(), (std::set<unsigned>{3}));
}

TEST_F(WindowSystemTest, MouseStaysCapturedWhileTheButtonIsHeld)
{
    TestWindow taker("taker", journal, 5.0f);
    system.GetNewUIManager()->AddUIObj(300, &taker);
    taker.takesMouse = true;
    MouseLButton = true;
    system.Update();
    EXPECT_TRUE(system.CheckMouseUse());
    taker.takesMouse = false;
    system.Update();
    EXPECT_TRUE(system.CheckMouseUse()) << "the cursor left the window with the button held";
    MouseLButton = false;
    system.Update();
    EXPECT_FALSE(system.CheckMouseUse());
    EXPECT_FALSE(system.CheckKeyUse());
}

TEST(WindowSystemWithoutManagerTest, EveryOperationIsSafe)
{
    CSystem& system = CSystem::GetInstance();
    system.DestroyManager();
    system.Show(14);
    system.Hide(14);
    system.Toggle(14);
    system.HideAll();
    system.HideAllGroupA();
    system.UpdateSendMoveInterface();
    system.SyncVaarHelperBarVisibility();
    EXPECT_FALSE(system.IsVisible(14));
    EXPECT_FALSE(system.Update());
    EXPECT_FALSE(system.Render());
    EXPECT_FALSE(system.CheckMouseUse());
    EXPECT_FALSE(system.CheckKeyUse());
    EXPECT_FALSE(system.ShouldHideVaarHelperBar());
}

}  // namespace
