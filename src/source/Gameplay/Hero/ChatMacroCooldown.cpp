#include "Gameplay/Hero/ChatMacroCooldown.h"

#include <chrono>
#include <optional>

namespace {

constexpr std::uint64_t kBlockedMs = 4000;
std::optional<std::uint64_t> g_lastSent;

}  // namespace

void NoteMacroSent(std::uint64_t nowMs)
{
    g_lastSent = nowMs;
}

void ResetMacroCooldown()
{
    g_lastSent.reset();
}

bool MacroCooldownFraction(float& fraction, std::uint64_t nowMs)
{
    if (!g_lastSent || nowMs < *g_lastSent || nowMs - *g_lastSent >= kBlockedMs)
        return false;
    fraction = static_cast<float>(*g_lastSent + kBlockedMs - nowMs) / static_cast<float>(kBlockedMs);
    return true;
}

bool MacroKeysReady(std::uint64_t nowMs)
{
    return !g_lastSent || nowMs - *g_lastSent > kBlockedMs;
}

bool MacroCooldownFraction(float& fraction)
{
    return MacroCooldownFraction(fraction, MacroClockNow());
}

std::uint64_t MacroClockNow()
{
    static const auto start = std::chrono::steady_clock::now();
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count());
}
