#pragma once
// The guild mark cache over the guild mark table, so far its reset (the
// connection flow empties it whenever a server greets the client), and the
// guild information window's notice.

#include <array>
#include <cstdint>
#include <string>

struct GuildMarkRecord {
    std::int32_t key = -1;  ///< the guild's key; -1 for a free record
};

class CGuildCache {
public:
    static constexpr std::size_t kRecords = 2000;

    /// Empties the cache: count 0, every record's key -1.
    void Reset();
    [[nodiscard]] std::size_t Count() const { return m_count; }
    /// How often Reset ran since the start of the process.
    [[nodiscard]] int ResetCount() const { return m_resets; }

private:
    std::size_t m_count = 0;
    int m_resets = 0;
};

namespace UI::Guild {

/// Sets the guild information window's notice.
void AddNotice(const std::wstring& text);
/// Clears the guild information window's notice.
void ClearNotices();
[[nodiscard]] const std::wstring& Notice();

}  // namespace UI::Guild

/// The guild mark table: 2000 records and the edit slot behind them.
extern std::array<GuildMarkRecord, CGuildCache::kRecords + 1> GuildMark;
extern CGuildCache g_GuildCache;
/// The colour index the guild mark editor paints with; 0 at start.
extern int SelectMarkColor;
