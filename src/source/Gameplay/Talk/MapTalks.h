#pragma once
// The two map-specific NPC talks that the talk logic picks: inside the
// Devodu Redore temple maps and in the Revuzuz entrance map. The temple and
// entrance windows are reached through ports, so the rules run without
// them. Main thread only.

#include <cstdint>
#include <functional>

namespace Gameplay::Talk {

struct DevoduRedorePorts {
    std::function<bool()> gaugeBarOn;
    std::function<void()> turnGaugeBarOn;
    std::function<bool()> heroCarriesHolyItem;
    std::function<int()> templeTeam;
    /// The temple system's talk step: NPC monster type and key.
    std::function<void(int monsterType, std::int16_t key)> talkProgress;
};

struct Revuzuz2ndPorts {
    std::function<bool()> npcAnimationPlaying;
    std::function<bool()> entryWindowShown;
    std::function<void()> closeEntryWindow;
    std::function<void(int key)> sendTalk;
};

/// NPC 380 turns the temple's gauge bar on; 383 for team 0 and 384 for
/// team 1 do too while the hero carries the holy item; nothing once it is
/// on. Then the temple system handles the talk.
void DevoduRedoreTalk(int monsterType, std::int16_t key, const DevoduRedorePorts& ports);

/// Nothing while the entry NPC animates; closes the entry window when it is
/// shown, then sends the talk request.
void Revuzuz2ndTalk(std::int16_t key, const Revuzuz2ndPorts& ports);

}  // namespace Gameplay::Talk
