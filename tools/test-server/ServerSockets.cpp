#include "ServerSockets.h"

#include <arpa/inet.h>
#include <cerrno>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Tools::TestServer {
namespace {

bool MakeNonBlocking(int descriptor)
{
    const int flags = ::fcntl(descriptor, F_GETFL, 0);
    return flags >= 0 && ::fcntl(descriptor, F_SETFL, flags | O_NONBLOCK) == 0;
}

}  // namespace

SocketHandle::~SocketHandle()
{
    Close();
}

SocketHandle::SocketHandle(SocketHandle&& other) noexcept : m_descriptor(other.m_descriptor)
{
    other.m_descriptor = -1;
}

SocketHandle& SocketHandle::operator=(SocketHandle&& other) noexcept
{
    if (this != &other) {
        Close();
        m_descriptor = other.m_descriptor;
        other.m_descriptor = -1;
    }
    return *this;
}

void SocketHandle::Close()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
    m_descriptor = -1;
}

std::optional<SocketHandle> Listen(const std::string& address, std::uint16_t port)
{
    sockaddr_in where{};
    where.sin_family = AF_INET;
    where.sin_port = htons(port);
    if (::inet_pton(AF_INET, address.c_str(), &where.sin_addr) != 1)
        return std::nullopt;
    SocketHandle socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (!socket.IsValid())
        return std::nullopt;
    const int yes = 1;
    (void)::setsockopt(socket.Descriptor(), SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    if (::bind(socket.Descriptor(), reinterpret_cast<const sockaddr*>(&where), sizeof where) != 0 ||
        ::listen(socket.Descriptor(), 16) != 0 || !MakeNonBlocking(socket.Descriptor()))
        return std::nullopt;
    return socket;
}

std::uint16_t BoundPort(const SocketHandle& listener)
{
    sockaddr_in where{};
    socklen_t size = sizeof where;
    if (::getsockname(listener.Descriptor(), reinterpret_cast<sockaddr*>(&where), &size) != 0)
        return 0;
    return ntohs(where.sin_port);
}

std::optional<SocketHandle> AcceptOne(const SocketHandle& listener)
{
    SocketHandle stream(::accept4(listener.Descriptor(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
    if (!stream.IsValid())
        return std::nullopt;
    return stream;
}

IoResult ReadSome(const SocketHandle& stream, std::vector<std::uint8_t>& into, std::size_t limit)
{
    const std::size_t before = into.size();
    into.resize(before + limit);
    const ssize_t got = ::recv(stream.Descriptor(), into.data() + before, limit, 0);
    into.resize(before + (got > 0 ? static_cast<std::size_t>(got) : 0));
    if (got > 0)
        return IoResult::Progress;
    if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
        return IoResult::WouldBlock;
    return IoResult::Closed;
}

IoResult WriteSome(const SocketHandle& stream, std::vector<std::uint8_t>& pending)
{
    if (pending.empty())
        return IoResult::WouldBlock;
    const ssize_t sent = ::send(stream.Descriptor(), pending.data(), pending.size(), MSG_NOSIGNAL);
    if (sent > 0) {
        pending.erase(pending.begin(), pending.begin() + sent);
        return IoResult::Progress;
    }
    if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
        return IoResult::WouldBlock;
    return IoResult::Closed;
}

}  // namespace Tools::TestServer
