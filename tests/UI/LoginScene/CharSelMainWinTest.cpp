// The character selection window through its shipped document: the five
// slot rows from the character table, picking a slot by event argument,
// the four actions with their enable rules and the covering windows, the
// deletion question, the mouse capture, the layout and the stage width.

#include "UI/LoginScene/CharSelMainWin.h"

#include <gtest/gtest.h>

#include "Core/Shell/WindowState.h"
#include "Engine/Object/CharacterSelection.h"
#include "Engine/Object/CharacterTable.h"
#include "LoginSceneFixture.h"
#include "Render/RmlUi/Bridge/Documents/DocumentVisibility.h"
#include "RmlUi/Core/Context.h"
#include "RmlUi/Core/Element.h"
#include "RmlUi/Core/ElementDocument.h"
#include "Scenes/SceneServices.h"
#include "UI/LoginScene/LoginScene.h"
#include "UI/LoginScene/MsgWin.h"
#include "UI/LoginScene/SceneWindows.h"
#include "UI/LoginScene/SysMenuWin.h"

namespace {

using UI::CharacterSelection::Box;
using vaar::ui::window::CCharSelMainWin;

class CharSelMainWinTest : public login_test::LoginSceneTest {
protected:
    void SetUp() override
    {
        LoginSceneTest::SetUp();
        UI::LoginScene::CharacterSceneHooks hooks;
        hooks.startGame = [this](int slot) { started.push_back(slot); };
        UI::LoginScene::SetCharacterSceneHooks(std::move(hooks));
    }
    void TearDown() override
    {
        UI::LoginScene::SetCharacterSceneHooks({});
        LoginSceneTest::TearDown();
    }
    /// Slot 0 a guild master, 1 free, 2 a blocked character, 3 plain, 4
    /// live but without a name.
    void FillAccount()
    {
        Slot(0, L"Ardent", 1, 400, 0x00, 0x80);
        Slot(2, L"Cedar", 2, 7, 0x01);
        Slot(3, L"Dale", 0, 65535);
        Slot(4, L"", 3, 1);
    }
    /// Builds the scene and closes the creation window an account without
    /// characters opens.
    void StartScene(const std::string& theme = "legacy")
    {
        StartCharacterScene(theme);
        Frame();
    }
    static const CCharSelMainWin::CharSelMainRmlModel& Model() { return g_CharSelMainWin.Model(); }
    static Rml::Element* Element(const char* id) { return g_CharSelMainWin.Document()->GetElementById(id); }
    static void Select(int slot)
    {
        *SelectedHero = slot;
        SelectedCharacter = slot;
        g_CharSelMainWin.UpdateDisplay();
    }

