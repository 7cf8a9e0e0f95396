#pragma once
// The damage ranking of a boss fight (code CD, sub-code 01) and the store
// that keeps the latest ranking of up to eight bosses. The dispatcher parses
// and applies; the boss damage panel asks Find every frame. Main thread only.

#include <array>
#include <cstdint>
#include <string>

namespace Network::BossDamageRanking {

struct Entry {
    std::string name;  // UTF-8
    std::uint32_t damage = 0;

    bool operator==(const Entry&) const = default;
};

struct Ranking {
    std::uint16_t bossIndex = 0;  // object index, 15 bits
    std::uint8_t extra = 0;       // kept as received; nothing reads it
    std::uint32_t totalDamage = 0;
    std::uint8_t ownPlace = 0;  // from 1; 0: the hero has none
    std::uint32_t ownDamage = 0;
    std::uint64_t count = 0;  // rows in use, 0-3
    std::array<Entry, 3> entries{};

    bool operator==(const Ranking&) const = default;
};

/// Reads one whole frame. False for a frame that breaks the layout; `out` is
/// then untouched.
[[nodiscard]] bool Parse(const std::uint8_t* frame, std::int32_t length, Ranking& out);

/// How long a ranking is shown after it arrived, unless a newer one comes.
inline constexpr std::uint64_t kFreshMilliseconds = 7000;

class Store {
public:
    /// Keeps `ranking` for its boss, received at `now` (milliseconds of the
    /// client's tick). A ranking with no rows removes its boss. With all
    /// slots taken, the least recently written one gives way.
    void Apply(const Ranking& ranking, std::uint64_t now);
    /// The boss's ranking while it is fresh at `now`; null otherwise. The
    /// pointer stays valid until the next Apply or Clear.
    [[nodiscard]] const Ranking* Find(std::uint16_t bossIndex, std::uint64_t now) const;
    void Clear();

    [[nodiscard]] std::uint32_t ApplyCounter() const { return m_applyCounter; }

private:
    struct Slot {
        bool inUse = false;
        std::uint32_t stamp = 0;
        std::uint64_t receivedAt = 0;
        Ranking ranking;
    };

    std::array<Slot, 8> m_slots{};
    std::uint32_t m_applyCounter = 0;
};

/// The process-wide store, created on first use.
[[nodiscard]] Store& Rankings();

}  // namespace Network::BossDamageRanking
