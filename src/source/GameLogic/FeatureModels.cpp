#include <algorithm>

#include "GameLogic/EventSessions.h"
#include "GameLogic/JewelShop.h"
#include "GameLogic/JewelUpgrade.h"
#include "GameLogic/Roulette.h"

namespace {

constexpr int kEntryBytes = 7;
constexpr int kMaxEntries = 16;

/// A whole C2 frame of `code` and sub-code `sub`: its length field equals
/// the bytes received.
bool IsWholeLong(const std::uint8_t* frame, int length, std::uint8_t code, std::uint8_t sub)
{
    return frame != nullptr && length >= 6 && frame[0] == 0xC2 && ((frame[1] << 8) | frame[2]) == length &&
           frame[3] == code && frame[4] == sub;
}

/// The 7-byte entries of a shop-like state frame (count at byte 5).
bool ParseEntries(const std::uint8_t* frame, int length, std::uint8_t code,
                  std::vector<std::array<std::uint8_t, 7>>& out)
{
    if (!IsWholeLong(frame, length, code, 0))
        return false;
    const int count = frame[5];
    if (count > kMaxEntries || 6 + count * kEntryBytes != length)
        return false;
    std::vector<std::array<std::uint8_t, 7>> entries(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        std::copy_n(frame + 6 + i * kEntryBytes, kEntryBytes, entries[static_cast<std::size_t>(i)].begin());
    out = std::move(entries);
    return true;
}

/// A C1 frame of `code` and sub-code `sub` with at least `least` bytes
/// received and a length byte of at least `least` within them.
bool IsShort(const std::uint8_t* frame, int length, std::uint8_t code, std::uint8_t sub, int least)
{
    return frame != nullptr && length >= least && frame[0] == 0xC1 && frame[1] >= least && frame[1] <= length &&
           frame[2] == code && frame[3] == sub;
}

template <std::size_t Size>
std::optional<std::vector<std::array<std::uint8_t, Size>>> ReadList(const std::uint8_t* frame, int length)
{
    if (frame == nullptr || length <= 5)
        return std::nullopt;
    const int count = frame[5];
    if (count * static_cast<int>(Size) + 5 >= length)
        return std::nullopt;
    std::vector<std::array<std::uint8_t, Size>> list(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        std::copy_n(frame + 6 + static_cast<std::size_t>(i) * Size, Size, list[static_cast<std::size_t>(i)].begin());
    return list;
}

}  // namespace

namespace GameLogic::JewelShop {

bool ParseJewelShopState(const std::uint8_t* frame, int length, JewelShopState& out)
{
    return ParseEntries(frame, length, 0xCC, out.entries);
}

bool ParseBuyResult(const std::uint8_t* frame, int length, std::uint16_t& out)
{
    if (!IsShort(frame, length, 0xCC, 0x01, 6))
        return false;
    out = static_cast<std::uint16_t>(frame[4] | (frame[5] << 8));
    return true;
}

void JewelShopSession::ApplyState(JewelShopState next)
{
    state = std::move(next);
    ++updates;
}

void JewelShopSession::ApplyBuyResult(std::uint16_t result)
{
    buyResult = result;
}

JewelShopSession& JewelShop()
{
    static JewelShopSession session;
    return session;
}

}  // namespace GameLogic::JewelShop

namespace GameLogic::Roulette {

bool ParseRouletteState(const std::uint8_t* frame, int length, RouletteState& out)
{
    return ParseEntries(frame, length, 0xED, out.entries);
}

bool ParseSpinResult(const std::uint8_t* frame, int length, SpinResult& out)
{
    if (frame == nullptr || length < 11 || frame[0] != 0xC1 || frame[1] <= 10 || frame[1] > length ||
        frame[2] != 0xED || frame[3] != 0x01)
        return false;
    out.prize = static_cast<std::uint16_t>(frame[4] | (frame[5] << 8));
    out.slot = frame[6];
    out.value = static_cast<std::uint32_t>(frame[7]) | (static_cast<std::uint32_t>(frame[8]) << 8) |
                (static_cast<std::uint32_t>(frame[9]) << 16) | (static_cast<std::uint32_t>(frame[10]) << 24);
    return true;
}

void RouletteSession::ApplyState(RouletteState next)
{
    state = std::move(next);
    ++updates;
}

void RouletteSession::ApplySpinResult(const SpinResult& result)
{
    spin = result;
}

RouletteSession& Roulette()
{
    static RouletteSession session;
    return session;
}

}  // namespace GameLogic::Roulette

namespace GameLogic::Items {

std::optional<ItemUpgradeChance> ParseItemUpgradeChance(const std::uint8_t* frame, int length)
{
    if (JewelUpgradeSubCode(frame, length) != 0 || length < 9 || frame[1] <= 8)
        return std::nullopt;
    if (frame[6] >= 3 || frame[7] > 100 || frame[8] > 3)
        return std::nullopt;
    return ItemUpgradeChance{frame[4], frame[5], frame[6], frame[7], frame[8]};
}

std::optional<ItemUpgradeResult> ParseItemUpgradeResult(const std::uint8_t* frame, int length)
{
    if (JewelUpgradeSubCode(frame, length) != 1 || length < 6 || frame[1] <= 5)
        return std::nullopt;
    return ItemUpgradeResult{frame[4], frame[5] != 0};
}

std::optional<ItemStackSplitResult> ParseItemStackSplitResult(const std::uint8_t* frame, int length)
{
    if (JewelUpgradeSubCode(frame, length) != 3 || length < 6 || frame[1] <= 5 || frame[5] > 4)
        return std::nullopt;
    return ItemStackSplitResult{frame[4], frame[5]};
}

void JewelUpgradeWatch::Watch(std::uint8_t jewel, std::uint8_t item)
{
    *this = JewelUpgradeWatch{};
    waiting = true;
    jewelPlace = jewel;
    itemPlace = item;
}

void JewelUpgradeWatch::OnChance(const ItemUpgradeChance& next)
{
    if (waiting && next.jewelPlace == jewelPlace && next.itemPlace == itemPlace)
        chance = next;
}

bool JewelUpgradeWatch::OnResult(const ItemUpgradeResult& next, std::uint64_t milliseconds)
{
    if (!waiting)
        return false;
    if (next.place == itemPlace) {
        result = next;
        resultAt = milliseconds;
        waiting = false;
    }
    return true;
}

void JewelUpgradeWatch::OnRefused()
{
    waiting = false;
}

void StackSplitWatch::OnResult(const ItemStackSplitResult& next)
{
    if (waiting && next.place == place) {
        result = next;
        waiting = false;
    }
}

JewelUpgradeWatch& LiveJewelUpgradeWatch()
{
    static JewelUpgradeWatch watch;
    return watch;
}

StackSplitWatch& LiveStackSplitWatch()
{
    static StackSplitWatch watch;
    return watch;
}

}  // namespace GameLogic::Items

namespace GameLogic::LastManStanding {

std::optional<State> ParseLastManStandingState(const std::uint8_t* frame, int length)
{
    if (frame == nullptr || length < 12 || frame[0] != 0xC2 || ((frame[1] << 8) | frame[2]) > length ||
        frame[3] != 0xCD || frame[4] != 0x05)
        return std::nullopt;
    return State{std::vector<std::uint8_t>(frame + 5, frame + length)};
}

SessionState& Session()
{
    static SessionState session;
    return session;
}

}  // namespace GameLogic::LastManStanding

namespace GameLogic::Resets {

std::optional<std::uint8_t> ParseResetRewardClaimResult(const std::uint8_t* frame, int length)
{
    if (frame == nullptr || length < 5 || frame[0] != 0xC1 || frame[2] != 0xCE || frame[3] != 0x01)
        return std::nullopt;
    return frame[4];
}

ResetRewards& ResetRewards::Instance()
{
    static ResetRewards rewards;
    return rewards;
}

void ResetRewards::ApplyClaimResult(std::uint8_t result, std::uint32_t now)
{
    m_claim = result;
    m_claimedAt = now;
}

}  // namespace GameLogic::Resets

namespace GameLogic::Party {

PartyFinder& Finder()
{
    static PartyFinder finder;
    return finder;
}

}  // namespace GameLogic::Party

namespace GameLogic::Warps {

std::optional<std::vector<ServerWarp>> ReadServerWarpList(const std::uint8_t* frame, int length)
{
    return ReadList<44>(frame, length);
}

std::optional<std::vector<WarpRequirement>> ReadServerWarpRequirements(const std::uint8_t* frame, int length)
{
    return ReadList<8>(frame, length);
}

}  // namespace GameLogic::Warps