    std::vector<int> started;
};

TEST_F(CharSelMainWinTest, FiveRowsFromTheSlots)
{
    FillAccount();
    StartScene();
    ASSERT_EQ(Model().rows.size(), 5u);
    const CCharSelMainWin::SlotRow& master = Model().rows[0];
    EXPECT_TRUE(master.occupied);
    EXPECT_EQ(master.name, "Ardent");
    EXPECT_EQ(master.level, "Level 400");
    EXPECT_EQ(master.klass, "Rovu Zadar");
    EXPECT_EQ(master.guild, "Master");
    EXPECT_FALSE(master.blocked);
    EXPECT_EQ(Model().rows[1], CCharSelMainWin::SlotRow{});  // free
    EXPECT_TRUE(Model().rows[2].blocked);
    EXPECT_EQ(Model().rows[3].level, "Level 65535");
    EXPECT_EQ(Model().rows[3].guild, "Commoner");
    EXPECT_EQ(Model().rows[4], CCharSelMainWin::SlotRow{});  // live without a name: not shown
    EXPECT_FALSE(Model().create_disabled);                    // slot 1 is free
    EXPECT_TRUE(Model().connect_disabled);
    EXPECT_TRUE(Model().delete_disabled);
    EXPECT_FALSE(g_CharMakeWin.IsVisible());

    EXPECT_TRUE(UI::RmlBridge::IsDocumentShown(g_CharSelMainWin.Document()));
    const auto slots = Rows(g_CharSelMainWin.Document(), ".charsel-slot");
    ASSERT_EQ(slots.size(), 5u);
    EXPECT_EQ(slots[0]->GetChild(0)->GetInnerRML(), "Ardent");
    EXPECT_TRUE(slots[1]->IsClassSet("empty"));
    EXPECT_TRUE(slots[2]->IsClassSet("blocked"));
    EXPECT_EQ(Element("btn_connect")->GetInnerRML(), "Connect");
    EXPECT_TRUE(Element("btn_connect")->IsClassSet("disabled"));
}

TEST_F(CharSelMainWinTest, AccountWithoutCharactersOpensTheCreationWindow)
{
    StartScene();
    for (const CCharSelMainWin::SlotRow& row : Model().rows)
        EXPECT_EQ(row, CCharSelMainWin::SlotRow{});
    EXPECT_TRUE(g_CharSelMainWin.CreateEnabled());
    EXPECT_TRUE(g_CharMakeWin.IsVisible());
    EXPECT_TRUE(Model().panel_hidden);
}

TEST_F(CharSelMainWinTest, FiveLiveSlotsDisableCreateAndDropItsClick)
{
    FillAccount();
    Slot(1, L"Bryn");
    StartScene();
    EXPECT_TRUE(Model().create_disabled);
    EXPECT_TRUE(Element("btn_create")->IsClassSet("disabled"));
    Click(Element("btn_create"));
    Frame();
    EXPECT_FALSE(g_CharMakeWin.IsVisible());
}

struct SelectCase {
    const char* name;
    const char* argument;  // as written in the document's event
    int selected;
};

class CharSelSelectTest : public CharSelMainWinTest, public ::testing::WithParamInterface<SelectCase> {};

TEST_P(CharSelSelectTest, EventArgumentPicksAnOccupiedSlot)
{
    FillAccount();
    StartScene();
    const std::string rml = std::string("<rml><body data-model=\"char_sel_main\"><button id=\"probe\" "
                                        "data-event-click=\"charsel_select_slot(") +
                            GetParam().argument + ")\">probe</button></body></rml>";
    Rml::ElementDocument* probe = Main()->LoadDocumentFromMemory(rml, "probe.rml");
    ASSERT_NE(probe, nullptr);
    UpdateDocuments();
    Click(probe->GetElementById("probe"));
    EXPECT_EQ(*SelectedHero, GetParam().selected) << "argument " << GetParam().argument;
    EXPECT_EQ(SelectedCharacter, GetParam().selected);
    Main()->UnloadDocument(probe);
}

INSTANTIATE_TEST_SUITE_P(Arguments, CharSelSelectTest,
                         ::testing::Values(SelectCase{"text", "'3'", 3}, SelectCase{"notANumber", "'x'", -1},
                                           SelectCase{"pastTheEnd", "5", -1}, SelectCase{"negative", "-1", -1},
                                           SelectCase{"truncated", "2.9", 2}, SelectCase{"boolean", "true", -1},
                                           SelectCase{"freeSlot", "1", -1}, SelectCase{"liveWithoutName", "4", -1},
                                           SelectCase{"first", "0", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CharSelMainWinTest, ClickOnASlotSelectsItAndEnablesConnectAndDelete)
{
    FillAccount();
    StartScene();
    Click(Rows(g_CharSelMainWin.Document(), ".charsel-slot").at(3));
    Frame();
    EXPECT_EQ(*SelectedHero, 3);
    EXPECT_TRUE(Model().rows[3].selected);
    EXPECT_FALSE(Model().connect_disabled);
    EXPECT_FALSE(Model().delete_disabled);
    EXPECT_TRUE(Rows(g_CharSelMainWin.Document(), ".charsel-slot").at(3)->IsClassSet("selected"));
}

TEST_F(CharSelMainWinTest, ConnectStartsTheGameBeforeAPendingMenu)
{
    FillAccount();
    StartScene();
    Select(3);
    Frame();
    Click(Element("btn_connect"));
    Click(Element("btn_menu"));
    Frame();
    EXPECT_EQ(started, std::vector<int>{3});
    EXPECT_FALSE(g_SysMenuWin.IsVisible());
    Frame();
    EXPECT_TRUE(g_SysMenuWin.IsVisible());
}

TEST_F(CharSelMainWinTest, BlockedCharacterDoesNotStart)
{
    FillAccount();
    StartScene();
    Select(2);
    Click(Element("btn_connect"));
    Frame();
    EXPECT_TRUE(started.empty());
    EXPECT_TRUE(UI::LoginScene::IsShowingMessage(132));
}

TEST_F(CharSelMainWinTest, SystemMenuCoversThePanel)
{
    FillAccount();
    StartScene();
    g_SysMenuWin.Show(true);
    g_CharSelMainWin.RmlSelectSlot(0);
    EXPECT_EQ(*SelectedHero, -1);
    Click(Element("btn_create"));
    Frame();
    EXPECT_TRUE(Model().panel_hidden);
    EXPECT_TRUE(Element("charsel_panel")->IsClassSet("covered"));
    EXPECT_FALSE(g_CharMakeWin.IsVisible());  // the request waits
    g_SysMenuWin.Show(false);
    Frame();
    EXPECT_TRUE(g_CharMakeWin.IsVisible());
}

TEST_F(CharSelMainWinTest, NoSelectionDropsConnectAndDelete)
{
    FillAccount();
    StartScene();
    Click(Element("btn_connect"));
    Click(Element("btn_delete"));
    Frame();
    Frame();
    EXPECT_TRUE(started.empty());
    EXPECT_FALSE(g_MsgWin.IsVisible());
}

struct DeleteCase {
    const char* name;
    unsigned char control;
    unsigned char guild;
    int message;
};

class CharSelDeleteTest : public CharSelMainWinTest, public ::testing::WithParamInterface<DeleteCase> {};

TEST_P(CharSelDeleteTest, DeleteAsksOrRefuses)
{
    Slot(0, L"Ardent", 1, 10, GetParam().control, GetParam().guild);
    StartScene();
    Select(0);
    Click(Element("btn_delete"));
    Frame();
    EXPECT_TRUE(UI::LoginScene::IsShowingMessage(GetParam().message)) << "expected " << GetParam().message;
}

INSTANTIATE_TEST_SUITE_P(Slots, CharSelDeleteTest,
                         ::testing::Values(DeleteCase{"plain", 0x00, 0xFF, 94},
                                           DeleteCase{"guildMember", 0x00, 0x00, 146},
                                           DeleteCase{"guildBeforeBlock", 0x10, 0x80, 146},
                                           DeleteCase{"itemBlocked", 0x10, 0xFF, 97},
                                           DeleteCase{"noDelete", 0x02, 0xFF, 97},
                                           DeleteCase{"blockedCharacterMayGo", 0x01, 0xFF, 94}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CharSelMainWinTest, ItemBlockedAccountShowsTheNotice)
{
    Slot(0, L"Ardent", 1, 10, 0x10);
    StartScene();
    EXPECT_FALSE(Model().account_block_hidden);
    EXPECT_EQ(Model().account_block_line1, "This account is item blocked.");
    EXPECT_FALSE(Model().account_block_line2.empty());
    EXPECT_TRUE(Element("charsel_block_notice")->IsVisible());
}

TEST_F(CharSelMainWinTest, NameAboveTheUnicodeRangeShowsEmpty)
{
    CHARACTER& c = Slot(0, L"Ardent");
    c.Name[2] = static_cast<wchar_t>(0x110000);
    StartScene();
    EXPECT_TRUE(Model().rows[0].occupied);
    EXPECT_EQ(Model().rows[0].name, "");
}

TEST_F(CharSelMainWinTest, MouseIsCapturedFromTheLeftAndTopEdgeOnly)
{
    FillAccount();
    StartScene();
    EXPECT_EQ(g_CharSelMainWin.Capture(), UI::CharacterSelection::ThemedLayout().panel);
    const Box box{100, 200, 300, 100};
    g_CharSelMainWin.ApplyLayout({box, {}, {}});
    struct Point {
        int x;
        int y;
        bool captured;
    };
    for (const Point p : {Point{box.x, box.y, true}, Point{box.x + box.width - 1, box.y + box.height - 1, true},
                          Point{box.x + box.width, box.y, false}, Point{box.x, box.y + box.height, false},
                          Point{box.x, box.y - 1, false}, Point{box.x - 1, box.y, false}}) {
        Cursor(p.x, p.y);
        EXPECT_EQ(!g_CharSelMainWin.UpdateMouseEvent(), p.captured) << p.x << ", " << p.y;
    }
    g_CharSelMainWin.Show(false);
    Cursor(box.x, box.y);
    EXPECT_TRUE(g_CharSelMainWin.UpdateMouseEvent());
}

struct LayoutCase {
    const char* name;
    int w;
    int h;
    bool native;
    float scale;  // 0: the form's own scale for the size
    Box panel;
    Box decoration;
    Box strip;
};

class CharSelLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(CharSelLayoutTest, BoxesForTheWindowSize)
{
    const LayoutCase& c = GetParam();
    const UI::CharacterSelection::Layout layout =
        c.scale > 0.0f ? UI::CharacterSelection::LayoutForScale(c.w, c.h, c.native, c.scale)
                       : UI::CharacterSelection::ThemedLayout(c.w, c.h, c.native);
    EXPECT_EQ(layout.panel, c.panel);
    EXPECT_EQ(layout.decoration, c.decoration);
    EXPECT_EQ(layout.strip, c.strip);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, CharSelLayoutTest,
    ::testing::Values(LayoutCase{"nativeFullHd", 1920, 1080, true, 0.0f, {40, 947, 1840, 54}, {1580, 841, 340, 185},
                                 {240, 956, 1440, 38}},
                      LayoutCase{"native800", 800, 600, true, 0.0f, {22, 526, 756, 30}, {611, 467, 189, 103},
                                 {133, 531, 534, 21}},
                      LayoutCase{"companion720p", 1280, 720, false, 1.0f, {0, 620, 1280, 100}, {1091, 620, 189, 103},
                                 {133, 684, 1014, 21}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CharSelMainWinTest, StageWidthBesideThePanel)
{
    FillAccount();
    StartScene();
    Rml::Element* panel = Element("charsel_panel");
    struct Case {
        const char* left;
        const char* width;
        float expected;
    };
    for (const Case& c : {Case{"700px", "1000px", 480.0f}, Case{"1500px", "420px", 806.4f}}) {
        panel->SetProperty("left", c.left);
        panel->SetProperty("width", c.width);
        UpdateDocuments();
        float width = -1.0f;
        ASSERT_TRUE(g_CharSelMainWin.StageWidthPixels(1920.0f, width));
        EXPECT_NEAR(width, c.expected, 0.01f) << c.left << " " << c.width;
    }
    float untouched = 5.0f;
    EXPECT_FALSE(g_CharSelMainWin.StageWidthPixels(0.0f, untouched));
    EXPECT_EQ(untouched, 5.0f);
}

TEST_F(CharSelMainWinTest, ModernThemeListsTheSameSlots)
{
    FillAccount();
    StartScene("modern");
    EXPECT_EQ(Model().rows[0].name, "Ardent");
    EXPECT_EQ(Rows(g_CharSelMainWin.Document(), ".charsel-slot").size(), 5u);
    Select(0);
    Frame();
    EXPECT_FALSE(Element("btn_connect")->IsClassSet("disabled"));
}

}  // namespace
