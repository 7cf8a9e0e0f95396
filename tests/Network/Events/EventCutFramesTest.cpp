// The event, siege, duel, pet, faction and cash shop handlers cut at every
// length: a frame shorter than its layout changes nothing, and nothing is
// read past the frame's end (each cut is a copy of exactly its length).

#include <gtest/gtest.h>

#include <span>
#include <sstream>
#include <string>

#include "Engine/Object/CharacterTable.h"
#include "EventTestSupport.h"
#include "GameLogic/CashShop/InGameShopSystem.h"
#include "GameLogic/EventMatch.h"
#include "GameLogic/Events/TempleState.h"
#include "GameLogic/Pets/PetManager.h"
#include "GameLogic/Siege/CrownSwitches.h"
#include "GameLogic/Siege/GateSwitch.h"
#include "GameLogic/Siege/SenatusInfo.h"
#include "Gameplay/CharacterStats/CastleMark.h"
#include "Gameplay/CharacterStats/StrifeMaps.h"
#include "Gameplay/Hero/DuelManager.h"
#include "Gameplay/Quests/QuestState.h"
#include "Network/Events/CashShop.h"
#include "Network/Events/Duels.h"
#include "Network/Events/EventHooks.h"
#include "Network/Events/EventEntry.h"
#include "Network/Events/EventTimers.h"
#include "Network/Events/Factions.h"
#include "Network/Events/FortressBossHatchery.h"
#include "Network/Events/PartyEvents.h"
#include "Network/Events/Pets.h"
#include "Network/Events/SiegeAdmin.h"
#include "Network/Events/SiegeBattle.h"
#include "Network/Events/TempleBattle.h"
#include "Network/Protocol/ProtocolState.h"
#include "Render/Effects/Pools/EffectRequests.h"
#include "UI/Chat/Chat.h"
#include "UI/Dialogs/ConfirmRequest.h"
#include "UI/EventBattle/BattleSoccer.h"
#include "UI/EventBattle/PartyEvents.h"
#include "UI/EventBattle/TempleWindows.h"
#include "UI/EventEntry/EventChips.h"
#include "UI/Hud/Hud.h"
#include "UI/Npc/DudeAnswers.h"
#include "UI/Shop/CashShopStorage.h"
#include "UI/Shop/NpcTax.h"
#include "UI/EventEntry/LuckyNumberGift.h"
#include "Engine/Object/CharacterMachine.h"
#include "UI/Siege/SiegeState.h"
#include "World/Events/EventMaps.h"
#include "World/Events/FortressEvents.h"
#include "UI/EventBattle/FortressWindows.h"
#include "GameLogic/Direction.h"
#include "World/Events/SiegeFormations.h"
#include "World/MapManager/MapManager.h"

