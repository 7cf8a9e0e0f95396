#include "Core/Platform/FatalError.h"

#include <string>
#include <vector>

#include <SDL3/SDL_init.h>
#include <gtest/gtest.h>

#include "Core/Platform/Quit.h"
#include "Core/Utilities/Log/Log.h"
#include "Support/TempFolder.h"

namespace {

class FatalErrorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        vaar::log::ResetForTests();
        ASSERT_TRUE(vaar::log::Open(m_folder.Path().string()));
        ASSERT_TRUE(SDL_Init(SDL_INIT_EVENTS));
        Core::Platform::ResetQuitRequestForTests();
        Core::Platform::ResetFatalErrorForTests();
        Core::Platform::SetFatalDialogPresenter([this](std::string_view title, std::string_view message) {
            m_shown.push_back(std::string(title) + "|" + std::string(message));
        });
    }
    void TearDown() override
    {
        Core::Platform::SetFatalDialogPresenter(nullptr);
        Core::Platform::ResetQuitRequestForTests();
        SDL_Quit();
        vaar::log::ResetForTests();
    }

    vaar::test::TempFolder m_folder{"vaar-fatal"};
    std::vector<std::string> m_shown;
};

TEST_F(FatalErrorTest, LogsShowsOnceAndRequestsQuit)
{
    Core::Platform::ShowFatalError("Error", "Data\\Local\\Item.bmd file not found.");
    EXPECT_TRUE(Core::Platform::QuitRequested());
    ASSERT_EQ(m_shown.size(), 1u);
    EXPECT_EQ(m_shown[0], "Error|Data\\Local\\Item.bmd file not found.");
    EXPECT_NE(m_folder.Read("VaarError.log").find("[core] [error]"), std::string::npos);
    EXPECT_NE(m_folder.Read("VaarError.log").find("Error: Data\\Local\\Item.bmd file not found."), std::string::npos);

    SDL_Event event{};
    bool sawQuit = false;
    while (SDL_PollEvent(&event))
        sawQuit = sawQuit || event.type == SDL_EVENT_QUIT;
    EXPECT_TRUE(sawQuit);

    // A second fatal error is logged but not shown again.
    Core::Platform::ShowFatalError("Error", "second");
    EXPECT_EQ(m_shown.size(), 1u);
    EXPECT_NE(m_folder.Read("VaarError.log").find("Error: second"), std::string::npos);
}

TEST_F(FatalErrorTest, NoDialogOnceAQuitWasRequested)
{
    Core::Platform::RequestQuit();
    Core::Platform::ShowFatalError("Error", "late");
    EXPECT_TRUE(m_shown.empty());
    EXPECT_NE(m_folder.Read("VaarError.log").find("Error: late"), std::string::npos);
}

}  // namespace
