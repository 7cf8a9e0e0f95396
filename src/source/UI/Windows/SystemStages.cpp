#include "UI/Windows/SystemWindows.h"

#include "UI/Social/SocialWorkspace.h"
#include "World/MapManager/MapManager.h"
#include <spdlog/spdlog.h>

#include <array>
#include <type_traits>
#include <vector>

#include "Core/Shell/SceneState.h"
#include "Core/Utilities/Log/Log.h"
#include "GameLogic/Inspect/InspectStore.h"
#include "GameLogic/Items/PlayerShopPrices.h"
#include "UI/CharacterWindows/CharacterWindows.h"
#include "UI/Chat/ChatLogWindows.h"
#include "UI/Chat/ChatWindows.h"
#include "UI/Dialogs/DialogWindows.h"
#include "UI/Dialogs/MessageBoxMng.h"
#include "UI/EventBattle/CatapultWindow.h"
#include "UI/EventBattle/EventBattleWindows.h"
#include "UI/EventEntry/EventEntryWindows.h"
#include "UI/Guild/PartyGuildWindows.h"
#include "UI/Helper/HelperWindows.h"
#include "UI/Hud/HudWindows.h"
#include "UI/Inventory/ItemManager.h"
#include "UI/Inventory/ItemWindows.h"
#include "UI/Map/MapWindows.h"
#include "UI/Market/MarketWindow.h"
#include "UI/Market/MarketWindows.h"
#include "UI/Misc/MiscWindows.h"
#include "UI/Npc/NpcWindows.h"
#include "UI/Options/OptionWindows.h"
#include "UI/Phone/PhoneInventory.h"
#include "UI/Phone/PhoneLiveScreens.h"
#include "UI/Phone/PhoneScreens.h"
#include "UI/Phone/PhoneShell.h"
#include "UI/Phone/PhoneShop.h"
#include "UI/Phone/PhoneShops.h"
#include "UI/Phone/PhoneSocial.h"
#include "UI/Quest/QuestWindows.h"
#include "UI/Shop/ShopWindows.h"
#include "UI/Siege/SiegeWindows.h"
#include "UI/Skills/SkillWindows.h"
#include "UI/Social/SocialWindows.h"
#include "UI/WindowCore/WindowManager.h"
#include "UI/Windows/HotKey.h"
#include "UI/Windows/WindowGlobals.h"
#include "UI/Windows/WindowHooks.h"
#include "UI/Windows/WindowSystem.h"

