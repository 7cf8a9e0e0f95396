#include "Network/Events/Duels.h"

#include "Audio/DSPlaySound.h"
#include "Engine/Object/Character.h"
#include "Engine/Object/CharacterTable.h"
#include "Gameplay/Hero/DuelManager.h"
#include "I18N/EventGameTexts.h"
#include "Text/I18N/GameTexts.h"
#include "Network/Events/Internal/EventActions.h"
#include "Network/Events/Internal/EventFields.h"
#include "Network/Packets/PacketFunctions_ClientToServer.h"
#include "UI/Dialogs/ConfirmRequest.h"
#include "UI/Dialogs/DialogQueries.h"
#include "UI/Hud/Hud.h"

namespace Network::Events {
namespace {

using namespace Fields;

constexpr unsigned kDuelWindow = 51;
constexpr unsigned kDuelWatchWindow = 64;
constexpr int kOpenDuelWindowSound = 140;  // SOUND_OPEN_DUELWINDOW
constexpr int kStartDuelSound = 141;       // SOUND_START_DUEL
constexpr int kDuelTimerKind = 2;
constexpr std::size_t kNameBytes = 10;
constexpr std::size_t kLineLimit = 256;
// "No object": the key of a challenger whose name matches no live character.
constexpr int kNoObjectKey = 0xFFFF;

void Sound(int id)
{
    (void)PlayBuffer(static_cast<ESound>(id));
}

void SendAnswer(bool accept)
{
    g_DuelMgr.SendDuelRequestAnswer(1, accept);
}

/// Player 0 in the hero's own duel is the hero.
void HeroAsPlayerZero()
{
    if (Hero == nullptr)
        return;
    g_DuelMgr.SetHeroAsDuelPlayer(0, Hero->Key, Hero->Name);
}

/// Which side of a keyed pair is player 0: 0 when A, 1 when B, -1 neither.
int PlayerZeroSide(int keyA, int keyB)
{
    const int own = g_DuelMgr.GetPlayer(0).key;
    if (keyA == own)
        return 0;
    if (keyB == own)
        return 1;
    return -1;
}

}  // namespace

void ReceiveDuelRequest(std::span<const std::uint8_t> frame)
{
    if (!Fits(frame, 6 + kNameBytes, "PMSG_REQ_DUEL_ANSWER"))
        return;
    if (MessageBoxOpen())
        return;
    const std::wstring name = Name(frame, 6, kNameBytes);
    const CHARACTER* challenger = FindCharacterByID(name.c_str());
    // A name without a live character keeps the "no object" key, which the
    // answer then carries with the name.
    g_DuelMgr.SetDuelPlayer(1, challenger != nullptr ? challenger->Key : kNoObjectKey, name);
    if (UI::Dialogs::IsDuelRequestBlocked()) {
        SendAnswer(false);
        return;
    }
    UI::Dialogs::ConfirmRequest question;
    question.lines.push_back({I18N::Game::YouAreChallengedToADuel, 0, 0});
    question.lines.push_back({I18N::Game::WouldYouLikeToAcceptTheChallenge, 0, 0});
    question.showCancel = 1;
    question.caption = L"[" + name + L"]";
    question.onAccept = [] { SendAnswer(true); };
    question.onCancel = [] { SendAnswer(false); };
    UI::Dialogs::ShowConfirm(std::move(question));
    Sound(kOpenDuelWindowSound);
}

void ReceiveDuelStart(std::span<const std::uint8_t> frame)
{
    if (!Fits(frame, 7 + kNameBytes, "PMSG_ANS_DUEL_INVITE"))
        return;
    const int key = Be16(frame, 5);
    const std::wstring name = Name(frame, 7, kNameBytes);
    switch (frame[4]) {
    case 0:
        g_DuelMgr.EnableDuel(true);
        HeroAsPlayerZero();
        g_DuelMgr.SetDuelPlayer(1, key, name);
        PostLine(Format(kLineLimit, I18N::Game::SHasAcceptedYourChallenge, name.c_str()), 4);
        ShowWindow(kDuelWindow, true);
        Sound(kStartDuelSound);
        break;
    case 15:
        g_DuelMgr.SetDuelPlayer(1, key, name);
        PostLine(Format(kLineLimit, I18N::Game::SHasDeclinedYourChallenge, name.c_str()), 4);
        break;
    case 16: NoticeDialog({I18N::Game::ColosseumIsOccupied, I18N::Game::TryItAgainLater}); break;
    case 28:
        g_DuelMgr.SetDuelPlayer(1, key, name);
        PostLine(Format(kLineLimit, I18N::Game::OpenOnlyForLevelDOrHigher, 30), 4);
        break;
    case 30:
        g_DuelMgr.SetDuelPlayer(1, key, name);
        PostLine(I18N::Game::ZudIsInsufficient, 4);
        break;
    default: break;
    }
}

void ReceiveDuelEnd(std::span<const std::uint8_t> frame)
{
    if (!Fits(frame, 7 + kNameBytes, "PMSG_ANS_DUEL_EXIT"))
        return;
    if (frame[4] != 0)
        return;
    ShowWindow(kDuelWindow, false);
    g_DuelMgr.EnableDuel(false);
    g_DuelMgr.SetDuelPlayer(1, Be16(frame, 5), Name(frame, 7, kNameBytes));
    PostLine(I18N::Game::TheDuelHasBeenCanceled, 4);
    if (g_wtMatchTimeLeft.kind == kDuelTimerKind)
        g_wtMatchTimeLeft.seconds = 0;
    g_DuelMgr.EnablePetDuel(false);
}

void ReceiveDuelScore(std::span<const std::uint8_t> frame)
{
    if (!Fits(frame, 10, "PMSG_DUEL_SCORE"))
        return;
    const int side = PlayerZeroSide(Be16(frame, 4), Be16(frame, 6));
    if (side < 0)
        return;
    g_DuelMgr.SetScore(0, frame[8 + side]);
    g_DuelMgr.SetScore(1, frame[9 - side]);
}

void ReceiveDuelHP(std::span<const std::uint8_t> frame)
{
    if (!Fits(frame, 12, "PMSG_DUEL_HP"))
        return;
    const int side = PlayerZeroSide(Be16(frame, 4), Be16(frame, 6));
    if (side < 0)
        return;
    g_DuelMgr.SetHP(0, frame[8 + side]);
    g_DuelMgr.SetHP(1, frame[9 - side]);
    g_DuelMgr.SetSD(0, frame[10 + side]);
    g_DuelMgr.SetSD(1, frame[11 - side]);
}

void ReceiveDuelChannelList(std::span<const std::uint8_t> frame)
{
    constexpr std::size_t kRoomBytes = 22;
    if (!Fits(frame, 4 + 4 * kRoomBytes, "PMSG_DUEL_CHANNEL_LIST"))
        return;
    for (int room = 0; room < 4; ++room) {
        const std::size_t at = 4 + static_cast<std::size_t>(room) * kRoomBytes;
        g_DuelMgr.SetDuelChannel(room, frame[at + 20], frame[at + 21], Name(frame, at, kNameBytes),
                                 Name(frame, at + 10, kNameBytes));
    }
}

void ReceiveDuelWatchRequestReply(std::span<const std::uint8_t> frame)
{
    if (!Fits(frame, 30, "PMSG_ANS_DUEL_JOINCNANNEL"))
        return;
    switch (frame[4]) {
    case 0:
        ShowWindow(kDuelWatchWindow, false);
        g_DuelMgr.SetWatchedRoom(frame[5]);
        g_DuelMgr.SetDuelPlayer(0, Be16(frame, 26), Name(frame, 6, kNameBytes));
        g_DuelMgr.SetDuelPlayer(1, Be16(frame, 28), Name(frame, 16, kNameBytes));
        break;
    case 16: NoticeDialog({I18N::Game::ColosseumIsOccupied, I18N::Game::TryItAgainLater}); break;
    case 27: NoticeDialog({I18N::Game::NotAvailable, I18N::Game::TooManyPeopleInTheColossum}); break;
    default: break;
    }
}

void ReceiveDuelWatcherJoin(std::span<const std::uint8_t> frame)
{
    if (!Fits(frame, 4 + kNameBytes, "PMSG_DUEL_JOINCNANNEL_BROADCAST"))
        return;
    g_DuelMgr.AddDuelWatchUser(Name(frame, 4, kNameBytes));
}

void ReceiveDuelWatchEnd(std::span<const std::uint8_t> frame)
{
    if (!Fits(frame, 5, "PMSG_ANS_DUEL_LEAVECNANNEL"))
        return;
    if (frame[4] == 0)
        g_DuelMgr.RemoveAllDuelWatchUser();
}

void ReceiveDuelWatcherQuit(std::span<const std::uint8_t> frame)
{
    if (!Fits(frame, 4 + kNameBytes, "PMSG_DUEL_LEAVECNANNEL_BROADCAST"))
        return;
    g_DuelMgr.RemoveDuelWatchUser(Name(frame, 4, kNameBytes));
}

void ReceiveDuelWatcherList(std::span<const std::uint8_t> frame)
{
    if (!Fits(frame, 5, "PMSG_DUEL_OBSERVERLIST_BROADCAST"))
        return;
    const std::size_t whole = (frame.size() - 5) / kNameBytes;
    const std::size_t count = std::min<std::size_t>(frame[4], whole);
    g_DuelMgr.RemoveAllDuelWatchUser();
    for (std::size_t i = 0; i < count; ++i)
        g_DuelMgr.AddDuelWatchUser(Name(frame, 5 + i * kNameBytes, kNameBytes));
}

void ReceiveDuelResult(std::span<const std::uint8_t> frame)
{
    if (!Fits(frame, 14 + kNameBytes, "PMSG_ANS_DUEL_RESULT"))
        return;
    const std::wstring winner = Name(frame, 4, kNameBytes);
    const std::wstring loser = Name(frame, 14, kNameBytes);
    PostLine(Format(kLineLimit, I18N::Game::DuelFinishedYouWillBeWarpedBackToTheViallageInDSeconds, 10), 3);
    NoticeDialog({Format(kLineLimit, I18N::Game::SHasJustWon, winner.c_str()),
                  Format(kLineLimit, I18N::Game::TheDuelWithS, loser.c_str())},
                 std::wstring(I18N::Game::DuelFinished));
    Sound(kOpenDuelWindowSound);
}

void ReceiveDuelRound(std::span<const std::uint8_t> frame)
{
    if (!Fits(frame, 5, "PMSG_DUEL_ROUNDSTART"))
        return;
    if (frame[4] != 0)
        return;
    for (int player = 0; player < 2; ++player) {
        g_DuelMgr.SetHP(player, 100);
        g_DuelMgr.SetSD(player, 100);
    }
    g_DuelMgr.SetGaugeReset(true);
}

}  // namespace Network::Events
