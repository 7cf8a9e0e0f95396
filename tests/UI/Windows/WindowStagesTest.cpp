#include "UI/Windows/SystemWindows.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "Core/Shell/SceneState.h"
#include "GameLogic/Inspect/InspectStore.h"
#include "GameLogic/Items/PlayerShopPrices.h"
#include "Support/LogCapture.h"
#include "UI/Chat/ChatLogWindows.h"
#include "UI/Dialogs/DialogWindows.h"
#include "UI/Dialogs/MessageBoxMng.h"
#include "UI/EventEntry/EventEntryWindows.h"
#include "UI/Hud/HudWindows.h"
#include "UI/Inventory/ItemManager.h"
#include "UI/Inventory/ItemWindows.h"
#include "UI/Market/MarketWindows.h"
#include "UI/Options/OptionWindows.h"
#include "UI/Phone/PhoneLiveScreens.h"
#include "UI/Phone/PhoneShop.h"
#include "UI/WindowCore/WindowManager.h"
#include "UI/WindowKit/PlainWindow.h"
#include "UI/Windows/WindowGlobals.h"
#include "UI/Windows/WindowSystem.h"

namespace {

using namespace vaar::ui::window;
using GameLogic::Items::PlayerShop::PriceTable;

/// One main-scene stage: its name, the id its window registers under (0 for
/// none) and whether its window needs the item manager.
struct StageCase {
    std::size_t index;
    const char* name;
    unsigned id;
    bool needsItemManager;
};

constexpr StageCase kStages[] = {
    {0, "startup windows shown", 0, false},
    {1, "CItemMng", 0, false},
    {2, "CChatInputBox", 35, false},
    {3, "CHotKey", 79, false},
    {4, "CMainFrameWindow", 55, false},
    {5, "CSkillList", 56, false},
    {6, "CFriendWindow", 1, false},
    {7, "CMyInventory", 14, true},
    {8, "CInventoryExtension", 15, true},
    {9, "CNPCShop", 13, true},
    {10, "CPetInfoWindow", 12, false},
    {11, "CMixInventory", 10, true},
    {12, "CCastleWindow", 25, false},
    {13, "CGuardWindow", 24, false},
    {14, "CGatemanWindow", 26, false},
    {15, "CGateSwitchWindow", 27, false},
    {16, "CStorageInventory", 8, true},
    {17, "CStorageInventoryExt", 9, true},
    {18, "CGuildInfoWindow", 6, true},
    {19, "CGuildMakeWindow", 23, false},
    {20, "personal item table", 0, false},
    {21, "CMyShopInventory", 16, true},
    {22, "CPurchaseShopInventory", 17, true},
    {23, "CCharacterInfoWindow", 18, false},
    {24, "CMyQuestInfoWindow", 4, false},
    {25, "CPartyInfoWindow", 3, false},
    {26, "CPartyListWindow", 44, false},
    {27, "CNPCQuest", 5, true},
    {28, "CEnterDederUvover", 22, false},
    {29, "CEnterRaduzIvovud", 21, false},
    {30, "CDederUvover", 45, false},
    {31, "CTrade", 7, true},
    {32, "CRevuzuz2ndEnterNpc", 31, false},
    {33, "CRevuzuzInfoWindow", 42, false},
    {34, "CVuzavUdurozTime", 46, false},
    {35, "CBattleSoccerScore", 47, false},
    {36, "CSwitchConquestPanel", 186, false},
    {37, "CLastManStandingPanel", 187, false},
    {38, "CCommandWindow", 11, false},
    {39, "CCatapultWindow", 28, false},
    {40, "CWindowMenu", 36, false},
    {41, "CVaarHelperBar", 49, false},
    {42, "CEventTimersWindow", 124, false},
    {43, "CJewelBankWindow", 123, false},
    {44, "CQuestChainWindow", 125, false},
    {45, "CMonsterDropListWindow", 126, false},
    {46, "CVaarCoinRouletteWindow", 127, false},
    {47, "CJewelShopWindow", 184, false},
    {48, "CChatCommandWindow", 110, false},
    {49, "CHelpWindow", 38, false},
    {50, "CItemExplanationWindow", 39, false},
    {51, "CSetItemExplanation", 40, false},
    {52, "CQuickCommandWindow", 41, false},
    {53, "CMoveCommandWindow", 2, false},
    {54, "CDuelWindow", 51, false},
    {55, "CNameWindow", 53, false},
    {56, "CSiegeWarfare", 54, false},
    {57, "CItemEnduranceInfo", 57, false},
    {58, "CBuffStrip", 58, false},
    {59, "CDevoduRedoreEnter", 32, false},
    {60, "CDevoduRedoreSystem", 33, false},
    {61, "CDevoduRedoreResult", 34, false},
    {62, "CDizOvez", 52, false},
    {63, "CMasterLevel", 59, false},
    {64, "CMiniMap", 74, false},
    {65, "CDedoDiraziWindow", 60, false},
    {66, "CDedoDiraziLena", 61, false},
    {67, "CRegistrationLuckyCoin", 62, false},
    {68, "CExchangeLuckyCoin", 63, false},
    {69, "CDuelWatchWindow", 64, false},
    {70, "CDuelWatchMainFrameWindow", 65, false},
    {71, "CDuelWatchUserListWindow", 66, false},
    {72, "CInGameShop", 67, false},
    {73, "CZivudeZevizoWindow", 68, true},
    {74, "CZivudeZevizoFrame", 69, false},
    {75, "CNPCDialogue", 75, false},
    {76, "CQuestProgress", 70, false},
    {77, "CQuestProgressByEtc", 71, false},
    {78, "CVizaroGuardianNPC", 72, true},
    {79, "CVizaroGuardianTimer", 73, false},
    {80, "CDudeRanking", 76, false},
    {81, "CUnitedMarketPlaceWindow", 77, true},
    {82, "CLuckyItemWnd", 78, true},
    {83, "CGenericConfirmDialog", 121, false},
    {84, "CGenericMenuDialog", 122, false},
    {85, "CBugReportDialog", 146, false},
    {86, "CBugReportButton", 151, false},
    {87, "CFullscreenButton", 176, false},
    {88, "CHudMinimap", 203, false},
    {89, "CPhoneHud", 152, false},
    {90, "CPhoneControls", 153, false},
    {91, "CPhoneGroundItems", 193, false},
    {92, "CPhonePvpTargets", 195, false},
    {93, "CPhoneChat", 131, false},
    {94, "CPhoneMenu", 154, false},
    {95, "CPhoneSystem", 133, false},
    {96, "CPhoneOptions", 134, false},
    {97, "CPhoneInventory", 156, false},
    {98, "CPhoneParty", 138, false},
    {99, "CPhoneCommand", 155, false},
    {100, "CPhoneFriends", 141, false},
    {101, "CPhonePet", 142, false},
    {102, "CPhoneMerchant", 157, false},
    {103, "CPhoneMix", 158, false},
    {104, "CPhoneVault", 159, false},
    {105, "CPhoneTrade", 160, false},
    {106, "CPhonePurchaseShop", 162, false},
    {107, "CPhoneMyShop", 161, false},
    {108, "CPhoneJewelBank", 135, false},
    {109, "CPhoneCharacter", 136, false},
    {110, "CPhoneGuild", 137, false},
    {111, "CPhoneMove", 130, false},
    {112, "CPhoneEventTimers", 139, false},
    {113, "CPhoneResetRewards", 190, false},
    {114, "CPhonePartyFinder", 198, false},
    {115, "CPhoneHunterRanking", 200, false},
    {116, "CPhoneVote", 202, false},
    {117, "CPhoneQuest", 140, false},
    {118, "CPhoneNpcDialog", 144, false},
    {119, "CPhonePicker", 167, false},
    {120, "PhoneLiveScreens", 0, false},
    {121, "CPhoneRoulette", 145, false},
    {122, "CPhoneJewelShop", 185, false},
    {123, "CPhoneDropList", 143, false},
    {124, "CPhoneSkills", 128, false},
    {125, "CPhoneVaarHelper", 129, false},
    {126, "CPhoneAutoReset", 179, false},
    {127, "CPhoneAutoPotion", 194, false},
    {128, "CAutoResetWindow", 181, false},
    {129, "CAutoPotionWindow", 196, false},
    {130, "CPhoneStatAdd", 183, false},
    {131, "CStatAddWindow", 182, false},
    {132, "CPhoneShop", 132, false},
    {133, "CPcShop", 175, false},
    {134, "CMarketWindow", 177, false},
    {135, "CPlayerPanelWindow", 188, false},
    {136, "CResetRewardsWindow", 189, false},
    {137, "CPartyFinderWindow", 197, false},
    {138, "CHunterRankingWindow", 199, false},
    {139, "CVoteWindow", 201, false},
    {140, "CInspectWindow", 191, false},
    {141, "CPhoneInspect", 192, false},
    {142, "CPhoneMarket", 178, false},
    {143, "CVaarHelperModal", 174, false},
    {144, "CVaarHelperConfigWindow", 106, false},
    {145, "CVaarHelperDetailWindow", 107, false},
    {146, "CVaarHelperSkillPicker", 108, false},
    {147, "window placement", 0, false},
};

/// The ids the start-up stages register: chat log, system log, options,
/// slide window, message boxes.
const std::set<unsigned> kStartupIds{43, 109, 37, 48, 50};

std::set<unsigned> RegisteredIds(const CSystem& system)
{
    std::set<unsigned> ids;
    const CManager* manager = system.GetNewUIManager();
    if (manager == nullptr)
        return ids;
    for (unsigned id = 0; id < 1024; ++id) {
        if (manager->FindUIObj(id) != nullptr)
            ids.insert(id);
    }
    return ids;
}

/// Every test gets a window system of its own and leaves nothing behind:
/// the process-wide pieces (message boxes, live screens, price tables,
/// observers) are taken down with it.
class WindowStagesTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        // The observers may hold a finished test's locals.
        CPlainWindow::SetLifecycleObserver({});
        CPlainWindow::SetRegistrationGate({});
        m_system.Release();
        PhoneLiveScreens::Release();
        PriceTable::ReleasePersonalItemTable();
        SceneFlag = 0;
        CPhoneShop::SetDesktopRouting(false);
    }

    CSystem m_system;
};

