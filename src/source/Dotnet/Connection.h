#pragma once
// One TCP connection of the client to one of its servers, named elsewhere by
// a handle.
//
// Workflow: `new Connection(host, port, encrypted, callback, deliverAtOnce)`
// connects and registers the handle (or ends closed at once); the frame body
// calls PollBrowserConnections() once per frame; requests go out with
// SendOnConnection(handle, ...); every received, deciphered frame reaches the
// packet callback. However the connection ends it leaves the handle table and
// its handle becomes 0; its owner then deletes it. Handles start at 1, grow by
// one per connect attempt and are never given twice. Main thread only.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "Network/PacketInfo.h"

namespace vaar::net {
class ClientPacketCipher;
class TcpSocket;
}  // namespace vaar::net

class PacketFunctions_ChatServer;
class PacketFunctions_ClientToServer;
class PacketFunctions_ConnectServer;

class Connection {
public:
    /// Receives every deciphered frame: (handle, bytes, size).
    using PacketCallback = void (*)(std::int32_t, const std::uint8_t*, std::int32_t);

    enum class State : std::uint8_t { Connecting = 0, Open = 1, Closed = 2 };

    static constexpr std::uint32_t kConnectTimeoutMs = 10000;
    static constexpr std::int32_t kTracedFrames = 8;

    /// Connects to `host` (UTF-16, zero-terminated, may be null) and `port`.
    /// With `encrypted` the connection uses the packet cipher with the
    /// deployment's keys. While `deliverAtOnce` is false, frames are held
    /// until StartReceiving().
    Connection(const char16_t* host, int port, bool encrypted, PacketCallback callback, bool deliverAtOnce);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    /// Hands one plain frame to the socket (enciphered first when the
    /// connection has a cipher). False when nothing was handed over.
    [[nodiscard]] bool Send(const std::uint8_t* bytes, std::int32_t size);
    /// Delivers the held frames, oldest first, and every later frame at once.
    void StartReceiving();
    /// The owner's close: leaves the handle table at once, reports no outcome.
    void Close();

    /// One poll of the socket; PollBrowserConnections calls it.
    void PollInBrowser();
    /// Applies a connection event to the state.
    void Apply(Network::ConnectionEvent event);

    /// The millisecond clock of sockets made from now on; null restores the
    /// process tick. For tests that drive a connect time-out.
    using Clock = std::uint64_t (*)();
    static void SetSocketClock(Clock clock);

    /// The event path by handle, for a socket host that reports from outside
    /// (any thread). No connection registers there in this client, so these
    /// find nothing and ApplyQueuedEvent answers false.
    static void OnOpenedS(std::int32_t handle);
    static void OnDisconnectedS(std::int32_t handle);
    static void OnPacketReceivedS(std::int32_t handle, std::int32_t size, const std::uint8_t* bytes);
    /// The queue consumer's entry for event records.
    [[nodiscard]] static bool ApplyQueuedEvent(std::int32_t handle, Network::ConnectionEvent event);

    [[nodiscard]] std::int32_t GetHandle() const { return m_handle; }
    /// The handle frames must carry to be processed; 0 after Close.
    [[nodiscard]] std::int32_t GetDeliveryHandle() const { return m_deliveryHandle; }
    [[nodiscard]] State GetState() const { return m_state; }
    [[nodiscard]] bool EverOpened() const { return m_everOpened; }
    [[nodiscard]] bool ClosedByOwner() const { return m_closedByOwner; }
    [[nodiscard]] bool IsEncrypted() const { return m_cipher != nullptr; }
    [[nodiscard]] std::uint64_t GetRegistration() const { return m_registration; }
    /// The host as given, a colon and the port.
    [[nodiscard]] const std::wstring& GetEndpointText() const { return m_endpointText; }
    /// Frames received while delivery waits for StartReceiving.
    [[nodiscard]] std::size_t HeldFrameCount() const { return m_heldFrames.size(); }
    /// The socket, or null when it could not start: for waiting on readiness.
    [[nodiscard]] const vaar::net::TcpSocket* GetSocket() const { return m_socket.get(); }

    /// Request objects bound to the handle; null when the connection never registered.
    [[nodiscard]] PacketFunctions_ChatServer* ToChatServer() const { return m_chatRequests.get(); }
    [[nodiscard]] PacketFunctions_ConnectServer* ToConnectServer() const { return m_connectRequests.get(); }
    [[nodiscard]] PacketFunctions_ClientToServer* ToGameServer() const { return m_gameRequests.get(); }

private:
    [[nodiscard]] bool ConnectInBrowser(const char16_t* host, int port, bool encrypted);
    void ReceiveInBrowser(std::span<const std::uint8_t> frame);
    void DeliverInBrowser(const std::uint8_t* bytes, std::int32_t size);
    void OnPacketReceived(const std::uint8_t* bytes, std::int32_t size);
    void TraceReceivedInBrowser(const std::uint8_t* bytes, std::int32_t size);
    void Unregister();
    void CreatePacketFunctions();

    std::unique_ptr<PacketFunctions_ChatServer> m_chatRequests;
    std::unique_ptr<PacketFunctions_ConnectServer> m_connectRequests;
    std::unique_ptr<PacketFunctions_ClientToServer> m_gameRequests;
    std::int32_t m_handle = 0;
    std::int32_t m_deliveryHandle = 0;
    State m_state = State::Connecting;
    bool m_everOpened = false;
    bool m_closedByOwner = false;
    PacketCallback m_callback = nullptr;
    bool m_deliverAtOnce = false;
    bool m_firstPacketLogged = false;
    std::unique_ptr<vaar::net::TcpSocket> m_socket;
    std::unique_ptr<vaar::net::ClientPacketCipher> m_cipher;
    bool m_undecipherable = false;
    std::wstring m_endpointText;
    std::int32_t m_traceCount = 0;
    std::vector<std::vector<std::uint8_t>> m_heldFrames;
    std::uint64_t m_registration = 0;
};
