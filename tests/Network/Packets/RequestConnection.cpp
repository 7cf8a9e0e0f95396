#include "Network/Packets/RequestConnection.h"

#include <SDL3/SDL_log.h>

#include <cstdlib>

#include "Dotnet/Connection.h"
#include "Dotnet/ConnectionTable.h"
#include "Network/PacketCipherKeys.h"
#include "Network/Support/TestCipherKeys.h"
#include "Network/TcpSocket.h"

namespace vaar::test {
namespace {

void Capture(void*, int, SDL_LogPriority, const char* message)
{
    RequestConnectionTest::ConsoleLines().emplace_back(message);
}

void Ignore(std::int32_t, const std::uint8_t*, std::int32_t) {}

// The packet log switch is read once per process: these tests run with it
// on, set before any test can read it.
const bool kPacketLogOn = [] { return setenv("VAAR_PACKET_LOG", "1", 1) == 0; }();

}  // namespace

std::vector<std::string>& RequestConnectionTest::ConsoleLines()
{
    static std::vector<std::string> lines;
    return lines;
}

void RequestConnectionTest::SetUp()
{
    ConsoleLines().clear();
    SDL_SetLogOutputFunction(Capture, nullptr);
    vaar::net::SetPacketCipherKeys(ClientSideKeys());
    m_connection = std::make_unique<Connection>(u"127.0.0.1", m_listener.Port(), false, Ignore, true);
    m_peer = m_listener.Accept();
    ASSERT_TRUE(m_peer.IsValid());
    ASSERT_TRUE(DriveUntil([] { PollBrowserConnections(); },
                           [this] { return m_connection->GetState() == Connection::State::Open; },
                           [this] { return m_connection->GetSocket()->Descriptor(); }, [] { return true; }));
}

void RequestConnectionTest::TearDown()
{
    m_connection.reset();
    vaar::net::ClearPacketCipherKeys();
    SDL_SetLogOutputFunction(SDL_GetDefaultLogOutputFunction(), nullptr);
}

std::optional<std::vector<std::uint8_t>> RequestConnectionTest::Sent(std::size_t count)
{
    return m_peer.ReadExactly(count, 2000);
}

bool RequestConnectionTest::NothingMoreSent()
{
    return !m_peer.ReadExactly(1, 0).has_value();
}

std::int32_t RequestConnectionTest::Handle() const
{
    return m_connection->GetHandle();
}

}  // namespace vaar::test