TEST_F(WindowStagesTest, TablesHaveTheirSizesAndNames)
{
    EXPECT_EQ(CSystem::CreateStageCount(), 6u);
    EXPECT_EQ(CSystem::MainSceneInterfaceStageCount(), 148u);
    EXPECT_STREQ(CSystem::CreateStageName(0), "window manager");
    EXPECT_STREQ(CSystem::CreateStageName(5), "message box");
    EXPECT_STREQ(CSystem::CreateStageName(6), "");
    EXPECT_STREQ(CSystem::MainSceneInterfaceStageName(147), "window placement");
    EXPECT_STREQ(CSystem::MainSceneInterfaceStageName(148), "");
    for (const StageCase& stage : kStages)
        EXPECT_STREQ(CSystem::MainSceneInterfaceStageName(stage.index), stage.name) << stage.index;
}

TEST_F(WindowStagesTest, StartupBuildsTheManagerAndFiveWindows)
{
    EXPECT_EQ(m_system.GetNewUIManager(), nullptr);
    ASSERT_TRUE(m_system.Create());
    ASSERT_NE(m_system.GetNewUIManager(), nullptr);
    EXPECT_EQ(RegisteredIds(m_system), kStartupIds);
    ASSERT_NE(m_system.GetUI_NewChatLogWindow(), nullptr);
    EXPECT_EQ(m_system.GetUI_NewChatLogWindow()->VisibleLines(), 6);
    EXPECT_NE(m_system.GetUI_NewSystemLogWindow(), nullptr);
    EXPECT_NE(m_system.GetUI_NewOptionWindow(), nullptr);
    EXPECT_NE(m_system.GetUI_NewSlideWindow(), nullptr);
    EXPECT_TRUE(CMessageBoxMng::GetInstance().IsCreated());
}

