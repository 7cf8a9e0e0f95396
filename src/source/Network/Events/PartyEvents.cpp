#include "Network/Events/PartyEvents.h"

#include "Audio/DSPlaySound.h"
#include "Network/Events/Internal/EventActions.h"
#include "Network/Events/Internal/EventFields.h"
#include "Text/I18N/GameTexts.h"
#include "UI/EventBattle/PartyEvents.h"
#include "World/Events/VizaroGuardianWeather.h"

namespace Network::Events {
namespace {

using namespace Fields;
namespace Text = I18N::Game;

constexpr int kChaosEndSound = 159;  // SOUND_CHAOS_END
constexpr std::size_t kLineLimit = 256;
constexpr std::size_t kMemberBytes = 4;
const std::wstring kBlank = L" ";

void ErrorLine(const wchar_t* text)
{
    PostLine(text, 4);
}

}  // namespace

void ReceiveEnterZivudeZevizoEvent(std::span<const std::uint8_t> frame)
{
    if (!Fits(frame, 5, "PMSG_ANS_ENTER_ZIVUDEZEVIZO"))
        return;
    switch (frame[4]) {
    case 1: UI::Zivudezevizo::SetEntryLocked(true); break;
    case 2:
        ErrorLine(Text::BattleHasAlreadyCommencedYouCannotEnter);
        UI::Zivudezevizo::SetEntryLocked(true);
        break;
    case 3:
        ErrorLine(Text::YouCannotEnterIfYouAreA1stStageOutlaw);
        UI::Zivudezevizo::SetEntryLocked(true);
        break;
    case 4: UI::Zivudezevizo::SetEntryLocked(false); break;
    default: break;
    }
}

void ReceiveZivudeZevizoMonsterPosition(std::span<const std::uint8_t> frame)
{
    if (!Fits(frame, 5, "PMSG_ZIVUDEZEVIZO_MONSTER_POSITION"))
        return;
    UI::Zivudezevizo::SetMonsterPosition(frame[4]);
}

void ReceiveZivudeZevizoState(std::span<const std::uint8_t> frame)
{
    if (!Fits(frame, 5, "PMSG_ZIVUDEZEVIZO_STATE"))
        return;
    if (frame[4] != 2)
        return;
    UI::Zivudezevizo::ShowMatchFrame();
    NoticeDialog({Text::_3MonstersReachingTheMagicCircle, kBlank,
                  Text::TheCharacterDyingTheServerDisconnectingOrUsingTheWarpCommand, kBlank,
                  Text::WillResultInZivudezevizoDefenseFailure});
}

void ReceiveZivudeZevizoIcewalkerState(std::span<const std::uint8_t> frame)
{
    if (!Fits(frame, 6, "PMSG_ZIVUDEZEVIZO_ICEWALKER"))
        return;
    if (frame[4] == 0)
        UI::Zivudezevizo::SetIcewalkerPosition(true, frame[5]);
    else if (frame[4] == 1)
        UI::Zivudezevizo::SetIcewalkerPosition(false, frame[5]);
}

void ReceiveZivudeZevizoTimePartyState(std::span<const std::uint8_t> frame)
{
    if (!Fits(frame, 8, "PMSG_ZIVUDEZEVIZO_TIME_PARTY"))
        return;
    const std::size_t count = std::min<std::size_t>(frame[6], (frame.size() - 8) / kMemberBytes);
    std::vector<UI::Zivudezevizo::PartyMember> members;
    members.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t at = 8 + i * kMemberBytes;
        members.push_back({Le16(frame, at), frame[at + 3]});
    }
    UI::Zivudezevizo::UpdateParty(Le16(frame, 4), std::move(members));
}

void ReceiveZivudeZevizoResult(std::span<const std::uint8_t> frame)
{
    if (!Fits(frame, 5, "PMSG_ZIVUDEZEVIZO_RESULT"))
        return;
    (void)PlayBuffer(static_cast<ESound>(kChaosEndSound));
    const int result = frame[4];
    UI::Zivudezevizo::FinishMatch(result == 0);
    switch (result) {
    case 0: NoticeDialog({Text::Congratulations, kBlank, Text::YouVeSuccessfullyDefendedZivudezevizo}); break;
    case 1: NoticeDialog({Text::ZivudezevizoDefenseFailed}); break;
    case 2: NoticeDialog({Text::YouFailedToFendOffMonstersAnd, kBlank, Text::AllowedThemToReachThePointLine}); break;
    default: break;
    }
}

void ReceiveZivudeZevizoMonsterGoal(std::span<const std::uint8_t> frame)
{
    if (!Fits(frame, 6, "PMSG_ZIVUDEZEVIZO_MONSTER_GOAL"))
        return;
    UI::Zivudezevizo::SetMonsterGoal(frame[4], frame[5]);
}

void ReceiveEnterVizaroGuardianEvent(std::span<const std::uint8_t> frame)
{
    if (!Fits(frame, 12, "PMSG_ANS_ENTER_VIZAROGUARDIAN"))
        return;
    const std::uint32_t remaining = Le32(frame, 8);
    switch (frame[4]) {
    case 0:
        UI::VizaroGuardian::SetEntryInfo(frame[5], frame[6], remaining);
        GMVizaroGuardian2::SetWeather(frame[7]);
        break;
    case 1:
        NoticeDialog({Text::EntryTime2798, kBlank,
                      Format(kLineLimit, Text::EnterAfterDMinutes, static_cast<int>(remaining / 60000))});
        break;
    case 2: NoticeDialog({Text::QuestItemMissing}); break;
    case 3: NoticeDialog({Text::CapacityExceeded}); break;
    case 4: NoticeDialog({Text::ThereIsStillTimeRemainingInThisZone}); break;
    case 5: NoticeDialog({Text::YouCanOnlyEnterAsAMemberOfAParty}); break;
    default: break;
    }
}

void ReceiveRemainTickVizaroGuardian(std::span<const std::uint8_t> frame)
{
    if (!Fits(frame, 13, "PMSG_VIZAROGUARDIAN_REMAIN_TICK"))
        return;
    UI::VizaroGuardian::UpdateTimer(frame[4], Le32(frame, 8), frame[12]);
}

void ReceiveResultVizaroGuardian(std::span<const std::uint8_t> frame)
{
    if (!Fits(frame, 12, "PMSG_VIZAROGUARDIAN_RESULT"))
        return;
    switch (frame[4]) {
    case 1: UI::VizaroGuardian::ShowZoneCleared(); break;
    case 2: UI::VizaroGuardian::ShowFinalReward(Le32(frame, 8)); break;
    case 0: NoticeDialog({Text::YouHaveFailedToConquerThe, Text::FortressOfVizaroGuardians}); break;
    default: break;
    }
    UI::VizaroGuardian::HideTimer();
}

}  // namespace Network::Events
