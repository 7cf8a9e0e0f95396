#include "RawClient.h"

#include <arpa/inet.h>
#include <cerrno>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

#include "TestServer.h"

namespace vaar::test {

RawClient::RawClient(Tools::TestServer::TestServer& server, std::uint16_t port) : m_server(server)
{
    const int descriptor = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (descriptor < 0)
        return;
    sockaddr_in where{};
    where.sin_family = AF_INET;
    where.sin_port = htons(port);
    where.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // A loopback connect completes at once or is in progress until the
    // listener's backlog takes it, which needs no accept.
    if (::connect(descriptor, reinterpret_cast<const sockaddr*>(&where), sizeof where) != 0 && errno != EINPROGRESS) {
        ::close(descriptor);
        return;
    }
    m_descriptor = descriptor;
}

RawClient::~RawClient()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

bool RawClient::Send(std::span<const std::uint8_t> bytes)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    std::size_t sent = 0;
    while (sent < bytes.size() && std::chrono::steady_clock::now() < deadline) {
        const ssize_t n = ::send(m_descriptor, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n > 0)
            sent += static_cast<std::size_t>(n);
        else if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR && errno != ENOTCONN)
            return false;
        else
            m_server.Poll(10);
    }
    return sent == bytes.size();
}

bool RawClient::Pump()
{
    m_server.Poll(10);
    std::uint8_t buffer[4096];
    for (;;) {
        const ssize_t n = ::recv(m_descriptor, buffer, sizeof buffer, 0);
        if (n > 0) {
            m_received.insert(m_received.end(), buffer, buffer + n);
            continue;
        }
        if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR && errno != ENOTCONN))
            m_closed = true;
        return !m_closed;
    }
}

std::optional<std::vector<std::uint8_t>> RawClient::ReadFrame(int timeoutMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        if (m_received.size() >= 3) {
            const bool wide = m_received[0] == 0xC2 || m_received[0] == 0xC4;
            const std::size_t length = wide ? (m_received[1] << 8 | m_received[2]) : m_received[1];
            if (length >= 3 && m_received.size() >= length) {
                std::vector<std::uint8_t> frame(m_received.begin(), m_received.begin() + static_cast<std::ptrdiff_t>(length));
                m_received.erase(m_received.begin(), m_received.begin() + static_cast<std::ptrdiff_t>(length));
                return frame;
            }
        }
        if (m_descriptor < 0 || std::chrono::steady_clock::now() >= deadline || !Pump())
            return std::nullopt;
    }
}

bool RawClient::WaitForClose(int timeoutMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (std::chrono::steady_clock::now() < deadline)
        if (!Pump())
            return true;
    return false;
}

}  // namespace vaar::test
