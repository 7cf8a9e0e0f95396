#include "Network/World/Party.h"

#include <string>

#include "Engine/Object/CharacterTable.h"
#include "Gameplay/CharacterStats/PartyList.h"
#include "Gameplay/Hero/HeroSession.h"
#include "Network/Packets/PacketFunctions_ClientToServer.h"
#include "Network/World/FeatureHooks.h"
#include "Network/World/Internal/FeatureSupport.h"
#include "Network/World/Internal/FrameFields.h"
#include "Text/I18N/GameTexts.h"
#include "UI/Dialogs/ConfirmRequest.h"

namespace Network::World {
namespace {

using namespace Feature;

constexpr std::size_t kListHead = 5;
constexpr std::size_t kListEntry = 24;

std::wstring NameOfKey(int key)
{
    const int slot = FindCharacterIndex(key);
    if (slot == kNoCharacterSlot)
        return {};
    return std::wstring(CharactersClient[slot].Name);
}

void AnswerInvitation(std::uint8_t accepted)
{
    // The key is read when the player answers: the latest inviter.
    const auto key = static_cast<std::uint16_t>(PartyKey);
    Send("SendPartyInviteResponse " + std::to_string(accepted) + " " + std::to_string(key),
         [accepted, key](const PacketFunctions_ClientToServer& requests) {
             requests.SendPartyInviteResponse(accepted, key);
         });
}

const wchar_t* ResultText(int code)
{
    switch (code) {
    case 0: return I18N::Game::CreatingAPartyHasFailed;
    case 1: return I18N::Game::YourRequestHasBeenDenied;
    case 2: return I18N::Game::PartyIsFull;
    case 3: return I18N::Game::TheUserHasLeftTheGame;
    case 4: return I18N::Game::TheUserIsAlreadyInAnotherParty;
    case 5: return I18N::Game::YouHaveJustLeftTheParty;
    case 6: return I18N::Game::YouCannotFormAPartyWithAMemberOfTheOpposingDude;
    case 7: return I18N::Game::YouCannotFormAPartyWithinABattleZone;
    case 8: return I18N::Game::PartiesAreNotActivatedWithinABattleZone;
    default: return nullptr;
    }
}

}  // namespace

void ReceiveParty(std::span<const std::uint8_t> frame)
{
    if (!HoldsOrReport(frame, 5, "ReceiveParty"))
        return;
    PartyKey = Fields::Be16(frame, 3);
    UI::Dialogs::ConfirmRequest request;
    request.lines.push_back({NameOfKey(PartyKey), 0, 0});
    request.lines.push_back({I18N::Game::SomeoneRequestsYouToJoinTheirAParty, 0, 0});
    request.showCancel = 1;
    request.key = "party-invite";
    request.onAccept = [] { AnswerInvitation(1); };
    request.onCancel = [] { AnswerInvitation(0); };
    UI::Dialogs::ShowConfirm(std::move(request));
}

void ReceivePartyResult(std::span<const std::uint8_t> frame)
{
    if (!HoldsOrReport(frame, 4, "ReceivePartyResult"))
        return;
    if (const wchar_t* text = ResultText(frame[3]))
        Post(text, kErrorLine);
}

void ReceivePartyList(std::span<const std::uint8_t> frame)
{
    if (!HoldsOrReport(frame, kListHead, "ReceivePartyList"))
        return;
    int count = frame[4] > kMaxPartyMembers ? kMaxPartyMembers : frame[4];
    // Only whole entries are applied.
    const int whole = static_cast<int>((frame.size() - kListHead) / kListEntry);
    if (count > whole)
        count = whole;
    for (int i = 0; i < count; ++i) {
        const std::size_t at = kListHead + kListEntry * static_cast<std::size_t>(i);
        PARTY_t& member = Party[i];
        const std::wstring name = Utf8Field(frame, at, 10);
        std::fill(std::begin(member.Name), std::end(member.Name), L'\0');
        name.copy(member.Name, 10);
        member.MemberNumber = frame[at + 10];
        member.MapNumber = frame[at + 11];
        member.PosX = frame[at + 12];
        member.PosY = frame[at + 13];
        member.CurrentLife = static_cast<std::int32_t>(Fields::Le32(frame, at + 16));
        member.MaxLife = static_cast<std::int32_t>(Fields::Le32(frame, at + 20));
    }
    for (int i = count; i < kMaxPartyMembers; ++i)
        ClearPartyMember(Party[i]);
    PartyNumber = count;
    Trace(L"0x42 [ReceivePartyList(partynum : %d)]", count);
}

void ReceivePartyLeave(std::span<const std::uint8_t> /*frame*/)
{
    for (PARTY_t& member : Party)
        ClearPartyMember(member);
    PartyNumber = 0;
    Post(I18N::Game::YouHaveJustLeftTheParty, kErrorLine);
    if (g_iFollowCharacter >= 0)
        g_iFollowCharacter = -1;
}

void ReceivePartyInfo(std::span<const std::uint8_t> frame)
{
    if (!HoldsOrReport(frame, 4, "ReceivePartyInfo"))
        return;
    const int count = frame[3];
    for (int i = 0; i < count && i < kMaxPartyMembers && 4 + static_cast<std::size_t>(i) < frame.size(); ++i) {
        const int level = frame[4 + static_cast<std::size_t>(i)] & 0x0F;
        Party[i].LifeLevel = static_cast<std::uint8_t>(level > 10 ? 10 : level);
    }
}

void ReceivePartyGetItem(std::span<const std::uint8_t> frame)
{
    if (!HoldsOrReport(frame, 13, "ReceivePartyGetItem"))
        return;
    const int slot = FindCharacterIndex(Fields::Be16(frame, 3));
    if (slot != kNoCharacterSlot && &CharactersClient[slot] == Hero)
        return;
    const std::uint32_t bits = Fields::Le32(frame, 8);
    const int level = frame[12];
    std::wstring description;
    if ((bits & 0x10000u) != 0)
        description = Format(100, L"%ls ", I18N::Game::Excellent);
    else if ((bits & 0x20000u) != 0)
        description = Format(100, L"%ls ", I18N::Game::Set);
    if (const auto& name = GetFeatureHooks().itemName)
        description += name(static_cast<int>(bits & 0x1FFFu), level);
    if ((bits & 0x2000u) != 0)
        description += I18N::Game::Skill;
    if ((bits & 0x8000u) != 0)
        description += I18N::Game::Option;
    if ((bits & 0x4000u) != 0)
        description += I18N::Game::Luck;
    if (description.size() > 100)
        description.resize(100);
    const std::wstring member = slot == kNoCharacterSlot ? std::wstring() : std::wstring(CharactersClient[slot].Name);
    Post(Format(200, L"%ls : %ls %ls", member.c_str(), description.c_str(), I18N::Game::Obtained), kSystemLine);
}

}  // namespace Network::World