TEST_F(WindowStagesTest, EveryStageRunsAloneAndIsUndone)
{
    ASSERT_TRUE(m_system.Create());
    for (const StageCase& stage : kStages) {
        SCOPED_TRACE(stage.name);
        if (stage.index == 1)
            continue;  // the item manager is the next loop's
        EXPECT_TRUE(m_system.LoadMainSceneInterfaceStage(stage.index) != stage.needsItemManager);
        if (stage.id != 0 && !stage.needsItemManager) {
            EXPECT_NE(m_system.GetNewUIManager()->FindUIObj(stage.id), nullptr);
        }
        m_system.UnloadMainSceneInterfaceStage(stage.index);
        std::set<unsigned> left = RegisteredIds(m_system);
        EXPECT_EQ(left, kStartupIds);
    }
    // With the item manager every item window builds.
    ASSERT_TRUE(m_system.LoadMainSceneInterfaceStage(1));
    for (const StageCase& stage : kStages) {
        if (!stage.needsItemManager)
            continue;
        SCOPED_TRACE(stage.name);
        EXPECT_TRUE(m_system.LoadMainSceneInterfaceStage(stage.index));
        EXPECT_NE(m_system.GetNewUIManager()->FindUIObj(stage.id), nullptr);
        m_system.UnloadMainSceneInterfaceStage(stage.index);
        EXPECT_EQ(m_system.GetNewUIManager()->FindUIObj(stage.id), nullptr);
    }
    m_system.UnloadMainSceneInterfaceStage(1);
    EXPECT_EQ(m_system.GetUI_NewItemMng(), nullptr);
    EXPECT_EQ(CItemMng::Live(), nullptr);
}

