#pragma once
// Table-driven checks of request frames: each row sends one request on a
// loopback connection and names the exact bytes the peer must read. Rows of
// the packet-logged classes also expect the one console line of the send.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Dotnet/Connection.h"
#include "Network/Packets/RequestConnection.h"

namespace vaar::test {

using Bytes = std::vector<std::uint8_t>;

Bytes Concat(std::initializer_list<Bytes> parts);
inline Bytes Zeros(std::size_t count) { return Bytes(count, 0); }
inline Bytes Text(const std::string& text) { return Bytes(text.begin(), text.end()); }
/// `count` copies of `byte`.
inline Bytes Repeat(std::uint8_t byte, std::size_t count) { return Bytes(count, byte); }

struct RequestCase {
    const char* name;  // the request's logged name is the part before the first '_'
    std::function<void(std::int32_t handle)> send;
    Bytes expected;
    bool logged = true;
};

class RequestFrameTest : public RequestConnectionTest, public ::testing::WithParamInterface<RequestCase> {};

/// A request that must not go out: `send` runs, then a marker request, and
/// the marker must be the first thing the peer reads. `warning` is the one
/// line the refusal logs on the network channel; null: it logs none.
struct RefusedCase {
    const char* name;
    std::function<void(std::int32_t handle)> send;
    const char* warning = nullptr;
};

class RefusedRequestTest : public RequestConnectionTest, public ::testing::WithParamInterface<RefusedCase> {};

template <typename Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& info)
{
    return info.param.name;
}

}  // namespace vaar::test

#define VAAR_GAME(call) [](std::int32_t h) { PacketFunctions_ClientToServer(h).call; }
#define VAAR_CUSTOM(call) [](std::int32_t h) { PacketFunctions_ClientToServer_Custom(h).call; }
#define VAAR_CHAT(call) [](std::int32_t h) { PacketFunctions_ChatServer(h).call; }
#define VAAR_CHAT_CUSTOM(call) [](std::int32_t h) { PacketFunctions_ChatServer_Custom(h).call; }
