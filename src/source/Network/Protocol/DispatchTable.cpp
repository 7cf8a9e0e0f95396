#include "Network/Protocol/DispatchTable.h"

#include <array>
#include <unordered_map>
#include <vector>

#include "GameLogic/JewelShop.h"
#include "GameLogic/JewelUpgrade.h"
#include "GameLogic/Roulette.h"
#include "Network/Protocol/Internal/DispatchEntries.h"

namespace Network::Protocol {
namespace {

using Internal::DispatchEntries;
using Internal::Entry;
using Internal::kNoSubCode;

// Codes whose sub-code sits at byte 3 in every frame kind.
constexpr std::uint8_t kByteThreeCodes[] = {0x8E, 0xAA, 0xBC, 0xD2, 0xEB, 0xEE, 0xF1, 0xF7};

constexpr std::uint16_t kNoRoute = 0xFFFF;

enum class HeadKind : std::uint8_t { None, Plain, SubByKind, SubAtByteThree, Special };

struct Head {
    HeadKind kind = HeadKind::None;
    std::uint16_t route = kNoRoute;  // Plain
    std::int16_t subTable = -1;      // SubByKind, SubAtByteThree
};

struct Tables {
    std::array<Head, 256> heads{};
    std::vector<std::array<std::uint16_t, 256>> subs;
    std::vector<RouteInfo> routes;
    std::unordered_map<std::string_view, RouteId> byName;
};

const Tables& GetTables()
{
    static const Tables tables = [] {
        Tables t;
        const auto entries = DispatchEntries();
        t.routes.reserve(entries.size());
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const Entry& entry = entries[i];
            t.routes.push_back(entry.info);
            t.byName.emplace(entry.info.handler, static_cast<RouteId>(i));
            Head& head = t.heads[entry.code];
            const auto id = static_cast<std::uint16_t>(i);
            if (entry.subCode == kNoSubCode) {
                head.kind = HeadKind::Plain;
                head.route = id;
                continue;
            }
            if (head.subTable < 0) {
                head.subTable = static_cast<std::int16_t>(t.subs.size());
                t.subs.emplace_back();
                t.subs.back().fill(kNoRoute);
                head.kind = HeadKind::SubByKind;
                for (std::uint8_t code : kByteThreeCodes) {
                    if (code == entry.code)
                        head.kind = HeadKind::SubAtByteThree;
                }
            }
            if (entry.subCode >= 0)
                t.subs[static_cast<std::size_t>(head.subTable)][static_cast<std::size_t>(entry.subCode)] = id;
        }
        // Chosen by kind, length or a model's parser rather than by a sub-code alone.
        for (std::uint8_t code : {0x16, 0x58, 0x8D, 0xCC, 0xCD, 0xCE, 0xDD, 0xE0, 0xEA, 0xED, 0xF4, 0xF9, 0xFE})
            t.heads[code].kind = HeadKind::Special;
        return t;
    }();
    return tables;
}

RouteId Named(std::string_view handler)
{
    const int found = FindRoute(handler);
    return static_cast<RouteId>(found < 0 ? 0 : found);
}

Resolution Routed(Resolution r, std::string_view handler)
{
    r.outcome = DispatchOutcome::Routed;
    r.route = Named(handler);
    return r;
}

Resolution WithOutcome(Resolution r, DispatchOutcome outcome)
{
    r.outcome = outcome;
    return r;
}

Resolution LookUp(const Tables& tables, Resolution r, const Head& head, std::span<const std::uint8_t> frame,
                  std::size_t subAt)
{
    if (frame.size() <= subAt)
        return WithOutcome(r, DispatchOutcome::TooShort);
    r.subCode = frame[subAt];
    const std::uint16_t id = tables.subs[static_cast<std::size_t>(head.subTable)][frame[subAt]];
    if (id == kNoRoute)
        return WithOutcome(r, DispatchOutcome::UnknownSubCode);
    r.outcome = DispatchOutcome::Routed;
    r.route = id;
    return r;
}

Resolution ReportedSubCode(Resolution r, int reported, std::initializer_list<std::pair<int, std::string_view>> routes)
{
    r.subCode = reported;
    for (const auto& [subCode, handler] : routes) {
        if (subCode == reported)
            return Routed(r, handler);
    }
    return WithOutcome(r, DispatchOutcome::UnknownSubCode);
}

Resolution ResolveSpecial(Resolution r, std::span<const std::uint8_t> frame, bool gameServerConnected)
{
    const std::uint8_t kind = frame[0];
    const std::size_t size = frame.size();
    const auto byteAt = [&](std::size_t at) { return at < size ? static_cast<int>(frame[at]) : -1; };
    switch (r.headCode) {
    case 0x16:
        return Routed(r, size <= 15 ? "ReceiveDieExp" : "ReceiveDieExpLarge");
    case 0x58:
        if (kind == 0xC1 && size >= 15 && frame[3] == 1)
            return Routed(r, "AutoResetState");
        return WithOutcome(r, DispatchOutcome::ConditionUnmet);
    case 0x8D:
        r.subCode = byteAt(4);
        return Routed(r, size > 4 && frame[4] == 0 ? "PartyFinderList" : "PartyFinderResult");
    case 0xCC:
        return ReportedSubCode(r, GameLogic::JewelShop::SubCodeOf(frame.data(), static_cast<int>(size)),
                               {{0, "JewelShopState"}, {1, "JewelShopPurchaseResult"}});
    case 0xCD:
        if (kind == 0xC2 && size >= 5) {
            r.subCode = frame[4];
            switch (frame[4]) {
            case 1: return Routed(r, "BossDamageRanking");
            case 2: return Routed(r, "PvpRingRanking");
            case 3: return Routed(r, "InvasionHunterRanking");
            case 5: return Routed(r, "LastManStandingState");
            default: break;
            }
        }
        if (kind == 0xC1 && size >= 4 && frame[3] == 4) {
            r.subCode = 4;
            return Routed(r, "PartySummonTeleportExpected");
        }
        return Routed(r, "SwitchConquestState");
    case 0xCE:
        return Routed(r, kind == 0xC2 ? "ResetRewardsState" : "ResetRewardClaimResult");
    case 0xDD:
        if (kind == 0xC1 && size == 6)
            return Routed(r, "BossHealth");
        return WithOutcome(r, DispatchOutcome::ConditionUnmet);
    case 0xE0:
        if (kind == 0xC1 && size >= 9)
            return Routed(r, "PlayerLevelAndResets");
        return WithOutcome(r, DispatchOutcome::ConditionUnmet);
    case 0xEA:
        return ReportedSubCode(r, GameLogic::Items::JewelUpgradeSubCode(frame.data(), static_cast<int>(size)),
                               {{0, "JewelUpgradeChance"}, {1, "JewelUpgradeResult"}, {3, "StackSplitResult"}});
    case 0xED:
        return ReportedSubCode(r, GameLogic::Roulette::SubCodeOf(frame.data(), static_cast<int>(size)),
                               {{0, "RouletteState"}, {1, "RouletteSpinResult"}});
    case 0xF4:
        if (gameServerConnected)
            return Routed(r, "EventTimers");
        return LookUp(GetTables(), r, GetTables().heads[0xF4], frame, (kind & 1) != 0 ? 3 : 4);
    case 0xF9:
        if (kind == 0xC2)
            return Routed(r, "MonsterDropListPage");
        if (size <= 3)
            return WithOutcome(r, DispatchOutcome::TooShort);
        r.subCode = frame[3];
        if (frame[3] == 1)
            return Routed(r, "ReceiveNPCDlgUIStart");
        return WithOutcome(r, DispatchOutcome::UnknownSubCode);
    case 0xFE:
        if (kind == 0xC1 && size >= 5)
            return Routed(r, "HeroResetCount");
        return WithOutcome(r, DispatchOutcome::ConditionUnmet);
    default:
        return WithOutcome(r, DispatchOutcome::UnknownCode);
    }
}

}  // namespace

