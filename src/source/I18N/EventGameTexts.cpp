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

const wchar_t* PurchaseCompleted = L"Purchase Completed";
const wchar_t* YourPurchaseHasBeenMade = L"Your purchase has been made.";
const wchar_t* PurchaseFailed = L"Purchase Failed";
const wchar_t* YouDoNotHaveEnoughOCoinOrPoints = L"You do not have enough O Coin or points.";
const wchar_t* YouDoNotHaveEnoughSpaceInStorage = L"You do not have enough space in storage.";
const wchar_t* ThisItemHasSoldOut = L"This item has sold out.";
const wchar_t* ThisItemIsNotCurrentlyAvailable = L"This item is not currently available.";
const wchar_t* ThisItemIsNoLongerAvailable = L"This item is no longer available.";
const wchar_t* ThisItemCannotBeBought = L"This item cannot be bought.";
const wchar_t* EventItemsCannotBeBought = L"Event items cannot be bought.";
const wchar_t* YouveExceededTheMaximumNumberOfTimesYouCanPurchaseEventItems = L"You've exceeded the maximum number of times you can purchase event items.";
const wchar_t* YouHaveSelectedAnIncorrectOCoinTypePleaseSelectAgain = L"You have selected an incorrect O Coin type. Please select again.";
const wchar_t* DatabaseAccessFailed = L"Database access failed.";
const wchar_t* ADatabaseErrorHasOccurred = L"A database error has occurred.";
const wchar_t* Error2 = L"error2";
const wchar_t* UnknownError = L"Unknown Error";
const wchar_t* GiftDelivered = L"Gift Delivered";
const wchar_t* YourGiftHasBeenDelivered = L"Your gift has been delivered.";
const wchar_t* GiftDeliveryFailed = L"Gift Delivery Failed";
const wchar_t* YouDoNotHaveEnoughCash = L"You do not have enough cash.";
const wchar_t* TheRecipientsStorageIsFull = L"The recipient's storage is full.";
const wchar_t* CannotFindTheRecipient = L"Cannot find the recipient.";
const wchar_t* ThisItemCannotBeSentAsAGift = L"This item cannot be sent as a gift.";
const wchar_t* ThisEventItemCannotBeSentAsAGift = L"This event item cannot be sent as a gift.";
const wchar_t* YouveExceededTheNumberOfEventItemGiftsAllowed = L"You've exceeded the number of event item gifts allowed.";
const wchar_t* ItemUsed = L"Item Used";
const wchar_t* TheItemHasBeenUsed = L"The item has been used.";
const wchar_t* FailedToUse = L"Failed to Use";
const wchar_t* UseStorageDoesNotExist = L"[Use Storage] does not exist.";
const wchar_t* YouCanReceiveThisItemOnlyFromAPCCafe = L"You can receive this item only from a PC cafe.";
const wchar_t* AnActiveColorPlanExistsInTheSelectedPeriod = L"An active Color Plan exists in the selected period.";
const wchar_t* AnActivePersonalFixedPlanExistsInTheSelectedPeriod = L"An active Personal Fixed Plan exists in the selected period.";
const wchar_t* NotEnoughSpacePleaseCheckFreeSpaceInYourInventory = L"Not enough space. Please check free space in your inventory.";
const wchar_t* CannotUseTheSelectedItem = L"Cannot use the selected item.";
const wchar_t* ADatabaseAccessErrorHasOccurred = L"A database access error has occurred.";
const wchar_t* ThereHasBeenAnError = L"There has been an error.";
const wchar_t* YouHaveSuccessfullyRegistered = L"You have successfully registered.";
const wchar_t* ThisSerialNumberHasAlreadyBeenRegistered = L"This serial number has already been registered.";
const wchar_t* YouHaveExceededTheMaxRegistrationNumber = L"You have exceeded the max registration number.";
const wchar_t* WrongSerialNumber = L"Wrong serial number.";
const wchar_t* YouHaveAlreadyRegistered = L"You have already registered.";

}  // namespace I18N::Game