namespace {

using namespace vaar::test;
using Handler = void (*)(std::span<const std::uint8_t>);
using namespace Network::Events;

constexpr int kHeroKey = 0x0040;
constexpr int kOtherKey = 0x0041;

struct CutCase {
    const char* name;
    Handler handler;
    std::vector<std::uint8_t> frame;
    std::size_t least;  ///< cuts below this change nothing; 0: the whole frame
};

/// A C1 frame of `length` bytes: `head` from byte 3, then `fill`.
std::vector<std::uint8_t> Filled(std::uint8_t code, std::vector<std::uint8_t> head, std::size_t length,
                                 std::uint8_t fill = 1)
{
    head.resize(length - 3, fill);
    return MakeFrame(0xC1, code, head);
}

std::string Snapshot(const std::vector<std::string>& requests, const std::vector<std::wstring>& boxes,
                     std::size_t windows, int hideAlls)
{
    std::wostringstream s;
    const auto& duel = g_DuelMgr;
    for (int i = 0; i < 2; ++i) {
        const auto& p = duel.GetPlayer(i);
        s << p.key << L',' << p.name << L',' << p.score << L',' << p.hp << L',' << p.sd << L';';
    }
    s << duel.IsDuelEnabled() << duel.WatchUsers().size() << L',' << duel.WatchedRoom() << duel.GaugeReset()
      << duel.GetDuelChannel(0).firstName << duel.SentAnswers().size() << L'|';
    for (int slot = 0; slot < kCharacterTableSize; ++slot) {
        const CHARACTER& c = CharactersClient[slot];
        if (c.DudeInfluence != 0 || c.DudeRank != 0)
            s << slot << L':' << c.DudeInfluence << L'/' << c.DudeRank << L'/' << FactionRecordOf(slot).markVisible
              << L'/' << BuildTimeOf(slot) << L' ';
        s << c.Object.Buff.isBuff(20);
    }
    const auto& standing = HeroFactionStanding();
    s << L'|' << standing.ranking << L',' << standing.contribution << L',' << UI::Npc::DudeAnswers().size();
    s << L'|' << giPetManager::PetOrders().size() << L',' << giPetManager::LastPetInfo().Level << L','
      << giPetManager::LastPetExtra();
    s << L'|' << UI::Chat::SystemLines().size() << L',' << UI::Dialogs::PendingConfirms().size() << L','
      << Render::EffectPools::EffectRequests().size() << L',' << requests.size() << L',' << boxes.size() << L','
      << windows << L',' << hideAlls << L',' << UI::Notices::Current().size();
    const auto& siege = UI::Siege::View();
    s << L'|' << siege.guardShown << siege.declarations.size() << siege.attackingGuilds.size()
      << siege.huntZone.open << siege.huntZone.fee << L',' << siege.huntZonePublic << siege.catapultKey
      << siege.shots.size() << siege.crownNotices.size() << siege.battleSkillsActive << siege.memberDots.size()
      << siege.npcDots.size() << siege.matchTime[0] << siege.commanderMapInfo[0]
      << (siege.crownNotices.empty() ? -1 : siege.crownNotices.back().notice);
    s << L'|' << g_SenatusInfo.CastleMoney() << L',' << g_SenatusInfo.ShopTaxRate() << L','
      << g_SenatusInfo.ChaosTaxRate() << L',' << g_SiegeRegistration.registered << g_SiegeRegistration.signs
      << L',' << g_nTaxRate << L',' << g_nChaosTaxRate << L',' << UI::Shop::NpcTaxRate();
    for (int number : {277, 283})
        for (int index = 1; index <= 4; ++index)
            if (const PMSG_NPCDBLIST* npc = g_SenatusInfo.GetNPCInfo(number, index))
                s << npc->hitPoints << L'/' << npc->maxHitPoints << L'/' << npc->defenseLevel << npc->live;
    s << L'|' << g_shEventChipCount << L',' << g_bEventChipDialogEnable << L',' << g_shVaartoNumber[0] << L','
      << g_wtMatchTimeLeft.kind << g_wtMatchTimeLeft.seconds << L',' << g_wtMatchResult.kind
      << g_wtMatchResult.firstScore << g_wtMatchResult.firstTeam << L',' << SoccerTeamName[0] << GuildWarScore[0]
      << SoccerObserver << L',' << g_csQuest.EventCount(1);
    if (const CSBaseMatch* match = matchEvent::g_csMatchInfo.get())
        s << L'|' << match->CountDownStarts() << match->CountDownKind() << match->ResultCount()
          << match->GameCommands().size();
    s << L'|' << npcGateSwitch::GateCalls().size() << battleCastle::FormationCalls().size()
      << battleCastle::IsBattleCastleStart() << GetSiegeBattleState().killCount
      << Gameplay::CharacterStats::LastCastleMark().builds;
    const auto& frame = UI::Zivudezevizo::State();
    s << L'|' << frame.entryLocked << frame.monsterPosition << frame.icewalkerShown << frame.timeLeft
      << frame.party.size() << frame.monsterGoal << frame.frameShown << frame.finishes;
    const auto& timer = UI::VizaroGuardian::State();
    s << L'|' << timer.day << timer.timerShown << timer.time << timer.zonesCleared << timer.finalReward;
    const auto& temple = UI::DevoduRedore::View();
    const auto& templeState = EPOCH3A::DevoduRedore::GetInstance();
    s << L'|' << temple.statusUpdates << temple.skills.size() << temple.endedSkills.size() << temple.skillPoints
      << temple.entryCounts[0] << temple.readyPhases << temple.resultsShown << templeState.TempleState()
      << templeState.RelicCarrier();
    const auto& fortress = M34DizOvez1st::Fortress();
    s << L'|' << fortress.occupation << fortress.eventState << fortress.statueLife << fortress.minutes
      << fortress.bossMonster << fortress.myRank << fortress.worldRank.size() << fortress.tankerStart[0]
      << fortress.altar << fortress.chaosBonus << g_Direction.DizOvezState << UI::DizOvez::CountdownShown().hours;
    const auto& boss = M39Revuzuz3rd::BossBattle();
    const auto& bossWindows = UI::Revuzuz::Windows();
    s << L'|' << boss.state << boss.detail << boss.result << boss.rezoAction << boss.playersLeft
      << bossWindows.stage << bossWindows.entryResult << bossWindows.battleTime << EPOCH4A::Hatchery().state
      << EPOCH4A::Hatchery().detail;
    const auto& shop = CInGameShopSystem::GetInstance();
    s << L'|' << shop.TotalCash() << shop.IsRequestShopOpenning() << shop.IsShopOpen() << shop.ScriptVersion()[0]
      << shop.BannerVersion()[0] << shop.EventPackageCount() << shop.EventPackages().size()
      << UI::Shop::CashShopStorageItems().size() << UI::Shop::CashShopStoragePaging().first
      << UI::Shop::CashShopStorageRefreshes() << g_strGiftName << CharacterMachine->Equipment[1].ExpireTime;
    for (int which = 0; which < 2; ++which)
        if (const Switch_Info* record = CrownSwitchRecord(which))
            s << record->state << record->player;
    const std::wstring text = s.str();
    return std::string(reinterpret_cast<const char*>(text.data()), text.size() * sizeof(wchar_t));
}

class EventCutFramesTest : public EventTest {
protected:
    void SetUp() override
    {
        EventTest::SetUp();
        HeroKey = kHeroKey;
        Hero = CreateCharacter(kHeroKey, kPlayerModelType, 20, 20, 0.0f);
        CreateCharacter(kOtherKey, kPlayerModelType, 21, 21, 0.0f);
        CreateCharacter(0x0202, 216, 22, 22, 0.0f)->MonsterIndex = 216;
        g_DuelMgr.EnableDuel(true);
        g_DuelMgr.SetDuelPlayer(0, kHeroKey, L"Vedo");
        matchEvent::g_csMatchInfo = std::make_unique<CSBaseMatch>();
        g_SenatusInfo.Reset();
        PMSG_NPCDBLIST gate;
        gate.number = 277;
        gate.index = 1;
        g_SenatusInfo.SetNPCInfo(gate);
        g_SiegeRegistration = {};
        UI::Siege::ResetView();
        UI::Notices::Clear();
        Delete_Switch();
        npcGateSwitch::ClearGateCalls();
        battleCastle::ClearFormationCalls();
        ResetSiegeBattle();
        UI::Zivudezevizo::Reset();
        UI::VizaroGuardian::Reset();
        UI::DevoduRedore::ResetView();
        M34DizOvez1st::ResetFortress();
        M39Revuzuz3rd::ResetBossBattle();
        UI::Revuzuz::ResetWindows();
        UI::DizOvez::ResetCountdown();
        EPOCH4A::Hatchery() = {};
        CInGameShopSystem::GetInstance().Reset();
        CInGameShopSystem::GetInstance().SetKnownPackages({0x0201});
        UI::Shop::ResetCashShopStorage();
        g_strGiftName.clear();
        CharacterMachine->Equipment[1].Type = 5;
        Network::Events::GetEventHooks().showTitledOkBox = [this](const std::wstring&, const std::wstring& text) {
            okBoxes.push_back(text);
        };
        g_Direction.DizOvezState = 0;
        EPOCH3A::DevoduRedore::GetInstance().ResetDevoduRedore();
        const int strife[] = {0};
        Gameplay::CharacterStats::SetStrifeMaps(strife);
        gMapManager.WorldActive = 0;
    }