TEST_F(WindowStagesTest, LiveScreensRegisterTenIds)
{
    ASSERT_TRUE(m_system.Create());
    ASSERT_TRUE(m_system.LoadMainSceneInterfaceStage(120));
    EXPECT_EQ(PhoneLiveScreens::Count(), 10u);
    for (unsigned id : {163u, 164u, 165u, 166u, 168u, 169u, 170u, 171u, 172u, 173u})
        EXPECT_NE(m_system.GetNewUIManager()->FindUIObj(id), nullptr) << id;
    EXPECT_EQ(m_system.GetNewUIManager()->FindUIObj(167), nullptr);
    m_system.UnloadMainSceneInterfaceStage(120);
    EXPECT_EQ(PhoneLiveScreens::Count(), 0u);
    EXPECT_EQ(RegisteredIds(m_system), kStartupIds);
}

TEST_F(WindowStagesTest, WholeInterfaceLoadsTearsDownAndLoadsAgain)
{
    ASSERT_TRUE(m_system.Create());
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(m_system.LoadMainSceneInterface());
        const std::set<unsigned> ids = RegisteredIds(m_system);
        for (const StageCase& stage : kStages) {
            if (stage.id != 0) {
                EXPECT_TRUE(ids.count(stage.id)) << stage.name;
            }
        }
        EXPECT_NE(m_system.GetUI_NewMyInventory(), nullptr);
        EXPECT_NE(g_pPhoneHud, nullptr);
        ASSERT_NE(g_pGenericConfirmDialog, nullptr);
        EXPECT_EQ(m_system.GetNewUIManager()->FindUIObj(121), g_pGenericConfirmDialog);
        EXPECT_NE(PriceTable::ms_pSeller, nullptr);

        m_system.UnloadMainSceneInterface();
        EXPECT_EQ(RegisteredIds(m_system), kStartupIds);
        EXPECT_EQ(m_system.GetUI_NewMyInventory(), nullptr);
        EXPECT_EQ(m_system.GetUI_NewItemMng(), nullptr);
        EXPECT_EQ(m_system.GetNewUIHotKey(), nullptr);
        EXPECT_EQ(g_pPhoneHud, nullptr);
        EXPECT_EQ(g_pPcShop, nullptr);
        EXPECT_EQ(g_pGenericConfirmDialog, nullptr);
        EXPECT_EQ(g_pGenericMenuDialog, nullptr);
        EXPECT_EQ(g_pBugReportDialog, nullptr);
        EXPECT_EQ(PriceTable::ms_pSeller, nullptr);
        EXPECT_EQ(PriceTable::ms_pBuyer, nullptr);
        EXPECT_EQ(PhoneLiveScreens::Count(), 0u);
        // The start-up set survives.
        EXPECT_NE(m_system.GetUI_NewOptionWindow(), nullptr);
        EXPECT_NE(m_system.GetUI_NewChatLogWindow(), nullptr);
    }
    m_system.Release();
    EXPECT_EQ(m_system.GetNewUIManager(), nullptr);
    EXPECT_EQ(m_system.GetUI_NewChatLogWindow(), nullptr);
    EXPECT_FALSE(CMessageBoxMng::GetInstance().IsCreated());
}

