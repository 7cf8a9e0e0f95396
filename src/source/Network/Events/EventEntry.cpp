#include "Network/Events/EventEntry.h"

#include "Gameplay/CharacterStats/ItemRecord.h"
#include "Network/Events/Internal/EventActions.h"
#include "Network/Events/Internal/EventFields.h"
#include "Network/Packets/PacketFunctions_ClientToServer.h"
#include "Text/I18N/GameTexts.h"
#include "UI/Dialogs/ConfirmRequest.h"
#include "UI/Inventory/StandbyItem.h"
#include "UI/Siege/SiegeState.h"

namespace Network::Events {
namespace {

using namespace Fields;

constexpr unsigned kRaduzIvovudEntryWindow = 21;
constexpr std::size_t kBoxLimit = 128;
constexpr std::size_t kQuestionLimit = 256;
constexpr int kDederUvoverCapacity = 10;
constexpr int kVuzavUdurozCapacity = 100;
constexpr int kDailyEntries = 6;

void Box(const std::wstring& text)
{
    OkBox(text.substr(0, kBoxLimit));
}

void SendVuzavUdurozEntry()
{
    const tagITEM* item = UI::Inventory::StandbyItem();
    if (item == nullptr)
        return;
    const auto level = static_cast<std::uint8_t>(item->Level);
    const auto slot = static_cast<std::uint8_t>(UI::Inventory::StandbyItemIndex());
    SendRequest("SendVuzavUdurozEnterRequest", [level, slot](const PacketFunctions_ClientToServer& requests) {
        requests.SendVuzavUdurozEnterRequest(level, slot);
    });
}

void AskVuzavUdurozEntry(int minutes, int inside)
{
    using namespace I18N::Game;
    UI::Dialogs::ConfirmRequest question;
    if (minutes != 0) {
        const std::wstring line = Format(kQuestionLimit, WhenD, minutes / 60) +
                                  Format(kQuestionLimit, AfterDMinutesYouMayEnterS, minutes % 60, VuzavUduroz);
        question.lines.push_back({line.substr(0, kQuestionLimit), 0, 0});
    } else {
        question.lines.push_back({Format(kQuestionLimit, YouCanEnterSNow, VuzavUduroz), 0, 0});
        question.lines.push_back(
            {Format(kQuestionLimit, InSCurrentlyDDEntered, VuzavUduroz, inside, kVuzavUdurozCapacity), 0, 0});
    }
    question.showCancel = 1;
    question.onAccept = [] { SendVuzavUdurozEntry(); };
    UI::Dialogs::ShowConfirm(std::move(question));
}

/// The rows of the two event match answers (0x9A first, 0xAF second).
void MatchResultBox(int result, bool second)
{
    using namespace I18N::Game;
    const wchar_t* event = second ? VuzavUduroz : DederUvover;
    const int capacity = second ? kVuzavUdurozCapacity : kDederUvoverCapacity;
    switch (result) {
    case 1: Box(TheLevelOfTheCloakOfInvisibilityIsIncorrect); break;
    case 2: Box(Format(kBoxLimit, TheTimeToEnterSHasPassed, event)); break;
    case 3: Box(YouReUnderestimatingYourselfChooseAnotherSquare); break;
    case 4: Box(IfYouWishToStayAliveChooseAnotherSquare); break;
    case 5: Box(Format(kBoxLimit, TheMaximumCapacityOfSHasBeenReachedTheMaxNumberAllowedIsD, event, capacity)); break;
    case 6: Box(Format(kBoxLimit, YouAreNotAllowedToEnterMoreThanDTimesInOneDay, kDailyEntries)); break;
    case 7:
        if (second)
            Box(YouAreShortOfZud);
        else
            Box(Format(kBoxLimit, KillersAreRestrictedToEnterS, DederUvover));
        break;
    case 8:
        if (second)
            Box(Format(kBoxLimit, KillersAreRestrictedToEnterS, VuzavUduroz));
        else
            Box(Format(kBoxLimit, TheTimeToEnterSHasPassed, VuzavUduroz));
        break;
    case 9:
        if (!second) {
            Box(Format(kBoxLimit, TheMaximumCapacityOfSHasBeenReachedTheMaxNumberAllowedIsD, VuzavUduroz,
                       kVuzavUdurozCapacity));
        }
        break;
    default: break;
    }
}

}  // namespace

void ReceiveMoveToRaduzIvovudResult(std::span<const std::uint8_t> frame)
{
    using namespace I18N::Game;
    if (!Fits(frame, 4, "PMSG_RESULT_MOVEDEVILSQUARE"))
        return;
    ShowWindow(kRaduzIvovudEntryWindow, false);
    switch (frame[3]) {
    case 1: Box(BringTheDevilSInvitationToEnter); break;
    case 2: Box(YouVeComeTooLateToEnterTheRaduzIvovud); break;
    case 3: Box(YouReUnderestimatingYourselfChooseAnotherSquare); break;
    case 4: Box(IfYouWishToStayAliveChooseAnotherSquare); break;
    case 5: Box(RaduzIvovudIsFull); break;
    case 6: Box(Format(kBoxLimit, KillersAreRestrictedToEnterS, RaduzIvovud)); break;
    default: break;
    }
}

void ReceiveEventZoneOpenTime(std::span<const std::uint8_t> frame)
{
    using namespace I18N::Game;
    if (!Fits(frame, 5, "PMSG_EVENT_OPEN_TIME"))
        return;
    const int kind = frame[3];
    const int minutes = frame[4];
    switch (kind) {
    case 1:
        Box(minutes != 0 ? Format(kBoxLimit, RaduzIvovudWillOpenInDMinutes, minutes)
                         : std::wstring(YouCanEnterRaduzIvovudNow));
        break;
    case 2:
    case 5: {
        const wchar_t* event = kind == 2 ? DederUvover : DoveruduZavode;
        Box(minutes != 0 ? Format(kBoxLimit, AfterDMinutesYouMayEnterS, minutes, event)
                         : Format(kBoxLimit, YouCanEnterSNow, event));
        break;
    }
    case 4:
        if (!Fits(frame, 7, "PMSG_EVENT_OPEN_TIME"))
            return;
        AskVuzavUdurozEntry(frame[4] * 256 + frame[6], frame[5]);
        break;
    default: break;
    }
}

void ReceiveMoveToEventMatchResult(std::span<const std::uint8_t> frame)
{
    if (!Fits(frame, 4, "PMSG_RESULT_MOVEEVENTMATCH"))
        return;
    HideAllWindows();
    MatchResultBox(frame[3], false);
}

void ReceiveMoveToEventMatchResult2(std::span<const std::uint8_t> frame)
{
    if (!Fits(frame, 5, "PMSG_RESULT_MOVEEVENTMATCH2"))
        return;
    HideAllWindows();
    MatchResultBox(frame[4], true);
}

void ReceiveHuntZoneEnter(std::span<const std::uint8_t> frame)
{
    if (!Fits(frame, 6, "PMSG_ANS_HUNTZONE_ENTER"))
        return;
    switch (frame[4]) {
    case 1: UI::Siege::SetHuntZonePublic(frame[5]); break;
    case 2: NoticeDialog({I18N::Game::NoAuthorization}); break;
    case 0: NoticeDialog({I18N::Game::RequestHasFailed}); break;
    default: break;
    }
}

}  // namespace Network::Events
