#pragma once
// Where each server frame goes: the map from head code, sub-code, frame kind
// and length to a named route.
//
// Resolving is pure: it reads at most the bytes the choice needs and never
// calls a handler, so the dispatcher, the tests and the fuzz target share
// one answer for every frame. A route names the handler that owns its
// packet; binding a function to a route is the dispatcher's business.

#include <cstdint>
#include <span>
#include <string_view>

namespace Network::Protocol {

/// How a route's handler takes the frame.
enum class HandlerArguments : std::uint8_t {
    Frame = 0,              ///< the frame pointer alone
    FrameLength = 1,        ///< frame pointer and length
    FrameFlag = 2,          ///< frame pointer and the C3/C4 flag
    FrameLengthFlag = 3,    ///< frame pointer, length and the C3/C4 flag
    Span = 4,               ///< a span over the whole frame
    FrameLengthSession = 5, ///< frame, 64-bit length and the registration session
    Dispatcher = 6,         ///< handled by the dispatcher itself
};

using RouteId = std::uint16_t;

struct RouteInfo {
    std::string_view handler;  ///< the handler's name, or the dispatcher's own case
    HandlerArguments arguments = HandlerArguments::Frame;
};

enum class DispatchOutcome : std::uint8_t {
    Routed = 0,          ///< `route` is set
    UnknownCode = 1,     ///< the head code has no entry
    UnknownSubCode = 2,  ///< the sub-code (or reported sub-code) has no entry
    TooShort = 3,        ///< a byte the choice reads lies past the frame's end
    ConditionUnmet = 4,  ///< the code's kind or length condition does not hold
};

struct Resolution {
    DispatchOutcome outcome = DispatchOutcome::UnknownCode;
    RouteId route = 0;
    std::uint8_t headCode = 0;
    int subCode = -1;    ///< the sub-code read (or reported), -1 when none was read
    bool c3c4 = false;   ///< the frame-kind byte is above C2
};

/// Every route, in table order; a RouteId indexes this span.
[[nodiscard]] std::span<const RouteInfo> Routes();
/// The route of a handler name, or -1 when no route has that name.
[[nodiscard]] int FindRoute(std::string_view handler);

/// Chooses the route of one complete frame. `gameServerConnected` decides
/// the meaning of head code F4. Never reads past `frame`.
[[nodiscard]] Resolution ResolveRoute(std::span<const std::uint8_t> frame, bool gameServerConnected);

}  // namespace Network::Protocol
