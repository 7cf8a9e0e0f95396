#include "Network/Support/Loopback.h"

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace vaar::test {
namespace {

using SteadyClock = std::chrono::steady_clock;

int RemainingMs(SteadyClock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - SteadyClock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

int BindLoopback(std::uint16_t& port)
{
    const int descriptor = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (descriptor < 0)
        return -1;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t size = sizeof(address);
    if (bind(descriptor, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        getsockname(descriptor, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        ::close(descriptor);
        return -1;
    }
    port = ntohs(address.sin_port);
    return descriptor;
}

}  // namespace

LoopbackPeer::~LoopbackPeer()
{
    Close();
}

LoopbackPeer::LoopbackPeer(LoopbackPeer&& other) noexcept : m_descriptor(other.m_descriptor)
{
    other.m_descriptor = -1;
}

LoopbackPeer& LoopbackPeer::operator=(LoopbackPeer&& other) noexcept
{
    if (this != &other) {
        Close();
        m_descriptor = other.m_descriptor;
        other.m_descriptor = -1;
    }
    return *this;
}

void LoopbackPeer::Close()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
    m_descriptor = -1;
}

bool LoopbackPeer::SendAll(std::span<const std::uint8_t> bytes, int timeoutMs)
{
    const auto deadline = SteadyClock::now() + std::chrono::milliseconds(timeoutMs);
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        pollfd entry{m_descriptor, POLLOUT, 0};
        if (::poll(&entry, 1, RemainingMs(deadline)) <= 0)
            return false;
        const ssize_t result = ::send(m_descriptor, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (result < 0 && errno != EINTR && errno != EAGAIN)
            return false;
        if (result > 0)
            sent += static_cast<std::size_t>(result);
    }
    return true;
}

std::optional<std::vector<std::uint8_t>> LoopbackPeer::ReadExactly(std::size_t count, int timeoutMs)
{
    const auto deadline = SteadyClock::now() + std::chrono::milliseconds(timeoutMs);
    std::vector<std::uint8_t> bytes(count);
    std::size_t got = 0;
    while (got < count) {
        pollfd entry{m_descriptor, POLLIN, 0};
        if (::poll(&entry, 1, RemainingMs(deadline)) <= 0)
            return std::nullopt;
        const ssize_t result = ::recv(m_descriptor, bytes.data() + got, count - got, 0);
        if (result == 0)
            return std::nullopt;
        if (result < 0 && errno != EINTR && errno != EAGAIN)
            return std::nullopt;
        if (result > 0)
            got += static_cast<std::size_t>(result);
    }
    return bytes;
}

bool LoopbackPeer::WaitForClose(int timeoutMs)
{
    const auto deadline = SteadyClock::now() + std::chrono::milliseconds(timeoutMs);
    std::uint8_t scratch[4096];
    for (;;) {
        pollfd entry{m_descriptor, POLLIN, 0};
        if (::poll(&entry, 1, RemainingMs(deadline)) <= 0)
            return false;
        const ssize_t result = ::recv(m_descriptor, scratch, sizeof(scratch), 0);
        if (result == 0 || (result < 0 && errno == ECONNRESET))
            return true;
    }
}

LoopbackListener::LoopbackListener()
{
    m_descriptor = BindLoopback(m_port);
    if (m_descriptor >= 0 && listen(m_descriptor, 16) != 0)
        Close();
}

LoopbackListener::~LoopbackListener()
{
    Close();
}

void LoopbackListener::Close()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
    m_descriptor = -1;
}

LoopbackPeer LoopbackListener::Accept(int timeoutMs)
{
    pollfd entry{m_descriptor, POLLIN, 0};
    if (m_descriptor < 0 || ::poll(&entry, 1, timeoutMs) <= 0)
        return LoopbackPeer();
    return LoopbackPeer(accept4(m_descriptor, nullptr, nullptr, SOCK_CLOEXEC));
}

RefusingPort::RefusingPort()
{
    m_descriptor = BindLoopback(m_port);
}

RefusingPort::~RefusingPort()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

bool DriveUntil(const std::function<void()>& step, const std::function<bool()>& done,
                const std::function<int()>& descriptor, const std::function<bool()>& wantWrite, int timeoutMs)
{
    const auto deadline = SteadyClock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        step();
        if (done())
            return true;
        if (RemainingMs(deadline) == 0)
            return false;
        const int fd = descriptor ? descriptor() : -1;
        short events = POLLIN;
        if (wantWrite && wantWrite())
            events = static_cast<short>(events | POLLOUT);
        pollfd entry{fd, events, 0};
        // A negative descriptor is ignored by poll: the wait is then a plain
        // bounded pause before the next step.
        (void)::poll(&entry, 1, RemainingMs(deadline) < 10 ? RemainingMs(deadline) : 10);
    }
}

}  // namespace vaar::test
