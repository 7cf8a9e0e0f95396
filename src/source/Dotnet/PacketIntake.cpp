#include "Dotnet/PacketIntake.h"

#include <cstring>
#include <exception>
#include <memory>

#include <spdlog/spdlog.h>

#include "Core/Time/Ticks.h"
#include "Core/Utilities/Log/Log.h"
#include "Dotnet/Connection.h"
#include "Dotnet/ExpectedDisconnect.h"
#include "Network/IncomingPacketQueue.h"

Connection* SocketClient = nullptr;
bool SuppressOptionalPresentation = false;

namespace {

PacketDispatcher g_dispatcher = nullptr;

}  // namespace

PacketDispatcher SetPacketDispatcher(PacketDispatcher dispatcher)
{
    const PacketDispatcher previous = g_dispatcher;
    g_dispatcher = dispatcher;
    return previous;
}

void HandleIncomingPacket(std::int32_t handle, const std::uint8_t* bytes, std::int32_t size)
{
    // The takeover notice is read here, not in the dispatcher: the
    // connection may close before the next drain, and the close must find
    // the window open. The frame is still queued like any other.
    (void)vaar::net::NoteTakeoverNotice(bytes, size, Core::Time::TickMilliseconds());
    auto record = std::make_unique<PacketInfo>();
    record->handle = handle;
    if (bytes != nullptr && size > 0) {
        record->data = std::make_unique<std::uint8_t[]>(static_cast<std::size_t>(size));
        std::memcpy(record->data.get(), bytes, static_cast<std::size_t>(size));
        record->size = size;
    }
    Network::IncomingPacketQueue::Instance().Push(std::move(record));
}

void ProcessPacketCallback(const PacketInfo& record)
{
    if (record.event != Network::ConnectionEvent::None) {
        (void)Connection::ApplyQueuedEvent(record.handle, record.event);
        return;
    }
    if (SocketClient == nullptr || SocketClient->GetDeliveryHandle() != record.handle || record.handle == 0)
        return;
    SuppressOptionalPresentation = record.backlogged;
    if (g_dispatcher == nullptr)
        return;
    try {
        g_dispatcher(record.handle, record.data.get(), record.size);
    } catch (const std::exception& error) {
        SPDLOG_LOGGER_ERROR(vaar::log::Get("network"), "NET: Packet processing failed, handle={}, bytes={}: {}",
                            record.handle, record.size, error.what());
    } catch (...) {
        SPDLOG_LOGGER_ERROR(vaar::log::Get("network"),
                            "NET: Packet processing failed, handle={}, bytes={}: unknown exception", record.handle,
                            record.size);
    }
}
