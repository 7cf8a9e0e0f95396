#pragma once
// The dispatcher: hands each frame of the game connection to the function
// bound to its route.
//
// Workflow: each subsystem binds its handlers to routes by name at start-up
// (Bind); the frame body's drain calls ProcessPacket for every frame of the
// game connection. A route with nothing bound drops its frames and counts
// them (UnboundFrames); binding a handler never changes the table. Main
// thread only.

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "Network/Protocol/DispatchTable.h"

namespace Network::Protocol {

/// One frame as a handler receives it; the bytes stay owned by the queue
/// record until the handler returns.
struct ReceivedFrame {
    std::span<const std::uint8_t> bytes;  ///< the whole frame
    std::int32_t length = 0;
    int c3c4Flag = 0;  ///< 1 when the frame-kind byte is above C2
};

/// A bound handler. The result is read only for the join-map-server route,
/// where 0 means the frame was dropped; other handlers return 1.
using RouteHandler = std::function<int(const ReceivedFrame&)>;

class PacketDispatcher {
public:
    /// The client's dispatcher, made on first use.
    static PacketDispatcher& Instance();

    PacketDispatcher();

    /// Binds `handler` to the route of that handler name; false when no
    /// route has the name. A later bind replaces an earlier one.
    bool Bind(std::string_view handlerName, RouteHandler handler);
    void Bind(RouteId route, RouteHandler handler);
    void UnbindAll();
    [[nodiscard]] bool IsBound(RouteId route) const;

    /// Routes one frame and runs its handler, with the dispatcher's own
    /// diagnostics; answers how the frame was routed.
    Resolution Dispatch(std::span<const std::uint8_t> frame);

    /// Frames that reached a route with no handler bound.
    [[nodiscard]] std::uint64_t UnboundFrames() const { return m_unbound; }

private:
    void ReportDropped(const Resolution& resolution, std::size_t length);

    std::vector<RouteHandler> m_handlers;
    std::uint64_t m_unbound = 0;
};

/// Binds a handler that reads the frame's bytes and always counts the frame
/// as handled; false when no route has the name.
template <void (*Handler)(std::span<const std::uint8_t>)>
bool BindSpan(PacketDispatcher& dispatcher, std::string_view handlerName)
{
    return dispatcher.Bind(handlerName, [](const ReceivedFrame& frame) {
        Handler(frame.bytes);
        return 1;
    });
}

}  // namespace Network::Protocol

/// The dispatcher entry that the queue consumer calls for each frame of
/// the game connection.
void ProcessPacket(const std::uint8_t* frame, std::int32_t length);
