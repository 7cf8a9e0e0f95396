#include "Dotnet/Connection.h"

#include <SDL3/SDL_log.h>
#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Core/Utilities/Log/Log.h"
#include "Dotnet/ConnectionErrorReport.h"
#include "Dotnet/ConnectionTable.h"
#include "Dotnet/PacketIntake.h"
#include "Network/IncomingPacketQueue.h"
#include "Network/Packets/PacketFunctions_ChatServer.h"
#include "Network/Packets/PacketFunctions_ClientToServer.h"
#include "Network/Packets/PacketFunctions_ConnectServer.h"
#include "Network/SimpleModulus.h"
#include "Network/Support/Loopback.h"
#include "Network/Support/TestCipherKeys.h"
#include "Network/TcpSocket.h"
#include "Network/XorCipher.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

std::vector<Bytes> g_dispatched;
std::vector<std::wstring> g_reportLines;
std::vector<std::string> g_consoleLines;

std::vector<bool> g_suppressedAtDispatch;

void Dispatch(std::int32_t, const std::uint8_t* bytes, std::int32_t size)
{
    g_dispatched.emplace_back(bytes, bytes + size);
    g_suppressedAtDispatch.push_back(SuppressOptionalPresentation);
}

void WriteReport(const std::wstring& line)
{
    g_reportLines.push_back(line);
}

void CaptureConsole(void*, int, SDL_LogPriority, const char* message)
{
    g_consoleLines.emplace_back(message);
}

void IgnoreRecord(const PacketInfo&) {}

std::uint64_t g_now = 0;
std::uint64_t FakeClock() { return g_now; }

// Replies to every frame with a fixed C1 frame from inside the poll.
void ReplyingCallback(std::int32_t handle, const std::uint8_t*, std::int32_t)
{
    const std::uint8_t reply[] = {0xC1, 0x04, 0x55, 0x01};
    EXPECT_TRUE(SendOnConnection(handle, reply, sizeof(reply)));
}

Bytes Frame(std::uint8_t type, std::size_t length, std::uint8_t code)
{
    Bytes frame(length, 0);
    for (std::size_t i = 0; i < length; ++i)
        frame[i] = static_cast<std::uint8_t>(i + code);
    frame[0] = type;
    if (type == 0xC2 || type == 0xC4) {
        frame[1] = static_cast<std::uint8_t>(length >> 8);
        frame[2] = static_cast<std::uint8_t>(length);
        frame[3] = code;
    } else {
        frame[1] = static_cast<std::uint8_t>(length);
        frame[2] = code;
    }
    return frame;
}

class ConnectionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_dispatched.clear();
        g_reportLines.clear();
        g_consoleLines.clear();
        m_sink = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(256);
        m_sink->set_pattern("[%n] [%l] %v");
        for (const char* channel : {"network", "dotnet"})
            vaar::log::Get(channel)->sinks().push_back(m_sink);
        SDL_GetLogOutputFunction(&m_previousOutput, &m_previousUserData);
        SDL_SetLogOutputFunction(CaptureConsole, nullptr);
        m_previousWriter = SetConnectionErrorReportWriter(WriteReport);
        m_previousDispatcher = SetPacketDispatcher(Dispatch);
        vaar::net::SetPacketCipherKeys(vaar::test::ClientSideKeys());
        Network::IncomingPacketQueue::Instance().DrainTo(IgnoreRecord, nullptr, nullptr);
    }

    void TearDown() override
    {
        SocketClient = nullptr;
        for (const char* channel : {"network", "dotnet"}) {
            auto& sinks = vaar::log::Get(channel)->sinks();
            sinks.erase(std::remove(sinks.begin(), sinks.end(), m_sink), sinks.end());
        }
        SDL_SetLogOutputFunction(m_previousOutput, m_previousUserData);
        SetConnectionErrorReportWriter(m_previousWriter);
        SetPacketDispatcher(m_previousDispatcher);
        vaar::net::ClearPacketCipherKeys();
    }

    std::vector<std::string> LogLines() const
    {
        std::vector<std::string> lines = m_sink->last_formatted();
        for (std::string& line : lines) {
            while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
                line.pop_back();
        }
        return lines;
    }

    std::size_t CountLog(const std::string& line) const
    {
        const auto lines = LogLines();
        return static_cast<std::size_t>(std::count(lines.begin(), lines.end(), line));
    }

    static bool HasConsole(const std::string& line)
    {
        return std::find(g_consoleLines.begin(), g_consoleLines.end(), line) != g_consoleLines.end();
    }

    // One frame of the client shell: poll every connection, then drain.
    static void RunFrame()
    {
        PollBrowserConnections();
        Network::IncomingPacketQueue::Instance().DrainTo(ProcessPacketCallback, nullptr, nullptr);
    }

    static bool Run(Connection& connection, const std::function<bool()>& done)
    {
        return vaar::test::DriveUntil(
            [] { RunFrame(); }, done,
            [&connection] { return connection.GetSocket() ? connection.GetSocket()->Descriptor() : -1; },
            [&connection] { return connection.GetState() == Connection::State::Connecting; });
    }

    static std::u16string Loopback() { return u"127.0.0.1"; }

    std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> m_sink;
    SDL_LogOutputFunction m_previousOutput = nullptr;
    void* m_previousUserData = nullptr;
    ConnectionErrorReportWriter m_previousWriter = nullptr;
    PacketDispatcher m_previousDispatcher = nullptr;
};

