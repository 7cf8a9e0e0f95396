#include "Network/World/Friends.h"

#include <algorithm>
#include <string>
#include <vector>

#include "Audio/DSPlaySound.h"
#include "Engine/Object/CharacterTable.h"
#include "Engine/Object/ClassTypes.h"
#include "Network/World/Internal/FeatureSupport.h"
#include "Network/World/Internal/FrameFields.h"
#include "Text/I18N/GameTexts.h"
#include "UI/Social/SocialFacade.h"

namespace Network::World {
namespace {

using namespace Feature;

constexpr int kMailAlertSound = 41;   // SOUND_FRIEND_MAIL_ALERT
constexpr int kLoginAlertSound = 42;  // SOUND_FRIEND_LOGIN_ALERT
constexpr std::size_t kFriendListHead = 7;
constexpr std::size_t kFriendEntry = 11;
constexpr std::size_t kLetterTextHead = 50;
constexpr std::size_t kLetterTextLimit = 1000;

void Play(int sound)
{
    (void)PlayBuffer(static_cast<ESound>(sound), Hero != nullptr ? &Hero->Object : nullptr);
}

std::wstring Name(Frame frame, std::size_t at)
{
    return Utf8Field(frame, at, 10);
}

const wchar_t* LetterFailureText(int result)
{
    switch (result) {
    case 0: return I18N::Game::TheLetterCouldNotBeSentPleaseTryAgain;
    case 2: return I18N::Game::TheLetterCanTBeSentBecauseTheReceiverSMailBoxIsFull;
    case 3: return I18N::Game::EitherTheReceiverDoesNotExistOrThereIsNoMailBox;
    case 4: return I18N::Game::YouCannotSendALetterToYourself;
    case 6: return I18N::Game::TheOtherCharacterMustBeOverLevel6;
    case 7: return I18N::Game::YouAreShortOfZud;
    default: return nullptr;
    }
}

}  // namespace

void ReceiveFriendList(std::span<const std::uint8_t> frame)
{
    if (!HoldsOrReport(frame, kFriendListHead, "ReceiveFriendList"))
        return;
    std::size_t count = frame[6];
    const std::size_t whole = (frame.size() - kFriendListHead) / kFriendEntry;
    count = std::min(count, whole);
    std::vector<UI::Social::FriendEntry> friends;
    friends.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t at = kFriendListHead + kFriendEntry * i;
        friends.push_back({Name(frame, at), frame[at + 10]});
    }
    UI::Social::ReplaceFriendList(std::move(friends));
    g_iMaxLetterCount = frame[5];
    if (frame[4] != 0)
        Post(Format(256, I18N::Game::DLettersAreSavedInYourMailboxMaxD, frame[4], frame[5]), kSystemLine);
}

void ReceiveAddFriendResult(std::span<const std::uint8_t> frame)
{
    if (!HoldsOrReport(frame, 15, "ReceiveAddFriendResult"))
        return;
    const std::wstring name = Name(frame, 4);
    switch (frame[3]) {
    case 0: UI::Social::ShowNotice(name + L" " + I18N::Game::IDDoesNotExist); break;
    case 1:
        Post(I18N::Game::TheFriendSStatusWillBe, kSystemLine);
        UI::Social::FriendAdded(name, frame[14]);
        break;
    case 3: UI::Social::ShowNotice(I18N::Game::YouCannotAddMorePleaseDeleteToAdd); break;
    case 4: UI::Social::ShowNotice(name + L" " + I18N::Game::IsAlreadyRegistered); break;
    case 5: UI::Social::ShowNotice(I18N::Game::YouCannotRegisterYourOwnID); break;
    case 6: UI::Social::ShowNotice(I18N::Game::TheOtherCharacterMustBeOverLevel6); break;
    default: break;
    }
}

void ReceiveRequestAcceptAddFriend(std::span<const std::uint8_t> frame)
{
    if (!HoldsOrReport(frame, 13, "ReceiveRequestAcceptAddFriend"))
        return;
    const std::wstring name = Name(frame, 3);
    UI::Social::ShowFriendRequest(Format(256, L"%ls %ls", name.c_str(), I18N::Game::HasRequestedToListYouAsAFriend),
                                  name);
    Play(kLoginAlertSound);
}

void ReceiveDeleteFriendResult(std::span<const std::uint8_t> frame)
{
    if (!HoldsOrReport(frame, 14, "ReceiveDeleteFriendResult"))
        return;
    if (frame[3] == 0)
        UI::Social::ShowNotice(I18N::Game::CouldnTDelete);
    else if (frame[3] == 1)
        UI::Social::FriendRemoved(Name(frame, 4));
}

