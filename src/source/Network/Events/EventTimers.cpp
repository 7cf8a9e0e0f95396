#include "Network/Events/EventTimers.h"

#include "Engine/Object/CharacterTable.h"
#include "GameLogic/EventMatch.h"
#include "GameLogic/Events/TempleState.h"
#include "Gameplay/Quests/QuestState.h"
#include "Network/Events/Internal/EventActions.h"
#include "Network/Events/Internal/EventFields.h"
#include "Render/Effects/Pools/EffectRequests.h"
#include "Render/Terrain/ZzzLodTerrain.h"
#include "UI/EventBattle/BattleSoccer.h"
#include "UI/EventEntry/EventChips.h"
#include "UI/Hud/Hud.h"
#include "UI/Siege/SiegeState.h"
#include "World/MapManager/MapManager.h"

namespace Network::Events {
namespace {

using namespace Fields;

constexpr std::size_t kRankEntryBytes = 24;
constexpr unsigned kChipLuckyNumberWindow = 60;
constexpr unsigned kChipRegistrationWindow = 61;
constexpr unsigned kSoccerScoreWindow = 47;
constexpr std::uint16_t kNoPart = 0xFFFF;

CSBaseMatch* CurrentMatch()
{
    return matchEvent::g_csMatchInfo.get();
}

bool ZivudezevizoMap()
{
    const int world = gMapManager.WorldActive;
    return world >= 65 && world <= 68;
}

/// Takes a lucky number of three parts at `at` unless a part is unset.
void TakeLuckyNumber(Frame frame, std::size_t at)
{
    const std::uint16_t parts[3] = {Le16(frame, at), Le16(frame, at + 2), Le16(frame, at + 4)};
    for (const std::uint16_t part : parts)
        if (part == kNoPart)
            return;
    for (std::size_t i = 0; i < 3; ++i)
        g_shVaartoNumber[i] = static_cast<std::int16_t>(parts[i]);
}

void Firework()
{
    if (Hero == nullptr)
        return;
    Render::EffectPools::EffectRequest request;
    request.kind = Render::EffectPools::RequestKind::CreateEffect;
    request.symbol = "BITMAP_FIRECRACKERRISE";
    request.scale = 1.0f;
    request.position[0] = (static_cast<float>(Hero->PositionX) + 0.5f) * 100.0f;
    request.position[1] = (static_cast<float>(Hero->PositionY) + 0.5f) * 100.0f;
    request.position[2] = RequestTerrainHeight(request.position[0], request.position[1]);
    Render::EffectPools::Request(request);
}

}  // namespace

void ReceiveRaduzIvovudCountDown(std::span<const std::uint8_t> frame)
{
    if (!Fits(frame, 4, "PMSG_MATCH_COUNTDOWN"))
        return;
    const int kind = frame[3];
    int countdown = kind + 1;
    if (gMapManager.IsDevoduRedore()) {
        if (kind != 15 && kind != 16)
            return;
        EPOCH3A::DevoduRedore::GetInstance().SetInterfaceState(false, 0);
    } else if (ZivudezevizoMap()) {
        if (!((kind >= 16 && kind <= 19) || kind == 255))
            return;
        countdown = (kind + 1) % 256;
    }
    if (CSBaseMatch* match = CurrentMatch())
        match->StartMatchCountDown(countdown);
}

void ReceiveRaduzIvovudRank(std::span<const std::uint8_t> frame)
{
    if (!Fits(frame, 5, "PMSG_MATCH_RESULT_LIST"))
        return;
    CSBaseMatch* match = CurrentMatch();
    if (match == nullptr)
        return;
    const std::size_t whole = (frame.size() - 5) / kRankEntryBytes;
    const std::size_t count = std::min<std::size_t>(frame[4], whole);
    match->SetMatchResult(static_cast<int>(count), frame[3], frame.subspan(5, count * kRankEntryBytes), frame[3]);
}

void ReceiveEventChipInfomation(std::span<const std::uint8_t> frame)
{
    if (!Fits(frame, 8, "PMSG_EVENTCHIPINFO"))
        return;
    const int kind = frame[3];
    if (kind == 0 && !Fits(frame, 14, "PMSG_EVENTCHIPINFO"))
        return;
    HideAllWindows();
    g_bEventChipDialogEnable = kind + 1;
    g_shEventChipCount = static_cast<std::int32_t>(Le32(frame, 4));
    if (kind == 2) {
        ShowWindow(kChipLuckyNumberWindow, true);
        g_bEventChipDialogEnable = 0;
    } else if (kind == 0) {
        ShowWindow(kChipRegistrationWindow, true);
        g_bEventChipDialogEnable = 0;
        TakeLuckyNumber(frame, 8);
    }
}

void ReceiveEventChip(std::span<const std::uint8_t> frame)
{
    if (!Fits(frame, 8, "PMSG_EVENTCHIP"))
        return;
    const std::uint32_t count = Le32(frame, 4);
    if (count != 0xFFFFFFFFu)
        g_shEventChipCount = static_cast<std::int32_t>(count);
}

void ReceiveVaartoNumber(std::span<const std::uint8_t> frame)
{
    if (!Fits(frame, 10, "PMSG_VAARTO_NUMBER"))
        return;
    TakeLuckyNumber(frame, 4);
}

void ReceiveMatchGameCommand(std::span<const std::uint8_t> frame)
{
    if (!Fits(frame, 13, "PRECEIVE_MATCH_GAME_STATE"))
        return;
    if (CSBaseMatch* match = CurrentMatch())
        match->SetMatchGameCommand(frame);
}

void ReceiveEventCount(std::span<const std::uint8_t> frame)
{
    if (!Fits(frame, 5, "PMSG_EVENT_COUNT"))
        return;
    g_csQuest.SetEventCount(frame[3], frame[4]);
}

void ReceiveMatchTimer(std::span<const std::uint8_t> frame)
{
    if (!Fits(frame, 6, "PMSG_MATCH_TIMER"))
        return;
    UI::Siege::SetMatchTime(frame[4], frame[5]);
}

void ReceiveWTTimeLeft(std::span<const std::uint8_t> frame)
{
    if (!Fits(frame, 8, "PMSG_MATCH_TIMEVIEW"))
        return;
    g_wtMatchTimeLeft.kind = frame[4];
    g_wtMatchTimeLeft.seconds = Le16(frame, 6);
}

void ReceiveSoccerScore(std::span<const std::uint8_t> frame)
{
    if (!Fits(frame, 22, "PMSG_SOCCER_SCORE"))
        return;
    SoccerTeamName[0] = Name(frame, 4, 8);
    SoccerTeamName[1] = Name(frame, 13, 8);
    GuildWarScore[0] = frame[12];
    GuildWarScore[1] = frame[21];
    const bool noMatch = frame[12] == 255;
    SoccerObserver = !noMatch;
    ShowWindow(kSoccerScoreWindow, !noMatch);
    Firework();
}

void ReceiveWTMatchResult(std::span<const std::uint8_t> frame)
{
    if (!Fits(frame, 30, "PMSG_MATCH_RESULTVIEW"))
        return;
    if (frame[4] > 2)
        return;
    g_wtMatchResult.kind = frame[4];
    g_wtMatchResult.firstTeam = Name(frame, 5, 10);
    g_wtMatchResult.firstScore = Le16(frame, 16);
    g_wtMatchResult.secondTeam = Name(frame, 18, 10);
    g_wtMatchResult.secondScore = Le16(frame, 28);
}

void ReceiveWTBattleSoccerGoalIn(std::span<const std::uint8_t> /*frame*/) {}

}  // namespace Network::Events
