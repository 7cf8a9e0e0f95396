#pragma once
// Where the window system keeps its windows, the two tables of stages that
// build them and the teardown that takes them down again.
//
// Workflow: the client start-up runs Create() (six start-up stages: the
// window manager, the chat log, the system log, the options window, the
// slide window and the message-box manager); one step of the intro scene's
// loading runs LoadMainSceneInterface() (148 main-scene stages: the HUD,
// the desktop windows, the phone screens, the personal shop price tables
// and last the placement of the main-scene documents). Both stop at the
// first stage that fails, log it and return false; what was built stays.
// Every stage has an undo, so a single stage can be run and undone by index
// (the asset census does). UnloadMainSceneInterface() takes the main-scene
// windows down in a fixed order; Release() does that and then takes down
// the start-up set and the manager; the shell runs it at shutdown.
//
// Each window is owned by its slot (a member here, or a window global of
// WindowGlobals.h) and is null before its stage and after its undo. Users
// of the accessors must accept null. Main thread only.

#include <cstddef>
#include <memory>

namespace vaar::ui::window {

class CSystem;

class CBattleSoccerScore;
class CBuffStrip;
class CBugReportButton;
class CBugReportDialog;
class CCastleWindow;
class CCatapultWindow;
class CCharacterInfoWindow;
class CChatCommandWindow;
class CChatInputBox;
class CChatLogWindow;
class CCommandWindow;
class CDederUvover;
class CDedoDiraziLena;
class CDedoDiraziWindow;
class CDevoduRedoreEnter;
class CDevoduRedoreResult;
class CDevoduRedoreSystem;
class CDizOvez;
class CDudeRanking;
class CDuelWatchMainFrameWindow;
class CDuelWatchUserListWindow;
class CDuelWatchWindow;
class CDuelWindow;
class CEnterDederUvover;
class CEnterRaduzIvovud;
class CEventTimersWindow;
class CExchangeLuckyCoin;
class CFriendWindow;
class CFullscreenButton;
class CGateSwitchWindow;
class CGatemanWindow;
class CGenericConfirmDialog;
class CGenericMenuDialog;
class CGuardWindow;
class CGuildInfoWindow;
class CGuildMakeWindow;
class CHelpWindow;
class CHotKey;
class CHudMinimap;
class CInGameShop;
class CInventoryExtension;
class CItemEnduranceInfo;
class CItemExplanationWindow;
class CItemMng;
class CJewelBankWindow;
class CJewelShopWindow;
class CLastManStandingPanel;
class CLuckyItemWnd;
class CMainFrameWindow;
class CMasterLevel;
class CMiniMap;
class CMixInventory;
class CMonsterDropListWindow;
class CMoveCommandWindow;
class CMyInventory;
class CMyQuestInfoWindow;
class CMyShopInventory;
class CNPCDialogue;
class CNPCQuest;
class CNPCShop;
class CNameWindow;
class COptionWindow;
class CPartyInfoWindow;
class CPartyListWindow;
class CPetInfoWindow;
class CPurchaseShopInventory;
class CQuestChainWindow;
class CQuestProgress;
class CQuestProgressByEtc;
class CQuickCommandWindow;
class CRegistrationLuckyCoin;
class CRevuzuz2ndEnterNpc;
class CRevuzuzInfoWindow;
class CSetItemExplanation;
class CSiegeWarfare;
class CSkillList;
class CSlideWindow;
class CStorageInventory;
class CStorageInventoryExt;
class CSwitchConquestPanel;
class CSystemLogWindow;
class CTrade;
class CUnitedMarketPlaceWindow;
class CVaarCoinRouletteWindow;
class CVaarHelperBar;
class CVaarHelperConfigWindow;
class CVaarHelperDetailWindow;
class CVaarHelperSkillPicker;
class CVizaroGuardianNPC;
class CVizaroGuardianTimer;
class CVuzavUdurozTime;
class CWindowMenu;
class CZivudeZevizoFrame;
class CZivudeZevizoWindow;

class CSystemWindows {
public:
    /// One stage: its name (a window stage's is the window's class name),
    /// the function that builds and the one that undoes exactly that.
    struct InterfaceStage {
        const char* name;
        bool (*load)(CSystem& system);
        void (*unload)(CSystem& system);
    };

    CSystemWindows();
    ~CSystemWindows();
    CSystemWindows(const CSystemWindows&) = delete;
    CSystemWindows& operator=(const CSystemWindows&) = delete;

