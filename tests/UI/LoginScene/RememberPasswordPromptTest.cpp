// The save-password warning and the registration mailboxes.

#include "UI/LoginScene/RememberPasswordPrompt.h"

#include <gtest/gtest.h>

#include "LoginSceneFixture.h"
#include "RecordingAudio.h"
#include "Render/RmlUi/Bridge/Documents/DocumentVisibility.h"
#include "RmlUi/Core/ElementDocument.h"
#include "Core/Input/KeyState.h"
#include "UI/LoginScene/RegisterAccountHandoff.h"
#include "UI/Windows/NewKeyInput.h"

namespace {

constexpr int kEnter = 13;
constexpr int kEscape = 27;

class RememberPasswordPromptTest : public login_test::LoginSceneTest {
protected:
    void SetUp() override
    {
        LoginSceneTest::SetUp();
        Start();
    }
    void PressAndTick(int key)
    {
        Core::Input::SetVirtualKeyHeld(key, true);
        vaar::ui::window::CNewKeyInput::GetInstance().ScanAsyncKeyState();
        UI::Login::Tick();
        Core::Input::SetVirtualKeyHeld(key, false);
        vaar::ui::window::CNewKeyInput::GetInstance().ScanAsyncKeyState();
    }
};

TEST_F(RememberPasswordPromptTest, EnterAcceptsAndEscapeDeclines)
{
    struct Case {
        int key;
        int state;
    };
    for (const Case& c : {Case{kEnter, UI::Login::kChoiceAccepted}, Case{kEscape, UI::Login::kChoiceDeclined}}) {
        vaar::test::RecordingAudio audio;
        UI::Login::OpenRememberPasswordPrompt();
        ASSERT_EQ(UI::Login::RememberPasswordChoiceState(), UI::Login::kChoiceOpen);
        EXPECT_TRUE(UI::RmlBridge::IsDocumentShown(UI::Login::RememberPasswordPromptDocument()));
        PressAndTick(c.key);
        EXPECT_EQ(UI::Login::RememberPasswordChoiceState(), c.state);
        EXPECT_EQ(audio.calls.size(), 1u);
        EXPECT_FALSE(UI::RmlBridge::IsDocumentShown(UI::Login::RememberPasswordPromptDocument()));
        UI::Login::ClearRememberPasswordChoice();
        EXPECT_EQ(UI::Login::RememberPasswordChoiceState(), UI::Login::kChoiceNone);
    }
}

TEST_F(RememberPasswordPromptTest, TickDoesNothingUnlessOpen)
{
    PressAndTick(kEnter);
    EXPECT_EQ(UI::Login::RememberPasswordChoiceState(), UI::Login::kChoiceNone);
}

TEST_F(RememberPasswordPromptTest, ButtonsAnswerWhateverTheState)
{
    UI::Login::OpenRememberPasswordPrompt();
    UpdateDocuments();
    Rml::ElementDocument* prompt = UI::Login::RememberPasswordPromptDocument();
    Click(prompt->QuerySelector(".btn-cancel"));
    EXPECT_EQ(UI::Login::RememberPasswordChoiceState(), UI::Login::kChoiceDeclined);
    Click(prompt->QuerySelector(".btn-ok"));
    EXPECT_EQ(UI::Login::RememberPasswordChoiceState(), UI::Login::kChoiceAccepted);
}

TEST(RegisterAccountHandoffTest, OutcomesAreDeliveredOnceLastWins)
{
    EXPECT_FALSE(UI::Login::TakeRegisterAccountOutcome().has_value());
    UI::Login::PostRegisterAccountOutcome({true, L"first"});
    UI::Login::PostRegisterAccountOutcome({true, L"second"});
    const auto taken = UI::Login::TakeRegisterAccountOutcome();
    ASSERT_TRUE(taken.has_value());
    EXPECT_EQ(taken->loginName, L"second");
    EXPECT_FALSE(UI::Login::TakeRegisterAccountOutcome().has_value());
}

TEST(RegisterAccountHandoffTest, SuggestedNamesKeepTenCharacters)
{
    struct Case {
        std::wstring_view given;
        std::wstring kept;
    };
    for (const Case& c : {Case{L"abcdefghijkl", L"abcdefghij"}, Case{L"short", L"short"}, Case{L"", L""}}) {
        UI::Login::SetSuggestedLoginName(c.given);
        EXPECT_EQ(UI::Login::TakeSuggestedLoginName(), c.kept);
        EXPECT_EQ(UI::Login::TakeSuggestedLoginName(), L"");
    }
}

}  // namespace
