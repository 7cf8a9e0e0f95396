#pragma once
// A plain loopback connection for request tests: requests sent on its
// handle are read back at the peer, byte for byte. Console lines (SDL_Log)
// are captured for the checks on the packet log.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Network/Support/Loopback.h"

class Connection;

namespace vaar::test {

class RequestConnectionTest : public ::testing::Test {
public:
    static std::vector<std::string>& ConsoleLines();

protected:
    void SetUp() override;
    void TearDown() override;

    /// Reads `count` bytes the client sent; no value when they do not come.
    std::optional<std::vector<std::uint8_t>> Sent(std::size_t count);
    /// True when the peer has nothing more to read right now.
    bool NothingMoreSent();

    std::int32_t Handle() const;

    LoopbackListener m_listener;
    std::unique_ptr<Connection> m_connection;
    LoopbackPeer m_peer;
};

}  // namespace vaar::test
