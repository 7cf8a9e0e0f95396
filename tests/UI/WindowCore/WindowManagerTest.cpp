#include "UI/WindowCore/WindowManager.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TestWindow.h"
#include "UI/WindowCore/WindowGeometry.h"

namespace {

using vaar::ui::window::CManager;
using window_test::TestWindow;
using Journal = std::vector<std::string>;

class WindowManagerTest : public ::testing::Test {
protected:
    TestWindow& Add(unsigned id, const std::string& name, float depth = 1.0f, float keyOrder = 3.0f)
    {
        m_windows.push_back(std::make_unique<TestWindow>(name, journal, depth, keyOrder));
        manager.AddUIObj(id, m_windows.back().get());
        return *m_windows.back();
    }

    Journal journal;
    std::vector<std::unique_ptr<TestWindow>> m_windows;  // outlive the manager's passes
    CManager manager;
};

TEST_F(WindowManagerTest, SecondRegistrationOfAnIdKeepsTheFirstWindow)
{
    TestWindow& first = Add(5, "first");
    Add(5, "second");
    EXPECT_EQ(manager.FindUIObj(5), &first);
    EXPECT_EQ(manager.Windows().size(), 1u);
}

struct DirectTableCase {
    const char* name;
    unsigned id;
    std::size_t tableSize;
};

class DirectTableTest : public WindowManagerTest, public ::testing::WithParamInterface<DirectTableCase> {};

TEST_P(DirectTableTest, IdsUpTo1023AreIndexedAndLargerOnesMapped)
{
    const DirectTableCase& c = GetParam();
    TestWindow& window = Add(c.id, "w");
    EXPECT_EQ(manager.DirectTableSize(), c.tableSize) << "id " << c.id;
    EXPECT_EQ(manager.FindUIObj(c.id), &window);
    EXPECT_TRUE(manager.IsInterfaceVisible(c.id));
    manager.RemoveUIObj(c.id);
    EXPECT_EQ(manager.FindUIObj(c.id), nullptr);
    EXPECT_EQ(manager.DirectTableSize(), c.tableSize) << "clearing never shrinks or grows the table";
}

INSTANTIATE_TEST_SUITE_P(Ids, DirectTableTest,
                         ::testing::Values(DirectTableCase{"Zero", 0, 1}, DirectTableCase{"Last", 1023, 1024},
                                           DirectTableCase{"FirstMapped", 1024, 0},
                                           DirectTableCase{"Far", 70000, 0}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(WindowManagerTest, RemoveAllForgetsEveryWindowAndRegistersAgainLikeNew)
{
    Add(3, "a");
    Add(2000, "b");
    manager.RemoveAllUIObjs();
    for (unsigned id : {3u, 2000u}) {
        EXPECT_EQ(manager.FindUIObj(id), nullptr);
        EXPECT_FALSE(manager.IsInterfaceVisible(id));
    }
    EXPECT_TRUE(manager.Windows().empty());
    TestWindow& again = *m_windows.front();
    manager.AddUIObj(3, &again);
    EXPECT_EQ(manager.FindUIObj(3), &again);
    EXPECT_EQ(manager.Windows().size(), 1u);
}

TEST_F(WindowManagerTest, UnknownIdsChangeNothing)
{
    TestWindow& window = Add(4, "w");
    manager.ShowInterface(9, false);
    manager.EnableInterface(9, false);
    manager.RemoveUIObj(9u);
    EXPECT_FALSE(manager.IsInterfaceVisible(9));
    EXPECT_FALSE(manager.IsInterfaceEnabled(9));
    EXPECT_TRUE(window.IsVisible());
    EXPECT_TRUE(window.IsEnabled());
    EXPECT_EQ(manager.Windows().size(), 1u);
}

TEST_F(WindowManagerTest, DestroyedWindowLeavesItsManager)
{
    Add(7, "w");
    manager.AddUIObj(8, m_windows.back().get());
    m_windows.pop_back();
    EXPECT_EQ(manager.FindUIObj(7), nullptr);
    EXPECT_EQ(manager.FindUIObj(8), nullptr);
    EXPECT_TRUE(manager.Windows().empty());
}

TEST_F(WindowManagerTest, MouseGoesToTheDeepestVisibleWindowFirstAndStopsWhereTaken)
{
    Add(1, "back", 1.0f);
    TestWindow& front = Add(2, "front", 5.0f);
    TestWindow& hidden = Add(3, "hidden", 9.0f);
    hidden.Show(false);
    front.takesMouse = true;
    EXPECT_FALSE(manager.UpdateMouseEvent());
    EXPECT_EQ(journal, Journal{"front mouse"});
    EXPECT_EQ(manager.GetActiveMouseUIObj(), &front);

    front.takesMouse = false;
    journal.clear();
    EXPECT_TRUE(manager.UpdateMouseEvent());
    EXPECT_EQ(journal, (Journal{"front mouse", "back mouse"}));
    EXPECT_EQ(manager.GetActiveMouseUIObj(), nullptr);
}

TEST_F(WindowManagerTest, HiddenEnabledWindowsStillTakeKeysAndDisabledOnesDoNot)
{
    TestWindow& hidden = Add(1, "hidden", 1.0f, 2.0f);
    TestWindow& disabled = Add(2, "disabled", 1.0f, 5.0f);
    hidden.Show(false);
    manager.EnableInterface(2, false);
    EXPECT_FALSE(manager.IsInterfaceEnabled(2));
    hidden.takesKey = true;
    disabled.takesKey = true;
    EXPECT_FALSE(manager.UpdateKeyEvent());
    EXPECT_EQ(journal, Journal{"hidden key"});
    EXPECT_EQ(manager.GetActiveKeyUIObj(), &hidden);
}

TEST_F(WindowManagerTest, KeysGoByDescendingKeyOrderAndEqualOrdersKeepRegistration)
{
    Add(1, "a", 1.0f, 3.0f);
    Add(2, "hotkeys", 1.0f, 1.0f);
    Add(3, "b", 1.0f, 3.0f);
    Add(4, "first", 1.0f, 4.0f);
    EXPECT_TRUE(manager.UpdateKeyEvent());
    EXPECT_EQ(journal, (Journal{"first key", "a key", "b key", "hotkeys key"}));
}

TEST_F(WindowManagerTest, UpdateThatStopsThePassStopsEveryWindowAfterIt)
{
    Add(1, "far", 1.0f);
    TestWindow& middle = Add(2, "middle", 2.0f);
    Add(3, "near", 3.0f);
    middle.stopsUpdate = true;
    EXPECT_FALSE(manager.Update());
    EXPECT_EQ(journal, (Journal{"far update", "middle update"}));
}

TEST_F(WindowManagerTest, InactiveWindowRunsOnlyItsShownUpdate)
{
    TestWindow& window = Add(1, "w");
    window.SetActive(false);
    EXPECT_TRUE(manager.Update());
    EXPECT_TRUE(window.Update());
}

TEST_F(WindowManagerTest, DrawPassDrawsVisibleWindowsBackToFrontAfterPreparingThem)
{
    Add(1, "near", 3.0f);
    TestWindow& hidden = Add(2, "hidden", 2.0f);
    Add(3, "far", 1.0f);
    hidden.Show(false);
    manager.Render();
    EXPECT_EQ(journal, (Journal{"far prepare", "near prepare", "far render", "near render"}));
}

TEST_F(WindowManagerTest, ShowAndEnableAllWalkEveryRegistration)
{
    TestWindow& a = Add(1, "a");
    TestWindow& b = Add(1500, "b");
    manager.ShowAllInterfaces(false);
    manager.EnableAllInterfaces(false);
    EXPECT_FALSE(a.IsVisible() || b.IsVisible());
    EXPECT_FALSE(a.IsEnabled() || b.IsEnabled());
}

TEST(WindowGeometryTest, ContainsTheLeftAndTopEdgesButNotTheRightAndBottom)
{
    const vaar::ui::window::WindowGeometry box(10, 20, 30, 40);
    EXPECT_FALSE(box.Contains(40, 20));
    EXPECT_TRUE(box.Contains(10, 59));
    EXPECT_FALSE(box.Contains(10, 60));
    EXPECT_FALSE(box.Contains(9, 20));
    const tagRECT r = box.Bounds();
    EXPECT_EQ(r.left, 10);
    EXPECT_EQ(r.top, 20);
    EXPECT_EQ(r.right, 40);
    EXPECT_EQ(r.bottom, 60);
}

}  // namespace
