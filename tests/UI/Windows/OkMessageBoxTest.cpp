#include "UI/Windows/OkMessageBox.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "UI/Dialogs/DialogWindows.h"
#include "UI/WindowCore/WindowManager.h"
#include "UI/Windows/WindowGlobals.h"
#include "UI/Windows/WindowSystem.h"

namespace {

using namespace vaar::ui::window;

class OkMessageBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_system.Create());
        for (std::size_t i = 0; i < CSystem::MainSceneInterfaceStageCount(); ++i) {
            if (std::string_view(CSystem::MainSceneInterfaceStageName(i)) == "CGenericConfirmDialog")
                ASSERT_TRUE(m_system.LoadMainSceneInterfaceStage(i));
        }
    }
    void TearDown() override { m_system.Release(); }

    CSystem m_system;
};

struct LineCase {
    const char* name;
    unsigned colour;
    bool redBold;
};

class OkMessageBoxLines : public OkMessageBoxTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(OkMessageBoxLines, ShowOneLineWithTheDefaultButtons)
{
    const LineCase& c = GetParam();
    ASSERT_NE(g_pGenericConfirmDialog, nullptr);
    EXPECT_FALSE(g_pGenericConfirmDialog->IsVisible());

    EXPECT_TRUE(CreateOkMessageBox(L"Jewel of zevida", c.colour, 3.0f));
    EXPECT_TRUE(g_pGenericConfirmDialog->IsVisible());
    const GenericDialogConfig* shown = g_pGenericConfirmDialog->Showing();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->primaryLabel, L"OK");
    EXPECT_EQ(shown->cancelLabel, L"Cancel");
    EXPECT_FALSE(shown->showCancel);
    EXPECT_TRUE(shown->title.empty());
    ASSERT_EQ(shown->lines.size(), 1u);
    EXPECT_EQ(shown->lines[0].text, L"Jewel of zevida");
    EXPECT_EQ(shown->lines[0].bold, c.redBold);
    EXPECT_EQ(shown->lines[0].colour, c.redBold ? 0xFF0000FFu : 0u);
}

INSTANTIATE_TEST_SUITE_P(Colours, OkMessageBoxLines,
                         ::testing::Values(LineCase{"White", 0xFFFFFFFFu, false}, LineCase{"Red", 0xFF0000FFu, true},
                                           LineCase{"Zero", 0u, true}),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(OkMessageBoxTest, TitledMessagesQueueBehindTheOneShowing)
{
    ASSERT_TRUE(CreateOkMessageBox(L"zud"));
    ASSERT_TRUE(CreateOkMessageBoxWithTitle(L"Zud", L"Jewel of zevida"));
    ASSERT_NE(g_pGenericConfirmDialog, nullptr);
    EXPECT_EQ(g_pGenericConfirmDialog->Showing()->lines[0].text, L"zud");
    EXPECT_EQ(g_pGenericConfirmDialog->QueuedCount(), 1u);

    g_pGenericConfirmDialog->CloseShowing();
    const GenericDialogConfig* shown = g_pGenericConfirmDialog->Showing();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->title, L"Zud");
    ASSERT_EQ(shown->lines.size(), 1u);
    EXPECT_EQ(shown->lines[0].text, L"Jewel of zevida");
    EXPECT_FALSE(shown->lines[0].bold);
    EXPECT_TRUE(g_pGenericConfirmDialog->IsVisible());

    g_pGenericConfirmDialog->CloseShowing();
    EXPECT_EQ(g_pGenericConfirmDialog->Showing(), nullptr);
    EXPECT_FALSE(g_pGenericConfirmDialog->IsVisible());
}

TEST(OkMessageBoxWithoutDialogTest, AnswersFalseBeforeTheDialogExists)
{
    ASSERT_EQ(g_pGenericConfirmDialog, nullptr);
    EXPECT_FALSE(CreateOkMessageBox(L"zud"));
    EXPECT_FALSE(CreateOkMessageBoxWithTitle(L"Zud", L"zud"));
}

}  // namespace
