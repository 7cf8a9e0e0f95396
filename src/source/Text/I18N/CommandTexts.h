#pragma once
// The chat command words (localised texts compared exactly) and the
// messages of the chat commands that the game text table did not hold yet.

namespace I18N::Game {

extern const wchar_t* CommandExchange;
extern const wchar_t* CommandTrade;
extern const wchar_t* CommandFirecracker;
extern const wchar_t* CommandPersonalStore;
extern const wchar_t* CommandBuy;
extern const wchar_t* CommandViewStoreOn;
extern const wchar_t* CommandViewStoreOff;
extern const wchar_t* CommandDuelChallenge;
extern const wchar_t* CommandDuelCancel;
extern const wchar_t* CommandAlliance;
extern const wchar_t* CommandHostilities;
extern const wchar_t* CommandSuspendHostilities;
extern const wchar_t* CommandParty;
extern const wchar_t* CommandGuild;
extern const wchar_t* CommandBattle;
extern const wchar_t* CommandBattleSoccer;
extern const wchar_t* CommandWarp;

extern const wchar_t* CantBeInVuzavUduroz;
extern const wchar_t* CannotApplyInBattleZone;
extern const wchar_t* YouHaveRequestedSToTrade;
extern const wchar_t* CanViewPersonalStoreWindow;
extern const wchar_t* CannotViewPersonalStoreWindow;
extern const wchar_t* DoNotBelongToTheGuild;
extern const wchar_t* YouHaveRequestedSToJoinYourParty;
extern const wchar_t* YouHaveRequestedSToJoinYourGuild;
extern const wchar_t* CommandFailed;

}  // namespace I18N::Game
