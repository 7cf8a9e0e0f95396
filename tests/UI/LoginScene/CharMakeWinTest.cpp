// The character creation window through its shipped document: the class
// buttons with the server's unlocks and previous/next, the event argument
// of a class click, the name checks and the create request on the road,
// the keys, the description and the placement.

#include "UI/LoginScene/CharMakeWin.h"

#include <gtest/gtest.h>

#include <string>

#include "Core/Input/KeyState.h"
#include "Engine/Object/CharacterTable.h"
#include "LoginSceneFixture.h"
#include "Render/RmlUi/Bridge/Documents/DocumentVisibility.h"
#include "RmlUi/Core/Context.h"
#include "RmlUi/Core/Element.h"
#include "RmlUi/Core/ElementDocument.h"
#include "UI/LoginScene/LoginScene.h"
#include "UI/LoginScene/MsgWin.h"
#include "UI/Windows/NewKeyInput.h"

namespace {

using vaar::ui::window::CCharMakeWin;

constexpr int kEnter = 13;
constexpr int kEscape = 27;

class CharMakeWinTest : public login_test::LoginSceneTest {
protected:
    /// An account without characters: the scene opens the window.
    void Open(const std::string& theme = "legacy")
    {
        StartCharacterScene(theme);
        Frame();
        ASSERT_TRUE(g_CharMakeWin.IsVisible());
    }
    static const CCharMakeWin::CharMakeRmlModel& Model() { return g_CharMakeWin.Model(); }
    static Rml::Element* Element(const char* id) { return g_CharMakeWin.Document()->GetElementById(id); }
    void TypeName(const std::string& name)
    {
        Rml::Element* field = Element("char_name");
        field->SetAttribute("maxlength", 100);  // the document's limit bypassed
        Type(field, name);
    }
    void Ok()
    {
        Click(Element("charmake_ok"));
        Frame();
    }
};

TEST_F(CharMakeWinTest, ClassOneStartsMarkedAndLockedClassesAreDisabled)
{
    Open();
    EXPECT_EQ(g_CharMakeWin.SelectedClass(), 1);
    ASSERT_EQ(Model().jobs.size(), 8u);
    EXPECT_TRUE(Model().jobs[1].checked);
    EXPECT_EQ(Model().jobs[1].key, "knight");
    EXPECT_EQ(Model().jobs[1].label, "Rovu Zadar");
    for (int i : {3, 4, 5})
        EXPECT_TRUE(Model().jobs[i].disabled) << i;
    EXPECT_FALSE(Model().jobs[6].disabled);
    EXPECT_EQ(Model().desc_title, "Rovu Zadar");
    EXPECT_EQ(Model().stat_value[0], "28");
    EXPECT_EQ(Model().stat_label[4], "Command");
    EXPECT_FALSE(Model().desc_line1.empty());
    EXPECT_EQ(Element("char_name")->GetAttribute<int>("maxlength", 0), 10);

    g_CharMakeWin.RmlClickJob(4);  // locked: nothing
    EXPECT_EQ(g_CharMakeWin.SelectedClass(), 1);
    EXPECT_EQ(CharacterView.Class, 1);
}

TEST_F(CharMakeWinTest, PreviousAndNextSkipLockedClassesWithoutWrapping)
{
    Open();
    struct Case {
        int select;
        int previous;
        int next;
    };
    for (const Case c : {Case{2, 1, 6}, Case{6, 2, 7}, Case{0, -1, 1}, Case{7, 6, -1}}) {
        g_CharMakeWin.RmlClickJob(c.select);
        Frame();
        EXPECT_EQ(Model().job_previous, c.previous) << "class " << c.select;
        EXPECT_EQ(Model().job_next, c.next) << "class " << c.select;
        EXPECT_EQ(CharacterView.Class, c.select);
    }
    Click(Element("charmake_previous"));
    Frame();
    EXPECT_EQ(g_CharMakeWin.SelectedClass(), 6);
}

TEST_F(CharMakeWinTest, UnlockedCardsTakeEffectAtTheNextScene)
{
    Open();
    road.cards[1] = true;
    g_CharMakeWin.RmlClickJob(4);
    EXPECT_EQ(g_CharMakeWin.SelectedClass(), 1);
    StartCharacterScene();
    Frame();
    g_CharMakeWin.RmlClickJob(4);
    Frame();
    EXPECT_EQ(g_CharMakeWin.SelectedClass(), 4);
    EXPECT_TRUE(Model().vudo_dado_extra);
    EXPECT_TRUE(Model().jobs[4].checked);
    EXPECT_FALSE(Model().jobs[1].checked);
    g_CharMakeWin.RmlClickJob(2);
    Frame();
    EXPECT_FALSE(Model().vudo_dado_extra);
}

struct ArgumentCase {
    const char* name;
    const char* arguments;
    int selected;
};

class CharMakeArgumentTest : public CharMakeWinTest, public ::testing::WithParamInterface<ArgumentCase> {};

TEST_P(CharMakeArgumentTest, ClassClickReadsExactlyOneArgument)
{
    Open();
    const std::string rml = std::string("<rml><body data-model=\"char_make\"><button id=\"probe\" "
                                        "data-event-click=\"charmake_select_job(") +
                            GetParam().arguments + ")\">probe</button></body></rml>";
    Rml::ElementDocument* probe = Main()->LoadDocumentFromMemory(rml, "probe.rml");
    ASSERT_NE(probe, nullptr);
    UpdateDocuments();
    Click(probe->GetElementById("probe"));
    EXPECT_EQ(g_CharMakeWin.SelectedClass(), GetParam().selected) << GetParam().arguments;
    Main()->UnloadDocument(probe);
}

INSTANTIATE_TEST_SUITE_P(Arguments, CharMakeArgumentTest,
                         ::testing::Values(ArgumentCase{"text", "'2'", 2}, ArgumentCase{"pastTheEnd", "8", 1},
                                           ArgumentCase{"negative", "-1", 1}, ArgumentCase{"notANumber", "'x'", 1},
                                           ArgumentCase{"twoArguments", "2, 3", 1},
                                           ArgumentCase{"truncated", "6.7", 6}, ArgumentCase{"locked", "5", 1}),
                         [](const auto& info) { return std::string(info.param.name); });

struct NameCase {
    const char* name;
    const char* typed;
    int message;         // 0: sent
    const char16_t* sent;
};

class CharMakeNameTest : public CharMakeWinTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(CharMakeNameTest, NameIsCheckedBeforeTheRequest)
{
    const NameCase& c = GetParam();
    Open();
    TypeName(c.typed);
    Ok();
    if (c.message != 0) {
        EXPECT_TRUE(UI::LoginScene::IsShowingMessage(c.message)) << c.typed;
        EXPECT_TRUE(road.creates.empty());
        EXPECT_TRUE(g_CharMakeWin.IsVisible());
        EXPECT_EQ(Model().char_name, c.typed);  // kept for another try
        return;
    }
    ASSERT_EQ(road.creates.size(), 1u) << c.typed;
    EXPECT_EQ(road.creates[0].first, c.sent);
    EXPECT_EQ(road.creates[0].second, 4);  // class 1, skin 0
    EXPECT_EQ(road.state, 52);
    EXPECT_FALSE(g_CharMakeWin.IsVisible());
    EXPECT_TRUE(UI::LoginScene::IsShowingMessage(93));
}

INSTANTIATE_TEST_SUITE_P(Names, CharMakeNameTest,
                         ::testing::Values(NameCase{"four", "abc4", 0, u"abc4"},
                                           NameCase{"cutToTen", "abcdefghijklm", 0, u"abcdefghij"},
                                           NameCase{"three", "abc", 121, nullptr}, NameCase{"empty", "", 121, nullptr},
                                           NameCase{"space", "ab cd", 114, nullptr},
                                           NameCase{"maker", "xOrvik", 114, nullptr},
                                           NameCase{"operationWord", "Operation1", 114, nullptr},
                                           NameCase{"symbol", "ab_cd", 122, nullptr},
                                           NameCase{"nonAscii", "ab\xc3\xa9" "cd", 122, nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CharMakeWinTest, FilterHookRefusesANameFirst)
{
    UI::LoginScene::CharacterSceneHooks hooks;
    hooks.filterRefuses = [](std::wstring_view name) { return name == L"badword"; };
    UI::LoginScene::SetCharacterSceneHooks(std::move(hooks));
    Open();
    TypeName("badword");
    Ok();
    EXPECT_TRUE(UI::LoginScene::IsShowingMessage(114));
    UI::LoginScene::SetCharacterSceneHooks({});
}

TEST_F(CharMakeWinTest, RequestSendsTheSelectedClassNumber)
{
    Open();
    g_CharMakeWin.RmlClickJob(7);
    TypeName("lancer1");
    Ok();
    ASSERT_EQ(road.creates.size(), 1u);
    EXPECT_EQ(road.creates[0].second, 28);
}

TEST_F(CharMakeWinTest, EnterSendsAndWinsOverEscapeButNotUnderAMessage)
{
    Open();
    TypeName("abcd");
    UI::LoginScene::ShowMessage(99);
    Press(kEnter);
    EXPECT_TRUE(road.creates.empty());
    g_MsgWin.Show(false);
    Core::Input::SetVirtualKeyHeld(kEnter, true);
    Core::Input::SetVirtualKeyHeld(kEscape, true);
    Frame();
    Core::Input::SetVirtualKeyHeld(kEnter, false);
    Core::Input::SetVirtualKeyHeld(kEscape, false);
    vaar::ui::window::CNewKeyInput::GetInstance().ScanAsyncKeyState();
    EXPECT_EQ(road.creates.size(), 1u);
}

TEST_F(CharMakeWinTest, EscapeAndCancelCloseAndShowingAgainEmptiesTheName)
{
    Open();
    TypeName("abcd");
    Press(kEscape);
    EXPECT_FALSE(g_CharMakeWin.IsVisible());
    EXPECT_FALSE(UI::RmlBridge::IsDocumentShown(g_CharMakeWin.Document()));
    g_CharMakeWin.Show(true);
    EXPECT_EQ(Model().char_name, "");
    Click(Element("charmake_cancel"));
    Frame();
    EXPECT_FALSE(g_CharMakeWin.IsVisible());
}

TEST_F(CharMakeWinTest, PanelGoesWhereTheCoordinatorPutsIt)
{
    Open();
    EXPECT_EQ(g_CharMakeWin.X(), (800 - 454) / 2);
    g_CharMakeWin.SetPosition(-12, 300);
    UpdateDocuments();
    EXPECT_FLOAT_EQ(Element("panel")->GetAbsoluteOffset(Rml::BoxArea::Border).x, -12.0f);
    EXPECT_FLOAT_EQ(Element("panel")->GetAbsoluteOffset(Rml::BoxArea::Border).y, 300.0f);
}

TEST_F(CharMakeWinTest, ModernThemeOffersTheSameClasses)
{
    Open("modern");
    EXPECT_EQ(Rows(g_CharMakeWin.Document(), ".charmake-job").size(), 8u);
    EXPECT_EQ(Model().ok_label, "OK");
}

}  // namespace
