#include "Network/Events/SiegeAdmin.h"

#include <vector>

#include "GameLogic/Siege/SenatusInfo.h"
#include "Network/Events/Internal/EventActions.h"
#include "Network/Events/Internal/EventFields.h"
#include "Network/Packets/PacketFunctions_ClientToServer.h"
#include "Text/I18N/GameTexts.h"
#include "UI/Shop/NpcTax.h"
#include "UI/Siege/SiegeState.h"

namespace Network::Events {
namespace {

using namespace Fields;
namespace Text = I18N::Game;

constexpr std::size_t kListStart = 12;
constexpr std::size_t kNpcRecordBytes = 28;
constexpr std::size_t kDeclarationBytes = 14;
constexpr std::size_t kGuildEntryBytes = 16;

void Line(const wchar_t* text)
{
    PostLine(text, 3);
}

/// How many whole entries of `bytes` the list from byte 12 holds, at most
/// the count at bytes 8-11 (a count below 1 gives none).
std::size_t ListCount(Frame frame, std::size_t bytes)
{
    const auto count = static_cast<std::int32_t>(Le32(frame, 8));
    if (count < 1)
        return 0;
    return std::min<std::size_t>(static_cast<std::size_t>(count), (frame.size() - kListStart) / bytes);
}

UI::Siege::SiegeDate DateAt(Frame frame, std::size_t at)
{
    return {Be16(frame, at), frame[at + 2], frame[at + 3], frame[at + 4], frame[at + 5]};
}

/// The defence NPC an answer names, or null when it is not one kept.
PMSG_NPCDBLIST* AnsweredNpc(Frame frame)
{
    return g_SenatusInfo.GetNPCInfo(static_cast<std::int32_t>(Le32(frame, 8)),
                                    static_cast<std::int32_t>(Le32(frame, 12)));
}

/// The failures the three defence NPC answers share; false for other results.
bool NpcFailure(int result)
{
    switch (result) {
    case 0: Line(Text::FailedToPurchase); return true;
    case 2: Line(Text::NoAuthorization); return true;
    case 3: Line(Text::PurchasingCostIsInsufficient); return true;
    default: return false;
    }
}

}  // namespace

void ReceiveBCStatus(std::span<const std::uint8_t> frame)
{
    if (!Fits(frame, 46, "PMSG_ANS_CASTLESIEGESTATE"))
        return;
    switch (frame[4]) {
    case 1:
    case 2: {
        UI::Siege::GuardStatus status;
        status.state = frame[5];
        status.dates = {DateAt(frame, 6), DateAt(frame, 12), DateAt(frame, 18)};
        status.ownerGuild = Name(frame, 24, 8);
        status.master = Name(frame, 32, 10);
        status.seconds = Be32(frame, 42);
        UI::Siege::ShowGuardStatus(status);
        break;
    }
    case 0: Line(Text::CastleInformationFailed); break;
    case 3: Line(Text::UnusualCastleInformation); break;
    case 4: Line(Text::CastleGuildIsDisappeared); break;
    default: break;
    }
}

void ReceiveBCReg(std::span<const std::uint8_t> frame)
{
    if (!Fits(frame, 5, "PMSG_ANS_REGCASTLESIEGE"))
        return;
    static const wchar_t* const* const kTexts[] = {
        &Text::FailedToRegisterForCastleSiege,   &Text::CastleSiegeRegistrationIsSuccessful,
        &Text::AlreadyRegisteredInCastleSiege,   &Text::YouBelongToTheGuildOfTheDefendingTeam,
        &Text::IncorrectGuild,                   &Text::GuildMasterSLevelIsInsufficient,
        &Text::NoAffiliatedGuild,                &Text::ItSNotARegistrationPeriodForCastleSiege,
        &Text::NumberOfGuildMembersIsLacking};
    const int result = frame[4];
    if (result > 8)
        return;
    Line(*kTexts[result]);
    if (result == 1)
        g_SiegeRegistration.registered = true;
}

void ReceiveBCGiveUp(std::span<const std::uint8_t> frame)
{
    if (!Fits(frame, 5, "PMSG_ANS_GIVEUPCASTLESIEGE"))
        return;
    switch (frame[4]) {
    case 0: Line(Text::SurrenderingCastleSiegeHasFailed); break;
    case 1:
        SendRequest("SendCastleSiegeRegistrationStateRequest", [](const PacketFunctions_ClientToServer& r) {
            r.SendCastleSiegeRegistrationStateRequest();
        });
        SendRequest("SendCastleSiegeRegisteredGuildsListRequest", [](const PacketFunctions_ClientToServer& r) {
            r.SendCastleSiegeRegisteredGuildsListRequest();
        });
        g_SiegeRegistration.registered = false;
        Line(Text::SurrenderingCastleSiegeIsSuccessful);
        break;
    case 2: Line(Text::ThisGuildIsNotRegisteredInCastleSiege); break;
    case 3: Line(Text::ItSNotASurrenderingPeriodForCastleSiege); break;
    default: break;
    }
}

void ReceiveBCRegInfo(std::span<const std::uint8_t> frame)
{
    if (!Fits(frame, 18, "PMSG_ANS_GUILDREGINFO"))
        return;
    switch (frame[4]) {
    case 1:
        g_SiegeRegistration.registered = frame[17] == 0;
        g_SiegeRegistration.signs = static_cast<std::int32_t>(Be32(frame, 13));
        break;
    case 0:
    case 2: g_SiegeRegistration.registered = false; break;
    default: break;
    }
}

void ReceiveBCRegMark(std::span<const std::uint8_t> frame)
{
    if (!Fits(frame, 17, "PMSG_ANS_REGGUILDMARK"))
        return;
    switch (frame[4]) {
    case 1: g_SiegeRegistration.signs = static_cast<std::int32_t>(Be32(frame, 13)); break;
    case 0: Line(Text::RegistrationOfSignHasFailed); break;
    case 2: Line(Text::ThisGuildHasNotParticipatedInCastleSiege); break;
    case 3: Line(Text::IncorrectItemWasRegistered); break;
    default: break;
    }
}

void ReceiveBCNPCBuy(std::span<const std::uint8_t> frame)
{
    if (!Fits(frame, 16, "PMSG_ANS_NPCBUY"))
        return;
    if (AnsweredNpc(frame) == nullptr)
        return;
    const int result = frame[4];
    if (NpcFailure(result))
        return;
    if (result == 1)
        g_SenatusInfo.BuyNewNPC(static_cast<int>(Le32(frame, 8)), static_cast<int>(Le32(frame, 12)));
    else if (result == 4)
        Line(Text::AlreadyExists);
}

void ReceiveBCNPCRepair(std::span<const std::uint8_t> frame)
{
    if (!Fits(frame, 24, "PMSG_ANS_NPCREPAIR"))
        return;
    PMSG_NPCDBLIST* npc = AnsweredNpc(frame);
    if (npc == nullptr)
        return;
    if (NpcFailure(frame[4]) || frame[4] != 1)
        return;
    npc->hitPoints = static_cast<std::int32_t>(Le32(frame, 16));
    npc->maxHitPoints = static_cast<std::int32_t>(Le32(frame, 20));
}

void ReceiveBCNPCUpgrade(std::span<const std::uint8_t> frame)
{
    if (!Fits(frame, 24, "PMSG_ANS_NPCUPGRADE"))
        return;
    PMSG_NPCDBLIST* npc = AnsweredNpc(frame);
    if (npc == nullptr)
        return;
    const int result = frame[4];
    if (NpcFailure(result))
        return;
    const auto value = static_cast<std::int32_t>(Le32(frame, 20));
    switch (result) {
    case 1:
        switch (Le32(frame, 16)) {
        case 1: npc->defenseLevel = value; break;
        case 2: npc->recoveryLevel = value; break;
        case 3: npc->maxHitPoints = npc->hitPoints = value; break;
        default: break;
        }
        break;
    case 4: Line(Text::JewelIsLacking); break;
    case 5: Line(Text::IncorrectType); break;
    case 6: Line(Text::IncorrectRequestedValue); break;
    case 7: Line(Text::NPCDoesNotExist); break;
    default: break;
    }
}

void ReceiveBCGetTaxInfo(std::span<const std::uint8_t> frame)
{
    if (!Fits(frame, 15, "PMSG_ANS_TAXMONEYINFO"))
        return;
    switch (frame[4]) {
    case 1: g_SenatusInfo.SetTaxInfo(frame[5], frame[6], Be64(frame, 7)); break;
    case 0: Line(Text::AcquiringTaxRateInformationHasFailed); break;
    case 2: Line(Text::NoAuthorization); break;
    default: break;
    }
}

void ReceiveBCChangeTaxRate(std::span<const std::uint8_t> frame)
{
    if (!Fits(frame, 10, "PMSG_ANS_TAXRATECHANGE"))
        return;
    const auto value = static_cast<std::int32_t>(Be32(frame, 6));
    switch (frame[4]) {
    case 1:
        if (frame[5] == 3)
            UI::Siege::SetHuntZoneEntranceFee(static_cast<std::uint32_t>(value));
        else
            g_SenatusInfo.ChangeTaxInfo(frame[5], value);
        break;
    case 0: Line(Text::ChangingTaxRateInformationHasFailed); break;
    case 2: Line(Text::NoAuthorization); break;
    default: break;
    }
}

void ReceiveBCWithdraw(std::span<const std::uint8_t> frame)
{
    if (!Fits(frame, 13, "PMSG_ANS_MONEYDRAWOUT"))
        return;
    switch (frame[4]) {
    case 1: g_SenatusInfo.ChangeCastleMoney(Be64(frame, 5)); break;
    case 0: Line(Text::WithdrawalFailed); break;
    case 2: Line(Text::NoAuthorization); break;
    default: break;
    }
}

void ReceiveTaxInfo(std::span<const std::uint8_t> frame)
{
    if (!Fits(frame, 6, "PMSG_ANS_MAPSVRTAXINFO"))
        return;
    switch (frame[4]) {
    case 1: g_nChaosTaxRate = frame[5]; break;
    case 2:
        UI::Shop::SetNpcTaxRate(frame[5]);
        g_nTaxRate = frame[5];
        break;
    default: break;
    }
}

void ReceiveMapInfoResult(std::span<const std::uint8_t> /*frame*/) {}

void ReceiveBCNPCList(std::span<const std::uint8_t> frame)
{
    if (!Fits(frame, kListStart, "PMSG_ANS_NPCDBLIST"))
        return;
    switch (frame[4]) {
    case 1: {
        const std::size_t count = ListCount(frame, kNpcRecordBytes);
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t at = kListStart + i * kNpcRecordBytes;
            PMSG_NPCDBLIST record;
            record.number = static_cast<std::int32_t>(Le32(frame, at));
            record.index = static_cast<std::int32_t>(Le32(frame, at + 4));
            record.defenseLevel = static_cast<std::int32_t>(Le32(frame, at + 8));
            record.recoveryLevel = static_cast<std::int32_t>(Le32(frame, at + 12));
            record.maxHitPoints = static_cast<std::int32_t>(Le32(frame, at + 16));
            record.hitPoints = static_cast<std::int32_t>(Le32(frame, at + 20));
            record.live = frame[at + 26];
            g_SenatusInfo.SetNPCInfo(record);
        }
        break;
    }
    case 0: Line(Text::RequestHasFailed); break;
    case 2: Line(Text::NoAuthorization); break;
    default: break;
    }
}

