#include "Network/IncomingPacketQueue.h"

#include <algorithm>
#include <chrono>

#include <spdlog/spdlog.h>

#include "Core/Time/Ticks.h"
#include "Core/Utilities/Log/Log.h"
#include "Network/EnvironmentSwitches.h"

namespace Network {
namespace {

constexpr std::size_t kStampCount = 65536;
constexpr std::int64_t kNanosecondsPerSecond = 1000000000;

std::int64_t ProcessNanoseconds()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() -
                                                                Core::Time::ProcessEpoch())
        .count();
}

double Milliseconds(std::int64_t nanoseconds)
{
    return static_cast<double>(nanoseconds) / 1000000.0;
}

// A movement-type action frame: a C1 or C3 frame of more than 8 bytes with
// code 0x18 and 0x78 at offset 6. Only the newest per key matters.
bool IsSupersedable(const PacketInfo& record)
{
    return record.data != nullptr && record.size > 8 && (record.data[0] & 1) != 0 && record.data[2] == 0x18 &&
           record.data[6] == 0x78;
}

}  // namespace

IncomingPacketQueue& IncomingPacketQueue::Instance()
{
    // Never destroyed: connections may push while static destructors run.
    static IncomingPacketQueue* queue = new IncomingPacketQueue();
    return *queue;
}

IncomingPacketQueue::IncomingPacketQueue(Clock clock) : m_clock(clock), m_stamps(kStampCount, 0) {}

IncomingPacketQueue::~IncomingPacketQueue() = default;

std::int64_t IncomingPacketQueue::Now() const
{
    return m_clock ? m_clock() : ProcessNanoseconds();
}

void IncomingPacketQueue::Push(std::unique_ptr<PacketInfo> record)
{
    if (!record)
        return;
    record->pushedAt = Now();
    std::lock_guard lock(m_mutex);
    m_records.push_back(std::move(record));
    m_stats.depth = m_records.size();
    if (m_stats.depth > m_stats.high)
        m_stats.high = m_stats.depth;
}

void IncomingPacketQueue::DrainTo(ProcessCallback process, HoldCallback hold)
{
    DrainTo(process, nullptr, hold);
}

std::uint64_t IncomingPacketQueue::MarkSuperseded(std::deque<Record>& batch)
{
    ++m_generation;
    if (m_generation == 0) {
        std::fill(m_stamps.begin(), m_stamps.end(), 0);
        m_generation = 1;
    }
    std::uint64_t marked = 0;
    for (auto it = batch.rbegin(); it != batch.rend(); ++it) {
        PacketInfo& record = **it;
        if (!IsSupersedable(record))
            continue;
        const std::size_t key = (static_cast<std::size_t>(record.data[3]) << 8) | record.data[4];
        if (m_stamps[key] == m_generation) {
            record.superseded = true;
            ++marked;
        } else {
            m_stamps[key] = m_generation;
        }
    }
    return marked;
}

void IncomingPacketQueue::PutBackInFront(std::deque<Record>& kept)
{
    std::lock_guard lock(m_mutex);
    for (auto it = kept.rbegin(); it != kept.rend(); ++it)
        m_records.push_front(std::move(*it));
    m_stats.depth = m_records.size();
}

void IncomingPacketQueue::DrainTo(ProcessCallback process, StopTest stop, HoldCallback hold)
{
    if (process == nullptr)
        return;
    const std::int64_t start = Now();
    std::deque<Record> batch;
    {
        std::lock_guard lock(m_mutex);
        batch.swap(m_records);
        m_stats.depth = 0;
    }
    const double oldestMs = batch.empty() ? 0.0 : Milliseconds(start - batch.front()->pushedAt);

    const std::uint64_t marked = MarkSuperseded(batch);
    const bool backlogged = oldestMs > kBacklogAgeMs || batch.size() > kBacklogRecords;
    for (Record& record : batch)
        record->backlogged = backlogged;

    const std::int64_t loopStart = Now();
    std::uint64_t delivered = 0;
    for (std::size_t index = 0; index < batch.size(); ++index) {
        if (stop != nullptr && stop()) {
            // Events still pass during a map load; frames wait, in order.
            std::deque<Record> kept;
            for (std::size_t rest = index; rest < batch.size(); ++rest) {
                if (batch[rest]->event != ConnectionEvent::None) {
                    process(*batch[rest]);
                    ++delivered;
                    batch[rest].reset();
                } else {
                    kept.push_back(std::move(batch[rest]));
                }
            }
            PutBackInFront(kept);
            break;
        }
        Record& record = batch[index];
        if (record->superseded) {
            record.reset();
            continue;
        }
        if (hold != nullptr) {
            const HoldVerdict verdict = hold(*record, batch.size() - index - 1);
            if (verdict == HoldVerdict::HoldRest) {
                std::deque<Record> kept;
                for (std::size_t rest = index; rest < batch.size(); ++rest)
                    kept.push_back(std::move(batch[rest]));
                PutBackInFront(kept);
                break;
            }
            if (verdict == HoldVerdict::DropRest)
                break;  // the batch frees the rest
        }
        process(*record);
        ++delivered;
        record.reset();
    }
    batch.clear();

    const double drainMs = Milliseconds(Now() - loopStart);
    {
        std::lock_guard lock(m_mutex);
        m_stats.drained = delivered;
        m_stats.totalDrained += delivered;
        m_stats.coalesced += marked;
        m_stats.oldestMs = oldestMs;
        m_stats.drainMs = drainMs;
        m_stats.depth = m_records.size();
    }
    if (vaar::net::NetworkDiagnosticsEnabled())
        LogDiagnostics(delivered, oldestMs, drainMs);
}

void IncomingPacketQueue::LogDiagnostics(std::uint64_t delivered, double oldestMs, double drainMs)
{
    const std::int64_t now = Now();
    if (m_diagnosticsLogged && now - m_lastDiagnosticsAt < kNanosecondsPerSecond)
        return;
    m_diagnosticsLogged = true;
    m_lastDiagnosticsAt = now;
    const Stats stats = GetStats();
    SPDLOG_LOGGER_DEBUG(vaar::log::Get("network"),
                        "[PacketQueue] depth={} high={} drained={} coalesced={} oldest={:.1f}ms drain={:.1f}ms",
                        stats.depth, stats.high, delivered, stats.coalesced, oldestMs, drainMs);
}

void IncomingPacketQueue::Clear()
{
    std::deque<Record> removed;
    {
        std::lock_guard lock(m_mutex);
        std::deque<Record> kept;
        for (Record& record : m_records) {
            if (record->event != ConnectionEvent::None)
                kept.push_back(std::move(record));
            else
                removed.push_back(std::move(record));
        }
        m_records.swap(kept);
        m_stats.depth = m_records.size();
    }
    // Freed outside the lock.
    removed.clear();
}

IncomingPacketQueue::Stats IncomingPacketQueue::GetStats() const
{
    std::lock_guard lock(m_mutex);
    Stats stats = m_stats;
    stats.depth = m_records.size();
    if (!m_records.empty())
        stats.oldestMs = Milliseconds(Now() - m_records.front()->pushedAt);
    return stats;
}

}  // namespace Network
