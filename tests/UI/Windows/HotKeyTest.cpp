// The hot keys on the whole main-scene interface: each key of the table
// toggles its window through the window system with the click sound, and
// the gates in front of the table (game over, the world map, the locking
// buff state, item-exchange and key-taking windows) let through only what
// they should. Space picks up by slot order; Alt and a right click open the
// quick-command menu on a player in reach.

#include "UI/Windows/HotKey.h"

#include <algorithm>
#include <cwchar>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Object/CharacterMachine.h"
#include "Engine/Object/CharacterSelection.h"
#include "Engine/Object/CharacterTable.h"
#include "Engine/Object/GroundItems.h"
#include "Engine/Object/WorldObjects/GroundItemDrops.h"
#include "GameLogic/Commands/ChatCommandCatalog.h"
#include "Gameplay/Helper/VaarHelper.h"
#include "Gameplay/Hero/HeroActions.h"
#include "RecordingAudio.h"
#include "UI/Chat/ChatLogWindows.h"
#include "UI/Chat/ChatWindows.h"
#include "UI/Dialogs/DialogWindows.h"
#include "UI/Hud/Hud.h"
#include "UI/Hud/HudWindows.h"
#include "UI/Map/MapWindows.h"
#include "UI/Map/NavigationHub.h"
#include "UI/Npc/NpcWindows.h"
#include "UI/WindowCore/WindowManager.h"
#include "UI/Windows/WindowGlobals.h"
#include "UI/Windows/WindowSystem.h"
#include "UI/Windows/Windows.h"
#include "World/MapManager/MapManager.h"
#include "World/MapManager/StrifeMaps.h"

namespace {

/// An item of a known type (the ground table refuses unknown ones).
tagITEM PlainItem()
{
    tagITEM item;
    item.Type = 0;
    return item;
}

using vaar::ui::window::CHotKey;
using vaar::ui::window::CNewKeyInput;
using vaar::ui::window::CSystem;

constexpr int kTab = 9;
constexpr int kAlt = 18;
constexpr int kEscape = 27;
constexpr int kSpace = 32;
constexpr int kHome = 36;
constexpr int kF1 = 112;
constexpr int kRightButton = 2;
constexpr int kVuzavUdurozWorld = 18;
constexpr int kCastleSiegeWorld = 30;

CSystem& System()
{
    return CSystem::GetInstance();
}

CNewKeyInput& Keys()
{
    return CNewKeyInput::GetInstance();
}

class HotKeyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(System().Create());
        ASSERT_TRUE(System().LoadMainSceneInterface());
        hotKey = System().GetNewUIHotKey();
        ASSERT_NE(hotKey, nullptr);
        Engine::Object::ResetCharactersForTests();
        Engine::Object::CreateCharacterMachine();
        CharacterAttribute->Level = 50;
        gMapManager.WorldActive = 0;
        Keys().Init();
        UI::Hub::ResetToggles();
        for (unsigned id = 1; id <= kLastId; ++id) {
            if (System().IsVisible(id))
                hudParts.insert(id);
        }
    }

    void TearDown() override
    {
        System().Release();
        UI::Hud::SetGameOver(false);
        Keys().Init();
        ClearItems();
        Engine::Object::DestroyCharacterMachine();
        Engine::Object::ResetCharactersForTests();
        World::Maps::SetStrifeMapRule({});
        Gameplay::Hero::SetActionPerformer({});
        VAARHelper::CVaarHelper::Instance().Stop();
        GameLogic::Commands::ChatCommandCatalog::Instance().Clear();
        UI::Hub::ResetToggles();
        gMapManager.WorldActive = -1;
        SelectedCharacter = -1;
    }

    /// Presses `key` alone this frame; the key pass's answer (false: taken).
    bool Press(int key)
    {
        Keys().Init();
        Keys().SetKeyState(key, CNewKeyInput::KEY_PRESS);
        return hotKey->UpdateKeyEvent();
    }

    [[nodiscard]] int Clicks() const
    {
        return static_cast<int>(std::count(audio.calls.begin(), audio.calls.end(), std::string("PlaySound 25")));
    }

    /// Every window of the main scene that shows, the HUD parts aside.
    std::vector<unsigned> ShownWindows() const
    {
        std::vector<unsigned> shown;
        for (unsigned id = 1; id <= kLastId; ++id) {
            if (System().IsVisible(id) && hudParts.count(id) == 0)
                shown.push_back(id);
        }
        return shown;
    }

    static constexpr unsigned kLastId = 203;
    std::set<unsigned> hudParts;  ///< shown from the start
    vaar::test::RecordingAudio audio;
    CHotKey* hotKey = nullptr;
};

