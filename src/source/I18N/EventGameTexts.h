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

// Cash shop answers and the lucky number registration.
extern const wchar_t* PurchaseCompleted;
extern const wchar_t* YourPurchaseHasBeenMade;
extern const wchar_t* PurchaseFailed;
extern const wchar_t* YouDoNotHaveEnoughOCoinOrPoints;
extern const wchar_t* YouDoNotHaveEnoughSpaceInStorage;
extern const wchar_t* ThisItemHasSoldOut;
extern const wchar_t* ThisItemIsNotCurrentlyAvailable;
extern const wchar_t* ThisItemIsNoLongerAvailable;
extern const wchar_t* ThisItemCannotBeBought;
extern const wchar_t* EventItemsCannotBeBought;
extern const wchar_t* YouveExceededTheMaximumNumberOfTimesYouCanPurchaseEventItems;
extern const wchar_t* YouHaveSelectedAnIncorrectOCoinTypePleaseSelectAgain;
extern const wchar_t* DatabaseAccessFailed;
extern const wchar_t* ADatabaseErrorHasOccurred;
extern const wchar_t* Error2;
extern const wchar_t* UnknownError;
extern const wchar_t* GiftDelivered;
extern const wchar_t* YourGiftHasBeenDelivered;
extern const wchar_t* GiftDeliveryFailed;
extern const wchar_t* YouDoNotHaveEnoughCash;
extern const wchar_t* TheRecipientsStorageIsFull;
extern const wchar_t* CannotFindTheRecipient;
extern const wchar_t* ThisItemCannotBeSentAsAGift;
extern const wchar_t* ThisEventItemCannotBeSentAsAGift;
extern const wchar_t* YouveExceededTheNumberOfEventItemGiftsAllowed;
extern const wchar_t* ItemUsed;
extern const wchar_t* TheItemHasBeenUsed;
extern const wchar_t* FailedToUse;
extern const wchar_t* UseStorageDoesNotExist;
extern const wchar_t* YouCanReceiveThisItemOnlyFromAPCCafe;
extern const wchar_t* AnActiveColorPlanExistsInTheSelectedPeriod;
extern const wchar_t* AnActivePersonalFixedPlanExistsInTheSelectedPeriod;
extern const wchar_t* NotEnoughSpacePleaseCheckFreeSpaceInYourInventory;
extern const wchar_t* CannotUseTheSelectedItem;
extern const wchar_t* ADatabaseAccessErrorHasOccurred;
extern const wchar_t* ThereHasBeenAnError;
extern const wchar_t* YouHaveSuccessfullyRegistered;
extern const wchar_t* ThisSerialNumberHasAlreadyBeenRegistered;
extern const wchar_t* YouHaveExceededTheMaxRegistrationNumber;
extern const wchar_t* WrongSerialNumber;
extern const wchar_t* YouHaveAlreadyRegistered;

}  // namespace I18N::Game
