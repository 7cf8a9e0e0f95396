#include "UI/Windows/SystemWindows.h"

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
#include "UI/Inventory/CursorItemLayer.h"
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
#include "UI/Placement/WorkspacePlacement.h"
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

/// Destroys the slot's window, when there is one, and empties the slot.
template <typename Window>
void Delete(CSystem& system, std::unique_ptr<Window>& slot)
{
    if (slot)
        RemoveWindowHooks(system, *slot);
    slot.reset();
}

template <typename Window>
void Delete(CSystem& system, Window*& global)
{
    if (global != nullptr)
        RemoveWindowHooks(system, *global);
    delete global;
    global = nullptr;
}

}  // namespace

/// The teardown's walk over the slots, in the order the windows rely on.
struct WindowTeardown {
    static void MainScene(CSystem& system)
    {
        if (CManager* manager = system.GetNewUIManager())
            manager->ShowAllInterfaces(false);

        // Member windows, part 1.
        Delete(system, system.m_pHelpWindow);
        Delete(system, system.m_pChatCommandWindow);
        Delete(system, system.m_pEventTimersWindow);
        Delete(system, system.m_pJewelBankWindow);
        Delete(system, system.m_pQuestChainWindow);
        Delete(system, system.m_pMonsterDropListWindow);
        Delete(system, system.m_pVaarCoinRouletteWindow);
        Delete(system, system.m_pJewelShopWindow);
        Delete(system, system.m_pItemExplanationWindow);
        Delete(system, system.m_pSetItemExplanation);
        Delete(system, system.m_pQuickCommandWindow);
        Delete(system, system.m_pWindowMenu);

        // Member windows, part 2.
        Delete(system, system.m_pBattleSoccerScore);
        Delete(system, system.m_pSwitchConquestPanel);
        Delete(system, system.m_pLastManStandingPanel);
        Delete(system, system.m_pCatapultWindow);
        Delete(system, system.m_pRevuzuz2ndEnterNpc);
        Delete(system, system.m_pRevuzuzInfoWindow);
        Delete(system, system.m_pTrade);
        Delete(system, system.m_pNPCQuest);
        Delete(system, system.m_pMyQuestInfoWindow);
        Delete(system, system.m_pCharacterInfoWindow);
        Delete(system, system.m_pPurchaseShopInventory);
        Delete(system, system.m_pMyShopInventory);
        Delete(system, system.m_pGuildMakeWindow);
        Delete(system, system.m_pGuildInfoWindow);
        Delete(system, system.m_pStorageInventoryExt);
        Delete(system, system.m_pStorageInventory);

        // Member windows, part 3.
        Delete(system, system.m_pMixInventory);
        Delete(system, system.m_pCastleWindow);
        Delete(system, system.m_pGuardWindow);
        Delete(system, system.m_pGatemanWindow);
        Delete(system, system.m_pGateSwitchWindow);
        Delete(system, system.m_pNPCShop);
        Delete(system, system.m_pPetInfoWindow);
        Delete(system, system.m_pInventoryExtension);
        Delete(system, system.m_pMyInventory);
        Delete(system, system.m_pFriendWindow);
        Delete(system, system.m_pChatInputBox);
        Delete(system, system.m_pNameWindow);
        Delete(system, system.m_pSkillList);
        Delete(system, system.m_pMainFrameWindow);

        // Member windows, part 4.
        Delete(system, system.m_pPartyInfoWindow);
        Delete(system, system.m_pPartyListWindow);
        Delete(system, system.m_pEnterDederUvover);
        Delete(system, system.m_pEnterRaduzIvovud);
        Delete(system, system.m_pDederUvover);
        Delete(system, system.m_pVuzavUdurozTime);
        Delete(system, system.m_pCommandWindow);
        Delete(system, system.m_pVaarHelperBar);
        Delete(system, system.m_pVaarHelperConfigWindow);
        Delete(system, system.m_pVaarHelperSkillPicker);
        Delete(system, system.m_pVaarHelperDetailWindow);
        Delete(system, system.m_pMoveCommandWindow);
        Delete(system, system.m_pNewHotKey);

        // Member windows, part 5.
        Delete(system, system.m_pSiegeWarfare);
        Delete(system, system.m_pItemEnduranceInfo);
        Delete(system, system.m_pBuffStrip);
        Delete(system, system.m_pDevoduRedoreResult);
        Delete(system, system.m_pDevoduRedoreSystem);
        Delete(system, system.m_pDevoduRedoreEnter);
        Delete(system, system.m_pDizOvez);
        Delete(system, system.m_pMasterLevel);
        Delete(system, system.m_pDedoDiraziWindow);
        Delete(system, system.m_pDedoDiraziLena);
        Delete(system, system.m_pRegistrationLuckyCoin);
        Delete(system, system.m_pExchangeLuckyCoin);
        Delete(system, system.m_pDuelWatchWindow);
        Delete(system, system.m_pDuelWindow);
        Delete(system, system.m_pDuelWatchMainFrameWindow);
        Delete(system, system.m_pDuelWatchUserListWindow);
        Delete(system, system.m_pInGameShop);

        // Member windows, part 6.
        Delete(system, system.m_pZivudeZevizoWindow);
        Delete(system, system.m_pZivudeZevizoFrame);
        Delete(system, system.m_pNPCDialogue);
        Delete(system, system.m_pQuestProgress);
        Delete(system, system.m_pQuestProgressByEtc);
        Delete(system, system.m_pVizaroGuardianNPC);
        Delete(system, system.m_pVizaroGuardianTimer);
        Delete(system, system.m_pMiniMap);

        // The inspect windows, then what they showed.
        Delete(system, g_pInspect);
        Delete(system, g_pPhoneInspect);
        GameLogic::Inspect::Store().Clear();

        Delete(system, system.m_pItemMng);
        Delete(system, system.m_pDudeRanking);
        Delete(system, system.m_pUnitedMarketPlaceWindow);
        if (system.m_pLuckyItemWnd) {
            RemoveWindowHooks(system, *system.m_pLuckyItemWnd);
            system.m_pLuckyItemWnd->Release();
        }
        Delete(system, system.m_pLuckyItemWnd);

        // The aliases go before the dialogs they point at.
        g_pGenericConfirmDialog = nullptr;
        Delete(system, system.m_pGenericConfirmDialog);
        g_pGenericMenuDialog = nullptr;
        Delete(system, system.m_pGenericMenuDialog);

        Delete(system, system.m_pBugReportButton);
        Delete(system, system.m_pFullscreenButton);
        Delete(system, system.m_pHudMinimap);

        Delete(system, g_pPhoneHud);
        Delete(system, g_pPhoneControls);
        Delete(system, g_pPhoneGroundItems);
        Delete(system, g_pPhonePvpTargets);
        Delete(system, g_pPhoneChat);
        Delete(system, g_pPhoneMenu);
        Delete(system, g_pPhoneSystem);
        Delete(system, g_pPhoneOptions);
        Delete(system, g_pPhoneDropList);
        Delete(system, g_pPhoneSkills);
        Delete(system, g_pPhoneVaarHelper);
        Delete(system, g_pPhoneAutoReset);
        Delete(system, g_pPhoneAutoPotion);
        Delete(system, g_pAutoResetWindow);
        Delete(system, g_pAutoPotionWindow);
        Delete(system, g_pPhoneStatAdd);
        Delete(system, g_pStatAddWindow);
        Delete(system, g_pVaarHelperModal);
        Delete(system, g_pPhoneMarket);
        Delete(system, g_pMarketWindow);
        Delete(system, g_pPlayerPanel);
        Delete(system, g_pResetRewards);
        Delete(system, g_pPartyFinder);
        Delete(system, g_pHunterRanking);
        Delete(system, g_pVote);
        Delete(system, g_pPcShop);
        Delete(system, g_pPhoneShop);
        Delete(system, g_pPhoneRoulette);
        Delete(system, g_pPhoneJewelShop);
        Delete(system, g_pPhoneNpcDialog);
        Delete(system, g_pPhonePicker);

        PhoneLiveScreens::Release();

        Delete(system, g_pPhoneQuest);
        Delete(system, g_pPhoneEventTimers);
        Delete(system, g_pPhoneResetRewards);
        Delete(system, g_pPhonePartyFinder);
        Delete(system, g_pPhoneHunterRanking);
        Delete(system, g_pPhoneVote);
        Delete(system, g_pPhoneMove);
        Delete(system, g_pPhoneGuild);
        Delete(system, g_pPhoneCharacter);
        Delete(system, g_pPhoneJewelBank);
        Delete(system, g_pPhoneInventory);
        Delete(system, g_pPhoneParty);
        Delete(system, g_pPhoneCommand);
        Delete(system, g_pPhoneFriends);
        Delete(system, g_pPhonePet);
        Delete(system, g_pPhoneMerchant);
        Delete(system, g_pPhoneMix);
        Delete(system, g_pPhoneVault);
        Delete(system, g_pPhoneTrade);
        Delete(system, g_pPhoneMyShop);
        Delete(system, g_pPhonePurchaseShop);

        g_pBugReportDialog = nullptr;
        Delete(system, system.m_pBugReportDialog);

        GameLogic::Items::PlayerShop::PriceTable::ReleasePersonalItemTable();
    }

    static void StartupSet(CSystem& system)
    {
        CMessageBoxMng::GetInstance().Release();
        Delete(system, system.m_pSlideWindow);
        Delete(system, system.m_pOptionWindow);
        Delete(system, system.m_pChatLogWindow);
        Delete(system, system.m_pSystemLogWindow);
    }
};

void CSystemWindows::UnloadMainSceneInterface()
{
    WindowTeardown::MainScene(System());
}

void CSystemWindows::Release()
{
    CSystem& system = System();
    CManager* manager = system.GetNewUIManager();
    if (manager == nullptr)
        return;
    WindowTeardown::MainScene(system);
    UI::Items::ReleaseCursorItemLayer();
    UI::Placement::Release();
    WindowTeardown::StartupSet(system);
    manager->RemoveAllUIObjs();
    system.DestroyManager();
}

}  // namespace vaar::ui::window