TEST_F(ConnectionTest, HandlesGrowByOneAndAreNeverReused)
{
    vaar::test::LoopbackListener listener;
    auto first = std::make_unique<Connection>(Loopback().c_str(), listener.Port(), false, HandleIncomingPacket, true);
    Connection second(Loopback().c_str(), listener.Port(), false, HandleIncomingPacket, true);
    Connection third(Loopback().c_str(), listener.Port(), false, HandleIncomingPacket, true);
    const std::int32_t base = first->GetHandle();
    EXPECT_GE(base, 1);
    EXPECT_EQ(second.GetHandle(), base + 1);
    EXPECT_EQ(third.GetHandle(), base + 2);
    EXPECT_EQ(BrowserConnections().at(base), first.get());
    first.reset();
    EXPECT_EQ(BrowserConnections().count(base), 0u);
    Connection fourth(Loopback().c_str(), listener.Port(), false, HandleIncomingPacket, true);
    EXPECT_EQ(fourth.GetHandle(), base + 3);
    ASSERT_NE(fourth.ToGameServer(), nullptr);
    EXPECT_EQ(fourth.ToGameServer()->GetHandle(), base + 3);
    EXPECT_EQ(fourth.ToConnectServer()->GetHandle(), base + 3);
    EXPECT_EQ(fourth.ToChatServer()->GetHandle(), base + 3);
}

TEST_F(ConnectionTest, SocketThatCannotStartEndsClosedInTheConstructor)
{
    Connection connection(u"", 44406, false, HandleIncomingPacket, true);
    EXPECT_EQ(connection.GetState(), Connection::State::Closed);
    EXPECT_EQ(connection.GetHandle(), 0);
    EXPECT_FALSE(connection.EverOpened());
    EXPECT_FALSE(connection.ClosedByOwner());
    EXPECT_EQ(connection.GetSocket(), nullptr);
    EXPECT_EQ(connection.ToGameServer(), nullptr);
    const auto lines = LogLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "[network] [error] NET: socket to :44406 did not start -- resolve: no host");
    EXPECT_EQ(lines[1].rfind("[dotnet] [info] NET: connect failed, handle=", 0), 0u) << lines[1];
    EXPECT_NE(lines[1], "[dotnet] [info] NET: connect failed, handle=0");
}

TEST_F(ConnectionTest, EncipheredConnectionWithoutDeploymentKeysDoesNotStart)
{
    vaar::net::ClearPacketCipherKeys();
    vaar::test::LoopbackListener listener;
    Connection connection(Loopback().c_str(), listener.Port(), true, HandleIncomingPacket, true);
    EXPECT_EQ(connection.GetState(), Connection::State::Closed);
    EXPECT_EQ(CountLog("[network] [error] NET: socket to 127.0.0.1:" + std::to_string(listener.Port()) +
                       " did not start -- cipher: no packet cipher keys configured"),
              1u);
}

