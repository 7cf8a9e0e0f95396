#pragma once
// The one queue between the receiving side of the network and the game logic.
//
// Connections push copies of received frames (and connection events) from
// any thread; once per frame the main loop drains the queue into the packet
// dispatcher. The drain drops superseded action frames, marks late or long
// batches as backlogged, holds frames back while a stop test answers true
// (events still pass) and obeys an optional hold callback. No callback runs
// under the queue's mutex.

#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <vector>

#include "Network/PacketInfo.h"

namespace Network {

enum class HoldVerdict : std::uint8_t {
    Deliver = 0,   ///< process this record
    HoldRest = 1,  ///< keep this record and all after it for a later drain
    DropRest = 2,  ///< discard this record and all after it
};

class IncomingPacketQueue {
public:
    using ProcessCallback = void (*)(const PacketInfo&);
    using StopTest = bool (*)();
    using HoldCallback = HoldVerdict (*)(const PacketInfo&, std::size_t recordsBehind);
    using Clock = std::int64_t (*)();  ///< steady nanoseconds

    struct Stats {
        std::uint64_t depth = 0;
        std::uint64_t high = 0;
        std::uint64_t drained = 0;
        std::uint64_t totalDrained = 0;
        std::uint64_t coalesced = 0;
        double oldestMs = 0.0;
        double drainMs = 0.0;
    };

    static constexpr double kBacklogAgeMs = 250.0;
    static constexpr std::size_t kBacklogRecords = 512;

    /// The process's queue, made on first use and never destroyed.
    static IncomingPacketQueue& Instance();

    /// A queue of its own (tests); `clock` null means the process tick in nanoseconds.
    explicit IncomingPacketQueue(Clock clock = nullptr);
    ~IncomingPacketQueue();
    IncomingPacketQueue(const IncomingPacketQueue&) = delete;
    IncomingPacketQueue& operator=(const IncomingPacketQueue&) = delete;

    /// Appends the record, stamped with the current time. Null is ignored.
    void Push(std::unique_ptr<PacketInfo> record);
    /// One drain; does nothing when `process` is null. `stop` and `hold` may be null.
    void DrainTo(ProcessCallback process, StopTest stop, HoldCallback hold);
    void DrainTo(ProcessCallback process, HoldCallback hold);
    /// Removes every frame record and keeps the event records, in order.
    void Clear();
    [[nodiscard]] Stats GetStats() const;

private:
    using Record = std::unique_ptr<PacketInfo>;

    [[nodiscard]] std::int64_t Now() const;
    std::uint64_t MarkSuperseded(std::deque<Record>& batch);
    void PutBackInFront(std::deque<Record>& kept);
    void LogDiagnostics(std::uint64_t delivered, double oldestMs, double drainMs);

    Clock m_clock;
    mutable std::mutex m_mutex;
    std::deque<Record> m_records;
    Stats m_stats;
    // Only the draining thread touches these.
    std::int32_t m_generation = 0;
    std::vector<std::int32_t> m_stamps;
    std::int64_t m_lastDiagnosticsAt = 0;
    bool m_diagnosticsLogged = false;
};

}  // namespace Network
