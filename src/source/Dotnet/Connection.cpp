#include "Dotnet/Connection.h"

#include <SDL3/SDL_log.h>
#include <spdlog/spdlog.h>

#include "Core/Platform/TextConversion.h"
#include "Core/Utilities/Log/Log.h"
#include "Dotnet/ConnectionErrorReport.h"
#include "Dotnet/ConnectionTable.h"
#include "Network/ClientPacketCipher.h"
#include "Network/EnvironmentSwitches.h"
#include "Network/Packets/PacketFunctions_ChatServer.h"
#include "Network/Packets/PacketFunctions_ClientToServer.h"
#include "Network/Packets/PacketFunctions_ConnectServer.h"
#include "Network/PacketCipherKeys.h"
#include "Network/TcpSocket.h"

namespace {

Connection::Clock g_socketClock = nullptr;

// Each UTF-16 unit becomes one wide character: pairs are not joined, so a
// host holding a surrogate gives a text that EndpointForLog refuses.
std::wstring EndpointText(const char16_t* host, int port)
{
    std::wstring text;
    if (host != nullptr) {
        for (const char16_t* unit = host; *unit != 0; ++unit)
            text.push_back(static_cast<wchar_t>(*unit));
    }
    text += L":" + std::to_wstring(port);
    return text;
}

std::string NarrowHost(const char16_t* host)
{
    std::string narrow;
    if (host == nullptr)
        return narrow;
    for (const char16_t* unit = host; *unit != 0; ++unit)
        narrow.push_back(*unit < 128 ? static_cast<char>(*unit) : '?');
    return narrow;
}

// UTF-8 for the log; a surrogate or a value above U+10FFFF gives an empty text.
std::string EndpointForLog(const std::wstring& text)
{
    std::string out;
    for (wchar_t wide : text) {
        const auto c = static_cast<std::uint32_t>(wide);
        if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF)
            return {};
        Core::Platform::AppendUtf8(out, c == '\\' ? U'/' : static_cast<char32_t>(c));
    }
    return out;
}

}  // namespace

Connection::Connection(const char16_t* host, int port, bool encrypted, PacketCallback callback, bool deliverAtOnce)
    : m_callback(callback), m_deliverAtOnce(deliverAtOnce)
{
    if (!ConnectInBrowser(host, port, encrypted))
        Apply(Network::ConnectionEvent::Disconnected);
}

void Connection::SetSocketClock(Clock clock)
{
    g_socketClock = clock;
}

Connection::~Connection()
{
    Unregister();
    m_socket.reset();
}

bool Connection::ConnectInBrowser(const char16_t* host, int port, bool encrypted)
{
    m_cipher.reset();
    m_undecipherable = false;
    m_traceCount = 0;
    m_endpointText = EndpointText(host, port);

    const vaar::net::PacketCipherKeys* keys = encrypted ? vaar::net::ConfiguredPacketCipherKeys() : nullptr;
    if (keys != nullptr)
        m_cipher = std::make_unique<vaar::net::ClientPacketCipher>(*keys);

    m_handle = TakeNextConnectionHandle();

    m_socket = std::make_unique<vaar::net::TcpSocket>(
        NarrowHost(host), static_cast<std::uint16_t>(port),
        [this](std::span<const std::uint8_t> frame) { ReceiveInBrowser(frame); }, kConnectTimeoutMs,
        g_socketClock != nullptr ? vaar::net::TcpSocket::Clock(g_socketClock) : vaar::net::TcpSocket::Clock());
    const auto network = vaar::log::Get("network");
    // Without the deployment's keys an enciphered connection cannot speak to
    // the server at all: refuse it like a socket that cannot start.
    const bool started = (!encrypted || keys != nullptr) && m_socket->Start();
    if (!started) {
        const std::string reason =
            encrypted && keys == nullptr ? "cipher: no packet cipher keys configured" : m_socket->LastError();
        SPDLOG_LOGGER_ERROR(network, "NET: socket to {} did not start -- {}", m_socket->EndpointLabel(), reason);
        m_socket.reset();
        return false;
    }

    SPDLOG_LOGGER_INFO(network, "NET: connecting to {} ({})", m_socket->EndpointLabel(), m_socket->ResolvedAddress());
    SPDLOG_LOGGER_INFO(network, "NET: browser socket handle={} for {} through {}{}", m_handle,
                       EndpointForLog(m_endpointText), m_socket->EndpointLabel(), m_cipher ? ", encrypted" : "");
    if (m_cipher)
        SDL_Log("net -- handle %d is a game server: SimpleModulus and Xor32 on", m_handle);

    m_registration = NextConnectionRegistration();
    m_deliveryHandle = m_handle;
    BrowserConnections()[m_handle] = this;
    CreatePacketFunctions();
    return true;
}

bool Connection::Send(const std::uint8_t* bytes, std::int32_t size)
{
    if (m_handle <= 0 || m_state == State::Closed || !m_socket)
        return false;
    const std::span<const std::uint8_t> frame(bytes, bytes != nullptr && size > 0 ? static_cast<std::size_t>(size) : 0);
    if (!m_cipher) {
        m_socket->Send(frame);
        return true;
    }
    std::optional<std::vector<std::uint8_t>> enciphered = m_cipher->EncryptOutgoing(frame);
    if (!enciphered) {
        SDL_Log("net -- a %02X packet of %d bytes on handle %d was not sent: shorter than its header, or too long "
                "for its header's length once encrypted",
                frame.empty() ? 0u : static_cast<unsigned>(frame[0]), size, m_handle);
        return false;
    }
    m_socket->Send(*enciphered);
    return true;
}