namespace vaar::ui::window {
namespace {

using GameLogic::Items::PlayerShop::PriceMap;
using GameLogic::Items::PlayerShop::PriceTable;

constexpr int kWorldScene = 5;
constexpr int kChatLogLines = 6;

template <typename Slot>
using SlotWindow = typename std::remove_reference_t<Slot>::element_type;

// Load patterns. Every load keeps a window that already exists and answers
// true, so a stage run twice without its undo builds nothing twice.

/// Builds the member's window and returns its Create; a failed window stays.
template <auto Member>
bool LoadA(CSystem& system)
{
    auto& slot = system.*Member;
    if (slot)
        return true;
    slot = std::make_unique<SlotWindow<decltype(slot)>>();
    const bool created = slot->Create(system.GetNewUIManager());
    InstallWindowHooks(system, *slot);
    return created;
}

/// As LoadA, but a window whose Create failed is destroyed again.
template <auto Member>
bool LoadB(CSystem& system)
{
    auto& slot = system.*Member;
    if (slot)
        return true;
    slot = std::make_unique<SlotWindow<decltype(slot)>>();
    if (!slot->Create(system.GetNewUIManager())) {
        slot.reset();
        return false;
    }
    InstallWindowHooks(system, *slot);
    return true;
}

/// Builds the member's window, creates it and copies it into its alias.
template <auto Member, auto Alias>
bool LoadC(CSystem& system)
{
    auto& slot = system.*Member;
    if (!slot) {
        slot = std::make_unique<SlotWindow<decltype(slot)>>();
        slot->Create(system.GetNewUIManager());
    }
    *Alias = slot.get();
    return true;
}

/// Builds the member's window and creates it; never fails.
template <auto Member>
bool LoadD(CSystem& system)
{
    auto& slot = system.*Member;
    if (!slot) {
        slot = std::make_unique<SlotWindow<decltype(slot)>>();
        slot->Create(system.GetNewUIManager());
    }
    return true;
}

/// Builds the global's window, stores it first, then creates it; true
/// whatever its Create reports.
template <auto Global>
bool LoadE(CSystem& system)
{
    if (*Global != nullptr)
        return true;
    *Global = new std::remove_pointer_t<std::remove_reference_t<decltype(*Global)>>();
    (void)(*Global)->Create(system.GetNewUIManager());
    InstallWindowHooks(system, **Global);
    return true;
}

/// Builds the global's window and creates it; destroys it again and returns
/// false when its Create fails.
template <auto Global>
bool LoadF(CSystem& system)
{
    if (*Global != nullptr)
        return true;
    *Global = new std::remove_pointer_t<std::remove_reference_t<decltype(*Global)>>();
    if (!(*Global)->Create(system.GetNewUIManager())) {
        delete *Global;
        *Global = nullptr;
        return false;
    }
    InstallWindowHooks(system, **Global);
    return true;
}

// Unload patterns. A window's destructor takes it out of the manager.

template <auto Member>
void UnloadA(CSystem& system)
{
    auto& slot = system.*Member;
    if (slot)
        RemoveWindowHooks(system, *slot);
    slot.reset();
}

template <auto Member, auto Alias>
void UnloadB(CSystem& system)
{
    *Alias = nullptr;
    UnloadA<Member>(system);
}

template <auto Global>
void UnloadC(CSystem& system)
{
    if (*Global != nullptr)
        RemoveWindowHooks(system, **Global);
    delete *Global;
    *Global = nullptr;
}

void Nothing(CSystem& /*system*/) {}

}  // namespace

WindowHooks HooksOf(CMyShopInventory& window)
{
    WindowHooks hooks;
    hooks.open = [&window] {
        if (gMapManager.IsDevoduRedore(-1))
            window.OpenButtonLock();
        else if (!window.IsEnablePersonalShop())
            window.OpenButtonUnLock();
    };
    hooks.close = [&window] {
        window.ClosingProcess();
        return true;
    };
    return hooks;
}

WindowHooks HooksOf(CFriendWindow& window)
{
    WindowHooks hooks;
    hooks.open = [&window] {
        window.WindowMgr().OpenMainWnd(UI::Social::WorkspaceWidth() - 250, UI::Social::FreeAreaBottom() - 170);
    };
    hooks.close = [&window] {
        window.WindowMgr().HideAllWindow(1, 1);
        return true;
    };
    return hooks;
}

/// The stage functions that reach the window system's slots.
struct WindowStages {
    static bool ShowStartupWindows(CSystem& system)
    {
        CMessageBoxMng::GetInstance().Show(true);
        if (system.m_pChatLogWindow)
            system.m_pChatLogWindow->Show(true);
        if (system.m_pSystemLogWindow)
            system.m_pSystemLogWindow->Show(true);
        if (system.m_pSlideWindow)
            system.m_pSlideWindow->Show(true);
        return true;
    }

    static bool LoadItemManager(CSystem& system)
    {
        if (!system.m_pItemMng)
            system.m_pItemMng = std::make_unique<CItemMng>();
        return true;
    }

    static void UnloadItemManager(CSystem& system)
    {
        GameLogic::Inspect::Store().Clear();
        system.m_pItemMng.reset();
    }

    static bool LoadChatInputBox(CSystem& system)
    {
        auto& slot = system.m_pChatInputBox;
        if (slot)
            return true;
        slot = std::make_unique<CChatInputBox>();
        const bool created =
            slot->Create(system.GetNewUIManager(), system.m_pChatLogWindow.get(), system.m_pSystemLogWindow.get());
        InstallWindowHooks(system, *slot);
        return created;
    }

    static bool LoadPriceTables(CSystem& /*system*/)
    {
        if (PriceTable::ms_pSeller != nullptr || PriceTable::ms_pBuyer != nullptr)
            return true;
        PriceTable::ms_pSeller = new PriceMap();
        PriceTable::ms_pBuyer = new PriceMap();
        return true;
    }

    static void UnloadPriceTables(CSystem& /*system*/) { PriceTable::ReleasePersonalItemTable(); }

    static bool LoadChatCommandWindow(CSystem& system) { return system.CreateChatCommandWindow(); }

    static void UnloadLuckyItemWnd(CSystem& system)
    {
        auto& slot = system.m_pLuckyItemWnd;
        if (slot) {
            RemoveWindowHooks(system, *slot);
            slot->Release();
        }
        slot.reset();
    }

    static bool LoadPhoneLiveScreens(CSystem& system)
    {
        if (PhoneLiveScreens::Count() == 0)
            PhoneLiveScreens::Create(system.GetNewUIManager());
        return true;
    }

    static void UnloadPhoneLiveScreens(CSystem& /*system*/) { PhoneLiveScreens::Release(); }