// What a case prepares beyond the fixture's plain world.
enum class Setup : unsigned char {
    None,
    MasterClass,
    LowLevel,
    VuzavUduroz,
    CastleSiege,
    MapPicture,
    CatalogComplete,
    CatalogIncomplete,
    Faction,
    HubRefuses,
    InventoryShown,
    ChatFocus,
};

struct KeyCase {
    const char* name;
    Setup setup;
    int key;
    bool taken;
    unsigned opens;  ///< the window shown afterwards; 0 none
    int clicks;
    int hubTab;      ///< the hub tab asked for; -1 none
};

constexpr KeyCase kKeyCases[] = {
    {"FriendWindow", Setup::None, 'F', true, 1, 1, -1},
    {"FriendBelowLevelSixPostsOnly", Setup::LowLevel, 'F', true, 0, 1, -1},
    {"FriendRefusedInVuzavUduroz", Setup::VuzavUduroz, 'F', false, 0, 0, -1},
    {"InventoryByI", Setup::None, 'I', true, 14, 1, -1},
    {"InventoryByV", Setup::None, 'V', true, 14, 1, -1},
    {"CharacterInfo", Setup::None, 'C', true, 18, 1, -1},
    {"QuestInfo", Setup::None, 'T', true, 4, 1, -1},
    {"Party", Setup::None, 'P', true, 3, 1, -1},
    {"Guild", Setup::None, 'G', true, 6, 1, -1},
    {"MasterTreeForAMasterClass", Setup::MasterClass, 'A', true, 59, 1, -1},
    {"MasterTreeClicksWithoutOpening", Setup::None, 'A', true, 0, 1, -1},
    {"WindowMenu", Setup::None, 'U', true, 36, 1, -1},
    {"CommandWindow", Setup::None, 'D', true, 11, 1, -1},
    {"CommandFallsThroughInVuzavUduroz", Setup::VuzavUduroz, 'D', false, 0, 0, -1},
    {"Help", Setup::None, kF1, true, 38, 1, -1},
    {"ChatCommands", Setup::CatalogComplete, 'J', true, 110, 1, -1},
    {"ChatCommandsIncompleteTakenQuietly", Setup::CatalogIncomplete, 'J', true, 0, 0, -1},
    {"JewelBankTab", Setup::None, 'N', true, 0, 1, 2},
    {"JewelBankRefusedNoClick", Setup::HubRefuses, 'N', true, 0, 0, 2},
    {"EventsTab", Setup::None, 'H', true, 0, 1, 3},
    {"PartyFinderTab", Setup::None, 'L', true, 0, 1, 5},
    {"PartyFinderNotWithInventory", Setup::InventoryShown, 'L', false, 0, 0, -1},
    {"MarketTab", Setup::None, 'Y', true, 0, 1, 1},
    {"MoveCommand", Setup::None, 'M', true, 2, 1, -1},
    {"WorldMapWithPicture", Setup::MapPicture, kTab, true, 74, 1, -1},
    {"WorldMapWithoutPictureStaysHidden", Setup::None, kTab, true, 0, 1, -1},
    {"SiegeOnTheCastleMap", Setup::CastleSiege, kTab, true, 54, 1, -1},
    {"ItemShopTabWithoutSound", Setup::None, 'X', true, 0, 0, 0},
    {"FactionRanking", Setup::Faction, 'B', true, 76, 1, -1},
    {"FactionRankingWithoutFaction", Setup::None, 'B', true, 0, 0, -1},
    {"HelperConfiguration", Setup::None, 'Z', true, 106, 1, -1},
    {"UnboundKeyPasses", Setup::None, 'Q', false, 0, 0, -1},
    {"HomeIgnoredWhileChatTypes", Setup::ChatFocus, kHome, false, 0, 0, -1},
};