TEST_F(ConnectionTest, RefusedConnectFailsToOpenAndIsReportedOnce)
{
    vaar::test::RefusingPort port;
    Connection connection(Loopback().c_str(), port.Port(), false, HandleIncomingPacket, true);
    const std::int32_t handle = connection.GetHandle();
    ASSERT_GT(handle, 0);
    ASSERT_TRUE(Run(connection, [&] { return connection.GetState() == Connection::State::Closed; }));
    for (int i = 0; i < 3; ++i)
        RunFrame();
    const std::string endpoint = "127.0.0.1:" + std::to_string(port.Port());
    EXPECT_EQ(CountLog("[network] [warning] NET: handle " + std::to_string(handle) + " to " + endpoint +
                       " failed to open -- connect: error " + std::to_string(ECONNREFUSED)),
              1u);
    EXPECT_EQ(CountLog("[dotnet] [info] NET: connect failed, handle=" + std::to_string(handle)), 1u);
    ASSERT_EQ(g_reportLines.size(), 1u);
    EXPECT_EQ(g_reportLines[0],
              L"NET: Cannot connect to 127.0.0.1:" + std::to_wstring(port.Port()) + L". Server may be offline.\r\n");
    EXPECT_EQ(connection.GetHandle(), 0);
    EXPECT_FALSE(connection.EverOpened());
    EXPECT_EQ(BrowserConnections().count(handle), 0u);
}

TEST_F(ConnectionTest, ConnectThatTimesOutFailsToOpen)
{
    vaar::test::LoopbackListener listener;
    g_now = 1000;
    Connection::SetSocketClock(FakeClock);
    Connection connection(Loopback().c_str(), listener.Port(), false, HandleIncomingPacket, true);
    Connection::SetSocketClock(nullptr);
    const std::int32_t handle = connection.GetHandle();
    // Checked before the connect, which on loopback would complete at once.
    g_now += Connection::kConnectTimeoutMs;
    RunFrame();
    RunFrame();
    EXPECT_EQ(connection.GetState(), Connection::State::Closed);
    EXPECT_EQ(connection.GetHandle(), 0);
    EXPECT_EQ(CountLog("[network] [warning] NET: handle " + std::to_string(handle) + " to 127.0.0.1:" +
                       std::to_string(listener.Port()) + " failed to open -- connect: timed out after 10000 ms"),
              1u);
    EXPECT_EQ(CountLog("[dotnet] [info] NET: connect failed, handle=" + std::to_string(handle)), 1u);
    EXPECT_EQ(g_reportLines.size(), 1u);
    EXPECT_EQ(BrowserConnections().count(handle), 0u);
}

TEST_F(ConnectionTest, GameServerFramesFlowBothWaysThroughTheCipherAndTheQueue)
{
    vaar::test::LoopbackListener listener;
    Connection connection(Loopback().c_str(), listener.Port(), true, HandleIncomingPacket, true);
    SocketClient = &connection;
    const std::int32_t handle = connection.GetHandle();
    EXPECT_TRUE(HasConsole("net -- handle " + std::to_string(handle) + " is a game server: SimpleModulus and Xor32 on"));
    vaar::test::LoopbackPeer peer = listener.Accept();
    ASSERT_TRUE(peer.IsValid());
    ASSERT_TRUE(Run(connection, [&] { return connection.GetState() == Connection::State::Open; }));
    EXPECT_EQ(CountLog("[dotnet] [info] NET: connected, handle=" + std::to_string(handle)), 1u);

    const vaar::net::PacketCipherKeys server = vaar::test::ServerSideKeys();
    vaar::net::SimpleModulusEncryptor serverOut(server.clientEncryption, server.blockFormat);
    vaar::net::SimpleModulusDecryptor serverIn(server.clientDecryption, server.blockFormat);

    const std::vector<Bytes> plain = {Frame(0xC1, 5, 0x10), Frame(0xC3, 20, 0x11), Frame(0xC2, 400, 0x12),
                                      Frame(0xC4, 1000, 0x13), Frame(0xC3, 3, 0x14)};
    Bytes stream;
    for (const Bytes& frame : plain) {
        const Bytes wire = *serverOut.Encrypt(frame);
        stream.insert(stream.end(), wire.begin(), wire.end());
    }
    // Two writes, cut inside the second enciphered frame.
    ASSERT_TRUE(peer.SendAll(std::span(stream).first(12)));
    RunFrame();
    ASSERT_TRUE(peer.SendAll(std::span(stream).subspan(12)));
    ASSERT_TRUE(Run(connection, [&] { return g_dispatched.size() == plain.size(); }));
    EXPECT_EQ(g_dispatched, plain);
    EXPECT_EQ(CountLog("[dotnet] [info] NET: First packet received -- handle=" + std::to_string(handle) +
                       " size=5 (callback path working)"),
              1u);

    const Bytes outC1 = Frame(0xC1, 6, 0x20);
    const Bytes outC3 = Frame(0xC3, 8, 0x21);
    EXPECT_TRUE(SendOnConnection(handle, outC1.data(), static_cast<std::int32_t>(outC1.size())));
    EXPECT_TRUE(SendOnConnection(handle, outC3.data(), static_cast<std::int32_t>(outC3.size())));
    auto wireC1 = peer.ReadExactly(6);
    auto wireC3 = peer.ReadExactly(13);
    ASSERT_TRUE(wireC1 && wireC3);
    vaar::net::Xor32Decrypt(*wireC1, server.xor32Key);
    EXPECT_EQ(*wireC1, outC1);
    auto readC3 = serverIn.Decrypt(*wireC3);
    ASSERT_TRUE(readC3);
    vaar::net::Xor32Decrypt(*readC3, server.xor32Key);
    EXPECT_EQ(*readC3, outC3);
}

