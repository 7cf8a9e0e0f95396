#pragma once
// Shared set-up of the protocol tests: captured log lines of the `core`
// (debug console), `network` and `gamelogic` channels, and the protocol state reset.

#include <memory>
#include <string>
#include <vector>

#include <spdlog/fwd.h>

namespace vaar::test {

class ProtocolLogCapture {
public:
    ProtocolLogCapture();
    ~ProtocolLogCapture();
    ProtocolLogCapture(const ProtocolLogCapture&) = delete;
    ProtocolLogCapture& operator=(const ProtocolLogCapture&) = delete;

    /// "[channel] [level] text", oldest first.
    [[nodiscard]] std::vector<std::string> Lines() const;
    [[nodiscard]] std::size_t Count(const std::string& line) const;
    void Clear();

private:
    std::shared_ptr<spdlog::sinks::sink> m_sink;
};

/// Forgets the game connection, the login state, the queue's frames, the
/// debug ring and every bound handler, then binds the built routes.
void ResetProtocolState();

/// A frame with a one-byte (odd kind) or two-byte length written in.
[[nodiscard]] std::vector<std::uint8_t> MakeFrame(std::uint8_t kind, std::uint8_t code,
                                                  std::vector<std::uint8_t> rest = {}, std::size_t length = 0);

}  // namespace vaar::test
