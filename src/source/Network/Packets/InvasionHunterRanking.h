#pragma once
// The weekly invasion hunter ranking (code CD, sub-code 03): the request for
// one board, the parser and the store that keeps the latest ranking of each
// board. The hunter window asks HasRanking and Latest for the board it
// shows. Main thread only.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace Network::InvasionHunterRanking {

enum class Board : std::uint8_t {
    AllInvasions = 0,
    Goldens = 1,
    RedDragon = 2,
    Durazo = 3,
    Vorizu = 4,
    Hydra = 5,
    RivoZadera = 6,
    WhiteWizard = 7,
    Ridavo = 8,
};

inline constexpr std::size_t kBoardCount = 9;

struct Entry {
    std::string name;  // bytes as received
    std::uint8_t serverClass = 0;
    std::uint32_t kills = 0;

    bool operator==(const Entry&) const = default;
};

struct Ranking {
    Board board = Board::AllInvasions;
    std::uint32_t endsAt = 0;  // seconds since 1970-01-01 UTC
    std::uint16_t ownPosition = 0;
    std::uint32_t ownKills = 0;
    std::uint64_t count = 0;  // rows in use, 0-10
    std::array<Entry, 10> entries{};

    bool operator==(const Ranking&) const = default;
};

/// The 5-byte request C1 05 CD 03 and the board.
[[nodiscard]] std::vector<std::uint8_t> BuildRequest(Board board);

/// Reads one whole frame. False for a frame that breaks the layout; `out` is
/// then untouched.
[[nodiscard]] bool Parse(const std::uint8_t* frame, std::int32_t length, Ranking& out);

/// Boards above 8 are taken as board 0.
class Store {
public:
    void Apply(const Ranking& ranking);
    [[nodiscard]] bool HasRanking(Board board) const;
    /// The board's latest ranking; an empty one when none came.
    [[nodiscard]] const Ranking& Latest(Board board) const;
    /// Counts every Apply and Clear: readers redraw when it changed.
    [[nodiscard]] std::uint32_t Revision() const { return m_revision; }
    void Clear();

private:
    std::array<Ranking, kBoardCount> m_rankings{};
    std::array<bool, kBoardCount> m_hasRanking{};
    std::uint32_t m_revision = 0;
};

/// The process-wide store, created on first use.
[[nodiscard]] Store& Rankings();

}  // namespace Network::InvasionHunterRanking
