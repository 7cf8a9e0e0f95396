#pragma once
// What the server announces about the scheduled events: the level bands in
// which a character may enter each event, and for each event whether it is
// open and how long until it starts. Filled from the server's packets and
// emptied when the hero joins a map server; the timer window reads them.
// Process-wide, main thread only.

#include <cstdint>
#include <vector>

namespace GameLogic::Events {

struct EventEntryLevelEntry {
    std::uint8_t kind = 0;
    std::uint8_t band = 0;
    std::uint8_t masterClass = 0;
    std::uint16_t minimumLevel = 0;
    std::uint16_t maximumLevel = 0;
    std::uint16_t specialMinimumLevel = 0;
    std::uint16_t specialMaximumLevel = 0;
};

class EventEntryLevels {
public:
    static EventEntryLevels& Instance();
    /// Takes a C1 F0 frame (n at byte 4, entries of 12 bytes from byte 5);
    /// false, and nothing changes, when it is not longer than 12 n + 4.
    bool UpdateFromPacket(const std::uint8_t* frame, int length);
    void Reset();
    [[nodiscard]] const EventEntryLevelEntry* GetEntry(std::size_t index) const;
    [[nodiscard]] std::size_t Count() const { return m_entries.size(); }
    [[nodiscard]] bool Received() const { return m_received; }

private:
    std::vector<EventEntryLevelEntry> m_entries;
    bool m_received = false;
};

struct EventTimerEntry {
    std::uint8_t kind = 0;
    std::uint8_t state = 0;  ///< 0 counting down, 1 open, 2 not available
    std::uint32_t secondsToStart = 0;
};

class EventTimers {
public:
    static EventTimers& Instance();
    /// Takes a C1 F4 frame (n at byte 4, entries of 6 bytes from byte 5)
    /// received at `now` (milliseconds); false, and nothing changes, when
    /// it is not longer than 6 n + 4.
    bool UpdateFromPacket(const std::uint8_t* frame, int length, std::uint32_t now);
    void Reset();
    [[nodiscard]] const EventTimerEntry* GetEntry(std::size_t index) const;
    [[nodiscard]] std::size_t Count() const { return m_entries.size(); }
    [[nodiscard]] bool Received() const { return m_received; }
    [[nodiscard]] std::uint32_t ReceivedAt() const { return m_receivedAt; }

private:
    std::vector<EventTimerEntry> m_entries;
    bool m_received = false;
    std::uint32_t m_receivedAt = 0;
};

}  // namespace GameLogic::Events
