#pragma once
// The window globals: the phone screens and the newer desktop windows,
// held in pointers of their own so that code outside the window system
// reaches them without the singleton. Each owns its window between its
// stage and its undo and is null otherwise. The three generic dialogs'
// globals are aliases of the window system's members and own nothing.
// Main thread only.

namespace vaar::ui::window {

class CAutoPotionWindow;
class CAutoResetWindow;
class CBugReportDialog;
class CGenericConfirmDialog;
class CGenericMenuDialog;
class CHunterRankingWindow;
class CInspectWindow;
class CMarketWindow;
class CPartyFinderWindow;
class CPhoneAutoPotion;
class CPhoneAutoReset;
class CPhoneCharacter;
class CPhoneChat;
class CPhoneCommand;
class CPhoneControls;
class CPhoneDropList;
class CPhoneEventTimers;
class CPhoneFriends;
class CPhoneGroundItems;
class CPhoneGuild;
class CPhoneHud;
class CPhoneHunterRanking;
class CPhoneInspect;
class CPhoneInventory;
class CPhoneJewelBank;
class CPhoneJewelShop;
class CPhoneMarket;
class CPhoneMenu;
class CPhoneMerchant;
class CPhoneMix;
class CPhoneMove;
class CPhoneMyShop;
class CPhoneNpcDialog;
class CPhoneOptions;
class CPhoneParty;
class CPhonePartyFinder;
class CPhonePet;
class CPhonePicker;
class CPhonePurchaseShop;
class CPhonePvpTargets;
class CPhoneQuest;
class CPhoneResetRewards;
class CPhoneRoulette;
class CPhoneShop;
class CPhoneSkills;
class CPhoneStatAdd;
class CPhoneSystem;
class CPhoneTrade;
class CPhoneVaarHelper;
class CPhoneVault;
class CPhoneVote;
class CPlayerPanelWindow;
class CResetRewardsWindow;
class CStatAddWindow;
class CVaarHelperModal;
class CVoteWindow;

extern CGenericConfirmDialog* g_pGenericConfirmDialog;  // alias
extern CGenericMenuDialog* g_pGenericMenuDialog;  // alias
extern CBugReportDialog* g_pBugReportDialog;  // alias
extern CPhoneHud* g_pPhoneHud;
extern CPhoneControls* g_pPhoneControls;
extern CPhoneGroundItems* g_pPhoneGroundItems;
extern CPhonePvpTargets* g_pPhonePvpTargets;
extern CPhoneChat* g_pPhoneChat;
extern CPhoneMenu* g_pPhoneMenu;
extern CPhoneSystem* g_pPhoneSystem;
extern CPhoneOptions* g_pPhoneOptions;
extern CPhoneInventory* g_pPhoneInventory;
extern CPhoneParty* g_pPhoneParty;
extern CPhoneCommand* g_pPhoneCommand;
extern CPhoneFriends* g_pPhoneFriends;
extern CPhonePet* g_pPhonePet;
extern CPhoneMerchant* g_pPhoneMerchant;
extern CPhoneMix* g_pPhoneMix;
extern CPhoneVault* g_pPhoneVault;
extern CPhoneTrade* g_pPhoneTrade;
extern CPhonePurchaseShop* g_pPhonePurchaseShop;
extern CPhoneMyShop* g_pPhoneMyShop;
extern CPhoneJewelBank* g_pPhoneJewelBank;
extern CPhoneCharacter* g_pPhoneCharacter;
extern CPhoneGuild* g_pPhoneGuild;
extern CPhoneMove* g_pPhoneMove;
extern CPhoneEventTimers* g_pPhoneEventTimers;
extern CPhoneResetRewards* g_pPhoneResetRewards;
extern CPhonePartyFinder* g_pPhonePartyFinder;
extern CPhoneHunterRanking* g_pPhoneHunterRanking;
extern CPhoneVote* g_pPhoneVote;
extern CPhoneQuest* g_pPhoneQuest;
extern CPhoneNpcDialog* g_pPhoneNpcDialog;
extern CPhonePicker* g_pPhonePicker;
extern CPhoneRoulette* g_pPhoneRoulette;
extern CPhoneJewelShop* g_pPhoneJewelShop;
extern CPhoneDropList* g_pPhoneDropList;
extern CPhoneSkills* g_pPhoneSkills;
extern CPhoneVaarHelper* g_pPhoneVaarHelper;
extern CPhoneAutoReset* g_pPhoneAutoReset;
extern CPhoneAutoPotion* g_pPhoneAutoPotion;
extern CAutoResetWindow* g_pAutoResetWindow;
extern CAutoPotionWindow* g_pAutoPotionWindow;
extern CPhoneStatAdd* g_pPhoneStatAdd;
extern CStatAddWindow* g_pStatAddWindow;
extern CPhoneShop* g_pPhoneShop;
extern CPhoneShop* g_pPcShop;
extern CMarketWindow* g_pMarketWindow;
extern CPlayerPanelWindow* g_pPlayerPanel;
extern CResetRewardsWindow* g_pResetRewards;
extern CPartyFinderWindow* g_pPartyFinder;
extern CHunterRankingWindow* g_pHunterRanking;
extern CVoteWindow* g_pVote;
extern CInspectWindow* g_pInspect;
extern CPhoneInspect* g_pPhoneInspect;
extern CPhoneMarket* g_pPhoneMarket;
extern CVaarHelperModal* g_pVaarHelperModal;

}  // namespace vaar::ui::window
