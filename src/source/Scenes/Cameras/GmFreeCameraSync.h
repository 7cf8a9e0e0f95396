#pragma once
// What the game server learns of the game master's free camera: the tile
// the camera is over (at most one report per 100 ms, only on a tile change)
// and the "/freecam" chat command on every switch on or off.
//
// The reports go through a link: the game connection by default (nothing is
// sent without a connection or a hero); tests set their own. The report
// interval uses the process tick clock. Main thread only.

#include <cstdint>
#include <string_view>

namespace GmFreeCameraSync {

/// Where the reports go.
class Link {
public:
    virtual ~Link() = default;
    /// A game connection with a custom request builder and a hero exist.
    [[nodiscard]] virtual bool CanReportPosition() const = 0;
    virtual void SendFreeCameraPosition(std::uint8_t tileX, std::uint8_t tileY) = 0;
    /// A game connection and a hero exist.
    [[nodiscard]] virtual bool CanAnnounce() const = 0;
    /// Sends `text` as a public chat line in the hero's name.
    virtual void SendHeroChat(std::u16string_view text) = 0;
};

/// Makes `link` (borrowed; it must outlive its use) the destination; null
/// returns to the game connection.
void SetLink(Link* link);

/// Reports the tile under world position (x, y) when it is on the map,
/// differs from the last report and 100 ms passed since it.
void ReportPosition(float x, float y);

/// Forgets the last reported tile and time: the next tile is reported at once.
void Reset();

/// Reset, then announces the switch with "/freecam".
void NotifyToggled();

}  // namespace GmFreeCameraSync
