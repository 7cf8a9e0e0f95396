#pragma once
// Game texts of the duel, event, siege, faction and cash shop messages, in
// the current UI language; English until a language pack sets them.

namespace I18N::Game {

extern const wchar_t* SHasAcceptedYourChallenge;
extern const wchar_t* SHasDeclinedYourChallenge;
extern const wchar_t* ColosseumIsOccupied;
extern const wchar_t* TryItAgainLater;
extern const wchar_t* TheDuelHasBeenCanceled;
extern const wchar_t* NotAvailable;
extern const wchar_t* TooManyPeopleInTheColossum;
extern const wchar_t* DuelFinishedYouWillBeWarpedBackToTheViallageInDSeconds;
extern const wchar_t* SHasJustWon;
extern const wchar_t* TheDuelWithS;

}  // namespace I18N::Game
