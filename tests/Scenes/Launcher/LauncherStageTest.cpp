// The launcher's model: pages, the mode list's selection and scrolling, keys
// and the apply action, and the texts of a row and the version line.

#include <gtest/gtest.h>

#include <vector>

#include "Scenes/Launcher/LauncherStage.h"

namespace {

using vaar::scenes::LauncherAction;
using vaar::scenes::LauncherControl;
using vaar::scenes::LauncherDisplay;
using vaar::scenes::LauncherKey;
using vaar::scenes::LauncherMode;
using vaar::scenes::LauncherStage;

std::vector<LauncherMode> Modes(int count)
{
    std::vector<LauncherMode> modes;
    for (int i = 0; i < count; ++i)
        modes.emplace_back(800 + 100 * i, 600 + 50 * i);
    return modes;
}

LauncherStage OnOptionsPage(int count, int index, bool windowed = true)
{
    const LauncherMode mode = count > 0 ? Modes(count)[static_cast<std::size_t>(std::max(0, std::min(index, count - 1)))]
                                        : LauncherMode{1024, 768};
    LauncherStage stage(Modes(count), {mode.first, mode.second, windowed}, index);
    (void)stage.Press(LauncherControl::Options, -1);
    EXPECT_EQ(stage.page, 1);
    return stage;
}

TEST(LauncherStageTest, StartsOnTheMainPageWithPlayFocused)
{
    const LauncherStage stage(Modes(3), {900, 650, false}, 1);
    EXPECT_EQ(stage.page, 0);
    EXPECT_EQ(stage.focus, LauncherControl::Play);
    EXPECT_EQ(stage.appliedIndex, 1);
    EXPECT_EQ(stage.pendingIndex, 1);
    EXPECT_FALSE(stage.pendingWindowed);
    EXPECT_FALSE(stage.HasPendingChange());
    EXPECT_EQ(stage.Apply().kind, 0);
}

TEST(LauncherStageTest, ClampsTheGivenIndex)
{
    EXPECT_EQ(LauncherStage(Modes(4), {}, -3).appliedIndex, 0);
    EXPECT_EQ(LauncherStage(Modes(4), {}, 9).appliedIndex, 3);
    const LauncherStage empty({}, {}, 2);
    EXPECT_EQ(empty.appliedIndex, -1);
    EXPECT_EQ(empty.pendingIndex, -1);
}

TEST(LauncherStageTest, AnEmptyListOnlyChangesTheWindowedChoice)
{
    LauncherStage stage = OnOptionsPage(0, 0);
    stage.Select(2);
    (void)stage.Press(LauncherControl::ModeRow, 0);
    EXPECT_EQ(stage.pendingIndex, -1);
    EXPECT_FALSE(stage.HasPendingChange());
    (void)stage.Press(LauncherControl::Fullscreen, -1);
    ASSERT_TRUE(stage.HasPendingChange());
    const LauncherAction action = stage.Apply();
    EXPECT_EQ(action.kind, 3);
    EXPECT_EQ(action.display.width, 1024);
    EXPECT_EQ(action.display.height, 768);
    EXPECT_FALSE(action.display.windowed);
}

TEST(LauncherStageTest, ScrollingStaysInTheListAndKeepsTheSelection)
{
    LauncherStage few = OnOptionsPage(6, 2);
    EXPECT_EQ(few.MaxFirstVisible(), 0);
    few.Scroll(3);
    EXPECT_EQ(few.firstVisible, 0);

    LauncherStage stage = OnOptionsPage(10, 1);
    stage.Scroll(100);
    EXPECT_EQ(stage.firstVisible, 4);
    EXPECT_EQ(stage.pendingIndex, 1) << "the selection may scroll out of view";
    stage.Scroll(-100);
    EXPECT_EQ(stage.firstVisible, 0);
}

struct KeyCase {
    const char* name;
    int selected;
    int firstVisible;
    LauncherKey key;
    int expectedSelected;
    int expectedFirstVisible;
};

class LauncherKeyTest : public testing::TestWithParam<KeyCase> {};

TEST_P(LauncherKeyTest, MovesTheSelectionInTenModes)
{
    const KeyCase& c = GetParam();
    LauncherStage stage = OnOptionsPage(10, 0);
    stage.Select(c.selected);
    stage.firstVisible = c.firstVisible;
    EXPECT_EQ(stage.PressKey(c.key).kind, 0);
    EXPECT_EQ(stage.pendingIndex, c.expectedSelected);
    EXPECT_EQ(stage.firstVisible, c.expectedFirstVisible);
}

INSTANTIATE_TEST_SUITE_P(Keys, LauncherKeyTest,
                         testing::Values(KeyCase{"DownPastTheLastRow", 5, 0, LauncherKey::Down, 6, 1},
                                         KeyCase{"UpAtTheTop", 0, 0, LauncherKey::Up, 0, 0},
                                         KeyCase{"PageDownStopsAtTheEnd", 8, 3, LauncherKey::PageDown, 9, 4},
                                         KeyCase{"PageUpStopsAtTheStart", 3, 0, LauncherKey::PageUp, 0, 0},
                                         KeyCase{"Home", 8, 4, LauncherKey::Home, 0, 0},
                                         KeyCase{"End", 1, 0, LauncherKey::End, 9, 4},
                                         KeyCase{"TabDoesNothing", 4, 0, LauncherKey::Tab, 4, 0}),
                         [](const testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

TEST(LauncherStageTest, RowPressesSelectOnlyRowsWithAnEntry)
{
    LauncherStage stage = OnOptionsPage(10, 0);
    stage.Scroll(100);  // entries 4 to 9 shown
    (void)stage.Press(LauncherControl::ModeRow, 2);
    EXPECT_EQ(stage.pendingIndex, 6);

    LauncherStage shortList = OnOptionsPage(5, 0);
    shortList.firstVisible = 3;  // only two entries remain visible
    (void)shortList.Press(LauncherControl::ModeRow, 3);
    EXPECT_EQ(shortList.pendingIndex, 0);
    (void)shortList.Press(LauncherControl::ModeRow, 6);
    EXPECT_EQ(shortList.pendingIndex, 0);
}

TEST(LauncherStageTest, ApplyCarriesTheChoiceAndAppliedMakesItCurrent)
{
    LauncherStage stage = OnOptionsPage(10, 2);
    (void)stage.PressKey(LauncherKey::Down);
    (void)stage.PressKey(LauncherKey::Right);
    const LauncherAction action = stage.PressKey(LauncherKey::Enter);
    ASSERT_EQ(action.kind, 3);
    EXPECT_EQ(action.display.width, 1100);
    EXPECT_EQ(action.display.height, 750);
    EXPECT_FALSE(action.display.windowed);
    EXPECT_EQ(stage.appliedIndex, 2) << "only Applied puts a mode in force";
    EXPECT_EQ(stage.page, 1);

    stage.Applied(action.display, 3);
    EXPECT_EQ(stage.appliedIndex, 3);
    EXPECT_FALSE(stage.HasPendingChange());
    EXPECT_EQ(stage.Press(LauncherControl::ApplyButton, -1).kind, 0);
}

TEST(LauncherStageTest, AppliedOutsideTheListTakesTheSelectedEntry)
{
    LauncherStage stage = OnOptionsPage(10, 2);
    stage.Select(7);
    stage.Applied({1500, 950, true}, 42);
    EXPECT_EQ(stage.appliedIndex, 7);
    EXPECT_EQ(stage.pendingIndex, 7);
}

TEST(LauncherStageTest, BackAndEscapeDropTheChoice)
{
    for (const bool byKey : {false, true}) {
        LauncherStage stage = OnOptionsPage(10, 2);
        stage.Select(8);
        (void)stage.Press(LauncherControl::Fullscreen, -1);
        const LauncherAction action =
            byKey ? stage.PressKey(LauncherKey::Escape) : stage.Press(LauncherControl::Back, -1);
        EXPECT_EQ(action.kind, 0);
        EXPECT_EQ(stage.page, 0);
        EXPECT_EQ(stage.pendingIndex, 2);
        EXPECT_TRUE(stage.pendingWindowed);
        EXPECT_FALSE(stage.HasPendingChange());
    }
}

TEST(LauncherStageTest, MainPageKeysMoveTheFocusPlayAndQuit)
{
    LauncherStage stage(Modes(3), {}, 0);
    (void)stage.PressKey(LauncherKey::Up);
    EXPECT_EQ(stage.focus, LauncherControl::Options);
    (void)stage.PressKey(LauncherKey::Up);
    EXPECT_EQ(stage.focus, LauncherControl::Play);
    EXPECT_EQ(stage.PressKey(LauncherKey::Enter).kind, 1);
    EXPECT_EQ(stage.PressKey(LauncherKey::Escape).kind, 2);
    EXPECT_EQ(stage.page, 0);
    EXPECT_EQ(stage.focus, LauncherControl::Play);

    (void)stage.PressKey(LauncherKey::Tab);
    EXPECT_EQ(stage.PressKey(LauncherKey::Enter).kind, 0);
    EXPECT_EQ(stage.page, 1) << "Enter on Options opens the options page";
    EXPECT_EQ(stage.Press(LauncherControl::Play, -1).kind, 0) << "Play is not on the options page";
}

TEST(LauncherStageTest, FormatsRowsAndTheVersionLine)
{
    EXPECT_EQ(vaar::scenes::FormatLauncherResolution({1920, 1080}), "1920 x 1080");
    EXPECT_EQ(vaar::scenes::FormatLauncherResolution({-1, 600}), "-1 x 600");
    EXPECT_EQ(vaar::scenes::FormatLauncherVersion("1.4.2", "b77"), "VaarCindral 1.4.2 (b77)");
    EXPECT_EQ(vaar::scenes::FormatLauncherVersion("1.4.2", ""), "VaarCindral 1.4.2");
}

}  // namespace
