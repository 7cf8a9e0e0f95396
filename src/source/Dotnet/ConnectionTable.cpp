#include "Dotnet/ConnectionTable.h"

#include <mutex>
#include <utility>
#include <vector>

#include "Dotnet/Connection.h"
#include "Network/IncomingPacketQueue.h"

namespace {

std::int32_t s_nextHandle = 0;
std::uint64_t s_nextRegistration = 0;

// The event path's registry. Made on first use and never freed: a socket
// host may report from another thread while the process exits.
struct EventRegistry {
    std::recursive_mutex mutex;
    std::map<std::int32_t, Connection*> connections;
};

EventRegistry& Connections()
{
    static EventRegistry* registry = new EventRegistry();
    return *registry;
}

}  // namespace

std::map<std::int32_t, Connection*>& BrowserConnections()
{
    // Never destroyed: a connection that outlives the process's static
    // objects still unregisters itself safely on its way out.
    static auto* table = new std::map<std::int32_t, Connection*>;
    return *table;
}

std::int32_t TakeNextConnectionHandle()
{
    s_nextHandle = s_nextHandle + 1;
    return s_nextHandle;
}

std::uint64_t NextConnectionRegistration()
{
    return ++s_nextRegistration;
}

bool TrySendOnConnection(std::int32_t handle, const std::uint8_t* bytes, std::int32_t size)
{
    const auto& table = BrowserConnections();
    const auto found = table.find(handle);
    if (found == table.end() || found->second == nullptr)
        return false;
    return found->second->Send(bytes, size);
}

bool SendOnConnection(std::int32_t handle, const std::uint8_t* bytes, std::int32_t size)
{
    return TrySendOnConnection(handle, bytes, size);
}

void PollBrowserConnections()
{
    std::vector<std::pair<std::int32_t, std::uint64_t>> snapshot;
    for (const auto& [handle, connection] : BrowserConnections()) {
        if (connection != nullptr)
            snapshot.emplace_back(handle, connection->GetRegistration());
    }
    for (const auto& [handle, registration] : snapshot) {
        const auto& table = BrowserConnections();
        const auto found = table.find(handle);
        if (found == table.end() || found->second == nullptr || found->second->GetRegistration() != registration)
            continue;
        found->second->PollInBrowser();
    }
}

void QueueEvent(std::int32_t handle, Network::ConnectionEvent event)
{
    auto record = std::make_unique<PacketInfo>();
    record->handle = handle;
    record->event = event;
    Network::IncomingPacketQueue::Instance().Push(std::move(record));
}

void Connection::OnOpenedS(std::int32_t handle)
{
    EventRegistry& registry = Connections();
    std::lock_guard lock(registry.mutex);
    if (registry.connections.count(handle) != 0)
        QueueEvent(handle, Network::ConnectionEvent::Opened);
}

void Connection::OnDisconnectedS(std::int32_t handle)
{
    EventRegistry& registry = Connections();
    std::lock_guard lock(registry.mutex);
    if (registry.connections.count(handle) != 0)
        QueueEvent(handle, Network::ConnectionEvent::Disconnected);
}

void Connection::OnPacketReceivedS(std::int32_t handle, std::int32_t size, const std::uint8_t* bytes)
{
    EventRegistry& registry = Connections();
    std::lock_guard lock(registry.mutex);
    const auto found = registry.connections.find(handle);
    if (found != registry.connections.end() && found->second != nullptr && bytes != nullptr && size > 0)
        found->second->OnPacketReceived(bytes, size);
}

bool Connection::ApplyQueuedEvent(std::int32_t handle, Network::ConnectionEvent event)
{
    EventRegistry& registry = Connections();
    std::lock_guard lock(registry.mutex);
    const auto found = registry.connections.find(handle);
    if (found == registry.connections.end() || found->second == nullptr)
        return false;
    found->second->Apply(event);
    return true;
}
