#include "I18N/EventGameTexts.h"

namespace I18N::Game {

const wchar_t* SHasAcceptedYourChallenge = L"%ls has accepted your challenge.";
const wchar_t* SHasDeclinedYourChallenge = L"%ls has declined your challenge.";
const wchar_t* ColosseumIsOccupied = L"Colosseum is occupied.";
const wchar_t* TryItAgainLater = L"Try it again later";
const wchar_t* TheDuelHasBeenCanceled = L"The duel has been canceled.";
const wchar_t* NotAvailable = L"Not available";
const wchar_t* TooManyPeopleInTheColossum = L"Too many people in the colossum.";
const wchar_t* DuelFinishedYouWillBeWarpedBackToTheViallageInDSeconds = L"Duel Finished. You will be warped back to the viallage in %d seconds.";
const wchar_t* SHasJustWon = L"%ls has just won";
const wchar_t* TheDuelWithS = L"the duel with %ls.";

}  // namespace I18N::Game