void ReceiveBCDeclareGuildList(std::span<const std::uint8_t> frame)
{
    if (!Fits(frame, kListStart, "PMSG_ANS_CSREGGUILDLIST"))
        return;
    if (frame[4] == 0) {
        Line(Text::RequestHasFailed);
        return;
    }
    if (frame[4] != 1)
        return;
    std::vector<UI::Siege::Declaration> list;
    const std::size_t count = ListCount(frame, kDeclarationBytes);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t at = kListStart + i * kDeclarationBytes;
        list.push_back({Name(frame, at, 8), Be32(frame, at + 8), frame[at + 12] != 0, frame[at + 13]});
    }
    UI::Siege::ReplaceDeclarations(std::move(list));
}

void ReceiveBCGuildList(std::span<const std::uint8_t> frame)
{
    if (!Fits(frame, kListStart, "PMSG_ANS_CSATTKGUILDLIST"))
        return;
    switch (frame[4]) {
    case 0: Line(Text::RequestHasFailed); break;
    case 2:
    case 3: Line(Text::HasNotBeenConfirmedYet); break;
    case 1: {
        std::vector<UI::Siege::AttackingGuild> list;
        const std::size_t count = ListCount(frame, kGuildEntryBytes);
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t at = kListStart + i * kGuildEntryBytes;
            list.push_back({frame[at], frame[at + 1], Name(frame, at + 2, 8), Le32(frame, at + 12)});
        }
        UI::Siege::ReplaceAttackingGuilds(std::move(list));
        break;
    }
    default: break;
    }
}

void ReceiveCastleHuntZoneInfo(std::span<const std::uint8_t> frame)
{
    if (!Fits(frame, 20, "PMSG_ANS_HUNTZONEINFO"))
        return;
    if (frame[4] == 0) {
        NoticeDialog({Text::RequestHasFailed});
        return;
    }
    UI::Siege::OpenHuntZone(frame[4], frame[5], Le32(frame, 8), Le32(frame, 16), Le32(frame, 12));
}

void ReceiveCastleHuntZoneResult(std::span<const std::uint8_t> frame)
{
    if (!Fits(frame, 5, "PMSG_ANS_HUNTZONERESULT"))
        return;
    if (frame[4] == 0)
        NoticeDialog({Text::RequestHasFailed});
}

}  // namespace Network::Events
