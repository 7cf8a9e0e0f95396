#include "Core/Platform/Dialogs.h"

#include <cstdlib>
#include <string>
#include <vector>

#include <SDL3/SDL_init.h>
#include <gtest/gtest.h>

#include "Core/Platform/Quit.h"
#include "Core/Utilities/Log/Log.h"
#include "Support/TempFolder.h"

namespace {

using Core::Platform::ErrorDialogChoice;

class DialogsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        vaar::log::ResetForTests();
        ASSERT_TRUE(vaar::log::Open(m_folder.Path().string()));
        ASSERT_TRUE(SDL_Init(SDL_INIT_EVENTS));
        Core::Platform::ResetQuitRequestForTests();
        Core::Platform::ResetDialogsForTests();
        Core::Platform::SetDialogPresenter([this](const Core::Platform::ErrorDialogRequest& request) {
            m_shown.push_back(request.title + "|" + request.message + (request.withContinue ? "|continue" : "|quit-only"));
            return m_answer;
        });
    }
    void TearDown() override
    {
        Core::Platform::SetDialogPresenter(nullptr);
        Core::Platform::ResetQuitRequestForTests();
        SDL_Quit();
        vaar::log::ResetForTests();
    }

    std::string Log() const { return m_folder.Read("VaarError.log"); }

    static bool QuitEventQueued()
    {
        SDL_Event event{};
        bool sawQuit = false;
        while (SDL_PollEvent(&event))
            sawQuit = sawQuit || event.type == SDL_EVENT_QUIT;
        return sawQuit;
    }

    vaar::test::TempFolder m_folder{"vaar-dialogs"};
    std::vector<std::string> m_shown;
    ErrorDialogChoice m_answer = ErrorDialogChoice::Continue;
};

TEST_F(DialogsTest, FatalErrorIsShownOnceWithoutContinueAndRequestsQuit)
{
    Core::Platform::ShowFatalError("Error", "Data\\Local\\Item.bmd file not found.");
    EXPECT_TRUE(Core::Platform::QuitRequested());
    EXPECT_TRUE(QuitEventQueued());
    ASSERT_EQ(m_shown.size(), 1u);
    EXPECT_EQ(m_shown[0], "Error|Data\\Local\\Item.bmd file not found.|quit-only");
    EXPECT_NE(Log().find("[core] [error] [Dialogs.cpp"), std::string::npos) << Log();
    EXPECT_NE(Log().find("Error: Data\\Local\\Item.bmd file not found."), std::string::npos);

    // A later fatal error is logged, not shown.
    Core::Platform::ResetQuitRequestForTests();
    Core::Platform::ShowFatalError("Error", "second");
    EXPECT_EQ(m_shown.size(), 1u);
    EXPECT_NE(Log().find("Error: second"), std::string::npos);
}

TEST_F(DialogsTest, WideFatalErrorIsConvertedToUtf8)
{
    Core::Platform::ShowFatalError(L"Error", L"\u00e9p\u00e9e.bmd file not found.");
    ASSERT_EQ(m_shown.size(), 1u);
    EXPECT_EQ(m_shown[0], "Error|\xc3\xa9p\xc3\xa9" "e.bmd file not found.|quit-only");
}

TEST_F(DialogsTest, NoDialogOnceAQuitWasRequested)
{
    Core::Platform::RequestQuit();
    Core::Platform::ShowFatalError("Error", "late fatal");
    Core::Platform::ShowError("Error", "late error");
    EXPECT_TRUE(m_shown.empty());
    EXPECT_NE(Log().find("Error: late fatal"), std::string::npos);
    EXPECT_NE(Log().find("Error: late error"), std::string::npos);
}

TEST_F(DialogsTest, ErrorOffersContinueAndReturns)
{
    m_answer = ErrorDialogChoice::Continue;
    Core::Platform::ShowError("Connection Error", "The server did not answer.");
    ASSERT_EQ(m_shown.size(), 1u);
    EXPECT_EQ(m_shown[0], "Connection Error|The server did not answer.|continue");
    EXPECT_FALSE(Core::Platform::QuitRequested());
}

TEST_F(DialogsTest, ErrorQuitsWhenQuitIsChosenAndNotesWhy)
{
    m_answer = ErrorDialogChoice::Quit;
    Core::Platform::ShowError("Network Error", "NET: missing");
    EXPECT_TRUE(Core::Platform::QuitRequested());
    EXPECT_NE(Log().find("exit requested: Quit chosen in the error dialog \"Network Error\""), std::string::npos)
        << Log();
}

TEST_F(DialogsTest, ErrorDialogAnswersTrueOnlyForQuit)
{
    m_answer = ErrorDialogChoice::Continue;
    EXPECT_FALSE(Core::Platform::ErrorDialog::Show("t", "m", true));
    m_answer = ErrorDialogChoice::Quit;
    EXPECT_TRUE(Core::Platform::ErrorDialog::Show("t", "m", false));
    EXPECT_EQ(m_shown.back(), "t|m|quit-only");
    EXPECT_FALSE(Core::Platform::QuitRequested());
}

TEST_F(DialogsTest, WithoutADisplayTheSdlBoxFallsBackWithoutBlocking)
{
    Core::Platform::SetDialogPresenter(nullptr);
    // No video subsystem and no display: the box cannot show.
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    EXPECT_FALSE(Core::Platform::ErrorDialog::Show("t", "continue possible", true));
    EXPECT_TRUE(Core::Platform::ErrorDialog::Show("t", "fatal", false));
}

}  // namespace
