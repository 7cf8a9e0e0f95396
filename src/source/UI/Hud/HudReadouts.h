#pragma once
// The texts of the main HUD frame's readouts: frame rate, game-server ping
// (text, tone and signal bars) and the server's bonus chips. Pure
// functions of their inputs; the main frame writes the results into its
// data model every frame. Main thread.

#include <cstdint>
#include <string>

namespace vaar::net::latency {
struct PingTracker;
}

namespace UI::HudReadouts {

struct PingReadout {
    std::string text;  ///< "<avg> ms", "-- ms" or "stale"
    std::string tone;  ///< "idle", "good", "fair" or "poor"
    int bars = 0;      ///< 0, 1, 2 or 4
};

/// The whole frame rate, rounded half up; "0" for a rate not above 0 or NaN.
[[nodiscard]] std::string FpsReadoutText(double framesPerSecond);
/// The ping readout of `tracker` at ping clock `now` (ms); an echo older
/// than 6000 ms (also after the clock wrapped below it) reads "stale".
[[nodiscard]] PingReadout BuildPingReadout(const vaar::net::latency::PingTracker& tracker, std::uint32_t now);
/// "+<percent>%" and " <name>" when the name is not empty; "" for 0.
[[nodiscard]] std::string BonusChipText(std::uint32_t percent, const char* name);

}  // namespace UI::HudReadouts
