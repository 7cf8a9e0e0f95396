#include "Network/Events/EventRoutes.h"

#include <string>

#include "Gameplay/Hero/DuelManager.h"
#include "Network/Events/Duels.h"
#include "Network/Events/EventEntry.h"
#include "Network/Events/EventTimers.h"
#include "Network/Events/Factions.h"
#include "Network/Events/Internal/EventActions.h"
#include "Network/Events/Pets.h"
#include "Network/Packets/PacketFunctions_ClientToServer.h"
#include "Network/Protocol/PacketDispatcher.h"

namespace Network::Events {
namespace {

using Network::Protocol::ReceivedFrame;

template <void (*Handler)(std::span<const std::uint8_t>)>
void BindSpan(Network::Protocol::PacketDispatcher& dispatcher, const char* name)
{
    dispatcher.Bind(name, [](const ReceivedFrame& frame) {
        Handler(frame.bytes);
        return 1;
    });
}

void SendDuelAnswer(const CDuelMgr::Answer& answer)
{
    SendRequest("SendDuelStartResponse", [answer](const PacketFunctions_ClientToServer& requests) {
        const std::u16string name(answer.name.begin(), answer.name.end());
        requests.SendDuelStartResponse(answer.accept ? 1 : 0, static_cast<std::uint16_t>(answer.key), name.c_str());
    });
}

}  // namespace

void BindEventRoutes(Network::Protocol::PacketDispatcher& dispatcher)
{
    g_DuelMgr.answerSender = &SendDuelAnswer;

    BindSpan<&ReceiveDudeJoining>(dispatcher, "ReceiveDudeJoining");
    BindSpan<&ReceiveDudeSecession>(dispatcher, "ReceiveDudeSecession");
    BindSpan<&ReceiveOtherPlayerDudeInfluenceViewport>(dispatcher, "ReceiveOtherPlayerDudeInfluenceViewport");
    BindSpan<&ReceivePlayerDudeInfluence>(dispatcher, "ReceivePlayerDudeInfluence");

    BindSpan<&ReceiveDuelStart>(dispatcher, "ReceiveDuelStart");
    BindSpan<&ReceiveDuelRequest>(dispatcher, "ReceiveDuelRequest");
    BindSpan<&ReceiveDuelEnd>(dispatcher, "ReceiveDuelEnd");
    BindSpan<&ReceiveDuelScore>(dispatcher, "ReceiveDuelScore");
    BindSpan<&ReceiveDuelHP>(dispatcher, "ReceiveDuelHP");
    BindSpan<&ReceiveDuelChannelList>(dispatcher, "ReceiveDuelChannelList");
    BindSpan<&ReceiveDuelWatchRequestReply>(dispatcher, "ReceiveDuelWatchRequestReply");
    BindSpan<&ReceiveDuelWatcherJoin>(dispatcher, "ReceiveDuelWatcherJoin");
    BindSpan<&ReceiveDuelWatchEnd>(dispatcher, "ReceiveDuelWatchEnd");
    BindSpan<&ReceiveDuelWatcherQuit>(dispatcher, "ReceiveDuelWatcherQuit");
    BindSpan<&ReceiveDuelWatcherList>(dispatcher, "ReceiveDuelWatcherList");
    BindSpan<&ReceiveDuelResult>(dispatcher, "ReceiveDuelResult");
    BindSpan<&ReceiveDuelRound>(dispatcher, "ReceiveDuelRound");

    BindSpan<&ReceivePetCommand>(dispatcher, "ReceivePetCommand");
    BindSpan<&ReceivePetAttack>(dispatcher, "ReceivePetAttack");
    BindSpan<&ReceivePetInfo>(dispatcher, "ReceivePetInfo");

    BindSpan<&ReceiveMoveToRaduzIvovudResult>(dispatcher, "ReceiveMoveToRaduzIvovudResult");
    BindSpan<&ReceiveEventZoneOpenTime>(dispatcher, "ReceiveEventZoneOpenTime");
    BindSpan<&ReceiveMoveToEventMatchResult>(dispatcher, "ReceiveMoveToEventMatchResult");
    BindSpan<&ReceiveMoveToEventMatchResult2>(dispatcher, "ReceiveMoveToEventMatchResult2");
    BindSpan<&ReceiveHuntZoneEnter>(dispatcher, "ReceiveHuntZoneEnter");

    BindSpan<&ReceiveRaduzIvovudCountDown>(dispatcher, "ReceiveRaduzIvovudCountDown");
    BindSpan<&ReceiveRaduzIvovudRank>(dispatcher, "ReceiveRaduzIvovudRank");
    BindSpan<&ReceiveEventChipInfomation>(dispatcher, "ReceiveEventChipInfomation");
    BindSpan<&ReceiveEventChip>(dispatcher, "ReceiveEventChip");
    BindSpan<&ReceiveVaartoNumber>(dispatcher, "ReceiveVaartoNumber");
    BindSpan<&ReceiveMatchGameCommand>(dispatcher, "ReceiveMatchGameCommand");
    BindSpan<&ReceiveEventCount>(dispatcher, "ReceiveEventCount");
    BindSpan<&ReceiveMatchTimer>(dispatcher, "ReceiveMatchTimer");
    BindSpan<&ReceiveWTTimeLeft>(dispatcher, "ReceiveWTTimeLeft");
    BindSpan<&ReceiveSoccerScore>(dispatcher, "ReceiveSoccerScore");
    BindSpan<&ReceiveWTMatchResult>(dispatcher, "ReceiveWTMatchResult");
    BindSpan<&ReceiveWTBattleSoccerGoalIn>(dispatcher, "ReceiveWTBattleSoccerGoalIn");
}

}  // namespace Network::Events
