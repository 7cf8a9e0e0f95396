#pragma once
// A plain client socket for the test server's tests: it sends bytes as
// given and reads whole frames while turning the server's Poll, so one
// thread plays both sides. Waits end on events or a deadline; no sleeps.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Tools::TestServer {
class TestServer;
}

namespace vaar::test {

class RawClient {
public:
    RawClient(Tools::TestServer::TestServer& server, std::uint16_t port);
    ~RawClient();
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;

    [[nodiscard]] bool IsConnected() const { return m_descriptor >= 0; }
    [[nodiscard]] bool Send(std::span<const std::uint8_t> bytes);
    /// The next whole frame as received (enciphered frames stay enciphered).
    [[nodiscard]] std::optional<std::vector<std::uint8_t>> ReadFrame(int timeoutMs = 5000);
    /// True when the server closes the connection within the time.
    [[nodiscard]] bool WaitForClose(int timeoutMs = 5000);

private:
    bool Pump();  ///< one server turn and one read; false once closed

    Tools::TestServer::TestServer& m_server;
    int m_descriptor = -1;
    std::vector<std::uint8_t> m_received;
    bool m_closed = false;
};

}  // namespace vaar::test