void Connection::StartReceiving()
{
    if (m_deliverAtOnce || m_handle <= 0)
        return;
    m_deliverAtOnce = true;
    std::vector<std::vector<std::uint8_t>> held;
    held.swap(m_heldFrames);
    for (const auto& frame : held)
        OnPacketReceived(frame.data(), static_cast<std::int32_t>(frame.size()));
}

void Connection::Close()
{
    m_deliveryHandle = 0;
    if (m_state != State::Closed)
        m_closedByOwner = true;
    m_state = State::Closed;
    if (m_handle > 0) {
        if (m_socket)
            m_socket->Close();
        Apply(Network::ConnectionEvent::Disconnected);
    }
}

void Connection::PollInBrowser()
{
    if (!m_socket)
        return;
    if (m_undecipherable && m_state != State::Closed) {
        m_socket->Close();
        Apply(Network::ConnectionEvent::Disconnected);
        return;
    }
    const std::optional<vaar::net::SocketOutcome> outcome = m_socket->Poll();
    if (m_state == State::Connecting && m_socket->State() == vaar::net::SocketState::Open)
        Apply(Network::ConnectionEvent::Opened);
    if (!outcome)
        return;
    const bool closed = *outcome == vaar::net::SocketOutcome::Closed;
    SPDLOG_LOGGER_WARN(vaar::log::Get("network"), "NET: handle {} to {} {} -- {}", m_handle,
                       m_socket->EndpointLabel(), closed ? "closed" : "failed to open", m_socket->LastError());
    if (!closed)
        ReportConnectionNotOpened(m_endpointText);
    Apply(Network::ConnectionEvent::Disconnected);
}

void Connection::ReceiveInBrowser(std::span<const std::uint8_t> frame)
{
    if (m_undecipherable)
        return;
    if (!m_cipher) {
        DeliverInBrowser(frame.data(), static_cast<std::int32_t>(frame.size()));
        return;
    }
    std::optional<std::vector<std::uint8_t>> plain = m_cipher->DecryptIncoming(frame);
    if (!plain) {
        SDL_Log("net -- a %02X packet of %zu bytes on handle %d would not decrypt (counter or checksum); closing",
                static_cast<unsigned>(frame[0]), frame.size(), m_handle);
        m_undecipherable = true;
        return;
    }
    DeliverInBrowser(plain->data(), static_cast<std::int32_t>(plain->size()));
}

void Connection::DeliverInBrowser(const std::uint8_t* bytes, std::int32_t size)
{
    if (m_deliverAtOnce)
        OnPacketReceived(bytes, size);
    else
        m_heldFrames.emplace_back(bytes, bytes + size);
}

void Connection::OnPacketReceived(const std::uint8_t* bytes, std::int32_t size)
{
    TraceReceivedInBrowser(bytes, size);
    if (!m_firstPacketLogged) {
        SPDLOG_LOGGER_INFO(vaar::log::Get("dotnet"),
                           "NET: First packet received -- handle={} size={} (callback path working)", m_handle, size);
        m_firstPacketLogged = true;
    }
    if (m_callback != nullptr)
        m_callback(m_handle, bytes, size);
}

void Connection::TraceReceivedInBrowser(const std::uint8_t* bytes, std::int32_t size)
{
    if (m_traceCount >= kTracedFrames || !vaar::net::PacketLogEnabled())
        return;
    ++m_traceCount;
    const auto at = [&](std::int32_t offset) -> unsigned { return offset < size ? bytes[offset] : 0u; };
    const unsigned type = at(0);
    const std::int32_t codeAt = (type == 0xC2 || type == 0xC4) ? 3 : 2;
    SDL_Log("net -- received %02X code %02X sub %02X, %d bytes, handle %d", type, at(codeAt), at(codeAt + 1), size,
            m_handle);
}

void Connection::Apply(Network::ConnectionEvent event)
{
    const auto dotnet = vaar::log::Get("dotnet");
    if (event == Network::ConnectionEvent::Opened) {
        if (m_state != State::Connecting)
            return;
        m_state = State::Open;
        m_everOpened = true;
        SPDLOG_LOGGER_INFO(dotnet, "NET: connected, handle={}", m_handle);
        return;
    }
    if (event != Network::ConnectionEvent::Disconnected)
        return;
    const bool wasConnecting = m_state == State::Connecting;
    m_state = State::Closed;
    SPDLOG_LOGGER_INFO(dotnet, "NET: {}, handle={}", wasConnecting ? "connect failed" : "disconnected", m_handle);
    Unregister();
    m_handle = 0;
}

void Connection::Unregister()
{
    auto& table = BrowserConnections();
    const auto found = table.find(m_handle);
    if (found != table.end() && found->second == this)
        table.erase(found);
}

void Connection::CreatePacketFunctions()
{
    m_chatRequests = std::make_unique<PacketFunctions_ChatServer>(m_handle);
    m_connectRequests = std::make_unique<PacketFunctions_ConnectServer>(m_handle);
    m_gameRequests = std::make_unique<PacketFunctions_ClientToServer>(m_handle);
}