    /// The start-up table (built on first call, never changed).
    [[nodiscard]] static const InterfaceStage* CreateStages();
    [[nodiscard]] static std::size_t CreateStageCount();
    /// The stage's name; "" past the table.
    [[nodiscard]] static const char* CreateStageName(std::size_t index);
    /// Runs one start-up stage; false, doing nothing, past the table.
    bool CreateStage(std::size_t index);
    /// Undoes one start-up stage; nothing past the table.
    void UndoCreateStage(std::size_t index);
    /// Runs the start-up stages in order; false at the first that fails.
    bool Create();

    /// The main-scene table (built on first call, never changed).
    [[nodiscard]] static const InterfaceStage* InterfaceStages();
    [[nodiscard]] static std::size_t MainSceneInterfaceStageCount();
    [[nodiscard]] static const char* MainSceneInterfaceStageName(std::size_t index);
    /// Runs one main-scene stage; false, doing nothing, past the table.
    bool LoadMainSceneInterfaceStage(std::size_t index);
    /// Undoes one main-scene stage; nothing past the table.
    void UnloadMainSceneInterfaceStage(std::size_t index);
    /// Runs the main-scene stages in order; false at the first that fails.
    bool LoadMainSceneInterface();
    /// How often LoadMainSceneInterface ran since start.
    [[nodiscard]] int MainSceneInterfaceLoads() const { return m_mainSceneLoads; }
    /// The chat command window's stage: built, or destroyed again when its
    /// Create fails.
    bool CreateChatCommandWindow();

    /// Takes down every main-scene window and the price tables; the
    /// start-up set stays. Safe on a partly built interface.
    void UnloadMainSceneInterface();
    /// Full teardown: the main-scene interface, the start-up windows and the
    /// manager. Nothing when there is no manager.
    void Release();

