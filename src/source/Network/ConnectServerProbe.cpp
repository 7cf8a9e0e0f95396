#include "Network/ConnectServerProbe.h"

#include <array>
#include <cstddef>
#include <utility>

#include "Core/Time/Ticks.h"
#include "Network/PacketFramer.h"

namespace vaar::net {

namespace {

constexpr std::string_view kPrefix = "probe-net -- ";

std::string Hex(std::uint8_t byte)
{
    constexpr std::string_view digits = "0123456789ABCDEF";
    return {digits[byte >> 4], digits[byte & 0x0F]};
}

const char* PhaseText(ProbePhase phase)
{
    switch (phase) {
    case ProbePhase::WaitingForHello:
        return "waiting for the hello";
    case ProbePhase::WaitingForServerList:
        return "waiting for the server list";
    default:
        return "waiting for the connection info";
    }
}

// The code and sub-code of a frame, 0 where it is too short to hold them.
struct FrameHead {
    std::uint8_t kind = 0;
    std::uint8_t code = 0;
    std::uint8_t subCode = 0;
};

FrameHead HeadOf(std::span<const std::uint8_t> frame)
{
    FrameHead head;
    if (frame.empty())
        return head;
    head.kind = frame[0];
    const std::size_t codeAt = FrameHeaderLength(head.kind);
    if (frame.size() > codeAt)
        head.code = frame[codeAt];
    if (frame.size() > codeAt + 1)
        head.subCode = frame[codeAt + 1];
    return head;
}

std::uint16_t ReadLe16(std::span<const std::uint8_t> bytes, std::size_t at)
{
    return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

std::uint16_t ReadBe16(std::span<const std::uint8_t> bytes, std::size_t at)
{
    return static_cast<std::uint16_t>((bytes[at] << 8) | bytes[at + 1]);
}

}  // namespace

ConnectServerProbe::ConnectServerProbe(std::string host, std::uint16_t port, LogFunction log, std::uint32_t timeoutMs,
                                       Clock clock)
    : m_host(std::move(host))
    , m_port(port)
    , m_log(std::move(log))
    , m_timeoutMs(timeoutMs)
    , m_clock(clock ? std::move(clock) : Clock([] { return Core::Time::TickMilliseconds(); }))
{
}

ConnectServerProbe::~ConnectServerProbe() = default;

std::uint64_t ConnectServerProbe::Now() const
{
    return m_clock();
}

void ConnectServerProbe::Log(const std::string& line) const
{
    if (m_log)
        m_log(std::string(kPrefix) + line);
}

void ConnectServerProbe::Start()
{
    const std::string endpoint = m_host + ":" + std::to_string(m_port);
    Log("connecting to " + endpoint);
    m_startedAt = Now();
    m_socket = std::make_unique<TcpSocket>(
        m_host, m_port, [this](std::span<const std::uint8_t> frame) { OnPacket(frame); }, kConnectTimeoutMs, m_clock);
    if (!m_socket->Start())
        Fail("could not begin the connection to " + endpoint + " (address not usable)");
}

ProbeResult ConnectServerProbe::Poll()
{
    if (m_result != ProbeResult::Pending || !m_socket)
        return m_result;
    const std::optional<SocketOutcome> outcome = m_socket->Poll();
    if (m_result != ProbeResult::Pending)
        return m_result;
    if (outcome) {
        if (*outcome == SocketOutcome::Closed) {
            Fail(std::string("connection closed by the server or the stream could not be framed, while ") +
                 PhaseText(m_phase));
        } else {
            Fail("could not open the connection to " + m_socket->EndpointLabel() +
                 ": refused or unreachable (or the open timed out)");
        }
        return m_result;
    }
    if (Now() - m_startedAt < m_timeoutMs) {
        if (m_socket->State() == SocketState::Open && !m_openLogged) {
            Log("socket open to " + m_socket->EndpointLabel());
            m_openLogged = true;
        }
    } else {
        Fail("timeout after " + std::to_string(m_timeoutMs) + " ms " + PhaseText(m_phase));
    }
    return m_result;
}

void ConnectServerProbe::OnPacket(std::span<const std::uint8_t> frame)
{
    if (m_result != ProbeResult::Pending || m_phase == ProbePhase::Done)
        return;
    switch (m_phase) {
    case ProbePhase::WaitingForHello:
        OnHello(frame);
        break;
    case ProbePhase::WaitingForServerList:
        OnServerList(frame);
        break;
    case ProbePhase::WaitingForConnectionInfo:
        OnConnectionInfo(frame);
        break;
    case ProbePhase::Done:
        break;
    }
}

void ConnectServerProbe::OnHello(std::span<const std::uint8_t> frame)
{
    const FrameHead head = HeadOf(frame);
    const bool hello = frame.size() > 3 && head.kind == 0xC1 && frame[1] >= 4 && frame[1] <= frame.size() &&
                       head.code == 0x00 && head.subCode == 0x01;
    if (!hello) {
        Ignore(frame);
        return;
    }
    Log("hello received; asking for the server list (F4 06)");
    m_phase = ProbePhase::WaitingForServerList;
    constexpr std::array<std::uint8_t, 4> request{0xC1, 0x04, 0xF4, 0x06};
    SendPacket(request);
}

void ConnectServerProbe::OnServerList(std::span<const std::uint8_t> frame)
{
    const FrameHead head = HeadOf(frame);
    if (head.kind != 0xC2 || head.code != 0xF4 || head.subCode != 0x06) {
        Ignore(frame);
        return;
    }
    const std::size_t size = frame.size();
    const std::string malformed = "malformed server list (" + std::to_string(size) + " bytes)";
    if (size < 7) {
        Fail(malformed);
        return;
    }
    const std::size_t length = ReadBe16(frame, 1);
    const std::size_t count = ReadBe16(frame, 5);
    if (length <= 6 || length > size || count > (length - 7) / 4) {
        Fail(malformed);
        return;
    }
    std::string line = "server list: " + std::to_string(count) + " servers";
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t entry = 7 + i * 4;
        line += i == 0 ? ": id=" : ", id=";
        line += std::to_string(ReadLe16(frame, entry));
        line += " load=" + std::to_string(frame[entry + 2]) + "%";
    }
    Log(line);
    if (count == 0) {
        Fail("the server list holds 0 servers");
        return;
    }
    m_serverCode = ReadLe16(frame, 7);
    m_phase = ProbePhase::WaitingForConnectionInfo;
    const std::array<std::uint8_t, 6> request{0xC1, 0x06, 0xF4, 0x03, static_cast<std::uint8_t>(m_serverCode & 0xFF),
                                              static_cast<std::uint8_t>(m_serverCode >> 8)};
    SendPacket(request);
}

void ConnectServerProbe::OnConnectionInfo(std::span<const std::uint8_t> frame)
{
    const FrameHead head = HeadOf(frame);
    if (head.kind != 0xC1 || head.code != 0xF4 || head.subCode != 0x03) {
        Ignore(frame);
        return;
    }
    if (frame.size() < 2 || frame[1] < 22 || frame[1] > frame.size()) {
        Fail("malformed connection info (" + std::to_string(frame.size()) + " bytes)");
        return;
    }
    std::string address;
    for (std::size_t i = 4; i < 20 && frame[i] != 0; ++i)
        address += static_cast<char>(frame[i]);
    Log("game server " + std::to_string(m_serverCode) + " is at " + address + ":" +
        std::to_string(ReadLe16(frame, 20)));
    Succeed();
}

void ConnectServerProbe::Ignore(std::span<const std::uint8_t> frame)
{
    const FrameHead head = HeadOf(frame);
    Log("ignoring packet " + Hex(head.kind) + " " + Hex(head.code) + " " + Hex(head.subCode) + ", " +
        std::to_string(frame.size()) + " bytes");
}

void ConnectServerProbe::SendPacket(std::span<const std::uint8_t> frame)
{
    if (m_socket)
        m_socket->Send(frame);
}

void ConnectServerProbe::Succeed()
{
    m_result = ProbeResult::Succeeded;
    m_phase = ProbePhase::Done;
    Log("OK: connect server answered the list and the connection info");
    if (m_socket)
        m_socket->Close();
}

void ConnectServerProbe::Fail(const std::string& message)
{
    if (m_result != ProbeResult::Pending)
        return;
    m_result = ProbeResult::Failed;
    Log("FAILED: " + message);
    if (m_socket)
        m_socket->Close();
}

}  // namespace vaar::net
