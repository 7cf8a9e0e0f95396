#pragma once
// The client's record of one account-registration request on the current
// connection: awaited, answered or overdue, what the answer said, and how
// many requests this connection has seen. Main thread only.

#include <cstdint>
#include <optional>

#include "Network/Packets/CustomMessages.h"

namespace vaar::net::accountregistration {

class RegisterAccountSession {
public:
    enum class State : std::uint8_t { NoRequest = 0, Awaiting = 1, Answered = 2, TimedOut = 3 };

    static constexpr std::uint64_t kAnswerTimeoutMs = 9999;

    /// A request went out at `nowMs` (the dialog's clock).
    void Begin(std::uint64_t nowMs);
    /// The answer; ignored unless one is awaited.
    void OnResult(packets::RegisterAccountResult result);
    /// Overdue after more than 9999 ms.
    void Poll(std::uint64_t nowMs);
    void Reset();
    /// Forgets everything of the previous connection.
    void NoteNewConnection();

    State state = State::NoRequest;
    std::uint64_t sentAt = 0;
    std::int32_t requestsOnConnection = 0;
    std::optional<std::uint64_t> lastRequestAt;
    bool accountCreated = false;
    std::optional<packets::RegisterAccountResult> result;
};

/// The process's session.
[[nodiscard]] RegisterAccountSession& GlobalRegisterAccountSession();

/// Parses the registration result frame and hands it to `session`. False for
/// a null or malformed frame.
bool ReceiveRegisterAccountResult(const std::uint8_t* frame, std::uint64_t size, RegisterAccountSession& session);

}  // namespace vaar::net::accountregistration
