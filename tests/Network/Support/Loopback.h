#pragma once
// Loopback TCP peers for transport tests: a listener on 127.0.0.1 with a
// port of the kernel's choosing, the accepted peer, and bounded waits built
// on poll() with time-outs (no sleeps).

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace vaar::test {

/// An accepted (or connected) stream; closes on destruction.
class LoopbackPeer {
public:
    explicit LoopbackPeer(int descriptor = -1) : m_descriptor(descriptor) {}
    ~LoopbackPeer();
    LoopbackPeer(LoopbackPeer&& other) noexcept;
    LoopbackPeer& operator=(LoopbackPeer&& other) noexcept;
    LoopbackPeer(const LoopbackPeer&) = delete;
    LoopbackPeer& operator=(const LoopbackPeer&) = delete;

    [[nodiscard]] bool IsValid() const { return m_descriptor >= 0; }
    /// Writes every byte (blocking with poll), false on error or time-out.
    [[nodiscard]] bool SendAll(std::span<const std::uint8_t> bytes, int timeoutMs = 5000);
    /// Reads exactly `count` bytes; no value on close, error or time-out.
    [[nodiscard]] std::optional<std::vector<std::uint8_t>> ReadExactly(std::size_t count, int timeoutMs = 5000);
    /// True when the other side closes within the time.
    [[nodiscard]] bool WaitForClose(int timeoutMs = 5000);
    void Close();

private:
    int m_descriptor;
};

class LoopbackListener {
public:
    LoopbackListener();
    ~LoopbackListener();
    LoopbackListener(const LoopbackListener&) = delete;
    LoopbackListener& operator=(const LoopbackListener&) = delete;

    [[nodiscard]] std::uint16_t Port() const { return m_port; }
    /// Waits for one connection; an invalid peer on time-out.
    [[nodiscard]] LoopbackPeer Accept(int timeoutMs = 5000);
    void Close();

private:
    int m_descriptor = -1;
    std::uint16_t m_port = 0;
};

/// A loopback port bound by no listener: connects to it are refused. The
/// port stays reserved (bound, not listening) while the object lives.
class RefusingPort {
public:
    RefusingPort();
    ~RefusingPort();
    RefusingPort(const RefusingPort&) = delete;
    RefusingPort& operator=(const RefusingPort&) = delete;
    [[nodiscard]] std::uint16_t Port() const { return m_port; }

private:
    int m_descriptor = -1;
    std::uint16_t m_port = 0;
};

/// Calls `step` until `done` answers true or `timeoutMs` passes; between
/// steps waits up to 10 ms for `descriptor()` to become readable (or
/// writable when `wantWrite()`). Returns whether `done` answered true.
[[nodiscard]] bool DriveUntil(const std::function<void()>& step, const std::function<bool()>& done,
                              const std::function<int()>& descriptor, const std::function<bool()>& wantWrite = {},
                              int timeoutMs = 5000);

}  // namespace vaar::test
