#pragma once
// A self-contained check that the connect server is reachable and answering:
// its own plain (unciphered) connection waits for the hello, asks for the
// server list, asks where the first listed game server is, and ends in
// success or failure. Every step writes one "probe-net -- " line through the
// creator's log function; the probe changes no state of the game.
//
// Main thread: Start() once, then Poll() once per frame while it answers
// Pending.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "Network/TcpSocket.h"

namespace vaar::net {

enum class ProbeResult : std::uint32_t { Pending = 0, Succeeded = 1, Failed = 2 };

enum class ProbePhase : std::uint32_t {
    WaitingForHello = 0,
    WaitingForServerList = 1,
    WaitingForConnectionInfo = 2,
    Done = 3,
};

class ConnectServerProbe {
public:
    using LogFunction = std::function<void(const std::string&)>;
    using Clock = TcpSocket::Clock;

    static constexpr std::uint32_t kConnectTimeoutMs = 10000;

    /// Nothing is opened yet. An empty `clock` means the process's tick.
    ConnectServerProbe(std::string host, std::uint16_t port, LogFunction log, std::uint32_t timeoutMs, Clock clock);
    ~ConnectServerProbe();
    ConnectServerProbe(const ConnectServerProbe&) = delete;
    ConnectServerProbe& operator=(const ConnectServerProbe&) = delete;

    /// Begins the connection; fails at once when it cannot begin.
    void Start();
    /// Advances the exchange; the result stays put once it is not Pending.
    ProbeResult Poll();

    /// One received frame (the socket's frame callback): moves the
    /// exchange on, or logs and skips a frame it does not expect.
    void OnPacket(std::span<const std::uint8_t> frame);

    [[nodiscard]] ProbeResult Result() const { return m_result; }
    [[nodiscard]] ProbePhase Phase() const { return m_phase; }

private:
    void SendPacket(std::span<const std::uint8_t> frame);
    void OnHello(std::span<const std::uint8_t> frame);
    void OnServerList(std::span<const std::uint8_t> frame);
    void OnConnectionInfo(std::span<const std::uint8_t> frame);
    void Ignore(std::span<const std::uint8_t> frame);
    void Succeed();
    void Fail(const std::string& message);
    void Log(const std::string& line) const;
    [[nodiscard]] std::uint64_t Now() const;

    std::string m_host;
    std::uint16_t m_port;
    LogFunction m_log;
    std::uint32_t m_timeoutMs;
    Clock m_clock;
    std::unique_ptr<TcpSocket> m_socket;
    ProbeResult m_result = ProbeResult::Pending;
    ProbePhase m_phase = ProbePhase::WaitingForHello;
    std::uint16_t m_serverCode = 0;
    std::uint64_t m_startedAt = 0;
    bool m_openLogged = false;
};

}  // namespace vaar::net