    static bool LoadPhoneShop(CSystem& system)
    {
        if (g_pPhoneShop == nullptr) {
            g_pPhoneShop = new CPhoneShop(PhoneShopSurface{132, "shop", "phone_shop", false});
            g_pPhoneShop->Create(system.GetNewUIManager());
        }
        return true;
    }

    static bool LoadPcShop(CSystem& system)
    {
        if (g_pPcShop == nullptr) {
            g_pPcShop = new CPhoneShop(PhoneShopSurface{175, "pc_shop", "pc_shop", true});
            // The desktop shop may stay open only in the world scene.
            g_pPcShop->SetRoutingPredicate([] { return SceneFlag == kWorldScene && CPhoneShop::DesktopRouting(); });
            g_pPcShop->Create(system.GetNewUIManager());
        }
        return true;
    }

    static bool LoadMarketWindow(CSystem& system)
    {
        if (g_pMarketWindow == nullptr) {
            g_pMarketWindow = new CMarketWindow(MarketSurface::Desktop());
            (void)g_pMarketWindow->Create(system.GetNewUIManager());
        }
        return true;
    }

    static bool LoadPlacement(CSystem& system)
    {
        system.RegisterMainScenePlacement();
        return true;
    }

    // Start-up stages.

    static bool CreateManager(CSystem& system)
    {
        if (system.GetNewUIManager() != nullptr)
            return true;
        (void)system.CreateManager();
        WindowSystemServices services;
        services.phoneShopRouting = [] { return CPhoneShop::DesktopRouting(); };
        services.frameStart = [&system] {
            if (CItemMng* items = system.GetUI_NewItemMng())
                items->Update();
        };
        system.SetServices(std::move(services));
        return true;
    }

    static void UndoManager(CSystem& system)
    {
        if (CManager* manager = system.GetNewUIManager()) {
            manager->RemoveAllUIObjs();
            system.DestroyManager();
        }
    }

    static bool CreateChatLog(CSystem& system)
    {
        auto& slot = system.m_pChatLogWindow;
        if (slot)
            return true;
        slot = std::make_unique<CChatLogWindow>();
        return slot->Create(system.GetNewUIManager(), kChatLogLines);
    }

    static bool CreateMessageBox(CSystem& system) { return CMessageBoxMng::GetInstance().Create(system.GetNewUIManager()); }

    static void UndoMessageBox(CSystem& /*system*/) { CMessageBoxMng::GetInstance().Release(); }

    static const std::vector<CSystemWindows::InterfaceStage>& StartupTable()
    {
        using S = CSystemWindows;
        static const std::vector<CSystemWindows::InterfaceStage> table{
            {"window manager", &CreateManager, &UndoManager},
            {"CChatLogWindow", &CreateChatLog, &UnloadA<&S::m_pChatLogWindow>},
            {"CSystemLogWindow", &LoadA<&S::m_pSystemLogWindow>, &UnloadA<&S::m_pSystemLogWindow>},
            {"COptionWindow", &LoadA<&S::m_pOptionWindow>, &UnloadA<&S::m_pOptionWindow>},
            {"CSlideWindow", &LoadA<&S::m_pSlideWindow>, &UnloadA<&S::m_pSlideWindow>},
            {"message box", &CreateMessageBox, &UndoMessageBox},
        };
        return table;
    }