TEST_F(WindowStagesTest, StartupWindowsShowOnlyWhenTheyExist)
{
    // Only the manager and the chat log exist.
    ASSERT_TRUE(m_system.CreateStage(0));
    ASSERT_TRUE(m_system.CreateStage(1));
    EXPECT_FALSE(m_system.GetUI_NewChatLogWindow()->IsVisible());
    EXPECT_TRUE(m_system.LoadMainSceneInterfaceStage(0));
    EXPECT_TRUE(m_system.GetUI_NewChatLogWindow()->IsVisible());
    EXPECT_EQ(m_system.GetUI_NewSlideWindow(), nullptr);
}

TEST_F(WindowStagesTest, OutOfRangeIndexesChangeNothing)
{
    ASSERT_TRUE(m_system.Create());
    EXPECT_FALSE(m_system.CreateStage(6));
    m_system.UndoCreateStage(6);
    EXPECT_FALSE(m_system.LoadMainSceneInterfaceStage(148));
    m_system.UnloadMainSceneInterfaceStage(148);
    EXPECT_EQ(RegisteredIds(m_system), kStartupIds);
}

TEST_F(WindowStagesTest, PriceTablesLoadedTwiceKeepTheirEntries)
{
    ASSERT_TRUE(m_system.LoadMainSceneInterfaceStage(20));
    ASSERT_NE(PriceTable::ms_pSeller, nullptr);
    (*PriceTable::ms_pSeller)[3].amount = 700;
    (*PriceTable::ms_pBuyer)[5].amount = 9;
    GameLogic::Items::PlayerShop::PriceMap* seller = PriceTable::ms_pSeller;
    EXPECT_TRUE(m_system.LoadMainSceneInterfaceStage(20));
    EXPECT_EQ(PriceTable::ms_pSeller, seller);
    EXPECT_EQ(PriceTable::ms_pSeller->at(3).amount, 700);
    EXPECT_EQ(PriceTable::ms_pBuyer->at(5).amount, 9);
    m_system.UnloadMainSceneInterfaceStage(20);
    EXPECT_EQ(PriceTable::ms_pSeller, nullptr);
    EXPECT_EQ(PriceTable::ms_pBuyer, nullptr);
}

