#pragma once
// One non-blocking IPv4 TCP stream to one of the game's servers, driven by
// polling from the main loop.
//
// Workflow: construct with host, port and a frame callback; Start() resolves
// and begins the connect; call Poll() once per frame; Send() whole frames
// (queued until the connect completes). Poll() returns how the connection
// ended exactly once; LastError() then holds the reason. Every operation and
// the frame callback run on the thread that calls Poll(); nothing blocks.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Network/AsyncSocketState.h"
#include "Network/PacketFramer.h"

namespace vaar::net {

class TcpSocket {
public:
    using FrameCallback = std::function<void(std::span<const std::uint8_t>)>;
    using Clock = std::function<std::uint64_t()>;

    static constexpr std::uint64_t kPreOpenLimit = 65536;
    static constexpr std::size_t kSendBufferLimit = 1048576;
    static constexpr std::size_t kReceiveBudget = 262144;
    static constexpr std::size_t kReadChunk = 16384;
    static constexpr std::size_t kLargestWrite = 1073741824;

    /// Nothing is resolved or opened yet. An empty `clock` means the
    /// process's millisecond tick.
    TcpSocket(std::string host, std::uint16_t port, FrameCallback onFrame, std::uint32_t connectTimeoutMs,
              Clock clock);
    ~TcpSocket();
    TcpSocket(const TcpSocket&) = delete;
    TcpSocket& operator=(const TcpSocket&) = delete;

    /// Resolves the host (a dotted IPv4 address needs no lookup) and begins
    /// the connect. False with LastError() set and the state unchanged when
    /// it cannot.
    [[nodiscard]] bool Start();
    /// One step: time-out check, connect completion, flush, receive.
    /// Returns the outcome once, if the connection has ended.
    [[nodiscard]] std::optional<SocketOutcome> Poll();
    /// Sends one whole frame; queued while connecting, dropped silently when
    /// the socket is not alive or the pre-open queue is full.
    void Send(std::span<const std::uint8_t> frame);
    /// The owner's close: no outcome is reported.
    void Close();

    [[nodiscard]] SocketState State() const { return m_state.State(); }
    [[nodiscard]] const std::string& EndpointLabel() const { return m_endpointLabel; }
    [[nodiscard]] const std::string& ResolvedAddress() const { return m_resolvedAddress; }
    [[nodiscard]] const std::string& LastError() const { return m_lastError; }
    /// The descriptor, or -1: for waiting on readiness in tests and tools.
    [[nodiscard]] int Descriptor() const { return m_descriptor; }
    [[nodiscard]] std::size_t PendingSendBytes() const { return m_sendBuffer.size(); }

private:
    void Release();
    void Fail(std::string message);
    void Transmit(std::span<const std::uint8_t> bytes);
    void Flush();
    void Receive();
    void CheckConnect();
    [[nodiscard]] std::uint64_t Now() const;

    std::string m_host;
    std::uint16_t m_port;
    std::string m_endpointLabel;
    FrameCallback m_onFrame;
    std::uint32_t m_connectTimeoutMs;
    Clock m_clock;
    AsyncSocketState m_state;
    PacketFramer m_framer;
    std::vector<std::uint8_t> m_sendBuffer;
    std::string m_resolvedAddress;
    std::string m_lastError;
    int m_descriptor = -1;
};

}  // namespace vaar::net
