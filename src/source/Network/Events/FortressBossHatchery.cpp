#include "Network/Events/FortressBossHatchery.h"

#include "Engine/Object/Animation/AnimationServices.h"
#include "Engine/Object/CharacterMachine.h"
#include "Engine/Object/CharacterTable.h"
#include "Engine/Object/ClassTypes.h"
#include "Engine/Object/WorldObjects/ObjectActions.h"
#include "GameLogic/Direction.h"
#include "GameLogic/Items/HornMounts.h"
#include "Gameplay/Hero/HeroSession.h"
#include "Network/Events/Internal/EventActions.h"
#include "Network/Events/Internal/EventFields.h"
#include "Network/Packets/PacketFunctions_ClientToServer.h"
#include "Text/I18N/GameTexts.h"
#include "UI/Dialogs/ConfirmRequest.h"
#include "UI/EventBattle/FortressWindows.h"
#include "World/Events/FortressEvents.h"

namespace Network::Events {
namespace {

using namespace Fields;
namespace Text = I18N::Game;

constexpr int kContractBuff = 26;
constexpr int kContractLevel = 260;
constexpr int kAltarKeyBase = 316;
constexpr int kContractAction = 238;
constexpr int kContractRequestAction = 130;
constexpr std::size_t kHeroEntryBytes = 20;

/// Pressed OK on the accepted contract: confirm it unless the hero rides a
/// horn mount.
void ConfirmContract()
{
    auto& fortress = M34DizOvez1st::Fortress();
    if (Hero != nullptr && GameLogic::Items::IsHornMountModel(Hero->Companion.Type)) {
        NoticeDialog({Text::ContractCanTBeMadeWhenYouAreOnAMount});
        return;
    }
    fortress.buttonDown = 2;
    const auto key = static_cast<std::uint16_t>(fortress.backUpKey);
    SendRequest("SendDizovezContractRequest",
                [key](const PacketFunctions_ClientToServer& requests) { requests.SendDizovezContractRequest(key); });
}

void RevuzuzState(std::span<const std::uint8_t> frame)
{
    M39Revuzuz3rd::Revuzuz3rdState(frame[4], frame[5]);
    M39Revuzuz3rd::CheckSuccessBattle(frame[4], frame[5]);
}

bool BattleInfoShown(int state, int detail)
{
    if (state == 2)
        return detail == 3 || detail == 4 || detail == 8 || detail == 9 || detail == 13 || detail == 14;
    return state == 3 && detail == 3;
}

void Rivaziv(std::span<const std::uint8_t> frame, const char* record)
{
    if (!Fits(frame, 6, record))
        return;
    EPOCH4A::CGM_RivazivSetState(frame[4], frame[5]);
}

}  // namespace

void ReceiveDizovezInfo(std::span<const std::uint8_t> frame)
{
    if (!Fits(frame, 6, "PMSG_DIZOVEZ_INFO"))
        return;
    M34DizOvez1st::CheckDizOvez1stMVP(frame[4], frame[5]);
    g_Direction.GetDizOvezState(frame[5]);
}

void ReceiveVevuziStateAltarfInfo(std::span<const std::uint8_t> frame)
{
    if (!Fits(frame, 13, "PMSG_DIZOVEZ_ALTAR_INFO"))
        return;
    std::array<std::uint8_t, 5> altars{};
    for (std::size_t i = 0; i < altars.size(); ++i)
        altars[i] = frame[8 + i];
    M34DizOvez1st::CheckDizOvez1stMVPAltarfInfo(Le32(frame, 4), altars);
}

void ReceiveDizovezAltarContract(std::span<const std::uint8_t> frame)
{
    if (!Fits(frame, 8, "PMSG_DIZOVEZ_ALTAR_CONTRACT"))
        return;
    switch (frame[4]) {
    case 0:
        if (Hero != nullptr)
            Hero->Object.Buff.UnRegisterBuff(static_cast<eBuffState>(kContractBuff));
        if (CharacterAttribute != nullptr && CharacterAttribute->Level < kContractLevel)
            NoticeDialog({Text::DisqualifiedForTheContractRequirement, Text::OnlyLevelAbove350IsAllowedToMakeAContract});
        else
            NoticeDialog({Text::PleaseTryAgainInAWhile});
        break;
    case 1: {
        auto& fortress = M34DizOvez1st::Fortress();
        fortress.backUpKey = TargetNpc >= 0 && TargetNpc < kCharacterTableSize ? CharactersClient[TargetNpc].Key : -1;
        UI::Dialogs::ConfirmRequest notice;
        notice.lines.push_back({Text::YouHaveBeenRegisteredToBeAGuardianToProtectTheWolf, 0, 0});
        notice.lines.push_back({Text::YourRoleAsAGuardianWillBeCancelledWhenYouWarp, 0, 0});
        notice.onAccept = [] { ConfirmContract(); };
        UI::Dialogs::ShowConfirm(std::move(notice));
        M34DizOvez1st::Check_AltarState(Be16(frame, 6) - kAltarKeyBase, frame[5]);
        if (Hero != nullptr) {
            Hero->Object.Buff.RegisterBuff(static_cast<eBuffState>(kContractBuff));
            SetAction(&Hero->Object, kContractAction);
            Hero->Object.AnimationFrame = 0.0f;
            if (const auto& send = Engine::Object::GetAnimationServices().sendRequestAction)
                send(Hero->Object, kContractRequestAction);
        }
        break;
    }
    default: break;
    }
}

void ReceiveDizovezLifeTime(std::span<const std::uint8_t> frame)
{
    if (!Fits(frame, 6, "PMSG_DIZOVEZ_LIFETIME"))
        return;
    M34DizOvez1st::SetTime(frame[4], frame[5]);
    UI::DizOvez::SetCountdown(frame[4], frame[5]);
}

void ReceiveDizovezBossMonsterInfo(std::span<const std::uint8_t> frame)
{
    if (!Fits(frame, 9, "PMSG_DIZOVEZ_BOSS_INFO"))
        return;
    M34DizOvez1st::Set_BossMonster(Le32(frame, 4), frame[8]);
}

void ReceiveDizovezPersonalRank(std::span<const std::uint8_t> frame)
{
    if (!Fits(frame, 12, "PMSG_DIZOVEZ_PERSONAL_RANK"))
        return;
    M34DizOvez1st::Set_MyRank(frame[4], Le32(frame, 8));
}

void ReceiveDizovezHeroList(std::span<const std::uint8_t> frame)
{
    if (!Fits(frame, 5, "PMSG_DIZOVEZ_HERO_LIST"))
        return;
    const std::size_t count = std::min<std::size_t>(frame[4], (frame.size() - 5) / kHeroEntryBytes);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t at = 5 + i * kHeroEntryBytes;
        M34DizOvez1st::Set_WorldRank(frame[at], Engine::Object::ChangeServerClassTypeToClientClassType(frame[at + 16]),
                                     Le32(frame, at + 12), Name(frame, at + 1, 10));
    }
}

