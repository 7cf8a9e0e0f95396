#include "UI/Hud/HudReadouts.h"

#include <cmath>

#include "Network/Packets/Latency.h"

namespace UI::HudReadouts {
namespace {

constexpr std::uint32_t kStaleAfterMs = 6000;

}  // namespace

std::string FpsReadoutText(double framesPerSecond)
{
    if (!(framesPerSecond > 0.0))
        return "0";
    const double whole = std::floor(framesPerSecond + 0.5);
    if (whole >= 1e15)  // far beyond any frame rate; keeps the conversion defined
        return "999999999999999";
    return std::to_string(static_cast<std::int64_t>(whole));
}

PingReadout BuildPingReadout(const vaar::net::latency::PingTracker& tracker, std::uint32_t now)
{
    const std::uint64_t held = tracker.sampleCount < tracker.samples.size() ? tracker.sampleCount : tracker.samples.size();
    if (held == 0)
        return {"-- ms", "idle", 0};
    if (static_cast<std::uint32_t>(now - tracker.lastEchoAt) > kStaleAfterMs)
        return {"stale", "idle", 0};
    std::uint64_t sum = 0;
    for (std::uint64_t i = 0; i < held; ++i)
        sum += tracker.samples[static_cast<std::size_t>(i)];
    const std::uint64_t average = sum / held;
    PingReadout readout;
    if (average < 100) {
        readout.tone = "good";
        readout.bars = 4;
    } else if (average < 200) {
        readout.tone = "fair";
        readout.bars = 2;
    } else {
        readout.tone = "poor";
        readout.bars = 1;
    }
    readout.text = std::to_string(average) + " ms";
    return readout;
}

std::string BonusChipText(std::uint32_t percent, const char* name)
{
    if (percent == 0)
        return {};
    std::string text = "+" + std::to_string(percent) + "%";
    if (name != nullptr && *name != '\0') {
        text += ' ';
        text += name;
    }
    return text;
}

}  // namespace UI::HudReadouts
