#pragma once
// The map gates: each frame CheckGate sends the hero through the first gate
// of the current map whose area it stands in, with the gates' level, mount
// and timing rules. A refused gate holds the hero for 50 frames
// (LoadingWorld); an entered one holds it until the map changes. A move
// between maps 0 and 30 blocks further entries for 3000 ms; any other entry
// skips exactly the next attempt. Main thread only.

#include <cstdint>
#include <span>

// The zone-move state (g_bWhileMovingZone, g_dwLatestZoneMoving) is shared
// with the teleport handling of Network/World/Movement.h.

/// The per-frame gate test of the hero.
void CheckGate();

namespace GameLogic::HeroControl {

/// One gate of the gate table: kind 1 is an entrance on `map` covering the
/// inclusive tile area, leading to gate `target`.
struct GateRecord {
    std::uint8_t kind = 0;
    std::uint8_t map = 0;
    std::uint8_t x1 = 0;
    std::uint8_t y1 = 0;
    std::uint8_t x2 = 0;
    std::uint8_t y2 = 0;
    std::uint16_t target = 0;
    std::uint16_t value = 0;
    std::uint16_t level = 0;
    std::uint16_t lastValue = 0;
};

inline constexpr int kMaxGates = 512;

/// Points CheckGate at the gate table (up to 512 gates; the span must outlive
/// its use). Until the table is set, no gate applies.
void SetGateTable(std::span<const GateRecord> gates);

/// What a gate test needs of the hero and the world.
struct GateContext {
    int world = 0;
    int tileX = 0;
    int tileY = 0;
    int level = 0;
    int resets = 0;
    int baseClass = 0;
    bool pushed = false;
    bool holdsGateStopper = false;  // item 7232 in the inventory or on the cursor
    int mountItem = -1;             // item type in the pet-and-mount slot
    bool flightEquipment = false;
    std::uint32_t now = 0;          // GetTickCount
};

/// The gate that the hero enters this frame, or -1; applies the holds,
/// the skip flag and the messages as CheckGate does.
[[nodiscard]] int TestGates(std::span<const GateRecord> gates, const GateContext& context);

}  // namespace GameLogic::HeroControl
