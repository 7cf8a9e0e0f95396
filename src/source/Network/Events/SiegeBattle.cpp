#include "Network/Events/SiegeBattle.h"

#include <array>
#include <vector>

#include "Engine/Object/Buff.h"
#include "Engine/Object/Character.h"
#include "Engine/Object/CharacterTable.h"
#include "GameLogic/Siege/CrownSwitches.h"
#include "GameLogic/Siege/GateSwitch.h"
#include "Gameplay/CharacterStats/CastleMark.h"
#include "Gameplay/Hero/HeroSession.h"
#include "Network/Events/Internal/EventActions.h"
#include "Network/Events/Internal/EventFields.h"
#include "Network/Login/SelectionState.h"
#include "Text/I18N/GameTexts.h"
#include "UI/Hud/Hud.h"
#include "UI/Siege/SiegeState.h"
#include "World/Events/EventMaps.h"
#include "World/Events/SiegeFormations.h"

namespace Network::Events {
namespace {

using namespace Fields;

constexpr unsigned kGateSwitchWindow = 27;
constexpr int kCrownMonster = 216;
constexpr int kCrownBuff = 20;
constexpr int kCastleMarkBitmap = 31196;
constexpr std::size_t kNoticeLimit = 99;
constexpr int kNoSkillSlot = 255;

std::array<std::uint8_t, kCharacterTableSize>& BuildTimes()
{
    static std::array<std::uint8_t, kCharacterTableSize> times{};
    return times;
}

void Notice(const std::wstring& text)
{
    UI::Notices::Add(text.substr(0, kNoticeLimit));
}

std::wstring NameOfKey(int key)
{
    return CharactersClient[FindCharacterIndex(key)].Name;
}

std::vector<UI::Siege::MapDot> Dots(Frame frame, std::size_t start, std::size_t count, std::size_t bytes,
                                    bool kinded)
{
    std::vector<UI::Siege::MapDot> dots;
    dots.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t at = start + i * bytes;
        if (kinded)
            dots.push_back({static_cast<std::int8_t>(frame[at]), frame[at + 1], frame[at + 2]});
        else
            dots.push_back({0, frame[at], frame[at + 1]});
    }
    return dots;
}

}  // namespace

SiegeBattleState& GetSiegeBattleState()
{
    static SiegeBattleState state;
    return state;
}

int BuildTimeOf(int slot)
{
    if (slot < 0 || slot >= kCharacterTableSize)
        return 0;
    return BuildTimes()[static_cast<std::size_t>(slot)];
}

void ResetSiegeBattle()
{
    GetSiegeBattleState() = SiegeBattleState{};
    BuildTimes().fill(0);
}

void ReceiveBattleCastleStart(std::span<const std::uint8_t> frame)
{
    if (!Fits(frame, 5, "PMSG_ANS_NOTIFYCSSTART"))
        return;
    const bool running = frame[4] != 0;
    battleCastle::SetBattleCastleStart(running);
    UI::Siege::SetBattleSkillsActive(running);
}

void ReceiveBattleCastleRegiment(std::span<const std::uint8_t> frame)
{
    if (!Fits(frame, 5, "PMSG_ANS_JOINSIDE"))
        return;
    static constexpr int kSideBuffs[] = {0, 14, 15, 16, 17};
    const int side = frame[4];
    if (side > 4 || Hero == nullptr)
        return;
    battleCastle::SettingBattleFormation(*Hero, kSideBuffs[side]);
}

void ReceiveBattleCastleProcess(std::span<const std::uint8_t> frame)
{
    if (!Fits(frame, 13, "PMSG_ANS_NOTIFYCSPROGRESS"))
        return;
    const std::wstring name = Name(frame, 5, 8);
    switch (frame[4]) {
    case 0: Notice(Format(kNoticeLimit, I18N::Game::SAllianceIsTryingToRegisterTheOfficialSealNow, name.c_str())); break;
    case 1:
        battleCastle::ChangeBattleFormation(name, true);
        Notice(Format(kNoticeLimit, I18N::Game::SGuildHasRegisteredTheOfficialSealSuccessfully, name.c_str()));
        break;
    default: break;
    }
}

