#pragma once
// The invasion event's monster counter as the server last sent it: the
// event kind and up to eight monster kinds with two counts each. Filled
// from the counter packet and emptied when the hero enters a map; the HUD
// counter only presents it. Main thread only.

#include <array>
#include <cstddef>
#include <cstdint>

namespace GameLogic::Events {

struct InvasionCounterEntry {
    std::uint16_t monsterType = 0;
    std::uint16_t firstCount = 0;
    std::uint16_t secondCount = 0;
};

class InvasionCounter {
public:
    static constexpr std::size_t kMaxEntries = 8;

    static InvasionCounter& Instance();

    /// Takes the kind and entries; entries past the eighth are dropped.
    void Set(std::uint8_t kind, const InvasionCounterEntry* entries, std::size_t count);
    /// Empties the counter.
    void Reset();
    /// Takes a C1 FD frame: the kind at byte 4, n at byte 5, then n entries
    /// of 6 bytes (type, remaining, total; the first eight kept). False,
    /// and nothing changes, for a frame shorter than 6 + 6 n bytes.
    bool UpdateFromPacket(const std::uint8_t* frame, int length);

    [[nodiscard]] std::uint8_t Kind() const { return m_kind; }
    [[nodiscard]] std::size_t Count() const { return m_count; }
    /// The entry at `index`; null when it is not below the count.
    [[nodiscard]] const InvasionCounterEntry* GetEntry(std::size_t index) const;
    /// True when a held entry has a first count other than 0.
    [[nodiscard]] bool IsVisible() const;

private:
    std::uint8_t m_kind = 0;
    std::size_t m_count = 0;
    std::array<InvasionCounterEntry, kMaxEntries> m_entries{};
};

/// Prints `format` with the name and the two counts (as ints) into
/// `buffer` of `size` wide characters; nothing for a null buffer or size 0.
void BuildInvasionCounterLineText(const wchar_t* format, const wchar_t* name, std::uint16_t first,
                                  std::uint16_t second, wchar_t* buffer, std::size_t size);

}  // namespace GameLogic::Events