TEST_F(ConnectionTest, FrameThatDoesNotDecipherClosesTheConnectionAfterEarlierFrames)
{
    vaar::test::LoopbackListener listener;
    Connection connection(Loopback().c_str(), listener.Port(), true, HandleIncomingPacket, true);
    SocketClient = &connection;
    const std::int32_t handle = connection.GetHandle();
    vaar::test::LoopbackPeer peer = listener.Accept();
    ASSERT_TRUE(Run(connection, [&] { return connection.GetState() == Connection::State::Open; }));

    const vaar::net::PacketCipherKeys server = vaar::test::ServerSideKeys();
    vaar::net::SimpleModulusEncryptor serverOut(server.clientEncryption, server.blockFormat);
    const Bytes good = Frame(0xC3, 10, 0x30);
    Bytes stream = *serverOut.Encrypt(good);
    Bytes bad = *serverOut.Encrypt(Frame(0xC3, 10, 0x31));
    bad[12] ^= 0xFF;  // checksum of the first block
    stream.insert(stream.end(), bad.begin(), bad.end());
    const Bytes after = Frame(0xC1, 4, 0x32);
    stream.insert(stream.end(), after.begin(), after.end());
    ASSERT_TRUE(peer.SendAll(stream));

    ASSERT_TRUE(Run(connection, [&] { return connection.GetState() == Connection::State::Closed; }));
    EXPECT_EQ(g_dispatched, std::vector<Bytes>{good});
    EXPECT_TRUE(HasConsole("net -- a C3 packet of 24 bytes on handle " + std::to_string(handle) +
                           " would not decrypt (counter or checksum); closing"));
    EXPECT_EQ(CountLog("[dotnet] [info] NET: disconnected, handle=" + std::to_string(handle)), 1u);
    EXPECT_EQ(BrowserConnections().count(handle), 0u);
    EXPECT_EQ(connection.GetHandle(), 0);
    EXPECT_TRUE(peer.WaitForClose());
}

struct PeerEndCase {
    const char* name;
    Bytes lastBytes;  // sent before the peer closes (or breaks the stream)
    bool peerCloses;
    const char* reason;
};

class ConnectionPeerEndTest : public ConnectionTest, public ::testing::WithParamInterface<PeerEndCase> {};

TEST_P(ConnectionPeerEndTest, EndIsReportedOnceAndEarlierFramesStillCount)
{
    const PeerEndCase& c = GetParam();
    vaar::test::LoopbackListener listener;
    Connection connection(Loopback().c_str(), listener.Port(), false, HandleIncomingPacket, true);
    SocketClient = &connection;
    const std::int32_t handle = connection.GetHandle();
    vaar::test::LoopbackPeer peer = listener.Accept();
    ASSERT_TRUE(Run(connection, [&] { return connection.GetState() == Connection::State::Open; }));
    const Bytes before = Frame(0xC1, 4, 0x40);
    Bytes stream = before;
    stream.insert(stream.end(), c.lastBytes.begin(), c.lastBytes.end());
    ASSERT_TRUE(peer.SendAll(stream));
    if (c.peerCloses)
        peer.Close();
    ASSERT_TRUE(Run(connection, [&] { return connection.GetState() == Connection::State::Closed; }));
    RunFrame();
    const std::string endpoint = "127.0.0.1:" + std::to_string(listener.Port());
    EXPECT_EQ(CountLog("[network] [warning] NET: handle " + std::to_string(handle) + " to " + endpoint +
                       " closed -- " + c.reason),
              1u);
    EXPECT_EQ(CountLog("[dotnet] [info] NET: disconnected, handle=" + std::to_string(handle)), 1u);
    EXPECT_TRUE(g_reportLines.empty());
    EXPECT_EQ(g_dispatched, std::vector<Bytes>{before});
    EXPECT_TRUE(connection.EverOpened());
    EXPECT_FALSE(connection.ClosedByOwner());
    EXPECT_EQ(BrowserConnections().count(handle), 0u);
    EXPECT_FALSE(SendOnConnection(handle, before.data(), 4));
}