    [[nodiscard]] CHotKey* GetNewUIHotKey() const { return m_pNewHotKey.get(); }
    [[nodiscard]] CChatInputBox* GetUI_NewChatInputBox() const { return m_pChatInputBox.get(); }
    [[nodiscard]] CChatLogWindow* GetUI_NewChatLogWindow() const { return m_pChatLogWindow.get(); }
    [[nodiscard]] CSystemLogWindow* GetUI_NewSystemLogWindow() const { return m_pSystemLogWindow.get(); }
    [[nodiscard]] CSlideWindow* GetUI_NewSlideWindow() const { return m_pSlideWindow.get(); }
    [[nodiscard]] CFriendWindow* GetUI_NewFriendWindow() const { return m_pFriendWindow.get(); }
    [[nodiscard]] CMainFrameWindow* GetUI_NewMainFrameWindow() const { return m_pMainFrameWindow.get(); }
    [[nodiscard]] CSkillList* GetUI_NewSkillList() const { return m_pSkillList.get(); }
    [[nodiscard]] CItemMng* GetUI_NewItemMng() const { return m_pItemMng.get(); }
    [[nodiscard]] CMyInventory* GetUI_NewMyInventory() const { return m_pMyInventory.get(); }
    [[nodiscard]] CInventoryExtension* GetUI_NewMyInventoryExt() const { return m_pInventoryExtension.get(); }
    [[nodiscard]] CNPCShop* GetUI_NewNpcShop() const { return m_pNPCShop.get(); }
    [[nodiscard]] CPetInfoWindow* GetUI_NewPetInfoWindow() const { return m_pPetInfoWindow.get(); }
    [[nodiscard]] CMixInventory* GetUI_NewMixInventory() const { return m_pMixInventory.get(); }
    [[nodiscard]] CCastleWindow* GetUI_NewCastleWindow() const { return m_pCastleWindow.get(); }
    [[nodiscard]] CGuardWindow* GetUI_NewGuardWindow() const { return m_pGuardWindow.get(); }
    [[nodiscard]] CGatemanWindow* GetUI_NewGatemanWindow() const { return m_pGatemanWindow.get(); }
    [[nodiscard]] CGateSwitchWindow* GetUI_NewGateSwitchWindow() const { return m_pGateSwitchWindow.get(); }
    [[nodiscard]] CStorageInventory* GetUI_NewStorageInventory() const { return m_pStorageInventory.get(); }
    [[nodiscard]] CStorageInventoryExt* GetUI_NewStorageInventoryExt() const { return m_pStorageInventoryExt.get(); }
    [[nodiscard]] CGuildMakeWindow* GetUI_NewGuildMakeWindow() const { return m_pGuildMakeWindow.get(); }
    [[nodiscard]] CGuildInfoWindow* GetUI_NewGuildInfoWindow() const { return m_pGuildInfoWindow.get(); }
    [[nodiscard]] CMyShopInventory* GetUI_NewMyShopInventory() const { return m_pMyShopInventory.get(); }
    [[nodiscard]] CPurchaseShopInventory* GetUI_NewPurchaseShopInventory() const { return m_pPurchaseShopInventory.get(); }
    [[nodiscard]] CCharacterInfoWindow* GetUI_NewCharacterInfoWindow() const { return m_pCharacterInfoWindow.get(); }
    [[nodiscard]] CMyQuestInfoWindow* GetUI_NewMyQuestInfoWindow() const { return m_pMyQuestInfoWindow.get(); }
    [[nodiscard]] CPartyInfoWindow* GetUI_NewPartyInfoWindow() const { return m_pPartyInfoWindow.get(); }
    [[nodiscard]] CPartyListWindow* GetUI_NewPartyListWindow() const { return m_pPartyListWindow.get(); }
    [[nodiscard]] CNPCQuest* GetUI_NewNPCQuest() const { return m_pNPCQuest.get(); }
    [[nodiscard]] CEnterDederUvover* GetUI_NewEnterDederUvover() const { return m_pEnterDederUvover.get(); }
    [[nodiscard]] CEnterRaduzIvovud* GetUI_NewEnterRaduzIvovud() const { return m_pEnterRaduzIvovud.get(); }
    [[nodiscard]] CDederUvover* GetUI_NewDederUvover() const { return m_pDederUvover.get(); }
    [[nodiscard]] CTrade* GetUI_NewTrade() const { return m_pTrade.get(); }
    [[nodiscard]] CRevuzuz2ndEnterNpc* GetUI_NewRevuzuz2ndEnterNpc() const { return m_pRevuzuz2ndEnterNpc.get(); }
    [[nodiscard]] CRevuzuzInfoWindow* GetUI_NewRevuzuzInfoWindow() const { return m_pRevuzuzInfoWindow.get(); }
    [[nodiscard]] CCatapultWindow* GetUI_NewCatapultWindow() const { return m_pCatapultWindow.get(); }
    [[nodiscard]] CVuzavUdurozTime* GetUI_NewVuzavUdurozTime() const { return m_pVuzavUdurozTime.get(); }
    [[nodiscard]] CBattleSoccerScore* GetUI_NewBattleSoccerScore() const { return m_pBattleSoccerScore.get(); }
    [[nodiscard]] CCommandWindow* GetUI_NewCommandWindow() const { return m_pCommandWindow.get(); }
    [[nodiscard]] CVaarHelperBar* GetUI_VaarHelperBar() const { return m_pVaarHelperBar.get(); }
    [[nodiscard]] CWindowMenu* GetUI_NewWindowMenu() const { return m_pWindowMenu.get(); }
    [[nodiscard]] COptionWindow* GetUI_NewOptionWindow() const { return m_pOptionWindow.get(); }
    [[nodiscard]] CHelpWindow* GetUI_NewHelpWindow() const { return m_pHelpWindow.get(); }
    [[nodiscard]] CChatCommandWindow* GetUI_NewChatCommandWindow() const { return m_pChatCommandWindow.get(); }
    [[nodiscard]] CEventTimersWindow* GetUI_NewEventTimers() const { return m_pEventTimersWindow.get(); }
    [[nodiscard]] CJewelBankWindow* GetUI_NewJewelBank() const { return m_pJewelBankWindow.get(); }
    [[nodiscard]] CQuestChainWindow* GetUI_NewQuestChain() const { return m_pQuestChainWindow.get(); }
    [[nodiscard]] CMonsterDropListWindow* GetUI_NewMonsterDropList() const { return m_pMonsterDropListWindow.get(); }
    [[nodiscard]] CVaarCoinRouletteWindow* GetUI_NewVaarCoinRoulette() const { return m_pVaarCoinRouletteWindow.get(); }
    [[nodiscard]] CJewelShopWindow* GetUI_NewJewelShop() const { return m_pJewelShopWindow.get(); }
    [[nodiscard]] CItemExplanationWindow* GetUI_NewItemExplanationWindow() const { return m_pItemExplanationWindow.get(); }
    [[nodiscard]] CSetItemExplanation* GetUI_NewSetItemExplanation() const { return m_pSetItemExplanation.get(); }
    [[nodiscard]] CQuickCommandWindow* GetUI_NewQuickCommandWindow() const { return m_pQuickCommandWindow.get(); }
    [[nodiscard]] CMoveCommandWindow* GetUI_NewMoveCommandWindow() const { return m_pMoveCommandWindow.get(); }
    [[nodiscard]] CDuelWindow* GetUI_NewDuelWindow() const { return m_pDuelWindow.get(); }
    [[nodiscard]] CNameWindow* GetUI_NewNameWindow() const { return m_pNameWindow.get(); }
    [[nodiscard]] CSiegeWarfare* GetUI_NewSiegeWarfare() const { return m_pSiegeWarfare.get(); }
    [[nodiscard]] CItemEnduranceInfo* GetUI_NewItemEnduranceInfo() const { return m_pItemEnduranceInfo.get(); }
    [[nodiscard]] CBuffStrip* GetUI_BuffStrip() const { return m_pBuffStrip.get(); }
    [[nodiscard]] CDevoduRedoreEnter* GetUI_NewDevoduRedoreEnterWindow() const { return m_pDevoduRedoreEnter.get(); }
    [[nodiscard]] CDevoduRedoreSystem* GetUI_NewDevoduRedoreWindow() const { return m_pDevoduRedoreSystem.get(); }
    [[nodiscard]] CDevoduRedoreResult* GetUI_NewDevoduRedoreResultWindow() const { return m_pDevoduRedoreResult.get(); }
    [[nodiscard]] CDizOvez* GetUI_NewDizOvezInterface() const { return m_pDizOvez.get(); }
    [[nodiscard]] CMasterLevel* GetUI_NewMasterLevelInterface() const { return m_pMasterLevel.get(); }
    [[nodiscard]] CDedoDiraziWindow* GetUI_pNewDedoDirazi() const { return m_pDedoDiraziWindow.get(); }
    [[nodiscard]] CDedoDiraziLena* GetUI_pNewDedoDiraziLena() const { return m_pDedoDiraziLena.get(); }
    [[nodiscard]] CRegistrationLuckyCoin* GetUI_pNewLuckyCoinRegistration() const { return m_pRegistrationLuckyCoin.get(); }
    [[nodiscard]] CExchangeLuckyCoin* GetUI_pNewExchangeLuckyCoin() const { return m_pExchangeLuckyCoin.get(); }
    [[nodiscard]] CDuelWatchWindow* GetUI_pNewDuelWatch() const { return m_pDuelWatchWindow.get(); }
    [[nodiscard]] CDuelWatchMainFrameWindow* GetUI_pNewDuelWatchMainFrame() const { return m_pDuelWatchMainFrameWindow.get(); }
    [[nodiscard]] CDuelWatchUserListWindow* GetUI_pNewDuelWatchUserList() const { return m_pDuelWatchUserListWindow.get(); }
    [[nodiscard]] CInGameShop* GetUI_pNewInGameShop() const { return m_pInGameShop.get(); }
    [[nodiscard]] CZivudeZevizoWindow* GetUI_pNewZivudeZevizoWindow() const { return m_pZivudeZevizoWindow.get(); }
    [[nodiscard]] CZivudeZevizoFrame* GetUI_pNewZivudeZevizoFrame() const { return m_pZivudeZevizoFrame.get(); }
    [[nodiscard]] CNPCDialogue* GetUI_NewNPCDialogue() const { return m_pNPCDialogue.get(); }
    [[nodiscard]] CQuestProgress* GetUI_NewQuestProgress() const { return m_pQuestProgress.get(); }
    [[nodiscard]] CQuestProgressByEtc* GetUI_NewQuestProgressByEtc() const { return m_pQuestProgressByEtc.get(); }
    [[nodiscard]] CVizaroGuardianNPC* GetUI_pNewVizaroGuardianNPC() const { return m_pVizaroGuardianNPC.get(); }
    [[nodiscard]] CVizaroGuardianTimer* GetUI_pNewVizaroGuardianTimer() const { return m_pVizaroGuardianTimer.get(); }
    [[nodiscard]] CMiniMap* GetUI_pNewUIMiniMap() const { return m_pMiniMap.get(); }
    [[nodiscard]] CDudeRanking* GetUI_NewDudeRanking() const { return m_pDudeRanking.get(); }
    [[nodiscard]] CUnitedMarketPlaceWindow* GetUI_pNewUnitedMarketPlaceWindow() const { return m_pUnitedMarketPlaceWindow.get(); }
    [[nodiscard]] CLuckyItemWnd* Get_pNewUILuckyItemWnd() const { return m_pLuckyItemWnd.get(); }
    [[nodiscard]] CVaarHelperConfigWindow* GetUI_VaarHelperConfig() const { return m_pVaarHelperConfigWindow.get(); }
    [[nodiscard]] CVaarHelperDetailWindow* GetUI_VaarHelperDetail() const { return m_pVaarHelperDetailWindow.get(); }
    [[nodiscard]] CVaarHelperSkillPicker* GetUI_VaarHelperSkillPicker() const { return m_pVaarHelperSkillPicker.get(); }

protected:
    friend struct WindowStages;
    friend struct WindowTeardown;