std::span<const RouteInfo> Routes()
{
    return GetTables().routes;
}

int FindRoute(std::string_view handler)
{
    const auto& byName = GetTables().byName;
    const auto found = byName.find(handler);
    return found == byName.end() ? -1 : static_cast<int>(found->second);
}

Resolution ResolveRoute(std::span<const std::uint8_t> frame, bool gameServerConnected)
{
    Resolution r;
    if (frame.empty())
        return WithOutcome(r, DispatchOutcome::TooShort);
    const std::uint8_t kind = frame[0];
    // The parity of the kind byte decides: odd kinds (C1, C3) have a one-byte length.
    const bool oneByteLength = (kind & 1) != 0;
    const std::size_t headAt = oneByteLength ? 2 : 3;
    r.c3c4 = kind > 0xC2;
    if (frame.size() <= headAt)
        return WithOutcome(r, DispatchOutcome::TooShort);
    r.headCode = frame[headAt];

    const Tables& tables = GetTables();
    const Head& head = tables.heads[r.headCode];
    switch (head.kind) {
    case HeadKind::None:
        return WithOutcome(r, DispatchOutcome::UnknownCode);
    case HeadKind::Plain:
        r.outcome = DispatchOutcome::Routed;
        r.route = head.route;
        return r;
    case HeadKind::Special:
        return ResolveSpecial(r, frame, gameServerConnected);
    case HeadKind::SubAtByteThree: {
        Resolution found = LookUp(tables, r, head, frame, 3);
        // The login result is read at byte 4: without it the frame has no answer.
        if (found.outcome == DispatchOutcome::Routed && r.headCode == 0xF1 && found.subCode == 1 && frame.size() < 5)
            return WithOutcome(found, DispatchOutcome::TooShort);
        return found;
    }
    case HeadKind::SubByKind: {
        const std::size_t subAt = oneByteLength ? 3 : 4;
        if (r.headCode == 0xF3 && frame.size() > subAt && frame[subAt] == 0x06) {
            r.subCode = 0x06;
            return Routed(r, frame.size() <= 23 ? "ReceiveAddPoint" : "ReceiveAddPointExtended");
        }
        return LookUp(tables, r, head, frame, subAt);
    }
    }
    return WithOutcome(r, DispatchOutcome::UnknownCode);
}

}  // namespace Network::Protocol