INSTANTIATE_TEST_SUITE_P(
    Ends, ConnectionPeerEndTest,
    ::testing::Values(PeerEndCase{"ClosedByTheServer", {}, true, "receive: closed by the server"},
                      PeerEndCase{"StreamThatDoesNotFrame", {0xC1, 0x02}, false,
                                  "receive: a stream that does not frame as packets"}),
    [](const ::testing::TestParamInfo<PeerEndCase>& test) { return test.param.name; });

TEST_F(ConnectionTest, CloseDropsFramesQueuedBeforeIt)
{
    vaar::test::LoopbackListener listener;
    Connection connection(Loopback().c_str(), listener.Port(), false, HandleIncomingPacket, true);
    SocketClient = &connection;
    const std::int32_t handle = connection.GetHandle();
    vaar::test::LoopbackPeer peer = listener.Accept();
    ASSERT_TRUE(Run(connection, [&] { return connection.GetState() == Connection::State::Open; }));
    const Bytes frame = Frame(0xC1, 4, 0x50);
    Bytes twice = frame;
    twice.insert(twice.end(), frame.begin(), frame.end());
    ASSERT_TRUE(peer.SendAll(twice));
    // Poll without draining until both frames wait in the queue.
    ASSERT_TRUE(vaar::test::DriveUntil(
        [] { PollBrowserConnections(); },
        [] { return Network::IncomingPacketQueue::Instance().GetStats().depth == 2; },
        [&] { return connection.GetSocket()->Descriptor(); }));
    connection.Close();
    EXPECT_EQ(connection.GetDeliveryHandle(), 0);
    Network::IncomingPacketQueue::Instance().DrainTo(ProcessPacketCallback, nullptr, nullptr);
    EXPECT_TRUE(g_dispatched.empty());
    EXPECT_TRUE(connection.ClosedByOwner());
    EXPECT_EQ(connection.GetState(), Connection::State::Closed);
    EXPECT_EQ(connection.GetHandle(), 0);
    EXPECT_EQ(BrowserConnections().count(handle), 0u);
    EXPECT_EQ(CountLog("[dotnet] [info] NET: disconnected, handle=" + std::to_string(handle)), 1u);
    connection.Close();
    RunFrame();
    EXPECT_EQ(CountLog("[dotnet] [info] NET: disconnected, handle=" + std::to_string(handle)), 1u);
    for (const std::string& line : LogLines())
        EXPECT_EQ(line.find("[warning]"), std::string::npos) << line;
    EXPECT_FALSE(SendOnConnection(handle, frame.data(), 4));
    EXPECT_TRUE(peer.WaitForClose());
}

TEST_F(ConnectionTest, HeldFramesWaitForStartReceiving)
{
    vaar::test::LoopbackListener listener;
    Connection connection(Loopback().c_str(), listener.Port(), false, Dispatch, false);
    vaar::test::LoopbackPeer peer = listener.Accept();
    ASSERT_TRUE(Run(connection, [&] { return connection.GetState() == Connection::State::Open; }));
    const std::vector<Bytes> frames = {Frame(0xC1, 4, 1), Frame(0xC2, 5, 2), Frame(0xC1, 6, 3)};
    for (const Bytes& frame : frames)
        ASSERT_TRUE(peer.SendAll(frame));
    peer.Close();
    ASSERT_TRUE(Run(connection, [&] { return connection.GetState() == Connection::State::Closed; }));
    EXPECT_TRUE(g_dispatched.empty());
    EXPECT_EQ(connection.HeldFrameCount(), frames.size());
    connection.StartReceiving();
    EXPECT_TRUE(g_dispatched.empty()) << "a connection that has ended delivers nothing more";

    Connection later(Loopback().c_str(), listener.Port(), false, Dispatch, false);
    vaar::test::LoopbackPeer laterPeer = listener.Accept();
    ASSERT_TRUE(Run(later, [&] { return later.GetState() == Connection::State::Open; }));
    for (const Bytes& frame : frames)
        ASSERT_TRUE(laterPeer.SendAll(frame));
    ASSERT_TRUE(Run(later, [&] { return later.HeldFrameCount() == frames.size(); }));
    EXPECT_TRUE(g_dispatched.empty());
    later.StartReceiving();
    later.StartReceiving();
    EXPECT_EQ(g_dispatched, frames);
}

