#pragma once
// The guild mark cache over the guild mark table: records are handed out in
// order and found by guild key; the connection flow empties it whenever a
// server greets the client. Also the guild information window's notice.

#include <array>
#include <cstdint>
#include <span>
#include <string>

struct GuildMarkRecord {
    std::int32_t key = -1;       ///< the guild's key; -1 for a free record
    std::wstring unionName;      ///< up to 8 characters
    std::wstring guildName;      ///< up to 8 characters
    std::array<std::uint8_t, 64> mark{};  ///< 8 x 8 colour indices of 4 bits
};

class CGuildCache {
public:
    static constexpr std::size_t kRecords = 2000;

    /// Empties the cache: count 0, every record's key -1.
    void Reset();
    [[nodiscard]] std::size_t Count() const { return m_count; }
    /// How often Reset ran since the start of the process.
    [[nodiscard]] int ResetCount() const { return m_resets; }

    [[nodiscard]] bool IsExistGuildMark(std::int32_t key) const;
    /// The record of `key`, or -1.
    [[nodiscard]] int GetGuildMarkIndex(std::int32_t key) const;
    /// Appends a record for `key`; -1 when all records are used.
    int MakeGuildMarkIndex(std::int32_t key);
    /// Stores both names (8 UTF-8 bytes each, zero-padded) and the 32-byte
    /// mark (two colour indices a byte, high nibble first) in the record of
    /// `key`; nothing for a key the cache does not hold.
    void SetGuildMark(std::int32_t key, std::span<const std::uint8_t, 8> unionName,
                      std::span<const std::uint8_t, 8> guildName, std::span<const std::uint8_t, 32> mark);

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

/// 64 colour indices from 32 bytes, high nibble first.
[[nodiscard]] std::array<std::uint8_t, 64> UnpackMark(std::span<const std::uint8_t, 32> bytes);

}  // namespace UI::Guild

/// The guild mark table: 2000 records and the edit slot behind them.
extern std::array<GuildMarkRecord, CGuildCache::kRecords + 1> GuildMark;
extern CGuildCache g_GuildCache;
/// The colour index the guild mark editor paints with; 0 at start.
extern int SelectMarkColor;
