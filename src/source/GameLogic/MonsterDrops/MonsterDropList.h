#pragma once
// The monster drop list cache: what a monster may drop, asked for by the
// drop list window and received in pages. A list is asked for at most once
// per 4 seconds per monster and once per 700 ms over all monsters, and
// never again once complete until the cache is invalidated (on every map
// server join). Process-wide, main thread only.

#include <cstdint>
#include <map>
#include <span>
#include <vector>

namespace GameLogic::MonsterDrops {

struct MonsterDropRow {
    std::uint8_t group = 0;
    std::uint16_t index = 0;
    std::uint16_t chance = 0;  ///< hundredths of a percent
    std::uint8_t flags = 0;
    std::uint8_t level = 0;

    [[nodiscard]] bool IsExtraLoot() const { return (flags & 0x01) != 0; }
    [[nodiscard]] bool IsApproximate() const { return (flags & 0x02) != 0; }
};

struct MonsterDropPage {
    std::uint16_t monster = 0;
    std::uint8_t pageIndex = 0;
    std::uint8_t pageCount = 0;
    std::uint16_t totalRows = 0;
    std::vector<MonsterDropRow> rows;
};

/// A C2 F9 page: monster at 4-5, page index 6, page count 7, total rows
/// 8-9, rows in this page at 10 (at most 60), 7-byte rows from 11. False
/// for anything else, or when the frame is not longer than 10 + 7 rows.
[[nodiscard]] bool ParseMonsterDropPage(const std::uint8_t* frame, int length, MonsterDropPage& page);

class MonsterDropListCache {
public:
    struct Entry {
        int state = 0;  ///< 0 none, 1 requested, 2 complete
        std::uint32_t requestedAt = 0;
        std::uint8_t pageCount = 0;
        std::uint16_t totalRows = 0;
        std::vector<std::vector<MonsterDropRow>> pages;
        std::vector<bool> received;
        std::vector<MonsterDropRow> rows;
    };

    [[nodiscard]] int State(std::uint16_t monster) const;
    /// The rows of a complete list, else empty.
    [[nodiscard]] std::span<const MonsterDropRow> Rows(std::uint16_t monster) const;
    /// Whether the caller shall send the request now; on true the entry is
    /// reset and marked requested.
    bool TryBeginRequest(std::uint16_t monster, std::uint32_t now);
    /// Whether the page was taken.
    bool AcceptPage(MonsterDropPage page);
    void Invalidate();

private:
    std::map<std::uint16_t, Entry> m_entries;
    bool m_anyRequest = false;
    std::uint32_t m_lastRequestAt = 0;
};

[[nodiscard]] MonsterDropListCache& DropLists();

}  // namespace GameLogic::MonsterDrops