void ReceiveGateState(std::span<const std::uint8_t> frame)
{
    if (!Fits(frame, 7, "PMSG_ANS_GATESTATE"))
        return;
    if (frame[4] != 1)
        return;
    npcGateSwitch::DoInterfaceOpen(Be16(frame, 5));
    ShowWindow(kGateSwitchWindow, true);
}

void ReceiveGateOperator(std::span<const std::uint8_t> frame)
{
    if (!Fits(frame, 8, "PMSG_ANS_CSGATEOPERATE"))
        return;
    npcGateSwitch::ProcessState(Be16(frame, 6), frame[5], frame[4]);
}

void ReceiveGateCurrentState(std::span<const std::uint8_t> frame)
{
    if (!Fits(frame, 7, "PMSG_ANS_CSGATECURSTATE"))
        return;
    const int gateKey = Be16(frame, 5);
    if (frame[4] == 0) {
        npcGateSwitch::GateClose(gateKey);
        return;
    }
    if (Attacking != -1 && FindCharacterIndex(gateKey) == SelectedCharacter)
        Attacking = -1;
    npcGateSwitch::GateOpen(gateKey);
}

void ReceiveBattleCasleSwitchInfo(std::span<const std::uint8_t> frame)
{
    if (!Fits(frame, 26, "PRECEIVE_CROWN_SWITCH_INFO"))
        return;
    Check_Switch();
    Switch_Info* record = CrownSwitchRecord(CrownSwitchOf(Be16(frame, 4)));
    if (record == nullptr)
        return;
    record->state = Le16(frame, 6);
    record->guild = Name(frame, 8, 8);
    record->player = Name(frame, 16, 10);
}

void ReceiveCrownSwitchState(std::span<const std::uint8_t> frame)
{
    if (!Fits(frame, 9, "PMSG_ANS_NOTIFYSWITCHPROC"))
        return;
    const int switchKey = Be16(frame, 4);
    const int playerKey = Be16(frame, 6);
    switch (frame[8]) {
    case 1: UI::Siege::ShowCrownNotice(1, {}, {}, 0); break;
    case 2: UI::Siege::ShowCrownNotice(2, NameOfKey(playerKey), NameOfKey(switchKey), 0); break;
    case 0:
        (void)ClearCrownSwitchRecord(CrownSwitchOf(switchKey));
        UI::Siege::ShowCrownNotice(0, {}, {}, 0);
        break;
    default: break;
    }
}

void ReceiveCrownRegist(std::span<const std::uint8_t> frame)
{
    if (!Fits(frame, 12, "PMSG_ANS_NOTIFYCROWNPROC"))
        return;
    UI::Siege::ClearCrownNotices();
    const std::uint32_t count = Le32(frame, 8);
    switch (frame[4]) {
    case 0: UI::Siege::ShowCrownNotice(3, {}, {}, count); break;
    case 1: UI::Siege::ShowCrownNotice(4, {}, {}, 0); break;
    case 2: UI::Siege::ShowCrownNotice(5, {}, {}, count); break;
    case 3: UI::Siege::ShowCrownNotice(6, {}, {}, 0); break;
    case 4: UI::Siege::ShowCrownNotice(7, {}, {}, 0); break;
    default: break;
    }
}

void ReceiveCrownState(std::span<const std::uint8_t> frame)
{
    if (!Fits(frame, 5, "PMSG_ANS_NOTIFYCROWNSTATE"))
        return;
    // A crown out of view resolves to the spare record, whose buffs take it.
    OBJECT& crown = CharactersClient[FindCharacterIndexByMonsterIndex(kCrownMonster)].Object;
    switch (frame[4]) {
    case 0:
        UI::Siege::ShowCrownNotice(8, {}, {}, 0);
        crown.Buff.RegisterBuff(static_cast<eBuffState>(kCrownBuff));
        break;
    case 1:
        UI::Siege::ShowCrownNotice(9, {}, {}, 0);
        crown.Buff.ClearBuff();
        break;
    case 2: UI::Siege::ShowCrownNotice(4, {}, {}, 0); break;
    default: break;
    }
}

