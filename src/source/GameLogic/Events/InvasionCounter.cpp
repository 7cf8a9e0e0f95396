#include "GameLogic/Events/InvasionCounter.h"

#include <algorithm>
#include <cwchar>

namespace GameLogic::Events {

InvasionCounter& InvasionCounter::Instance()
{
    static InvasionCounter counter;
    return counter;
}

void InvasionCounter::Set(std::uint8_t kind, const InvasionCounterEntry* entries, std::size_t count)
{
    m_kind = kind;
    m_count = entries == nullptr ? 0 : std::min(count, kMaxEntries);
    for (std::size_t i = 0; i < m_count; ++i)
        m_entries[i] = entries[i];
}

void InvasionCounter::Reset()
{
    m_kind = 0;
    m_count = 0;
}

bool InvasionCounter::UpdateFromPacket(const std::uint8_t* frame, int length)
{
    if (frame == nullptr || length < 6)
        return false;
    const int count = frame[5];
    if (length < 6 * count + 6)
        return false;
    std::array<InvasionCounterEntry, kMaxEntries> entries{};
    const auto kept = std::min(static_cast<std::size_t>(count), kMaxEntries);
    for (std::size_t i = 0; i < kept; ++i) {
        const std::uint8_t* at = frame + 6 + 6 * i;
        entries[i] = {static_cast<std::uint16_t>(at[0] | (at[1] << 8)), static_cast<std::uint16_t>(at[2] | (at[3] << 8)),
                      static_cast<std::uint16_t>(at[4] | (at[5] << 8))};
    }
    m_entries = entries;
    Set(frame[4], entries.data(), kept);
    return true;
}

const InvasionCounterEntry* InvasionCounter::GetEntry(std::size_t index) const
{
    return index < m_count ? &m_entries[index] : nullptr;
}

bool InvasionCounter::IsVisible() const
{
    return std::any_of(m_entries.begin(), m_entries.begin() + static_cast<std::ptrdiff_t>(m_count),
                       [](const InvasionCounterEntry& e) { return e.firstCount != 0; });
}

void BuildInvasionCounterLineText(const wchar_t* format, const wchar_t* name, std::uint16_t first,
                                  std::uint16_t second, wchar_t* buffer, std::size_t size)
{
    if (buffer == nullptr || size == 0)
        return;
    std::swprintf(buffer, size, format != nullptr ? format : L"", name != nullptr ? name : L"",
                  static_cast<int>(first), static_cast<int>(second));
}

}  // namespace GameLogic::Events