TEST_F(ConnectionTest, CallbackMaySendWhileBeingPolled)
{
    vaar::test::LoopbackListener listener;
    Connection connection(Loopback().c_str(), listener.Port(), false, ReplyingCallback, true);
    vaar::test::LoopbackPeer peer = listener.Accept();
    ASSERT_TRUE(Run(connection, [&] { return connection.GetState() == Connection::State::Open; }));
    ASSERT_TRUE(peer.SendAll(Frame(0xC1, 3, 0x71)));
    Bytes reply;
    ASSERT_TRUE(Run(connection, [&] {
        auto got = peer.ReadExactly(4, 0);
        if (got)
            reply = *got;
        return got.has_value();
    }));
    EXPECT_EQ(reply, (Bytes{0xC1, 0x04, 0x55, 0x01}));
}

TEST_F(ConnectionTest, FrameThatCannotBeEncipheredIsNotSentAndTheConnectionStays)
{
    vaar::test::LoopbackListener listener;
    Connection connection(Loopback().c_str(), listener.Port(), true, HandleIncomingPacket, true);
    const std::int32_t handle = connection.GetHandle();
    vaar::test::LoopbackPeer peer = listener.Accept();
    ASSERT_TRUE(Run(connection, [&] { return connection.GetState() == Connection::State::Open; }));
    Bytes tooLong(186, 0);
    tooLong[0] = 0xC3;
    tooLong[1] = 186;
    EXPECT_FALSE(connection.Send(tooLong.data(), 186));
    EXPECT_TRUE(HasConsole("net -- a C3 packet of 186 bytes on handle " + std::to_string(handle) +
                           " was not sent: shorter than its header, or too long for its header's length once "
                           "encrypted"));
    EXPECT_EQ(connection.GetState(), Connection::State::Open);
}

TEST_F(ConnectionTest, ConsumerDispatchesOnlyTheGameConnectionsFramesWithTheirBacklogFlag)
{
    vaar::test::LoopbackListener listener;
    Connection connection(Loopback().c_str(), listener.Port(), false, HandleIncomingPacket, true);
    const auto record = [](std::int32_t handle, bool backlogged) {
        PacketInfo info;
        info.handle = handle;
        info.size = 3;
        info.data = std::make_unique<std::uint8_t[]>(3);
        info.data[0] = 0xC1;
        info.data[1] = 0x03;
        info.data[2] = static_cast<std::uint8_t>(handle);
        info.backlogged = backlogged;
        return info;
    };
    g_suppressedAtDispatch.clear();
    ProcessPacketCallback(record(connection.GetHandle(), true));  // no game connection yet
    EXPECT_TRUE(g_dispatched.empty());
    SocketClient = &connection;
    ProcessPacketCallback(record(connection.GetHandle(), true));
    ProcessPacketCallback(record(connection.GetHandle() + 100, false));  // another connection's frame
    ProcessPacketCallback(record(connection.GetHandle(), false));
    EXPECT_EQ(g_dispatched.size(), 2u);
    EXPECT_EQ(g_suppressedAtDispatch, (std::vector<bool>{true, false}));
}

TEST_F(ConnectionTest, SendsToUnknownHandlesAnswerFalse)
{
    const std::uint8_t frame[] = {0xC1, 0x03, 0x00};
    EXPECT_FALSE(SendOnConnection(0, frame, 3));
    EXPECT_FALSE(SendOnConnection(-1, frame, 3));
    EXPECT_FALSE(TrySendOnConnection(999999, frame, 3));
}

TEST_F(ConnectionTest, EventPathByHandleFindsNoConnection)
{
    vaar::test::LoopbackListener listener;
    Connection connection(Loopback().c_str(), listener.Port(), false, HandleIncomingPacket, true);
    const std::int32_t handle = connection.GetHandle();
    Connection::OnOpenedS(handle);
    Connection::OnDisconnectedS(handle);
    EXPECT_EQ(Network::IncomingPacketQueue::Instance().GetStats().depth, 0u);
    EXPECT_FALSE(Connection::ApplyQueuedEvent(handle, Network::ConnectionEvent::Disconnected));
    EXPECT_EQ(connection.GetState(), Connection::State::Connecting);
    // A queued event record reaches the consumer and changes nothing here either.
    QueueEvent(handle, Network::ConnectionEvent::Disconnected);
    Network::IncomingPacketQueue::Instance().DrainTo(ProcessPacketCallback, nullptr, nullptr);
    EXPECT_EQ(connection.GetHandle(), handle);
}

}  // namespace