void ReceiveCatapultState(std::span<const std::uint8_t> frame)
{
    if (!Fits(frame, 8, "PMSG_ANS_USEWEAPON_STATE"))
        return;
    switch (frame[4]) {
    case 1: UI::Siege::OpenCatapult(Be16(frame, 6), frame[5]); break;
    case 0: PostLine(L"ReceiveCatapultState", 3); break;
    default: break;
    }
}

void ReceiveCatapultFire(std::span<const std::uint8_t> frame)
{
    if (!Fits(frame, 10, "PMSG_ANS_USEWEAPON"))
        return;
    if (frame[4] == 0) {
        PostLine(L"ReceiveCatapultFire", 3);
        return;
    }
    UI::Siege::CatapultFired(Be16(frame, 5), frame[4], frame[7], frame[8], frame[9]);
}

void ReceiveCatapultFireToMe(std::span<const std::uint8_t> frame)
{
    if (!Fits(frame, 7, "PMSG_ANS_USEWEAPON_TARGET"))
        return;
    UI::Siege::CatapultFiredAtPlayer(frame[4], frame[5], frame[6]);
}

void ReceiveKillCount(std::span<const std::uint8_t> frame)
{
    if (!Fits(frame, 5, "PMSG_ANS_KILLCOUNT"))
        return;
    SiegeBattleState& state = GetSiegeBattleState();
    state.killCount = frame[4];
    if (state.killCount == 0 && state.rememberedSkillSlot != kNoSkillSlot) {
        if (Hero != nullptr)
            Hero->SkillSlot = state.rememberedSkillSlot;
        state.rememberedSkillSlot = kNoSkillSlot;
    }
}

void ReceiveBuildTime(std::span<const std::uint8_t> frame)
{
    if (!Fits(frame, 7, "PMSG_ANS_BUILDTIME"))
        return;
    // The key is taken with all 16 bits; one without a slot reaches the spare.
    BuildTimes()[static_cast<std::size_t>(FindCharacterIndex(Be16(frame, 4)))] = frame[6];
}

void ReceiveCastleGuildMark(std::span<const std::uint8_t> frame)
{
    if (!Fits(frame, 36, "PMSG_ANS_CASTLEGUILDMARK"))
        return;
    std::array<std::uint8_t, 64> colours{};
    for (std::size_t i = 0; i < 32; ++i) {
        colours[2 * i] = static_cast<std::uint8_t>(frame[4 + i] >> 4);
        colours[2 * i + 1] = static_cast<std::uint8_t>(frame[4 + i] & 0x0F);
    }
    Gameplay::CharacterStats::CreateCastleMark(kCastleMarkBitmap, colours, false);
}

void ReceiveGuildCommand(std::span<const std::uint8_t> frame)
{
    if (!Fits(frame, 8, "PMSG_ANS_GUILDCOMMAND"))
        return;
    UI::Siege::SetCommanderMapInfo(frame[4], frame[5], frame[6], frame[7]);
}

void ReceiveGuildMemberLocation(std::span<const std::uint8_t> frame)
{
    if (!Fits(frame, 8, "PMSG_ANS_MEMBERLOCATION"))
        return;
    const auto count = static_cast<std::int32_t>(Le32(frame, 4));
    if (count < 0)
        return;  // no list of a negative size: the frame is dropped
    const std::size_t whole = std::min<std::size_t>(static_cast<std::size_t>(count), (frame.size() - 8) / 2);
    UI::Siege::ReplaceMemberLocations(Dots(frame, 8, whole, 2, false));
}

void ReceiveGuildNpcLocation(std::span<const std::uint8_t> frame)
{
    if (!Fits(frame, 5, "PMSG_ANS_NPCLOCATION"))
        return;
    const std::size_t whole = std::min<std::size_t>(frame[4], (frame.size() - 5) / 3);
    UI::Siege::AddNpcLocations(Dots(frame, 5, whole, 3, true));
}

}  // namespace Network::Events