TEST_F(WindowStagesTest, WindowStageLoadedTwiceKeepsItsWindow)
{
    ASSERT_TRUE(m_system.Create());
    ASSERT_TRUE(m_system.LoadMainSceneInterfaceStage(4));
    CMainFrameWindow* frame = m_system.GetUI_NewMainFrameWindow();
    EXPECT_TRUE(m_system.LoadMainSceneInterfaceStage(4));
    EXPECT_EQ(m_system.GetUI_NewMainFrameWindow(), frame);
    ASSERT_TRUE(m_system.LoadMainSceneInterfaceStage(89));
    CPhoneHud* hud = g_pPhoneHud;
    EXPECT_TRUE(m_system.LoadMainSceneInterfaceStage(89));
    EXPECT_EQ(g_pPhoneHud, hud);
}

TEST_F(WindowStagesTest, UnloadingUnloadedStagesClearsOnlyAliasesAndTheInspectStore)
{
    ASSERT_TRUE(m_system.Create());
    CGenericMenuDialog stray;
    g_pGenericMenuDialog = &stray;
    GameLogic::Inspect::Store().Ask(12);
    m_system.UnloadMainSceneInterfaceStage(84);
    m_system.UnloadMainSceneInterfaceStage(1);
    m_system.UnloadMainSceneInterfaceStage(7);
    EXPECT_EQ(g_pGenericMenuDialog, nullptr);
    EXPECT_TRUE(GameLogic::Inspect::Store().IsEmpty());
    EXPECT_EQ(RegisteredIds(m_system), kStartupIds);
}

TEST_F(WindowStagesTest, DesktopShopRoutesOnlyInTheWorldScene)
{
    ASSERT_TRUE(m_system.Create());
    ASSERT_TRUE(m_system.LoadMainSceneInterfaceStage(133));
    ASSERT_NE(g_pPcShop, nullptr);
    EXPECT_EQ(g_pPcShop->InterfaceId(), 175u);
    EXPECT_TRUE(g_pPcShop->Surface().desktop);
    const auto& routing = g_pPcShop->GetRoutingPredicate();
    ASSERT_TRUE(routing);
    struct Case {
        int scene;
        bool desktopRouting;
        bool expected;
    };
    for (const Case& c : {Case{5, true, true}, Case{5, false, false}, Case{4, true, false}, Case{2, true, false}}) {
        SceneFlag = c.scene;
        CPhoneShop::SetDesktopRouting(c.desktopRouting);
        EXPECT_EQ(routing(), c.expected) << "scene " << c.scene << ", routing " << c.desktopRouting;
    }
}

TEST_F(WindowStagesTest, FailingCreateStopsTheLoadAndIsLogged)
{
    vaar::test::LogCapture log("ui");
    ASSERT_TRUE(m_system.Create());
    CPlainWindow::SetRegistrationGate([](unsigned id) { return id != 124; });
    EXPECT_FALSE(m_system.LoadMainSceneInterface());
    EXPECT_EQ(m_system.GetUI_NewEventTimers(), nullptr);  // destroyed again
    EXPECT_NE(m_system.GetUI_VaarHelperBar(), nullptr);   // stage 41 ran
    EXPECT_EQ(m_system.GetUI_NewJewelBank(), nullptr);    // stage 43 did not
    EXPECT_EQ(g_pPhoneHud, nullptr);
    EXPECT_EQ(log.Count("error", "stage 42 \"CEventTimersWindow\" failed"), 1u) << log.Text();
}

TEST_F(WindowStagesTest, FailedWindowOfPatternAStaysReachable)
{
    ASSERT_TRUE(m_system.Create());
    // Without the item manager the inventory cannot be created.
    EXPECT_FALSE(m_system.LoadMainSceneInterfaceStage(7));
    ASSERT_NE(m_system.GetUI_NewMyInventory(), nullptr);
    EXPECT_FALSE(m_system.GetUI_NewMyInventory()->IsRegistered());
}

