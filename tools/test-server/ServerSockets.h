#pragma once
// The server's plain sockets: a non-blocking IPv4 listener and the
// accepted streams, each closing its descriptor when it goes.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Tools::TestServer {

class SocketHandle {
public:
    explicit SocketHandle(int descriptor = -1) : m_descriptor(descriptor) {}
    ~SocketHandle();
    SocketHandle(SocketHandle&& other) noexcept;
    SocketHandle& operator=(SocketHandle&& other) noexcept;
    SocketHandle(const SocketHandle&) = delete;
    SocketHandle& operator=(const SocketHandle&) = delete;

    [[nodiscard]] int Descriptor() const { return m_descriptor; }
    [[nodiscard]] bool IsValid() const { return m_descriptor >= 0; }
    void Close();

private:
    int m_descriptor;
};

/// A listening socket on `address`:`port` (0: the kernel chooses); none
/// when the port is taken or the address is not IPv4.
[[nodiscard]] std::optional<SocketHandle> Listen(const std::string& address, std::uint16_t port);

/// The port a listener got.
[[nodiscard]] std::uint16_t BoundPort(const SocketHandle& listener);

/// One waiting connection, non-blocking; none when nothing waits.
[[nodiscard]] std::optional<SocketHandle> AcceptOne(const SocketHandle& listener);

enum class IoResult : std::uint8_t { Progress, WouldBlock, Closed };

/// Appends what can be read now (at most `limit` bytes) to `into`.
[[nodiscard]] IoResult ReadSome(const SocketHandle& stream, std::vector<std::uint8_t>& into, std::size_t limit);

/// Writes from the front of `pending` and removes what went out.
[[nodiscard]] IoResult WriteSome(const SocketHandle& stream, std::vector<std::uint8_t>& pending);

}  // namespace Tools::TestServer