    void TearDown() override
    {
        matchEvent::g_csMatchInfo.reset();
        Gameplay::CharacterStats::SetStrifeMaps({});
        Delete_Switch();
        Hero = nullptr;
        EventTest::TearDown();
    }

    static std::vector<CutCase> Cases()
    {
        const std::uint8_t hi = kHeroKey >> 8, lo = kHeroKey & 0xFF;
        return {
            {"dude_join", &ReceiveDudeJoining, Filled(0xF8, {0x02, 1, 1}, 6), 0},
            {"dude_leave", &ReceiveDudeSecession, Filled(0xF8, {0x04, 1}, 5), 0},
            {"dude_viewport", &ReceiveOtherPlayerDudeInfluenceViewport,
             Filled(0xF8, {0x05, 0, 2, 2, 0, 0x41}, 38, 3), 6},
            {"dude_standing", &ReceivePlayerDudeInfluence, Filled(0xF8, {0x07, 2}, 24, 7), 0},
            {"duel_start", &ReceiveDuelStart, Filled(0xAA, {0x01, 0, 0, 0x41, 'Z'}, 17, 0), 0},
            {"duel_request", &ReceiveDuelRequest, Filled(0xAA, {0x02, 0, 0, 0, 'Z'}, 16, 0), 0},
            {"duel_score", &ReceiveDuelScore, Filled(0xAA, {0x04, hi, lo, 0, 0x41, 5, 6}, 10), 0},
            {"duel_hp", &ReceiveDuelHP, Filled(0xAA, {0x05, hi, lo, 0, 0x41, 5, 6, 7, 8}, 12), 0},
            {"duel_end", &ReceiveDuelEnd, Filled(0xAA, {0x03, 0, 0, 0x41, 'Z'}, 17, 0), 0},
            {"duel_rooms", &ReceiveDuelChannelList, Filled(0xAA, {0x06, 'A'}, 92, 'B'), 0},
            {"duel_watch", &ReceiveDuelWatchRequestReply, Filled(0xAA, {0x07, 0, 1, 'C'}, 30, 2), 0},
            {"duel_watcher_join", &ReceiveDuelWatcherJoin, Filled(0xAA, {0x08, 'D'}, 14, 0), 0},
            {"duel_watch_end", &ReceiveDuelWatchEnd, Filled(0xAA, {0x09, 0}, 5), 0},
            {"duel_watcher_list", &ReceiveDuelWatcherList, Filled(0xAA, {0x0B, 2, 'E'}, 25, 'F'), 5},
            {"duel_result", &ReceiveDuelResult, Filled(0xAA, {0x0C, 'G'}, 24, 0), 0},
            {"duel_round", &ReceiveDuelRound, Filled(0xAA, {0x0D, 0}, 5), 0},
            {"pet_command", &ReceivePetCommand, Filled(0xA7, {0, 1, 0, 5}, 7), 0},
            {"pet_attack", &ReceivePetAttack, Filled(0xA8, {0, 1, hi, lo, 0, 5}, 9), 0},
            {"pet_info", &ReceivePetInfo, Filled(0xA9, {0, 0, 1, 7}, 13), 0},
            {"raduz_entry", &ReceiveMoveToRaduzIvovudResult, Filled(0x90, {1}, 4), 0},
            {"open_time", &ReceiveEventZoneOpenTime, Filled(0x91, {1, 5}, 5), 0},
            {"open_time_vuzav", &ReceiveEventZoneOpenTime, Filled(0x91, {4, 0, 3, 0}, 7), 0},
            {"match_entry", &ReceiveMoveToEventMatchResult, Filled(0x9A, {2}, 4), 0},
            {"match_entry2", &ReceiveMoveToEventMatchResult2, Filled(0xAF, {0, 2}, 5), 0},
            {"hunt_zone_enter", &ReceiveHuntZoneEnter, Filled(0xB2, {0x1F, 1, 1}, 6), 0},
            {"countdown", &ReceiveRaduzIvovudCountDown, Filled(0x92, {3}, 4), 0},
            {"rank", &ReceiveRaduzIvovudRank, Filled(0x93, {1, 2}, 53), 5},
            {"chip_info", &ReceiveEventChipInfomation, Filled(0x94, {0, 9, 0, 0, 0, 1, 0}, 14), 0},
            {"chip", &ReceiveEventChip, Filled(0x95, {0, 8, 0, 0, 0}, 8), 0},
            {"lucky_number", &ReceiveVaartoNumber, Filled(0x96, {0, 2}, 10), 0},
            {"game_command", &ReceiveMatchGameCommand, Filled(0x9B, {1}, 13), 0},
            {"event_count", &ReceiveEventCount, Filled(0x9F, {1, 4}, 5), 0},
            {"match_timer", &ReceiveMatchTimer, Filled(0xB2, {0x1E, 3, 4}, 6), 0},
            {"time_left", &ReceiveWTTimeLeft, Filled(0xF3, {0x22, 1, 0, 9}, 8), 0},
            {"soccer_score", &ReceiveSoccerScore, Filled(0xF3, {0x23, 'R'}, 22, 2), 0},
            {"match_result", &ReceiveWTMatchResult, Filled(0xF3, {0x24, 1, 'A'}, 30, 2), 0},
            {"castle_status", &ReceiveBCStatus, Filled(0xB2, {0x00, 1, 2}, 46, 3), 0},
            {"siege_reg", &ReceiveBCReg, Filled(0xB2, {0x01, 1}, 5), 0},
            {"siege_give_up", &ReceiveBCGiveUp, Filled(0xB2, {0x02, 1}, 5), 0},
            {"siege_reg_info", &ReceiveBCRegInfo, Filled(0xB2, {0x03, 1}, 18, 0), 0},
            {"siege_reg_mark", &ReceiveBCRegMark, Filled(0xB2, {0x04, 1}, 17, 2), 0},
            {"npc_buy", &ReceiveBCNPCBuy, Filled(0xB2, {0x05, 1, 0, 0, 0, 0x15, 1, 0, 0, 1, 0, 0, 0}, 16, 0), 0},
            {"npc_repair", &ReceiveBCNPCRepair, Filled(0xB2, {0x06, 1, 0, 0, 0, 0x15, 1, 0, 0, 1, 0, 0, 0}, 24), 0},
            {"npc_upgrade", &ReceiveBCNPCUpgrade,
             Filled(0xB2, {0x07, 1, 0, 0, 0, 0x15, 1, 0, 0, 1, 0, 0, 0, 3, 0, 0, 0}, 24, 2), 0},
            {"tax_info", &ReceiveBCGetTaxInfo, Filled(0xB2, {0x08, 1, 3, 4}, 15), 0},
            {"tax_change", &ReceiveBCChangeTaxRate, Filled(0xB2, {0x09, 1, 2}, 10), 0},
            {"withdraw", &ReceiveBCWithdraw, Filled(0xB2, {0x10, 1}, 13, 2), 0},
            {"tax_rate", &ReceiveTaxInfo, Filled(0xB2, {0x1A, 2, 5}, 6), 0},
            {"npc_list", &ReceiveBCNPCList, Filled(0xB3, {0, 1, 0, 0, 0, 1, 0, 0, 0, 0x15, 1, 0, 0, 1}, 40, 0), 12},
            {"declare_list", &ReceiveBCDeclareGuildList, Filled(0xB4, {0, 1, 0, 0, 0, 2, 0, 0, 0}, 40, 'K'), 12},
            {"guild_list", &ReceiveBCGuildList, Filled(0xB5, {0, 1, 0, 0, 0, 2, 0, 0, 0}, 44, 'L'), 12},
            {"hunt_zone_info", &ReceiveCastleHuntZoneInfo, Filled(0xB9, {0x03, 1, 1}, 20), 0},
            {"hunt_zone_result", &ReceiveCastleHuntZoneResult, Filled(0xB9, {0x05, 0}, 5), 0},
            {"gate_state", &ReceiveGateState, Filled(0xB2, {0x11, 1}, 7), 0},
            {"gate_operator", &ReceiveGateOperator, Filled(0xB2, {0x12, 1}, 8), 0},
            {"gate_current", &ReceiveGateCurrentState, Filled(0xB2, {0x13, 1}, 7), 0},
            {"crown_switch", &ReceiveCrownSwitchState, Filled(0xB2, {0x14, 1, 0x42, hi, lo, 1}, 9), 0},
            {"crown_regist", &ReceiveCrownRegist, Filled(0xB2, {0x15, 0}, 12), 0},
            {"crown_state", &ReceiveCrownState, Filled(0xB2, {0x16, 0}, 5), 0},
            {"siege_start", &ReceiveBattleCastleStart, Filled(0xB2, {0x17, 1}, 5), 0},
            {"siege_process", &ReceiveBattleCastleProcess, Filled(0xB2, {0x18, 0, 'M'}, 13, 'N'), 0},
            {"regiment", &ReceiveBattleCastleRegiment, Filled(0xB2, {0x19, 2}, 5), 0},
            {"guild_command", &ReceiveGuildCommand, Filled(0xB2, {0x1D, 1}, 8), 0},
            {"switch_info", &ReceiveBattleCasleSwitchInfo, Filled(0xB2, {0x20, 1, 0x42, 1, 0, 'O'}, 26, 'P'), 0},
            {"member_location", &ReceiveGuildMemberLocation, Filled(0xB6, {0, 2, 0, 0, 0}, 12), 8},
            {"catapult_state", &ReceiveCatapultState, Filled(0xB7, {0x00, 1}, 8), 0},
            {"catapult_fire", &ReceiveCatapultFire, Filled(0xB7, {0x01, 1}, 10), 0},
            {"catapult_at_me", &ReceiveCatapultFireToMe, Filled(0xB7, {0x02}, 7), 0},
            {"kill_count", &ReceiveKillCount, Filled(0xB8, {0x01, 5}, 5), 0},
            {"build_time", &ReceiveBuildTime, Filled(0xB9, {0x01, 0, 0x41, 9}, 7), 0},
            {"castle_mark", &ReceiveCastleGuildMark, Filled(0xB9, {0x02}, 36, 0x21), 0},
            {"npc_location", &ReceiveGuildNpcLocation, Filled(0xBB, {0, 2}, 11), 5},
            {"zz_entry", &ReceiveEnterZivudeZevizoEvent, Filled(0xBF, {0x0E, 1}, 5), 0},
            {"zz_monster", &ReceiveZivudeZevizoMonsterPosition, Filled(0xBF, {0x0F, 9}, 5), 0},
            {"zz_state", &ReceiveZivudeZevizoState, Filled(0xBF, {0x10, 2}, 5), 0},
            {"zz_icewalker", &ReceiveZivudeZevizoIcewalkerState, Filled(0xBF, {0x11, 0, 4}, 6), 0},
            {"zz_party", &ReceiveZivudeZevizoTimePartyState, Filled(0xBF, {0x12, 5, 0, 2}, 16), 8},
            {"zz_result", &ReceiveZivudeZevizoResult, Filled(0xBF, {0x13, 1}, 5), 0},
            {"zz_goal", &ReceiveZivudeZevizoMonsterGoal, Filled(0xBF, {0x14, 9, 3}, 6), 0},
            {"vg_entry", &ReceiveEnterVizaroGuardianEvent, Filled(0xF7, {0x02, 0, 1, 2, 3}, 12), 0},
            {"vg_tick", &ReceiveRemainTickVizaroGuardian, Filled(0xF7, {0x04, 1}, 13), 0},
            {"vg_result", &ReceiveResultVizaroGuardian, Filled(0xF7, {0x06, 2}, 12), 0},
            {"temple_entry", &ReceiveDevoduRedoreEnterResult, Filled(0xBF, {0x00, 3}, 5), 0},
            {"temple_info", &ReceiveDevoduRedoreInfo, Filled(0xBF, {0x01, 1, 0, 0x10, 0, 1, 1, 4, 5, 0, 2}, 26), 14},
            {"temple_skill", &ReceiveCursedTempMagicResult, Filled(0xBF, {0x02, 1}, 12), 0},
            {"temple_counts", &ReceiveDevoduRedoreEnterInfo, Filled(0xBF, {0x03}, 10, 4), 0},
            {"temple_result", &ReceiveDevoduRedoreGameResult, Filled(0xBF, {0x04, 5, 6, 1}, 27, 0x41), 0},
            {"temple_points", &ReceiveCursedTempSkillPoint, Filled(0xBF, {0x06, 9}, 5), 0},
            {"temple_skill_end", &ReceiveCursedTempSkillEnd, Filled(0xBF, {0x07, 0, 210}, 8), 0},
            {"temple_state", &ReceiveDevoduRedoreState, Filled(0xBF, {0x09, 0, 1}, 6), 0},
            {"dizovez_info", &ReceiveDizovezInfo, Filled(0xBD, {0x00, 1, 2}, 6), 0},
            {"dizovez_altars", &ReceiveVevuziStateAltarfInfo, Filled(0xBD, {0x02}, 13, 3), 0},
            {"dizovez_contract", &ReceiveDizovezAltarContract, Filled(0xBD, {0x03, 0, 1, 1, 0x3F}, 8), 0},
            {"dizovez_time", &ReceiveDizovezLifeTime, Filled(0xBD, {0x04, 1, 2}, 6), 0},
            {"dizovez_boss", &ReceiveDizovezBossMonsterInfo, Filled(0xBD, {0x05}, 9, 4), 0},
            {"dizovez_rank", &ReceiveDizovezPersonalRank, Filled(0xBD, {0x07, 3}, 12), 0},
            {"dizovez_heroes", &ReceiveDizovezHeroList, Filled(0xBD, {0x08, 2, 1, 'Q'}, 45, 0), 5},
            {"dizovez_bonus", &ReceiveDizovezBenefitPlusChaosRate, Filled(0xBD, {0x09, 7}, 5), 0},
            {"dizovez_tanker", &ReceiveDizovezTankerHit, Filled(0xBD, {0x0C}, 10, 6), 0},
            {"revuzuz_info", &ReceiveRevuzuz3rdStateInfo, Filled(0xD1, {0x00, 1, 2, 1}, 12), 0},
            {"revuzuz_enter", &ReceiveRevuzuz3rdEnterBossMap, Filled(0xD1, {0x01, 1}, 5), 0},
            {"revuzuz_current", &ReceiveRevuzuz3rdCurrentState, Filled(0xD1, {0x02, 2, 3}, 6), 0},
            {"revuzuz_result", &ReceiveRevuzuz3rdResult, Filled(0xD1, {0x04, 1}, 5), 0},
            {"revuzuz_timer", &ReceiveRevuzuz3rdTimer, Filled(0xD1, {0x05, 9}, 5), 0},
            {"revuzuz_rezo", &RecevieRevuzuz3rdRezoSKill, Filled(0xD1, {0x06, 0, 0, 5}, 7), 0},
            {"revuzuz_left", &RecevieRevuzuz3rdLeftUserandMonsterCount, Filled(0xD1, {0x07, 3, 4}, 6), 0},
            {"rivaziv_info", &ReceiveRivazivStateInfo, Filled(0xD1, {0x10, 1, 2}, 6), 0},
            {"rivaziv_current", &ReceiveRivazivCurrentState, Filled(0xD1, {0x11, 2, 3}, 6), 0},
            {"rivaziv_change", &RecevieRivazivStateChange, Filled(0xD1, {0x12, 3, 4}, 6), 0},
            {"igs_cash", &ReceiveIGS_CashPoint, Filled(0xD2, {0x01}, 45, 0x40), 0},
            {"igs_open", &ReceiveIGS_ShopOpenResult, Filled(0xD2, {0x02, 1}, 5), 0},
            {"igs_buy", &ReceiveIGS_BuyItem, Filled(0xD2, {0x03, 3}, 5), 0},
            {"igs_gift", &ReceiveIGS_SendItemGift, Filled(0xD2, {0x04, 3}, 5), 0},
            {"igs_count", &ReceiveIGS_StorageItemListCount, Filled(0xD2, {0x06}, 12, 2), 0},
            {"igs_use", &ReceiveIGS_UseStorageItem, Filled(0xD2, {0x0B, 1}, 5), 0},
            {"igs_script", &ReceiveIGS_UpdateScript, Filled(0xD2, {0x0C}, 10, 3), 0},
            {"igs_item", &ReceiveIGS_StorageItemList, Filled(0xD2, {0x0D}, 33, 0), 0},
            {"igs_gift_item", &ReceiveIGS_StorageGiftItemList, Filled(0xD2, {0x0E}, 60, 0x41), 44},
            {"period_item", &ReceivePeriodItemList, Filled(0xD2, {0x12, 0, 0, 1, 0, 9, 9, 9, 9}, 12), 0},
            {"igs_event_count", &ReceiveIGS_EventItemlistCnt, Filled(0xD2, {0x13, 4, 0}, 6), 0},
            {"igs_event_list", &ReceiveIGS_EventItemlist, Filled(0xD2, {0x14, 1, 2, 0, 0}, 40, 0), 0},
            {"igs_banner", &ReceiveIGS_UpdateBanner, Filled(0xD2, {0x15}, 10, 5), 0},
            {"scratch", &ReceiveScratchResult, Filled(0x9D, {1, 'G'}, 12, 'H'), 4},
        };
    }
};

TEST_F(EventCutFramesTest, FramesShorterThanTheirLayoutChangeNothing)
{
    for (const CutCase& c : Cases()) {
        const std::size_t least = c.least == 0 ? c.frame.size() : c.least;
        for (std::size_t length = 0; length < least; ++length) {
            const std::string before = Snapshot(requests, okBoxes, windows.size(), hideAlls);
            const std::vector<std::uint8_t> cut(c.frame.begin(), c.frame.begin() + static_cast<long>(length));
            c.handler(cut);
            EXPECT_TRUE(Snapshot(requests, okBoxes, windows.size(), hideAlls) == before)
                << c.name << " cut at " << length;
        }
        // Cuts at and beyond the layout apply whole entries only; none reads past the end.
        for (std::size_t length = least; length < c.frame.size(); ++length) {
            const std::vector<std::uint8_t> cut(c.frame.begin(), c.frame.begin() + static_cast<long>(length));
            c.handler(cut);
        }
        const std::string before = Snapshot(requests, okBoxes, windows.size(), hideAlls);
        c.handler(c.frame);
        EXPECT_TRUE(Snapshot(requests, okBoxes, windows.size(), hideAlls) != before) << c.name << " whole";
    }
}

}  // namespace