TEST_F(WindowStagesTest, FailingStartupStageStopsTheStartup)
{
    vaar::test::LogCapture log("ui");
    CPlainWindow::SetRegistrationGate([](unsigned id) { return id != 109; });
    EXPECT_FALSE(m_system.Create());
    EXPECT_NE(m_system.GetUI_NewChatLogWindow(), nullptr);
    EXPECT_EQ(m_system.GetUI_NewOptionWindow(), nullptr);
    EXPECT_EQ(log.Count("error", "start-up stage 2 \"CSystemLogWindow\" failed"), 1u) << log.Text();
}

TEST_F(WindowStagesTest, TeardownFollowsItsOrder)
{
    ASSERT_TRUE(m_system.Create());
    ASSERT_TRUE(m_system.LoadMainSceneInterface());
    GameLogic::Inspect::Store().Ask(4);
    std::vector<unsigned> destroyed;
    std::vector<unsigned> released;
    CPlainWindow::SetLifecycleObserver([&](unsigned id, WindowLifecycle event) {
        if (event == WindowLifecycle::Destroyed)
            destroyed.push_back(id);
        else if (event == WindowLifecycle::Released)
            released.push_back(id);
    });
    m_system.UnloadMainSceneInterface();
    const std::vector<unsigned> firstGroup{38, 110, 124, 123, 125, 126, 127, 184, 39, 40, 41, 36};
    ASSERT_GE(destroyed.size(), firstGroup.size());
    EXPECT_EQ(std::vector<unsigned>(destroyed.begin(), destroyed.begin() + 12), firstGroup);
    auto position = [&](unsigned id) {
        for (std::size_t i = 0; i < destroyed.size(); ++i) {
            if (destroyed[i] == id)
                return i;
        }
        return destroyed.size();
    };
    // The inspect windows, then the rankings and markets, the lucky item
    // window (released first), the dialogs, the phone screens, and last
    // the bug report dialog.
    EXPECT_LT(position(191), position(192));
    EXPECT_LT(position(192), position(76));
    EXPECT_LT(position(76), position(77));
    EXPECT_LT(position(77), position(78));
    EXPECT_EQ(released, std::vector<unsigned>{78});
    EXPECT_LT(position(121), position(122));
    EXPECT_LT(position(152), position(163));  // live screens after the first phone screens
    EXPECT_LT(position(163), position(140));
    EXPECT_EQ(destroyed.back(), 146u);
    EXPECT_TRUE(GameLogic::Inspect::Store().IsEmpty());
    // Nothing of the start-up set went.
    for (unsigned id : kStartupIds)
        EXPECT_EQ(position(id), destroyed.size()) << id;
}

TEST_F(WindowStagesTest, ReleaseWithoutManagerDoesNothing)
{
    ASSERT_TRUE(m_system.LoadMainSceneInterfaceStage(20));
    m_system.Release();
    EXPECT_NE(PriceTable::ms_pSeller, nullptr);  // the teardown did not run
    ASSERT_TRUE(m_system.Create());
    m_system.Release();
    EXPECT_EQ(PriceTable::ms_pSeller, nullptr);
    EXPECT_EQ(m_system.GetNewUIManager(), nullptr);
    m_system.Release();
    EXPECT_EQ(m_system.GetNewUIManager(), nullptr);
}

TEST_F(WindowStagesTest, UnloadWithoutWindowsKeepsTheStartupSet)
{
    ASSERT_TRUE(m_system.Create());
    ASSERT_TRUE(m_system.LoadMainSceneInterfaceStage(0));
    ASSERT_TRUE(m_system.LoadMainSceneInterfaceStage(20));
    m_system.UnloadMainSceneInterface();
    EXPECT_EQ(RegisteredIds(m_system), kStartupIds);
    EXPECT_FALSE(m_system.GetUI_NewChatLogWindow()->IsVisible());  // every window hidden
    EXPECT_EQ(PriceTable::ms_pSeller, nullptr);
}

}  // namespace
