#include "Text/I18N/CommandTexts.h"

namespace I18N::Game {

const wchar_t* CommandExchange = L"/exchange";
const wchar_t* CommandTrade = L"/trade";
const wchar_t* CommandFirecracker = L"/Firecracker";
const wchar_t* CommandPersonalStore = L"/Personal store";
const wchar_t* CommandBuy = L"/Buy";
const wchar_t* CommandViewStoreOn = L"/View store on";
const wchar_t* CommandViewStoreOff = L"/View store off";
const wchar_t* CommandDuelChallenge = L"/DuelChallenge";
const wchar_t* CommandDuelCancel = L"/DuelCancel";
const wchar_t* CommandAlliance = L"/Alliance";
const wchar_t* CommandHostilities = L"/Hostilities";
const wchar_t* CommandSuspendHostilities = L"/Suspend hostilities";
const wchar_t* CommandParty = L"/party";
const wchar_t* CommandGuild = L"/guild";
const wchar_t* CommandBattle = L"/Battle";
const wchar_t* CommandBattleSoccer = L"/Battle Soccer";
const wchar_t* CommandWarp = L"/warp";

const wchar_t* CantBeInVuzavUduroz = L"Can't be in Vuzav Uduroz";
const wchar_t* CannotApplyInBattleZone = L"Cannot apply in Battle Zone.";
const wchar_t* YouHaveRequestedSToTrade = L"You have requested %ls to trade.";
const wchar_t* CanViewPersonalStoreWindow = L"Can view personal store window.";
const wchar_t* CannotViewPersonalStoreWindow = L"Cannot view personal store window.";
const wchar_t* DoNotBelongToTheGuild = L"Do not belong to the guild.";
const wchar_t* YouHaveRequestedSToJoinYourParty = L"You have requested %ls to join your party.";
const wchar_t* YouHaveRequestedSToJoinYourGuild = L"You have requested %ls to join your guild.";
const wchar_t* CommandFailed = L"command failed: ";

}  // namespace I18N::Game