void ReceiveFriendStateChange(std::span<const std::uint8_t> frame)
{
    if (!HoldsOrReport(frame, 14, "ReceiveFriendStateChange"))
        return;
    const std::uint8_t state = frame[13];
    if (state == 252) {
        UI::Social::FriendServerLost(state);
        return;
    }
    UI::Social::FriendStateChanged(Name(frame, 3), state, state >= 253);
}

void ReceiveLetterSendResult(std::span<const std::uint8_t> frame)
{
    if (!HoldsOrReport(frame, 8, "ReceiveLetterSendResult"))
        return;
    const int result = frame[3];
    const std::uint32_t window = Fields::Le32(frame, 4);
    if (result == 1) {
        UI::Social::LetterSent(window);
        Post(Format(256, I18N::Game::LetterHasBeenSentCostDZud, 1000), kSystemLine);
        return;
    }
    if (const wchar_t* text = LetterFailureText(result))
        UI::Social::LetterSendFailed(window, text);
}

void ReceiveLetter(std::span<const std::uint8_t> frame)
{
    if (!HoldsOrReport(frame, 107, "ReceiveLetter"))
        return;
    UI::Social::LetterSummary letter;
    letter.index = Fields::Le16(frame, 4);
    letter.sender = Name(frame, 6);
    letter.date = Utf8Field(frame, 16, 10);
    letter.time = Utf8Field(frame, 27, 8);
    letter.subject = Utf8Field(frame, 46, 60);
    const int kind = frame[106];
    if (kind == 0 || kind == 1) {
        UI::Social::LetterListed(letter, kind == 1);
    } else if (kind == 2) {
        Play(kMailAlertSound);
        Post(I18N::Game::NewMailHasArrived, kSystemLine);
        UI::Social::NewLetterArrived(letter);
    }
    if (UI::Social::LetterCount() >= g_iMaxLetterCount)
        Post(I18N::Game::YourMailboxIsFullYouMustDeleteLettersToReceiveNewOnes, kSystemLine);
}

void ReceiveLetterText(std::span<const std::uint8_t> frame)
{
    if (!HoldsOrReport(frame, kLetterTextHead, "FS_LETTER_TEXT_HEADER"))
        return;
    UI::Social::LetterBody body;
    body.index = Fields::Le16(frame, 4);
    body.text = Utf8Field(frame, kLetterTextHead, kLetterTextLimit);
    body.characterClass = Engine::Object::ChangeServerClassTypeToClientClassType(frame[6]);
    std::copy_n(frame.begin() + 8, body.equipment.size(), body.equipment.begin());
    body.animation = frame[49] + 120;
    body.angle = static_cast<float>((frame[48] & 0x3F) * 6);
    body.zoom = static_cast<float>((frame[48] >> 6) * 10 + 80) / 100.0f;
    UI::Social::LetterBodyReceived(body);
}

void ReceiveLetterDeleteResult(std::span<const std::uint8_t> frame)
{
    if (!HoldsOrReport(frame, 6, "ReceiveLetterDeleteResult"))
        return;
    if (frame[3] == 0)
        UI::Social::ShowNotice(I18N::Game::CouldnTDeleteLetter);
    else if (frame[3] == 1)
        UI::Social::LetterDeleted(Fields::Le16(frame, 4));
}

void ReceiveCreateChatRoomResult(std::span<const std::uint8_t> frame)
{
    if (!HoldsOrReport(frame, 36, "ReceiveCreateChatRoomResult"))
        return;
    const std::wstring name = Name(frame, 25);
    switch (frame[35]) {
    case 1: {
        UI::Social::ChatRoomTicket ticket;
        ticket.address = Utf8Field(frame, 3, 15);
        ticket.room = Fields::Le16(frame, 18);
        ticket.ticket = Fields::Le32(frame, 20);
        const int arrival = frame[24];
        if (arrival <= 2)
            UI::Social::ChatRoomOpened(name, static_cast<UI::Social::ChatRoomArrival>(arrival), ticket);
        else
            UI::Social::EndChatRoomRequest(name);
        break;
    }
    case 0: UI::Social::ChatRoomRefused(name, I18N::Game::TheConversationCannotContinue); break;
    case 2: UI::Social::ChatRoomRefused(name, I18N::Game::TheChatServerIsNowUnavailable); break;
    default: break;
    }
}

void ReceiveChatRoomInviteResult(std::span<const std::uint8_t> frame)
{
    if (!HoldsOrReport(frame, 8, "ReceiveChatRoomInviteResult"))
        return;
    const std::uint32_t window = Fields::Le32(frame, 4);
    switch (frame[3]) {
    case 0: UI::Social::ChatInviteAnswered(window, UI::Social::ChatInviteOutcome::Offline); break;
    case 1: UI::Social::ChatInviteAnswered(window, UI::Social::ChatInviteOutcome::Invited); break;
    case 3: UI::Social::ChatInviteAnswered(window, UI::Social::ChatInviteOutcome::LimitReached); break;
    default: break;
    }
}

}  // namespace Network::World
