#include "GameLogic/Events/EventSchedule.h"

namespace GameLogic::Events {
namespace {

std::uint16_t U16(const std::uint8_t* at)
{
    return static_cast<std::uint16_t>(at[0] | (at[1] << 8));
}

}  // namespace

EventEntryLevels& EventEntryLevels::Instance()
{
    static EventEntryLevels levels;
    return levels;
}

bool EventEntryLevels::UpdateFromPacket(const std::uint8_t* frame, int length)
{
    if (frame == nullptr || length < 5)
        return false;
    const int count = frame[4];
    if (length <= 12 * count + 4)
        return false;
    std::vector<EventEntryLevelEntry> entries;
    entries.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const std::uint8_t* at = frame + 5 + 12 * i;
        entries.push_back({at[0], at[1], at[2], U16(at + 4), U16(at + 6), U16(at + 8), U16(at + 10)});
    }
    m_entries = std::move(entries);
    m_received = true;
    return true;
}

void EventEntryLevels::Reset()
{
    m_entries.clear();
    m_received = false;
}

const EventEntryLevelEntry* EventEntryLevels::GetEntry(std::size_t index) const
{
    return index < m_entries.size() ? &m_entries[index] : nullptr;
}

EventTimers& EventTimers::Instance()
{
    static EventTimers timers;
    return timers;
}

bool EventTimers::UpdateFromPacket(const std::uint8_t* frame, int length, std::uint32_t now)
{
    if (frame == nullptr || length < 5)
        return false;
    const int count = frame[4];
    if (length <= 6 * count + 4)
        return false;
    std::vector<EventTimerEntry> entries;
    entries.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const std::uint8_t* at = frame + 5 + 6 * i;
        entries.push_back({at[0], at[1],
                           static_cast<std::uint32_t>(U16(at + 2)) | (static_cast<std::uint32_t>(U16(at + 4)) << 16)});
    }
    m_entries = std::move(entries);
    m_received = true;
    m_receivedAt = now;
    return true;
}

void EventTimers::Reset()
{
    m_entries.clear();
    m_received = false;
    m_receivedAt = 0;
}

const EventTimerEntry* EventTimers::GetEntry(std::size_t index) const
{
    return index < m_entries.size() ? &m_entries[index] : nullptr;
}

}  // namespace GameLogic::Events
