#pragma once
// The small character models the dispatcher fills from server notices: the
// automatic reset state, the level and reset count of visible characters,
// the hero's level-up points, the server's combat stats and rate bonuses.
// Process-wide, main thread only; InitGame empties the first two.

#include <array>
#include <cstdint>
#include <optional>
#include <unordered_map>

namespace GameLogic::AutoReset {

struct State {
    bool running = false;
    /// Points given to strength, agility, vitality, energy and command.
    std::array<std::uint16_t, 5> points{};
    std::uint16_t pointsLimit = 0;
    bool hasPointsLimit = false;
};

struct KnownStateHolder {
    std::optional<State> state;
    bool engaged = false;
    std::uint32_t updates = 0;  ///< grows with every accepted packet and every reset

    void Replace(const State& next);
    /// Empties the state; the update counter still grows.
    void Reset();
};

[[nodiscard]] KnownStateHolder& KnownState();

}  // namespace GameLogic::AutoReset

namespace GameLogic::Resets {

struct PlayerLevelResets {
    std::uint16_t key = 0;
    std::uint16_t level = 0;
    std::uint16_t resets = 0;
};

using PlayerLevelResetsRegistry = std::unordered_map<std::uint16_t, PlayerLevelResets>;

[[nodiscard]] PlayerLevelResetsRegistry& KnownPlayerLevelResets();

}  // namespace GameLogic::Resets

namespace GameLogic::Character {

/// The level-up points of a C1 DF 00 frame of at least 8 bytes (length
/// byte above 7): the u32 at bytes 4-7; nothing otherwise.
[[nodiscard]] std::optional<std::uint32_t> ParseLevelUpPoints(const std::uint8_t* frame, int length);

class ServerCombatStatsModel {
public:
    static constexpr std::size_t kBytes = 76;
    /// Takes a C2 FF frame of at least 80 bytes (length field too); false otherwise.
    bool UpdateFromPacket(const std::uint8_t* frame, int length);
    void Reset();
    [[nodiscard]] bool Present() const { return m_present; }
    [[nodiscard]] const std::array<std::uint8_t, kBytes>& Bytes() const { return m_bytes; }

private:
    std::array<std::uint8_t, kBytes> m_bytes{};
    bool m_present = false;
};

class ServerRateBonusesModel {
public:
    /// Takes a C2 EF frame of at least 12 bytes (length field too); false otherwise.
    bool UpdateFromPacket(const std::uint8_t* frame, int length);
    void Reset();
    [[nodiscard]] bool Present() const { return m_present; }
    [[nodiscard]] std::uint32_t First() const { return m_first; }
    [[nodiscard]] std::uint32_t Second() const { return m_second; }

private:
    std::uint32_t m_first = 0;
    std::uint32_t m_second = 0;
    bool m_present = false;
};

[[nodiscard]] ServerCombatStatsModel& ServerCombatStats();
[[nodiscard]] ServerRateBonusesModel& ServerRateBonuses();

}  // namespace GameLogic::Character
