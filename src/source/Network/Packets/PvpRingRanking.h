#pragma once
// The PvP ring ranking (code CD, sub-code 02) and the store that keeps the
// latest one. The ring floor repaints its plate when Revision changed. Main
// thread only.

#include <array>
#include <cstdint>
#include <string>

namespace Network::PvpRingRanking {

struct Entry {
    std::string name;  // UTF-8
    std::uint32_t wins = 0;
    std::uint32_t losses = 0;

    bool operator==(const Entry&) const = default;
};

struct Ranking {
    std::uint64_t count = 0;  // rows in use, 0-5
    std::array<Entry, 5> entries{};

    bool operator==(const Ranking&) const = default;
};

/// Reads one whole frame. False for a frame that breaks the layout; `out` is
/// then untouched.
[[nodiscard]] bool Parse(const std::uint8_t* frame, std::int32_t length, Ranking& out);

class Store {
public:
    void Apply(const Ranking& ranking);
    [[nodiscard]] bool HasRanking() const { return m_hasRanking; }
    [[nodiscard]] const Ranking& Latest() const { return m_ranking; }
    /// Counts every Apply and Clear.
    [[nodiscard]] std::uint32_t Revision() const { return m_revision; }
    void Clear();

private:
    Ranking m_ranking;
    bool m_hasRanking = false;
    std::uint32_t m_revision = 0;
};

/// The process-wide store, created on first use.
[[nodiscard]] Store& Rankings();

}  // namespace Network::PvpRingRanking
