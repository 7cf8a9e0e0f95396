// Deleting a character through the message box: the question, the typed
// confirmation (limited to 20 characters), the request on the road, the
// wait message and the deleted character leaving the selection and the
// balloons.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Input/LegacyTextInput.h"
#include "Engine/Object/CharacterTable.h"
#include "Engine/Object/CharacterTableServices.h"
#include "LoginSceneFixture.h"
#include "RmlUi/Core/Context.h"
#include "RmlUi/Core/Element.h"
#include "RmlUi/Core/ElementDocument.h"
#include "Scenes/SceneServices.h"
#include "UI/LoginScene/CharInfoBalloonMng.h"
#include "UI/LoginScene/CharSelMainWin.h"
#include "UI/LoginScene/LoginScene.h"
#include "UI/LoginScene/MsgWin.h"
#include "UI/Windows/UIManager.h"

namespace {

class MsgWinDeleteTest : public login_test::LoginSceneTest {
protected:
    void SetUp() override
    {
        LoginSceneTest::SetUp();
        Engine::Object::GetCharacterTableServices().deleteMount = [this](OBJECT& owner) {
            mountsDeleted.push_back(&owner);
        };
        Slot(0, L"Ardent");
        Slot(2, L"Cedar", 2, 30);
        StartCharacterScene();
        Frame();
        *SelectedHero = 2;
        g_CharSelMainWin.UpdateDisplay();
        Frame();
    }
    void TearDown() override
    {
        InputEnable = false;
        Engine::Object::ResetCharacterTableServices();
        LoginSceneTest::TearDown();
    }
    static Rml::Element* Button(const char* selector) { return g_MsgWin.Document()->QuerySelector(selector); }
    /// Delete, then OK on the question: the prompt is up.
    void OpenPrompt()
    {
        Click(g_CharSelMainWin.Document()->GetElementById("btn_delete"));
        Frame();
        ASSERT_EQ(UI::LoginScene::ShownMessage(), 94);
        Click(Button(".btn-ok"));
        Frame();
        ASSERT_EQ(UI::LoginScene::ShownMessage(), 95);
    }
    void Confirm()
    {
        Click(Button(".btn-ok"));
        Frame();
    }

    std::vector<OBJECT*> mountsDeleted;
};

TEST_F(MsgWinDeleteTest, QuestionPromptRequestWaitAndTheSlotFreed)
{
    InputText[0][0] = L'z';
    OpenPrompt();
    EXPECT_TRUE(InputEnable);
    EXPECT_EQ(InputText[0][0], L'\0');  // the legacy input was reset
    Rml::Element* input = g_MsgWin.Document()->GetElementById("msgwin_input");
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->GetAttribute<int>("maxlength", 0), 20);
    EXPECT_EQ(Main()->GetFocusElement(), input);
    Type(input, "9876543");
    Confirm();

    ASSERT_EQ(road.deletes.size(), 1u);
    EXPECT_EQ(road.deletes[0].first, u"Cedar");
    EXPECT_EQ(road.deletes[0].second, u"9876543");
    EXPECT_EQ(road.state, 56);
    EXPECT_EQ(std::wstring(InputText[0]), L"9876543");
    EXPECT_FALSE(InputEnable);
    EXPECT_EQ(g_MsgWin.Model().password_input, "");
    EXPECT_EQ(UI::LoginScene::ShownMessage(), 93);

    // The answer's handler empties the record, then shows 96.
    UI::LoginScene::ShowMessage(96);
    Frame();
    EXPECT_FALSE(CharactersClient[2].Object.Live);
    EXPECT_EQ(mountsDeleted, std::vector<OBJECT*>{&CharactersClient[2].Object});
    EXPECT_EQ(*SelectedHero, -1);
    EXPECT_FALSE(g_CharSelMainWin.Model().rows[2].occupied);
    EXPECT_TRUE(g_CharSelMainWin.Model().delete_disabled);
    EXPECT_TRUE(g_CharInfoBalloonMng.Model().balloons[2].hidden);
    EXPECT_FALSE(g_CharInfoBalloonMng.Model().balloons[0].hidden);
}

TEST_F(MsgWinDeleteTest, TypedValueIsCutToTwentyCharacters)
{
    OpenPrompt();
    Rml::Element* input = g_MsgWin.Document()->GetElementById("msgwin_input");
    input->SetAttribute("maxlength", 100);  // the document's limit bypassed
    Type(input, "abcdefghijklmnopqrstuvwxy");
    Confirm();
    ASSERT_EQ(road.deletes.size(), 1u);
    EXPECT_EQ(road.deletes[0].second, u"abcdefghijklmnopqrst");
    EXPECT_EQ(std::wstring(InputText[0]), L"abcdefghijklmnopqrst");
}

TEST_F(MsgWinDeleteTest, EmptyValueStillGoesOut)
{
    OpenPrompt();
    Confirm();
    ASSERT_EQ(road.deletes.size(), 1u);
    EXPECT_EQ(road.deletes[0].second, u"");
    EXPECT_EQ(UI::LoginScene::ShownMessage(), 93);
}

TEST_F(MsgWinDeleteTest, CancelSendsNothingAndTheNextPromptStartsEmpty)
{
    OpenPrompt();
    Type(g_MsgWin.Document()->GetElementById("msgwin_input"), "secret");
    Click(Button(".btn-cancel"));
    Frame();
    EXPECT_TRUE(road.deletes.empty());
    EXPECT_FALSE(g_MsgWin.IsVisible());
    OpenPrompt();
    EXPECT_EQ(g_MsgWin.Model().password_input, "");
}

TEST_F(MsgWinDeleteTest, NameBeyondTheBasicPlaneGoesAsASurrogatePair)
{
    CharactersClient[2].Name[1] = static_cast<wchar_t>(0x1F600);
    OpenPrompt();
    Confirm();
    ASSERT_EQ(road.deletes.size(), 1u);
    EXPECT_EQ(road.deletes[0].first, (std::u16string{u'C', char16_t(0xD83D), char16_t(0xDE00), u'd', u'a', u'r'}));
}

}  // namespace