    static const std::vector<CSystemWindows::InterfaceStage>& MainSceneTable()
    {
        using S = CSystemWindows;
        static const std::vector<CSystemWindows::InterfaceStage> table{
        {"startup windows shown", &ShowStartupWindows, &Nothing},
        {"CItemMng", &LoadItemManager, &UnloadItemManager},
        {"CChatInputBox", &LoadChatInputBox, &UnloadA<&S::m_pChatInputBox>},
        {"CHotKey", &LoadA<&S::m_pNewHotKey>, &UnloadA<&S::m_pNewHotKey>},
        {"CMainFrameWindow", &LoadA<&S::m_pMainFrameWindow>, &UnloadA<&S::m_pMainFrameWindow>},
        {"CSkillList", &LoadA<&S::m_pSkillList>, &UnloadA<&S::m_pSkillList>},
        {"CFriendWindow", &LoadA<&S::m_pFriendWindow>, &UnloadA<&S::m_pFriendWindow>},
        {"CMyInventory", &LoadA<&S::m_pMyInventory>, &UnloadA<&S::m_pMyInventory>},
        {"CInventoryExtension", &LoadA<&S::m_pInventoryExtension>, &UnloadA<&S::m_pInventoryExtension>},
        {"CNPCShop", &LoadA<&S::m_pNPCShop>, &UnloadA<&S::m_pNPCShop>},
        {"CPetInfoWindow", &LoadA<&S::m_pPetInfoWindow>, &UnloadA<&S::m_pPetInfoWindow>},
        {"CMixInventory", &LoadA<&S::m_pMixInventory>, &UnloadA<&S::m_pMixInventory>},
        {"CCastleWindow", &LoadA<&S::m_pCastleWindow>, &UnloadA<&S::m_pCastleWindow>},
        {"CGuardWindow", &LoadA<&S::m_pGuardWindow>, &UnloadA<&S::m_pGuardWindow>},
        {"CGatemanWindow", &LoadA<&S::m_pGatemanWindow>, &UnloadA<&S::m_pGatemanWindow>},
        {"CGateSwitchWindow", &LoadA<&S::m_pGateSwitchWindow>, &UnloadA<&S::m_pGateSwitchWindow>},
        {"CStorageInventory", &LoadA<&S::m_pStorageInventory>, &UnloadA<&S::m_pStorageInventory>},
        {"CStorageInventoryExt", &LoadA<&S::m_pStorageInventoryExt>, &UnloadA<&S::m_pStorageInventoryExt>},
        {"CGuildInfoWindow", &LoadA<&S::m_pGuildInfoWindow>, &UnloadA<&S::m_pGuildInfoWindow>},
        {"CGuildMakeWindow", &LoadA<&S::m_pGuildMakeWindow>, &UnloadA<&S::m_pGuildMakeWindow>},
        {"personal item table", &LoadPriceTables, &UnloadPriceTables},
        {"CMyShopInventory", &LoadA<&S::m_pMyShopInventory>, &UnloadA<&S::m_pMyShopInventory>},
        {"CPurchaseShopInventory", &LoadA<&S::m_pPurchaseShopInventory>, &UnloadA<&S::m_pPurchaseShopInventory>},
        {"CCharacterInfoWindow", &LoadA<&S::m_pCharacterInfoWindow>, &UnloadA<&S::m_pCharacterInfoWindow>},
        {"CMyQuestInfoWindow", &LoadA<&S::m_pMyQuestInfoWindow>, &UnloadA<&S::m_pMyQuestInfoWindow>},
        {"CPartyInfoWindow", &LoadA<&S::m_pPartyInfoWindow>, &UnloadA<&S::m_pPartyInfoWindow>},
        {"CPartyListWindow", &LoadA<&S::m_pPartyListWindow>, &UnloadA<&S::m_pPartyListWindow>},
        {"CNPCQuest", &LoadA<&S::m_pNPCQuest>, &UnloadA<&S::m_pNPCQuest>},
        {"CEnterDederUvover", &LoadA<&S::m_pEnterDederUvover>, &UnloadA<&S::m_pEnterDederUvover>},
        {"CEnterRaduzIvovud", &LoadA<&S::m_pEnterRaduzIvovud>, &UnloadA<&S::m_pEnterRaduzIvovud>},
        {"CDederUvover", &LoadA<&S::m_pDederUvover>, &UnloadA<&S::m_pDederUvover>},
        {"CTrade", &LoadA<&S::m_pTrade>, &UnloadA<&S::m_pTrade>},
        {"CRevuzuz2ndEnterNpc", &LoadA<&S::m_pRevuzuz2ndEnterNpc>, &UnloadA<&S::m_pRevuzuz2ndEnterNpc>},
        {"CRevuzuzInfoWindow", &LoadA<&S::m_pRevuzuzInfoWindow>, &UnloadA<&S::m_pRevuzuzInfoWindow>},
        {"CVuzavUdurozTime", &LoadA<&S::m_pVuzavUdurozTime>, &UnloadA<&S::m_pVuzavUdurozTime>},
        {"CBattleSoccerScore", &LoadA<&S::m_pBattleSoccerScore>, &UnloadA<&S::m_pBattleSoccerScore>},
        {"CSwitchConquestPanel", &LoadA<&S::m_pSwitchConquestPanel>, &UnloadA<&S::m_pSwitchConquestPanel>},
        {"CLastManStandingPanel", &LoadA<&S::m_pLastManStandingPanel>, &UnloadA<&S::m_pLastManStandingPanel>},
        {"CCommandWindow", &LoadA<&S::m_pCommandWindow>, &UnloadA<&S::m_pCommandWindow>},
        {"CCatapultWindow", &LoadA<&S::m_pCatapultWindow>, &UnloadA<&S::m_pCatapultWindow>},
        {"CWindowMenu", &LoadA<&S::m_pWindowMenu>, &UnloadA<&S::m_pWindowMenu>},
        {"CVaarHelperBar", &LoadA<&S::m_pVaarHelperBar>, &UnloadA<&S::m_pVaarHelperBar>},
        {"CEventTimersWindow", &LoadB<&S::m_pEventTimersWindow>, &UnloadA<&S::m_pEventTimersWindow>},
        {"CJewelBankWindow", &LoadB<&S::m_pJewelBankWindow>, &UnloadA<&S::m_pJewelBankWindow>},
        {"CQuestChainWindow", &LoadB<&S::m_pQuestChainWindow>, &UnloadA<&S::m_pQuestChainWindow>},
        {"CMonsterDropListWindow", &LoadB<&S::m_pMonsterDropListWindow>, &UnloadA<&S::m_pMonsterDropListWindow>},
        {"CVaarCoinRouletteWindow", &LoadB<&S::m_pVaarCoinRouletteWindow>, &UnloadA<&S::m_pVaarCoinRouletteWindow>},
        {"CJewelShopWindow", &LoadB<&S::m_pJewelShopWindow>, &UnloadA<&S::m_pJewelShopWindow>},
        {"CChatCommandWindow", &LoadChatCommandWindow, &UnloadA<&S::m_pChatCommandWindow>},
        {"CHelpWindow", &LoadA<&S::m_pHelpWindow>, &UnloadA<&S::m_pHelpWindow>},
        {"CItemExplanationWindow", &LoadA<&S::m_pItemExplanationWindow>, &UnloadA<&S::m_pItemExplanationWindow>},
        {"CSetItemExplanation", &LoadA<&S::m_pSetItemExplanation>, &UnloadA<&S::m_pSetItemExplanation>},
        {"CQuickCommandWindow", &LoadA<&S::m_pQuickCommandWindow>, &UnloadA<&S::m_pQuickCommandWindow>},
        {"CMoveCommandWindow", &LoadA<&S::m_pMoveCommandWindow>, &UnloadA<&S::m_pMoveCommandWindow>},
        {"CDuelWindow", &LoadA<&S::m_pDuelWindow>, &UnloadA<&S::m_pDuelWindow>},
        {"CNameWindow", &LoadA<&S::m_pNameWindow>, &UnloadA<&S::m_pNameWindow>},
        {"CSiegeWarfare", &LoadA<&S::m_pSiegeWarfare>, &UnloadA<&S::m_pSiegeWarfare>},
        {"CItemEnduranceInfo", &LoadA<&S::m_pItemEnduranceInfo>, &UnloadA<&S::m_pItemEnduranceInfo>},
        {"CBuffStrip", &LoadA<&S::m_pBuffStrip>, &UnloadA<&S::m_pBuffStrip>},
        {"CDevoduRedoreEnter", &LoadA<&S::m_pDevoduRedoreEnter>, &UnloadA<&S::m_pDevoduRedoreEnter>},
        {"CDevoduRedoreSystem", &LoadA<&S::m_pDevoduRedoreSystem>, &UnloadA<&S::m_pDevoduRedoreSystem>},
        {"CDevoduRedoreResult", &LoadA<&S::m_pDevoduRedoreResult>, &UnloadA<&S::m_pDevoduRedoreResult>},
        {"CDizOvez", &LoadA<&S::m_pDizOvez>, &UnloadA<&S::m_pDizOvez>},
        {"CMasterLevel", &LoadA<&S::m_pMasterLevel>, &UnloadA<&S::m_pMasterLevel>},
        {"CMiniMap", &LoadA<&S::m_pMiniMap>, &UnloadA<&S::m_pMiniMap>},
        {"CDedoDiraziWindow", &LoadA<&S::m_pDedoDiraziWindow>, &UnloadA<&S::m_pDedoDiraziWindow>},
        {"CDedoDiraziLena", &LoadA<&S::m_pDedoDiraziLena>, &UnloadA<&S::m_pDedoDiraziLena>},
        {"CRegistrationLuckyCoin", &LoadA<&S::m_pRegistrationLuckyCoin>, &UnloadA<&S::m_pRegistrationLuckyCoin>},
        {"CExchangeLuckyCoin", &LoadA<&S::m_pExchangeLuckyCoin>, &UnloadA<&S::m_pExchangeLuckyCoin>},
        {"CDuelWatchWindow", &LoadA<&S::m_pDuelWatchWindow>, &UnloadA<&S::m_pDuelWatchWindow>},
        {"CDuelWatchMainFrameWindow", &LoadA<&S::m_pDuelWatchMainFrameWindow>, &UnloadA<&S::m_pDuelWatchMainFrameWindow>},
        {"CDuelWatchUserListWindow", &LoadA<&S::m_pDuelWatchUserListWindow>, &UnloadA<&S::m_pDuelWatchUserListWindow>},
        {"CInGameShop", &LoadA<&S::m_pInGameShop>, &UnloadA<&S::m_pInGameShop>},
        {"CZivudeZevizoWindow", &LoadA<&S::m_pZivudeZevizoWindow>, &UnloadA<&S::m_pZivudeZevizoWindow>},
        {"CZivudeZevizoFrame", &LoadA<&S::m_pZivudeZevizoFrame>, &UnloadA<&S::m_pZivudeZevizoFrame>},
        {"CNPCDialogue", &LoadA<&S::m_pNPCDialogue>, &UnloadA<&S::m_pNPCDialogue>},
        {"CQuestProgress", &LoadA<&S::m_pQuestProgress>, &UnloadA<&S::m_pQuestProgress>},
        {"CQuestProgressByEtc", &LoadA<&S::m_pQuestProgressByEtc>, &UnloadA<&S::m_pQuestProgressByEtc>},
        {"CVizaroGuardianNPC", &LoadA<&S::m_pVizaroGuardianNPC>, &UnloadA<&S::m_pVizaroGuardianNPC>},
        {"CVizaroGuardianTimer", &LoadA<&S::m_pVizaroGuardianTimer>, &UnloadA<&S::m_pVizaroGuardianTimer>},
        {"CDudeRanking", &LoadA<&S::m_pDudeRanking>, &UnloadA<&S::m_pDudeRanking>},
        {"CUnitedMarketPlaceWindow", &LoadA<&S::m_pUnitedMarketPlaceWindow>, &UnloadA<&S::m_pUnitedMarketPlaceWindow>},
        {"CLuckyItemWnd", &LoadA<&S::m_pLuckyItemWnd>, &UnloadLuckyItemWnd},
        {"CGenericConfirmDialog", &LoadC<&S::m_pGenericConfirmDialog, &g_pGenericConfirmDialog>, &UnloadB<&S::m_pGenericConfirmDialog, &g_pGenericConfirmDialog>},
        {"CGenericMenuDialog", &LoadC<&S::m_pGenericMenuDialog, &g_pGenericMenuDialog>, &UnloadB<&S::m_pGenericMenuDialog, &g_pGenericMenuDialog>},
        {"CBugReportDialog", &LoadC<&S::m_pBugReportDialog, &g_pBugReportDialog>, &UnloadB<&S::m_pBugReportDialog, &g_pBugReportDialog>},
        {"CBugReportButton", &LoadD<&S::m_pBugReportButton>, &UnloadA<&S::m_pBugReportButton>},
        {"CFullscreenButton", &LoadD<&S::m_pFullscreenButton>, &UnloadA<&S::m_pFullscreenButton>},
        {"CHudMinimap", &LoadD<&S::m_pHudMinimap>, &UnloadA<&S::m_pHudMinimap>},
        {"CPhoneHud", &LoadE<&g_pPhoneHud>, &UnloadC<&g_pPhoneHud>},
        {"CPhoneControls", &LoadE<&g_pPhoneControls>, &UnloadC<&g_pPhoneControls>},
        {"CPhoneGroundItems", &LoadE<&g_pPhoneGroundItems>, &UnloadC<&g_pPhoneGroundItems>},
        {"CPhonePvpTargets", &LoadE<&g_pPhonePvpTargets>, &UnloadC<&g_pPhonePvpTargets>},
        {"CPhoneChat", &LoadE<&g_pPhoneChat>, &UnloadC<&g_pPhoneChat>},
        {"CPhoneMenu", &LoadE<&g_pPhoneMenu>, &UnloadC<&g_pPhoneMenu>},
        {"CPhoneSystem", &LoadE<&g_pPhoneSystem>, &UnloadC<&g_pPhoneSystem>},
        {"CPhoneOptions", &LoadE<&g_pPhoneOptions>, &UnloadC<&g_pPhoneOptions>},
        {"CPhoneInventory", &LoadE<&g_pPhoneInventory>, &UnloadC<&g_pPhoneInventory>},
        {"CPhoneParty", &LoadE<&g_pPhoneParty>, &UnloadC<&g_pPhoneParty>},
        {"CPhoneCommand", &LoadE<&g_pPhoneCommand>, &UnloadC<&g_pPhoneCommand>},
        {"CPhoneFriends", &LoadE<&g_pPhoneFriends>, &UnloadC<&g_pPhoneFriends>},
        {"CPhonePet", &LoadE<&g_pPhonePet>, &UnloadC<&g_pPhonePet>},
        {"CPhoneMerchant", &LoadE<&g_pPhoneMerchant>, &UnloadC<&g_pPhoneMerchant>},
        {"CPhoneMix", &LoadE<&g_pPhoneMix>, &UnloadC<&g_pPhoneMix>},
        {"CPhoneVault", &LoadE<&g_pPhoneVault>, &UnloadC<&g_pPhoneVault>},
        {"CPhoneTrade", &LoadE<&g_pPhoneTrade>, &UnloadC<&g_pPhoneTrade>},
        {"CPhonePurchaseShop", &LoadE<&g_pPhonePurchaseShop>, &UnloadC<&g_pPhonePurchaseShop>},
        {"CPhoneMyShop", &LoadE<&g_pPhoneMyShop>, &UnloadC<&g_pPhoneMyShop>},
        {"CPhoneJewelBank", &LoadE<&g_pPhoneJewelBank>, &UnloadC<&g_pPhoneJewelBank>},
        {"CPhoneCharacter", &LoadE<&g_pPhoneCharacter>, &UnloadC<&g_pPhoneCharacter>},
        {"CPhoneGuild", &LoadE<&g_pPhoneGuild>, &UnloadC<&g_pPhoneGuild>},
        {"CPhoneMove", &LoadE<&g_pPhoneMove>, &UnloadC<&g_pPhoneMove>},
        {"CPhoneEventTimers", &LoadE<&g_pPhoneEventTimers>, &UnloadC<&g_pPhoneEventTimers>},
        {"CPhoneResetRewards", &LoadE<&g_pPhoneResetRewards>, &UnloadC<&g_pPhoneResetRewards>},
        {"CPhonePartyFinder", &LoadE<&g_pPhonePartyFinder>, &UnloadC<&g_pPhonePartyFinder>},
        {"CPhoneHunterRanking", &LoadE<&g_pPhoneHunterRanking>, &UnloadC<&g_pPhoneHunterRanking>},
        {"CPhoneVote", &LoadE<&g_pPhoneVote>, &UnloadC<&g_pPhoneVote>},
        {"CPhoneQuest", &LoadE<&g_pPhoneQuest>, &UnloadC<&g_pPhoneQuest>},
        {"CPhoneNpcDialog", &LoadE<&g_pPhoneNpcDialog>, &UnloadC<&g_pPhoneNpcDialog>},
        {"CPhonePicker", &LoadE<&g_pPhonePicker>, &UnloadC<&g_pPhonePicker>},
        {"PhoneLiveScreens", &LoadPhoneLiveScreens, &UnloadPhoneLiveScreens},
        {"CPhoneRoulette", &LoadE<&g_pPhoneRoulette>, &UnloadC<&g_pPhoneRoulette>},
        {"CPhoneJewelShop", &LoadE<&g_pPhoneJewelShop>, &UnloadC<&g_pPhoneJewelShop>},
        {"CPhoneDropList", &LoadE<&g_pPhoneDropList>, &UnloadC<&g_pPhoneDropList>},
        {"CPhoneSkills", &LoadE<&g_pPhoneSkills>, &UnloadC<&g_pPhoneSkills>},
        {"CPhoneVaarHelper", &LoadE<&g_pPhoneVaarHelper>, &UnloadC<&g_pPhoneVaarHelper>},
        {"CPhoneAutoReset", &LoadE<&g_pPhoneAutoReset>, &UnloadC<&g_pPhoneAutoReset>},
        {"CPhoneAutoPotion", &LoadE<&g_pPhoneAutoPotion>, &UnloadC<&g_pPhoneAutoPotion>},
        {"CAutoResetWindow", &LoadE<&g_pAutoResetWindow>, &UnloadC<&g_pAutoResetWindow>},
        {"CAutoPotionWindow", &LoadE<&g_pAutoPotionWindow>, &UnloadC<&g_pAutoPotionWindow>},
        {"CPhoneStatAdd", &LoadE<&g_pPhoneStatAdd>, &UnloadC<&g_pPhoneStatAdd>},
        {"CStatAddWindow", &LoadE<&g_pStatAddWindow>, &UnloadC<&g_pStatAddWindow>},
        {"CPhoneShop", &LoadPhoneShop, &UnloadC<&g_pPhoneShop>},
        {"CPcShop", &LoadPcShop, &UnloadC<&g_pPcShop>},
        {"CMarketWindow", &LoadMarketWindow, &UnloadC<&g_pMarketWindow>},
        {"CPlayerPanelWindow", &LoadE<&g_pPlayerPanel>, &UnloadC<&g_pPlayerPanel>},
        {"CResetRewardsWindow", &LoadF<&g_pResetRewards>, &UnloadC<&g_pResetRewards>},
        {"CPartyFinderWindow", &LoadF<&g_pPartyFinder>, &UnloadC<&g_pPartyFinder>},
        {"CHunterRankingWindow", &LoadF<&g_pHunterRanking>, &UnloadC<&g_pHunterRanking>},
        {"CVoteWindow", &LoadF<&g_pVote>, &UnloadC<&g_pVote>},
        {"CInspectWindow", &LoadF<&g_pInspect>, &UnloadC<&g_pInspect>},
        {"CPhoneInspect", &LoadE<&g_pPhoneInspect>, &UnloadC<&g_pPhoneInspect>},
        {"CPhoneMarket", &LoadE<&g_pPhoneMarket>, &UnloadC<&g_pPhoneMarket>},
        {"CVaarHelperModal", &LoadE<&g_pVaarHelperModal>, &UnloadC<&g_pVaarHelperModal>},
        {"CVaarHelperConfigWindow", &LoadA<&S::m_pVaarHelperConfigWindow>, &UnloadA<&S::m_pVaarHelperConfigWindow>},
        {"CVaarHelperDetailWindow", &LoadA<&S::m_pVaarHelperDetailWindow>, &UnloadA<&S::m_pVaarHelperDetailWindow>},
        {"CVaarHelperSkillPicker", &LoadA<&S::m_pVaarHelperSkillPicker>, &UnloadA<&S::m_pVaarHelperSkillPicker>},
        {"window placement", &LoadPlacement, &Nothing},
        };
        return table;
    }
};

CSystemWindows::CSystemWindows()
{
    // The message-box manager is built first, so that it outlives the window
    // system's singleton, whose destructor still releases it.
    (void)CMessageBoxMng::GetInstance();
}

CSystemWindows::~CSystemWindows() = default;

CSystem& CSystemWindows::System()
{
    return static_cast<CSystem&>(*this);
}

const CSystemWindows::InterfaceStage* CSystemWindows::CreateStages()
{
    return WindowStages::StartupTable().data();
}

std::size_t CSystemWindows::CreateStageCount()
{
    return WindowStages::StartupTable().size();
}

const char* CSystemWindows::CreateStageName(std::size_t index)
{
    return index < CreateStageCount() ? CreateStages()[index].name : "";
}

bool CSystemWindows::CreateStage(std::size_t index)
{
    return index < CreateStageCount() && CreateStages()[index].load(System());
}

void CSystemWindows::UndoCreateStage(std::size_t index)
{
    if (index < CreateStageCount())
        CreateStages()[index].unload(System());
}

bool CSystemWindows::Create()
{
    for (std::size_t index = 0; index < CreateStageCount(); ++index) {
        if (!CreateStage(index)) {
            SPDLOG_LOGGER_ERROR(vaar::log::Get("ui"),
                                "window system -- start-up stage {} \"{}\" failed; the stages after it were not run",
                                index, CreateStageName(index));
            return false;
        }
    }
    return true;
}

const CSystemWindows::InterfaceStage* CSystemWindows::InterfaceStages()
{
    return WindowStages::MainSceneTable().data();
}

std::size_t CSystemWindows::MainSceneInterfaceStageCount()
{
    return WindowStages::MainSceneTable().size();
}

const char* CSystemWindows::MainSceneInterfaceStageName(std::size_t index)
{
    return index < MainSceneInterfaceStageCount() ? InterfaceStages()[index].name : "";
}

bool CSystemWindows::LoadMainSceneInterfaceStage(std::size_t index)
{
    return index < MainSceneInterfaceStageCount() && InterfaceStages()[index].load(System());
}

void CSystemWindows::UnloadMainSceneInterfaceStage(std::size_t index)
{
    if (index < MainSceneInterfaceStageCount())
        InterfaceStages()[index].unload(System());
}

bool CSystemWindows::LoadMainSceneInterface()
{
    ++m_mainSceneLoads;
    for (std::size_t index = 0; index < MainSceneInterfaceStageCount(); ++index) {
        if (!LoadMainSceneInterfaceStage(index)) {
            SPDLOG_LOGGER_ERROR(vaar::log::Get("ui"),
                                "window system -- main scene stage {} \"{}\" failed; the stages after it were not run",
                                index, MainSceneInterfaceStageName(index));
            return false;
        }
    }
    return true;
}

bool CSystemWindows::CreateChatCommandWindow()
{
    return LoadB<&CSystemWindows::m_pChatCommandWindow>(System());
}

}  // namespace vaar::ui::window
