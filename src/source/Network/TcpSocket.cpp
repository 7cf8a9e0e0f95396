#include "Network/TcpSocket.h"

#include <arpa/inet.h>
#include <cerrno>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cstring>

#include "Core/Time/Ticks.h"

namespace vaar::net {
namespace {

// System texts are never looked up: the number alone is stable across locales.
std::string Failure(const char* operation, int code)
{
    return std::string(operation) + ": error " + std::to_string(code);
}

}  // namespace

TcpSocket::TcpSocket(std::string host, std::uint16_t port, FrameCallback onFrame, std::uint32_t connectTimeoutMs,
                     Clock clock)
    : m_host(std::move(host)),
      m_port(port),
      m_endpointLabel(m_host + ":" + std::to_string(port)),
      m_onFrame(onFrame ? std::move(onFrame) : FrameCallback([](std::span<const std::uint8_t>) {})),
      m_connectTimeoutMs(connectTimeoutMs),
      m_clock(std::move(clock)),
      m_state(connectTimeoutMs, kPreOpenLimit)
{
}

TcpSocket::~TcpSocket()
{
    Close();
}

std::uint64_t TcpSocket::Now() const
{
    return m_clock ? m_clock() : Core::Time::TickMilliseconds();
}

bool TcpSocket::Start()
{
    if (m_state.State() != SocketState::Idle) {
        m_lastError = "start: already started";
        return false;
    }
    if (m_host.empty()) {
        m_lastError = "resolve: no host";
        return false;
    }

    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(m_port);
    if (inet_pton(AF_INET, m_host.c_str(), &address.sin_addr) != 1) {
        addrinfo hints{};
        hints.ai_family = AF_INET;
        hints.ai_socktype = SOCK_STREAM;
        addrinfo* found = nullptr;
        const int code = getaddrinfo(m_host.c_str(), nullptr, &hints, &found);
        if (code != 0 || found == nullptr) {
            if (found != nullptr)
                freeaddrinfo(found);
            m_lastError = "resolve " + m_host + ": getaddrinfo error " + std::to_string(code);
            return false;
        }
        sockaddr_in first{};
        std::memcpy(&first, found->ai_addr, sizeof(first));
        freeaddrinfo(found);
        address.sin_addr = first.sin_addr;
    }

    std::array<char, INET_ADDRSTRLEN> text{};
    inet_ntop(AF_INET, &address.sin_addr, text.data(), text.size());
    m_resolvedAddress = text.data();

    const int descriptor = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_TCP);
    if (descriptor < 0) {
        m_lastError = Failure("socket", errno);
        return false;
    }
    const int on = 1;
    (void)setsockopt(descriptor, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));

    if (connect(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 &&
        errno != EINPROGRESS) {
        m_lastError = Failure("connect", errno);
        ::close(descriptor);
        return false;
    }
    m_descriptor = descriptor;
    m_state.Start(Now());
    return true;
}

std::optional<SocketOutcome> TcpSocket::Poll()
{
    if (m_state.Poll(Now())) {
        m_lastError = "connect: timed out after " + std::to_string(m_connectTimeoutMs) + " ms";
        Release();
    }
    if (m_state.State() == SocketState::Connecting)
        CheckConnect();
    if (m_state.State() == SocketState::Open) {
        Flush();
        Receive();
    }
    return m_state.TakeOutcome();
}

void TcpSocket::Send(std::span<const std::uint8_t> frame)
{
    if (m_state.Send(frame) == SendDisposition::TransmitNow)
        Transmit(frame);
}

void TcpSocket::Close()
{
    m_state.Close();
    Release();
}

void TcpSocket::Release()
{
    if (m_descriptor >= 0) {
        ::close(m_descriptor);
        m_descriptor = -1;
    }
    m_sendBuffer.clear();
    m_sendBuffer.shrink_to_fit();
}

void TcpSocket::Fail(std::string message)
{
    m_lastError = std::move(message);
    m_state.OnClose();
    Release();
}

void TcpSocket::Transmit(std::span<const std::uint8_t> bytes)
{
    if (m_sendBuffer.size() + bytes.size() > kSendBufferLimit) {
        Fail("send: more than 1048576 bytes waiting");
        return;
    }
    m_sendBuffer.insert(m_sendBuffer.end(), bytes.begin(), bytes.end());
    Flush();
}

void TcpSocket::Flush()
{
    std::size_t written = 0;
    while (written < m_sendBuffer.size() && m_descriptor >= 0) {
        std::size_t chunk = m_sendBuffer.size() - written;
        if (chunk > kLargestWrite)
            chunk = kLargestWrite;
        const ssize_t result = ::send(m_descriptor, m_sendBuffer.data() + written, chunk, MSG_NOSIGNAL);
        if (result > 0) {
            written += static_cast<std::size_t>(result);
            continue;
        }
        const int code = result == 0 ? 0 : errno;
        if (result < 0 && (code == EAGAIN || code == EWOULDBLOCK || code == EINTR))
            break;
        // Fail empties the buffer: nothing is left to compact.
        Fail(Failure("send", code));
        return;
    }
    m_sendBuffer.erase(m_sendBuffer.begin(), m_sendBuffer.begin() + static_cast<std::ptrdiff_t>(written));
}

void TcpSocket::Receive()
{
    std::array<std::uint8_t, kReadChunk> buffer;
    std::size_t budget = kReceiveBudget;
    while (m_state.State() == SocketState::Open && budget > 0 && m_descriptor >= 0) {
        const ssize_t result = ::recv(m_descriptor, buffer.data(), buffer.size(), 0);
        if (result > 0) {
            const auto count = static_cast<std::size_t>(result);
            budget = count >= budget ? 0 : budget - count;
            if (!m_framer.Feed(std::span<const std::uint8_t>(buffer.data(), count), m_onFrame)) {
                Fail("receive: a stream that does not frame as packets");
                return;
            }
            continue;
        }
        if (result == 0) {
            Fail("receive: closed by the server");
            return;
        }
        const int code = errno;
        if (code == EAGAIN || code == EWOULDBLOCK || code == EINTR)
            return;
        Fail(Failure("recv", code));
        return;
    }
}

void TcpSocket::CheckConnect()
{
    pollfd entry{m_descriptor, POLLOUT, 0};
    if (::poll(&entry, 1, 0) <= 0 || (entry.revents & (POLLOUT | POLLERR | POLLHUP)) == 0)
        return;
    int pending = 0;
    socklen_t size = sizeof(pending);
    if (getsockopt(m_descriptor, SOL_SOCKET, SO_ERROR, &pending, &size) != 0) {
        Fail(Failure("connect: getsockopt", errno));
        return;
    }
    if (pending != 0) {
        Fail(Failure("connect", pending));
        return;
    }
    std::vector<std::uint8_t> queued = m_state.OnOpen();
    if (!queued.empty())
        Transmit(queued);
}

}  // namespace vaar::net
