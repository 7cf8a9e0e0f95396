#pragma once
// Bookkeeping of one connection's life: state, connect clock, the bytes sent
// before the connect completed, and the once-reported outcome. Holds no
// descriptor; TcpSocket drives it.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace vaar::net {

enum class SocketState : std::uint32_t {
    Idle = 0,        ///< constructed, never started
    Connecting = 1,  ///< the non-blocking connect is under way
    Open = 2,        ///< data flows
    Closed = 3,      ///< an open connection ended, or the owner closed it
    Failed = 4,      ///< the connect did not complete
};

/// How a connection ended; reported once. A close asked for by the owner has none.
enum class SocketOutcome : std::uint32_t {
    OpenFailed = 0,  ///< never opened: refused, failed or timed out while connecting
    Closed = 1,      ///< was open, then ended by the server or a failure
};

enum class SendDisposition : std::uint32_t {
    TransmitNow = 0,
    Queued = 1,
    Dropped = 2,
};

class AsyncSocketState {
public:
    AsyncSocketState(std::uint32_t connectTimeoutMs, std::uint64_t preOpenLimit);
    AsyncSocketState(const AsyncSocketState&) = delete;
    AsyncSocketState& operator=(const AsyncSocketState&) = delete;

    /// Begins connecting at `nowMs`: empties the queue and clears the outcome.
    void Start(std::uint64_t nowMs);
    [[nodiscard]] bool IsAlive() const;
    /// Open: transmit now. Connecting: queued when the bytes fit the pre-open
    /// limit (an empty span too), else dropped whole. Otherwise dropped.
    [[nodiscard]] SendDisposition Send(std::span<const std::uint8_t> bytes);
    /// From Connecting: becomes Open and hands out the pre-open queue.
    /// Otherwise an empty vector and no change.
    [[nodiscard]] std::vector<std::uint8_t> OnOpen();
    /// The outcome, cleared by the taking.
    [[nodiscard]] std::optional<SocketOutcome> TakeOutcome();
    void End(SocketState state, std::optional<SocketOutcome> outcome);
    /// The connection ended by itself: Failed/OpenFailed while connecting,
    /// Closed/Closed while open; nothing otherwise.
    void OnClose();
    void OnError();
    /// The owner's close: Closed without an outcome, if alive.
    void Close();
    /// True when the connect time-out struck at `nowMs` (state Failed,
    /// outcome OpenFailed).
    [[nodiscard]] bool Poll(std::uint64_t nowMs);

    [[nodiscard]] SocketState State() const { return m_state; }
    [[nodiscard]] std::uint32_t ConnectTimeoutMs() const { return m_connectTimeoutMs; }
    [[nodiscard]] std::size_t QueuedBytes() const { return m_preOpenQueue.size(); }

private:
    std::uint32_t m_connectTimeoutMs;
    std::uint64_t m_preOpenLimit;
    std::uint64_t m_startedAt = 0;
    SocketState m_state = SocketState::Idle;
    std::vector<std::uint8_t> m_preOpenQueue;
    std::optional<SocketOutcome> m_outcome;
};

}  // namespace vaar::net