void ReceiveDizovezBenefitPlusChaosRate(std::span<const std::uint8_t> frame)
{
    if (!Fits(frame, 5, "PMSG_DIZOVEZ_CHAOS_BONUS"))
        return;
    M34DizOvez1st::Fortress().chaosBonus = frame[4];
}

void ReceiveDizovezTankerHit(std::span<const std::uint8_t> frame)
{
    if (!Fits(frame, 10, "PMSG_DIZOVEZ_TANKER_HIT"))
        return;
    M34DizOvez1st::DoTankerFireFixStartPosition(frame[6], frame[7], frame[8], frame[9]);
}

void ReceiveRevuzuz3rdStateInfo(std::span<const std::uint8_t> frame)
{
    if (!Fits(frame, 12, "PMSG_REVUZUZ_STATE_INFO"))
        return;
    UI::Revuzuz::ShowEntryInfo(frame[4], frame[5], frame[6] == 1, frame[7], Le32(frame, 8));
}

void ReceiveRevuzuz3rdEnterBossMap(std::span<const std::uint8_t> frame)
{
    if (!Fits(frame, 5, "PMSG_REVUZUZ_ENTER"))
        return;
    UI::Revuzuz::CompleteEntry(frame[4]);
}

void ReceiveRevuzuz3rdCurrentState(std::span<const std::uint8_t> frame)
{
    if (!Fits(frame, 6, "PMSG_REVUZUZ_CURRENT_STATE"))
        return;
    RevuzuzState(frame);
}

void ReceiveRevuzuz3rdState(std::span<const std::uint8_t> frame)
{
    if (!Fits(frame, 6, "PMSG_REVUZUZ_STATE"))
        return;
    if (!M39Revuzuz3rd::IsInRevuzuz3rd())
        return;
    UI::Revuzuz::SetBattleInfoVisible(BattleInfoShown(frame[4], frame[5]));
    RevuzuzState(frame);
}

void ReceiveRevuzuz3rdResult(std::span<const std::uint8_t> frame)
{
    if (!Fits(frame, 5, "PMSG_REVUZUZ_RESULT"))
        return;
    M39Revuzuz3rd::Revuzuz3rdResult(frame[4]);
}

void ReceiveRevuzuz3rdTimer(std::span<const std::uint8_t> frame)
{
    if (!Fits(frame, 5, "PMSG_REVUZUZ_TIMER"))
        return;
    UI::Revuzuz::SetBattleTime(frame[4]);
}

void RecevieRevuzuz3rdRezoSKill(std::span<const std::uint8_t> frame)
{
    if (!Fits(frame, 7, "PMSG_REVUZUZ_REZO_SKILL"))
        return;
    M39Revuzuz3rd::RezoSceneRezoAction(frame[6]);
}

void RecevieRevuzuz3rdLeftUserandMonsterCount(std::span<const std::uint8_t> frame)
{
    if (!Fits(frame, 6, "PMSG_REVUZUZ_LEFT_COUNT"))
        return;
    M39Revuzuz3rd::Revuzuz3rdUserandMonsterCount(frame[4], frame[5]);
}

void ReceiveRivazivStateInfo(std::span<const std::uint8_t> frame)
{
    Rivaziv(frame, "PMSG_RIVAZIV_STATE_INFO");
}

void ReceiveRivazivCurrentState(std::span<const std::uint8_t> frame)
{
    Rivaziv(frame, "PMSG_RIVAZIV_CURRENT_STATE");
}

void RecevieRivazivStateChange(std::span<const std::uint8_t> frame)
{
    Rivaziv(frame, "PMSG_RIVAZIV_STATE_CHANGE");
}

void RecevieRivazivBattleResult(std::span<const std::uint8_t> /*frame*/) {}
void RecevieRivazivWideAreaAttack(std::span<const std::uint8_t> /*frame*/) {}
void RecevieRivazivUserMonsterCount(std::span<const std::uint8_t> /*frame*/) {}

}  // namespace Network::Events