class HotKeyTableTest : public HotKeyTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(HotKeyTableTest, KeyTogglesItsWindowWithTheClick)
{
    const KeyCase& c = GetParam();
    switch (c.setup) {
    case Setup::None:
        break;
    case Setup::MasterClass:
        Hero->Class = 12;
        break;
    case Setup::LowLevel:
        CharacterAttribute->Level = 5;
        break;
    case Setup::VuzavUduroz:
        gMapManager.WorldActive = kVuzavUdurozWorld;
        break;
    case Setup::CastleSiege:
        gMapManager.WorldActive = kCastleSiegeWorld;
        break;
    case Setup::MapPicture:
        System().GetUI_pNewUIMiniMap()->SetHasMapPicture(true);
        break;
    case Setup::CatalogComplete:
        GameLogic::Commands::ChatCommandCatalog::Instance().Begin(1);
        GameLogic::Commands::ChatCommandCatalog::Instance().Add(L"/sample");
        break;
    case Setup::CatalogIncomplete:
        GameLogic::Commands::ChatCommandCatalog::Instance().Begin(2);
        GameLogic::Commands::ChatCommandCatalog::Instance().Add(L"/sample");
        break;
    case Setup::Faction:
        Hero->DudeInfluence = 2;
        break;
    case Setup::HubRefuses:
        UI::Hub::SetTogglesAct(false);
        break;
    case Setup::InventoryShown:
        System().Show(14);
        break;
    case Setup::ChatFocus:
        System().GetUI_NewChatInputBox()->SetFocus(true);
        break;
    }
    const std::vector<unsigned> before = ShownWindows();
    const int clicksBefore = Clicks();

    EXPECT_EQ(Press(c.key), !c.taken);

    std::vector<unsigned> expected = before;
    if (c.opens != 0)
        expected.push_back(c.opens);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(ShownWindows(), expected);
    EXPECT_EQ(Clicks() - clicksBefore, c.clicks);
    if (c.hubTab < 0)
        EXPECT_TRUE(UI::Hub::ToggledTabs().empty());
    else
        EXPECT_EQ(UI::Hub::ToggledTabs(), std::vector<int>{c.hubTab});
}