    std::unique_ptr<CHotKey> m_pNewHotKey;
    std::unique_ptr<CChatInputBox> m_pChatInputBox;
    std::unique_ptr<CChatLogWindow> m_pChatLogWindow;
    std::unique_ptr<CSystemLogWindow> m_pSystemLogWindow;
    std::unique_ptr<CSlideWindow> m_pSlideWindow;
    std::unique_ptr<CFriendWindow> m_pFriendWindow;
    std::unique_ptr<CMainFrameWindow> m_pMainFrameWindow;
    std::unique_ptr<CSkillList> m_pSkillList;
    std::unique_ptr<CItemMng> m_pItemMng;
    std::unique_ptr<CMyInventory> m_pMyInventory;
    std::unique_ptr<CInventoryExtension> m_pInventoryExtension;
    std::unique_ptr<CNPCShop> m_pNPCShop;
    std::unique_ptr<CPetInfoWindow> m_pPetInfoWindow;
    std::unique_ptr<CMixInventory> m_pMixInventory;
    std::unique_ptr<CCastleWindow> m_pCastleWindow;
    std::unique_ptr<CGuardWindow> m_pGuardWindow;
    std::unique_ptr<CGatemanWindow> m_pGatemanWindow;
    std::unique_ptr<CGateSwitchWindow> m_pGateSwitchWindow;
    std::unique_ptr<CStorageInventory> m_pStorageInventory;
    std::unique_ptr<CStorageInventoryExt> m_pStorageInventoryExt;
    std::unique_ptr<CGuildMakeWindow> m_pGuildMakeWindow;
    std::unique_ptr<CGuildInfoWindow> m_pGuildInfoWindow;
    std::unique_ptr<CMyShopInventory> m_pMyShopInventory;
    std::unique_ptr<CPurchaseShopInventory> m_pPurchaseShopInventory;
    std::unique_ptr<CCharacterInfoWindow> m_pCharacterInfoWindow;
    std::unique_ptr<CMyQuestInfoWindow> m_pMyQuestInfoWindow;
    std::unique_ptr<CPartyInfoWindow> m_pPartyInfoWindow;
    std::unique_ptr<CPartyListWindow> m_pPartyListWindow;
    std::unique_ptr<CNPCQuest> m_pNPCQuest;
    std::unique_ptr<CEnterDederUvover> m_pEnterDederUvover;
    std::unique_ptr<CEnterRaduzIvovud> m_pEnterRaduzIvovud;
    std::unique_ptr<CDederUvover> m_pDederUvover;
    std::unique_ptr<CTrade> m_pTrade;
    std::unique_ptr<CRevuzuz2ndEnterNpc> m_pRevuzuz2ndEnterNpc;
    std::unique_ptr<CRevuzuzInfoWindow> m_pRevuzuzInfoWindow;
    std::unique_ptr<CCatapultWindow> m_pCatapultWindow;
    std::unique_ptr<CVuzavUdurozTime> m_pVuzavUdurozTime;
    std::unique_ptr<CBattleSoccerScore> m_pBattleSoccerScore;
    std::unique_ptr<CSwitchConquestPanel> m_pSwitchConquestPanel;
    std::unique_ptr<CLastManStandingPanel> m_pLastManStandingPanel;
    std::unique_ptr<CCommandWindow> m_pCommandWindow;
    std::unique_ptr<CVaarHelperBar> m_pVaarHelperBar;
    std::unique_ptr<CWindowMenu> m_pWindowMenu;
    std::unique_ptr<COptionWindow> m_pOptionWindow;
    std::unique_ptr<CHelpWindow> m_pHelpWindow;
    std::unique_ptr<CChatCommandWindow> m_pChatCommandWindow;
    std::unique_ptr<CEventTimersWindow> m_pEventTimersWindow;
    std::unique_ptr<CJewelBankWindow> m_pJewelBankWindow;
    std::unique_ptr<CQuestChainWindow> m_pQuestChainWindow;
    std::unique_ptr<CMonsterDropListWindow> m_pMonsterDropListWindow;
    std::unique_ptr<CVaarCoinRouletteWindow> m_pVaarCoinRouletteWindow;
    std::unique_ptr<CJewelShopWindow> m_pJewelShopWindow;
    std::unique_ptr<CItemExplanationWindow> m_pItemExplanationWindow;
    std::unique_ptr<CSetItemExplanation> m_pSetItemExplanation;
    std::unique_ptr<CQuickCommandWindow> m_pQuickCommandWindow;
    std::unique_ptr<CMoveCommandWindow> m_pMoveCommandWindow;
    std::unique_ptr<CDuelWindow> m_pDuelWindow;
    std::unique_ptr<CNameWindow> m_pNameWindow;
    std::unique_ptr<CSiegeWarfare> m_pSiegeWarfare;
    std::unique_ptr<CItemEnduranceInfo> m_pItemEnduranceInfo;
    std::unique_ptr<CBuffStrip> m_pBuffStrip;
    std::unique_ptr<CDevoduRedoreEnter> m_pDevoduRedoreEnter;
    std::unique_ptr<CDevoduRedoreSystem> m_pDevoduRedoreSystem;
    std::unique_ptr<CDevoduRedoreResult> m_pDevoduRedoreResult;
    std::unique_ptr<CDizOvez> m_pDizOvez;
    std::unique_ptr<CMasterLevel> m_pMasterLevel;
    std::unique_ptr<CDedoDiraziWindow> m_pDedoDiraziWindow;
    std::unique_ptr<CDedoDiraziLena> m_pDedoDiraziLena;
    std::unique_ptr<CRegistrationLuckyCoin> m_pRegistrationLuckyCoin;
    std::unique_ptr<CExchangeLuckyCoin> m_pExchangeLuckyCoin;
    std::unique_ptr<CDuelWatchWindow> m_pDuelWatchWindow;
    std::unique_ptr<CDuelWatchMainFrameWindow> m_pDuelWatchMainFrameWindow;
    std::unique_ptr<CDuelWatchUserListWindow> m_pDuelWatchUserListWindow;
    std::unique_ptr<CInGameShop> m_pInGameShop;
    std::unique_ptr<CZivudeZevizoWindow> m_pZivudeZevizoWindow;
    std::unique_ptr<CZivudeZevizoFrame> m_pZivudeZevizoFrame;
    std::unique_ptr<CNPCDialogue> m_pNPCDialogue;
    std::unique_ptr<CQuestProgress> m_pQuestProgress;
    std::unique_ptr<CQuestProgressByEtc> m_pQuestProgressByEtc;
    std::unique_ptr<CVizaroGuardianNPC> m_pVizaroGuardianNPC;
    std::unique_ptr<CVizaroGuardianTimer> m_pVizaroGuardianTimer;
    std::unique_ptr<CMiniMap> m_pMiniMap;
    std::unique_ptr<CDudeRanking> m_pDudeRanking;
    std::unique_ptr<CUnitedMarketPlaceWindow> m_pUnitedMarketPlaceWindow;
    std::unique_ptr<CLuckyItemWnd> m_pLuckyItemWnd;
    std::unique_ptr<CVaarHelperConfigWindow> m_pVaarHelperConfigWindow;
    std::unique_ptr<CVaarHelperDetailWindow> m_pVaarHelperDetailWindow;
    std::unique_ptr<CVaarHelperSkillPicker> m_pVaarHelperSkillPicker;
    std::unique_ptr<CGenericConfirmDialog> m_pGenericConfirmDialog;
    std::unique_ptr<CGenericMenuDialog> m_pGenericMenuDialog;
    std::unique_ptr<CBugReportDialog> m_pBugReportDialog;
    std::unique_ptr<CBugReportButton> m_pBugReportButton;
    std::unique_ptr<CFullscreenButton> m_pFullscreenButton;
    std::unique_ptr<CHudMinimap> m_pHudMinimap;

private:
    [[nodiscard]] CSystem& System();

    int m_mainSceneLoads = 0;
};

}  // namespace vaar::ui::window
