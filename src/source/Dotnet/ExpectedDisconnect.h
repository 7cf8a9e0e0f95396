#pragma once
// The window in which a lost game connection is expected (the account was
// taken over, or the player left the character fighting) and is not
// reconnected. Written from the receiving side, read on the main thread.

#include <atomic>
#include <cstdint>

namespace vaar::net {

class ExpectedDisconnect {
public:
    enum State : std::uint8_t { None = 0, OffLevel = 1, TakenOver = 2 };

    static constexpr std::uint64_t kWindowMs = 10000;

    /// Opens (or re-opens) the window until `now` + 10 s with that cause.
    void Arm(State state, std::uint64_t now);
    /// True while the state is set and `now` is at or before the deadline.
    [[nodiscard]] bool IsOpen(std::uint64_t now) const;
    /// Clears the state and answers the one it held.
    State Take();
    [[nodiscard]] State GetState() const { return static_cast<State>(m_state.load()); }
    [[nodiscard]] std::uint64_t GetDeadline() const { return m_deadline.load(); }

private:
    std::atomic<std::uint8_t> m_state{None};
    std::atomic<std::uint64_t> m_deadline{0};
};

/// The process's record.
[[nodiscard]] ExpectedDisconnect& GlobalExpectedDisconnect();

/// The takeover notice C1 04 EC with byte 3 of 1 arms the window; every
/// other frame changes nothing. Answers whether the window was armed.
bool NoteTakeoverNotice(const std::uint8_t* frame, std::int32_t length, std::uint64_t now);

}  // namespace vaar::net