INSTANTIATE_TEST_SUITE_P(Keys, HotKeyTableTest, ::testing::ValuesIn(kKeyCases),
                         [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

TEST_F(HotKeyTest, SecondPressClosesWhatTheFirstOpened)
{
    EXPECT_FALSE(Press('C'));
    EXPECT_TRUE(System().IsVisible(18));
    EXPECT_FALSE(Press('C'));
    EXPECT_FALSE(System().IsVisible(18));
    EXPECT_EQ(Clicks(), 2);
}

TEST_F(HotKeyTest, PostsWhyTheFriendAndCommandWindowsStayClosed)
{
    CharacterAttribute->Level = 5;
    EXPECT_FALSE(Press('F'));
    World::Maps::SetStrifeMapRule([](int) { return true; });
    EXPECT_FALSE(Press('D'));
    const auto& lines = System().GetUI_NewSystemLogWindow()->Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, L"You must be at least level 6 to use the 'My Friend' function.");
    EXPECT_EQ(lines[1].text, L"The Command window cannot be activated in Battle Zone.");
    EXPECT_FALSE(System().IsVisible(11));
    EXPECT_EQ(Clicks(), 1);  // the friend key clicks; the command key on a strife map does not
}

TEST_F(HotKeyTest, HomeTogglesTheHuntingHelper)
{
    EXPECT_FALSE(Press(kHome));
    EXPECT_TRUE(VAARHelper::CVaarHelper::Instance().IsRunning());
    EXPECT_FALSE(Press(kHome));
    EXPECT_FALSE(VAARHelper::CVaarHelper::Instance().IsRunning());
}

TEST_F(HotKeyTest, DropListKeyStaysAvailableToLaterWindows)
{
    EXPECT_TRUE(Press('O'));
    EXPECT_TRUE(System().GetUI_NewMonsterDropList()->IsOpen());
    EXPECT_EQ(Clicks(), 0);
}

TEST_F(HotKeyTest, GameOverLetsOnlyTheSystemMenuThrough)
{
    UI::Hud::SetGameOver(true);
    const int menus = UI::Windows::SystemMenuOpenings();
    EXPECT_FALSE(Press('C'));
    EXPECT_FALSE(System().IsVisible(18));
    EXPECT_FALSE(Press('Q'));  // taken too
    EXPECT_EQ(Clicks(), 0);
    EXPECT_FALSE(Press(kEscape));
    EXPECT_EQ(UI::Windows::SystemMenuOpenings(), menus + 1);
    EXPECT_EQ(Clicks(), 1);
}

TEST_F(HotKeyTest, EscapeWithADialogShownDoesNotOpenTheSystemMenu)
{
    const int menus = UI::Windows::SystemMenuOpenings();
    vaar::ui::window::g_pGenericConfirmDialog->Show(true);
    EXPECT_TRUE(Press(kEscape));  // goes on through the table and is left
    vaar::ui::window::g_pGenericConfirmDialog->Show(false);
    vaar::ui::window::g_pGenericMenuDialog->Show(true);
    EXPECT_TRUE(Press(kEscape));
    EXPECT_EQ(UI::Windows::SystemMenuOpenings(), menus);
    EXPECT_EQ(Clicks(), 0);
}

TEST_F(HotKeyTest, WorldMapTakesEveryKeyButTab)
{
    System().GetUI_pNewUIMiniMap()->SetHasMapPicture(true);
    EXPECT_FALSE(Press(kTab));
    ASSERT_TRUE(System().IsVisible(74));
    EXPECT_FALSE(Press('C'));
    EXPECT_FALSE(Press('Q'));
    EXPECT_FALSE(System().IsVisible(18));
    EXPECT_FALSE(Press(kTab));
    EXPECT_FALSE(System().IsVisible(74));
    EXPECT_EQ(Clicks(), 2);
}

TEST_F(HotKeyTest, LockingBuffLeavesOnlyTheMoveCommand)
{
    Hero->Object.Buff.RegisterBuff(98);
    EXPECT_FALSE(Press('C'));
    EXPECT_FALSE(System().IsVisible(18));
    EXPECT_EQ(Clicks(), 0);
    EXPECT_FALSE(Press('M'));
    EXPECT_TRUE(System().IsVisible(2));
    EXPECT_EQ(Clicks(), 1);

    int picks = 0;
    Gameplay::Hero::SetActionPerformer([&picks](CHARACTER*, OBJECT*, bool) { ++picks; });
    const float at[3] = {10.0f, 0.0f, 0.0f};
    CreateItemDrop(0, PlainItem(), at, false);
    Items[0].Object.Visible = true;
    EXPECT_FALSE(Press(kSpace));
    EXPECT_EQ(picks, 0);
    EXPECT_FALSE(hotKey->CanToggleWindowByButton());
}

struct ExchangeCase {
    const char* name;
    unsigned window;
};

constexpr ExchangeCase kExchangeCases[] = {
    {"Mix", 10}, {"Trade", 7}, {"Vault", 8}, {"NpcShop", 13}, {"OwnShop", 16}, {"PurchaseShop", 17}, {"LuckyItem", 78},
};

class HotKeyExchangeTest : public HotKeyTest, public ::testing::WithParamInterface<ExchangeCase> {};

TEST_P(HotKeyExchangeTest, OnlyInventoryKeysAct)
{
    System().GetNewUIManager()->ShowInterface(GetParam().window, true);
    ASSERT_TRUE(hotKey->CanUpdateKeyEventRelatedMyInventory());
    EXPECT_FALSE(hotKey->CanToggleWindowByButton());
    const bool inventory = System().IsVisible(14);
    EXPECT_TRUE(Press('C'));
    EXPECT_FALSE(System().IsVisible(18));
    EXPECT_EQ(Clicks(), 0);
    EXPECT_FALSE(Press('I'));
    EXPECT_NE(System().IsVisible(14), inventory);
    EXPECT_EQ(Clicks(), 1);
}

INSTANTIATE_TEST_SUITE_P(Windows, HotKeyExchangeTest, ::testing::ValuesIn(kExchangeCases),
                         [](const ::testing::TestParamInfo<ExchangeCase>& info) { return std::string(info.param.name); });

TEST_F(HotKeyTest, SellingToTheShopKeepsTheInventoryKey)
{
    System().GetNewUIManager()->ShowInterface(13, true);
    System().GetUI_NewNpcShop()->SetSellingItem(true);
    const bool inventory = System().IsVisible(14);
    EXPECT_TRUE(Press('V'));
    EXPECT_EQ(System().IsVisible(14), inventory);
    EXPECT_EQ(Clicks(), 0);
}

TEST_F(HotKeyTest, KeyTakingWindowStopsLettersButNotSpace)
{
    System().GetNewUIManager()->ShowInterface(75, true);  // an NPC's dialogue
    ASSERT_TRUE(hotKey->IsKeyTakingWindowVisible());
    EXPECT_FALSE(hotKey->CanUpdateKeyEvent());
    EXPECT_FALSE(hotKey->CanToggleWindowByButton());
    EXPECT_TRUE(Press('C'));
    EXPECT_FALSE(System().IsVisible(18));

    int picks = 0;
    Gameplay::Hero::SetActionPerformer([&picks](CHARACTER*, OBJECT*, bool) { ++picks; });
    const float at[3] = {10.0f, 0.0f, 0.0f};
    CreateItemDrop(4, PlainItem(), at, false);
    Items[4].Object.Visible = true;
    EXPECT_FALSE(Press(kSpace));
    EXPECT_EQ(picks, 1);
    System().GetUI_NewChatInputBox()->SetFocus(true);
    EXPECT_TRUE(Press(kSpace));
    EXPECT_EQ(picks, 1);
}

TEST_F(HotKeyTest, ButtonsMayToggleInThePlainWorld)
{
    EXPECT_TRUE(hotKey->CanToggleWindowByButton());
    UI::Hud::SetGameOver(true);
    EXPECT_FALSE(hotKey->CanToggleWindowByButton());
    UI::Hud::SetGameOver(false);
    System().GetNewUIManager()->ShowInterface(74, true);
    EXPECT_FALSE(hotKey->CanToggleWindowByButton());
}

// What the hero's pick-up saw while it ran.
struct PickUp {
    int slot = -1;
    bool automatic = false;
    std::uint8_t pending = 0;
    const OBJECT* object = nullptr;
};

TEST_F(HotKeyTest, SpacePicksTheLowestSlotInReachNotTheNearest)
{
    std::vector<PickUp> picks;
    Gameplay::Hero::SetActionPerformer([&picks](CHARACTER* hero, OBJECT* object, bool now) {
        EXPECT_EQ(hero, Hero);
        EXPECT_TRUE(now);
        picks.push_back({ItemKey, g_bAutoGetItem, hero->WalkPurpose, object});
    });
    Hero->Object.Position[0] = 1000.0f;
    Hero->Object.Position[1] = 1000.0f;
    const auto drop = [](int slot, float dx, float dy, float dz, bool visible) {
        const float at[3] = {1000.0f + dx, 1000.0f + dy, dz};
        CreateItemDrop(slot, PlainItem(), at, false);
        Items[slot].Object.Position[2] = dz;  // a place may lie above the ground
        Items[slot].Object.Visible = visible;
    };
    drop(0, 10.0f, 0.0f, 0.0f, false);     // live but culled
    drop(1, 300.0f, 0.0f, 0.0f, true);     // exactly at reach: out
    drop(2, 200.0f, 0.0f, 250.0f, true);   // near on the ground, far with its height
    drop(3, 0.0f, 250.0f, 0.0f, true);     // 250 away: the first that counts
    drop(7, 100.0f, 0.0f, 0.0f, true);     // nearer, but a higher slot

    EXPECT_FALSE(Press(kSpace));
    ASSERT_EQ(picks.size(), 1u);
    EXPECT_EQ(picks[0].slot, 3);
    EXPECT_TRUE(picks[0].automatic);
    EXPECT_EQ(picks[0].pending, kHeroActionPickUp);
    EXPECT_EQ(picks[0].object, &Items[3].Object);
    EXPECT_FALSE(g_bAutoGetItem);
    EXPECT_EQ(Hero->WalkPurpose, 0);
}

TEST_F(HotKeyTest, SpaceLeavesItemsAloneWhenTheHudHasTheMouse)
{
    int picks = 0;
    Gameplay::Hero::SetActionPerformer([&picks](CHARACTER*, OBJECT*, bool) { ++picks; });
    const float at[3] = {10.0f, 0.0f, 0.0f};
    CreateItemDrop(0, PlainItem(), at, false);
    Items[0].Object.Visible = true;
    System().GetUI_NewMainFrameWindow()->SetMouseOverHud(true);
    EXPECT_TRUE(Press(kSpace));
    EXPECT_EQ(picks, 0);
    System().GetUI_NewMainFrameWindow()->SetMouseOverHud(false);
    ClearItems();
    EXPECT_TRUE(Press(kSpace));  // nothing in reach: left to later windows
    EXPECT_EQ(picks, 0);
}

class QuickCommandTest : public HotKeyTest {
protected:
    void SetUp() override
    {
        HotKeyTest::SetUp();
        Hero->Object.Position[0] = 5000.0f;
        Hero->Object.Position[1] = 5000.0f;
        CHARACTER& other = CharactersClient[kOther];
        other.Object.Live = true;
        other.Object.Kind = 1;
        std::wcscpy(other.Name, L"Oduvo");
        Place(250.0f, 1000.0f);
        SelectedCharacter = kOther;
        menu = System().GetUI_NewQuickCommandWindow();
    }

    static void Place(float dx, float height)
    {
        CHARACTER& other = CharactersClient[kOther];
        other.Object.Position[0] = Hero->Object.Position[0] + dx;
        other.Object.Position[1] = Hero->Object.Position[1];
        other.Object.Position[2] = height;
    }

    bool Gesture()
    {
        Keys().Init();
        Keys().SetKeyState(kAlt, CNewKeyInput::KEY_REPEAT);
        Keys().SetKeyState(kRightButton, CNewKeyInput::KEY_RELEASE);
        return hotKey->UpdateMouseEvent();
    }

    static constexpr int kOther = 12;
    vaar::ui::window::CQuickCommandWindow* menu = nullptr;
};

TEST_F(QuickCommandTest, OpensOnAPlayerInReachWhateverTheHeight)
{
    EXPECT_FALSE(Gesture());
    EXPECT_TRUE(System().IsVisible(41));
    EXPECT_EQ(menu->TargetIndex(), kOther);
    EXPECT_EQ(menu->TargetName(), L"Oduvo");
}

TEST_F(QuickCommandTest, TooFarPostsTheDistanceAndClosesTheMenu)
{
    menu->OpenQuickCommand(L"Oduvo", kOther);
    Place(350.0f, 0.0f);
    EXPECT_FALSE(Gesture());
    EXPECT_FALSE(System().IsVisible(41));
    const auto& lines = System().GetUI_NewSystemLogWindow()->Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, L"It cannot be used due to the distance.");
    EXPECT_EQ(lines[0].kind, 4);
}

