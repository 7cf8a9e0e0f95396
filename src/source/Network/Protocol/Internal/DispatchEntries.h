#pragma once
// The dispatch table's rows: head code, sub-code and route, in code order.

#include <span>

#include "Network/Protocol/DispatchTable.h"

namespace Network::Protocol::Internal {

constexpr int kNoSubCode = -1;       // a code without sub-codes
constexpr int kSpecialSubCode = -2;  // chosen by a rule of its own in ResolveRoute

struct Entry {
    std::uint8_t code;
    int subCode;
    RouteInfo info;
};

/// Every row; a row's index is its RouteId.
[[nodiscard]] std::span<const Entry> DispatchEntries();

}  // namespace Network::Protocol::Internal
