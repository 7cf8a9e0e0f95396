// The HUD's requests on a loopback game connection: the buff strip's
// cancel carries the skill and the hero's key of the moment it is sent.

#include "Network/Protocol/HudRequests.h"

#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "Dotnet/Connection.h"
#include "Dotnet/ConnectionTable.h"
#include "Network/PacketCipherKeys.h"
#include "Network/Packets/PacketFunctions_ClientToServer.h"
#include "Network/Protocol/ProtocolState.h"
#include "Network/Support/Loopback.h"
#include "Network/Support/TestCipherKeys.h"
#include "Network/TcpSocket.h"

namespace {

void Ignore(std::int32_t, const std::uint8_t*, std::int32_t) {}

class HudRequestsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        vaar::net::SetPacketCipherKeys(vaar::test::ClientSideKeys());
        m_connection = std::make_unique<Connection>(u"127.0.0.1", m_listener.Port(), false, Ignore, true);
        m_peer = m_listener.Accept();
        ASSERT_TRUE(m_peer.IsValid());
        ASSERT_TRUE(vaar::test::DriveUntil([] { PollBrowserConnections(); },
                                           [this] { return m_connection->GetState() == Connection::State::Open; },
                                           [this] { return m_connection->GetSocket()->Descriptor(); },
                                           [] { return true; }));
    }

    void TearDown() override
    {
        m_connection.reset();
        vaar::net::ClearPacketCipherKeys();
        HeroKey = 0;
    }

    vaar::test::LoopbackListener m_listener;
    std::unique_ptr<Connection> m_connection;
    vaar::test::LoopbackPeer m_peer;
};

TEST_F(HudRequestsTest, BuffCancelNamesTheSkillAndTheHero)
{
    const PacketFunctions_ClientToServer requests(m_connection->GetHandle());
    HeroKey = 0x0506;
    Network::Protocol::SendBuffCancel(&requests, 0x0304);
    EXPECT_EQ(m_peer.ReadExactly(7, 2000), (std::vector<std::uint8_t>{0xC1, 0x07, 0x1B, 0x03, 0x04, 0x05, 0x06}));
}

TEST_F(HudRequestsTest, WithoutAConnectionNothingIsSent)
{
    Network::Protocol::SendBuffCancel(nullptr, 0x0304);
    EXPECT_FALSE(m_peer.ReadExactly(1, 0).has_value());
}

}  // namespace