struct GestureCase {
    const char* name;
    void (*prepare)();
    bool mouseLeft;  ///< UpdateMouseEvent's answer
};

const GestureCase kRefusedGestures[] = {
    {"NoSelection", [] { SelectedCharacter = -1; }, true},
    {"SelectionPastTheTable", [] { SelectedCharacter = 1000; }, false},
    {"LockingBuff", [] { Hero->Object.Buff.RegisterBuff(98); }, true},
    {"VuzavUduroz", [] { gMapManager.WorldActive = kVuzavUdurozWorld; }, true},
    {"CursedTemple", [] { gMapManager.WorldActive = 45; }, true},
    {"Monster", [] { CharactersClient[12].Object.Kind = 2; }, false},
    {"SubType196", [] { CharactersClient[12].Object.SubType = 196; }, false},
    {"SubType198", [] { CharactersClient[12].Object.SubType = 198; }, false},
    {"OtherFactionOnAStrifeMap",
     [] {
         World::Maps::SetStrifeMapRule([](int) { return true; });
         CharactersClient[12].DudeInfluence = 1;
         Hero->DudeInfluence = 2;
     },
     false},
};

class QuickCommandRefusalTest : public QuickCommandTest, public ::testing::WithParamInterface<GestureCase> {};

TEST_P(QuickCommandRefusalTest, OpensNothing)
{
    GetParam().prepare();
    EXPECT_EQ(Gesture(), GetParam().mouseLeft);
    EXPECT_FALSE(System().IsVisible(41));
    EXPECT_TRUE(System().GetUI_NewSystemLogWindow()->Lines().empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, QuickCommandRefusalTest, ::testing::ValuesIn(kRefusedGestures),
                         [](const ::testing::TestParamInfo<GestureCase>& info) { return std::string(info.param.name); });

TEST_F(QuickCommandTest, SameFactionOpensOnAStrifeMap)
{
    World::Maps::SetStrifeMapRule([](int) { return true; });
    CharactersClient[kOther].DudeInfluence = 2;
    Hero->DudeInfluence = 2;
    EXPECT_FALSE(Gesture());
    EXPECT_TRUE(System().IsVisible(41));
}

TEST_F(QuickCommandTest, GestureNeedsAltHeldAndTheRightButtonReleased)
{
    Keys().Init();
    Keys().SetKeyState(kRightButton, CNewKeyInput::KEY_RELEASE);
    EXPECT_TRUE(hotKey->UpdateMouseEvent());
    Keys().SetKeyState(kAlt, CNewKeyInput::KEY_REPEAT);
    Keys().SetKeyState(kRightButton, CNewKeyInput::KEY_PRESS);
    EXPECT_TRUE(hotKey->UpdateMouseEvent());
    EXPECT_FALSE(System().IsVisible(41));
}

TEST_F(QuickCommandTest, TouchHoldMarksTheMenuAsHoldOpened)
{
    EXPECT_FALSE(vaar::ui::window::OpenQuickCommandFromHold(-1));
    EXPECT_FALSE(vaar::ui::window::OpenQuickCommandFromHold(1000));
    EXPECT_FALSE(System().IsVisible(41));
    EXPECT_TRUE(vaar::ui::window::OpenQuickCommandFromHold(kOther));
    EXPECT_TRUE(System().IsVisible(41));
    EXPECT_TRUE(menu->hold_opened);
    menu->CloseQuickCommand();
    EXPECT_FALSE(menu->hold_opened);
}

TEST_F(QuickCommandTest, TouchHoldOutOfReachLeavesTheFlagClear)
{
    Place(400.0f, 0.0f);
    EXPECT_TRUE(vaar::ui::window::OpenQuickCommandFromHold(kOther));
    EXPECT_FALSE(System().IsVisible(41));
    EXPECT_FALSE(menu->hold_opened);
}

}  // namespace
