#include "Network/TcpSocket.h"

#include <netinet/in.h>
#include <sys/socket.h>

#include <cstdint>
#include <vector>

#include <netdb.h>

#include <gtest/gtest.h>

#include "Network/Support/Loopback.h"
#include "Network/Support/TestFrames.h"

namespace {

using vaar::test::FilledFrame;
using vaar::net::SocketOutcome;
using vaar::net::SocketState;
using vaar::net::TcpSocket;
using vaar::test::DriveUntil;
using Bytes = std::vector<std::uint8_t>;

// A socket under test with the outcomes and frames it produced.
struct Client {
    std::vector<Bytes> frames;
    std::vector<SocketOutcome> outcomes;
    std::uint64_t now = 1000;
    TcpSocket socket;

    Client(const std::string& host, std::uint16_t port, bool fakeClock = false)
        : socket(host, port, [this](std::span<const std::uint8_t> f) { frames.emplace_back(f.begin(), f.end()); },
                 10000, fakeClock ? TcpSocket::Clock([this] { return now; }) : TcpSocket::Clock())
    {
    }

    void Step()
    {
        if (const auto outcome = socket.Poll())
            outcomes.push_back(*outcome);
    }

    bool DriveUntil(const std::function<bool()>& done)
    {
        return vaar::test::DriveUntil([this] { Step(); }, done, [this] { return socket.Descriptor(); },
                                      [this] { return socket.State() == SocketState::Connecting; });
    }

    bool Open()
    {
        return DriveUntil([this] { return socket.State() == SocketState::Open; });
    }
};

TEST(TcpSocketTest, QueuesWhileConnectingThenExchangesFrames)
{
    vaar::test::LoopbackListener listener;
    Client client("127.0.0.1", listener.Port());
    EXPECT_EQ(client.socket.EndpointLabel(), "127.0.0.1:" + std::to_string(listener.Port()));
    ASSERT_TRUE(client.socket.Start()) << client.socket.LastError();
    EXPECT_EQ(client.socket.ResolvedAddress(), "127.0.0.1");
    const Bytes first = FilledFrame(0xC1, 5, 0xA1);
    const Bytes second = FilledFrame(0xC2, 300, 0xA2);
    client.socket.Send(first);
    client.socket.Send(second);
    vaar::test::LoopbackPeer peer = listener.Accept();
    ASSERT_TRUE(peer.IsValid());
    ASSERT_TRUE(client.Open());

    Bytes expected = first;
    expected.insert(expected.end(), second.begin(), second.end());
    EXPECT_EQ(peer.ReadExactly(expected.size()), expected);

    const Bytes third = FilledFrame(0xC4, 20, 0xA3);
    client.socket.Send(third);
    EXPECT_EQ(peer.ReadExactly(third.size()), third);

    const Bytes reply = FilledFrame(0xC3, 9, 0xB1);
    ASSERT_TRUE(peer.SendAll(reply));
    ASSERT_TRUE(client.DriveUntil([&] { return !client.frames.empty(); }));
    EXPECT_EQ(client.frames, std::vector<Bytes>{reply});
    EXPECT_TRUE(client.outcomes.empty());
}

TEST(TcpSocketTest, FramesSplitAcrossWritesArriveWhole)
{
    vaar::test::LoopbackListener listener;
    Client client("127.0.0.1", listener.Port());
    ASSERT_TRUE(client.socket.Start());
    vaar::test::LoopbackPeer peer = listener.Accept();
    ASSERT_TRUE(client.Open());
    const std::vector<Bytes> frames = {FilledFrame(0xC1, 3, 1), FilledFrame(0xC2, 700, 2), FilledFrame(0xC1, 255, 3)};
    Bytes stream;
    for (const Bytes& f : frames)
        stream.insert(stream.end(), f.begin(), f.end());
    // One byte per write for the first part, then the rest at once.
    for (std::size_t i = 0; i < 40; ++i) {
        ASSERT_TRUE(peer.SendAll(std::span(stream).subspan(i, 1)));
        client.Step();
    }
    ASSERT_TRUE(peer.SendAll(std::span(stream).subspan(40)));
    ASSERT_TRUE(client.DriveUntil([&] { return client.frames.size() == frames.size(); }));
    EXPECT_EQ(client.frames, frames);
}

TEST(TcpSocketTest, PreOpenQueueDropsWhatWouldPassItsLimit)
{
    vaar::test::LoopbackListener listener;
    Client client("127.0.0.1", listener.Port());
    ASSERT_TRUE(client.socket.Start());
    const Bytes big = FilledFrame(0xC2, 60000, 1);
    const Bytes tooMuch = FilledFrame(0xC2, 10000, 2);
    const Bytes fits = FilledFrame(0xC2, 5000, 3);
    client.socket.Send(big);
    client.socket.Send(tooMuch);
    client.socket.Send(fits);
    vaar::test::LoopbackPeer peer = listener.Accept();
    ASSERT_TRUE(client.Open());
    Bytes expected = big;
    expected.insert(expected.end(), fits.begin(), fits.end());
    EXPECT_EQ(peer.ReadExactly(expected.size()), expected);
}

TEST(TcpSocketTest, RefusedConnectFailsToOpen)
{
    vaar::test::RefusingPort port;
    Client client("127.0.0.1", port.Port());
    ASSERT_TRUE(client.socket.Start());
    ASSERT_TRUE(client.DriveUntil([&] { return !client.outcomes.empty(); }));
    EXPECT_EQ(client.outcomes, std::vector<SocketOutcome>{SocketOutcome::OpenFailed});
    EXPECT_EQ(client.socket.State(), SocketState::Failed);
    EXPECT_EQ(client.socket.LastError(), "connect: error " + std::to_string(ECONNREFUSED));
    EXPECT_EQ(client.socket.Descriptor(), -1);
}

TEST(TcpSocketTest, ConnectTimesOutByTheClock)
{
    vaar::test::LoopbackListener listener;
    Client client("127.0.0.1", listener.Port(), true);
    ASSERT_TRUE(client.socket.Start());
    // The time-out is checked before the connect: a loopback connect would
    // otherwise complete at once. The boundary itself is AsyncSocketState's.
    client.now += 10000;
    client.Step();
    client.Step();
    EXPECT_EQ(client.outcomes, std::vector<SocketOutcome>{SocketOutcome::OpenFailed});
    EXPECT_EQ(client.socket.State(), SocketState::Failed);
    EXPECT_EQ(client.socket.LastError(), "connect: timed out after 10000 ms");
    EXPECT_EQ(client.socket.Descriptor(), -1);
}

TEST(TcpSocketTest, ServerCloseIsReportedByExactlyOnePoll)
{
    vaar::test::LoopbackListener listener;
    Client client("127.0.0.1", listener.Port());
    ASSERT_TRUE(client.socket.Start());
    vaar::test::LoopbackPeer peer = listener.Accept();
    ASSERT_TRUE(client.Open());
    const Bytes last = FilledFrame(0xC1, 4, 9);
    ASSERT_TRUE(peer.SendAll(last));
    peer.Close();
    ASSERT_TRUE(client.DriveUntil([&] { return !client.outcomes.empty(); }));
    client.Step();
    client.Step();
    EXPECT_EQ(client.outcomes, std::vector<SocketOutcome>{SocketOutcome::Closed});
    EXPECT_EQ(client.socket.LastError(), "receive: closed by the server");
    EXPECT_EQ(client.frames, std::vector<Bytes>{last}) << "frames before the close are delivered";
}

TEST(TcpSocketTest, StreamThatDoesNotFrameClosesTheConnection)
{
    vaar::test::LoopbackListener listener;
    Client client("127.0.0.1", listener.Port());
    ASSERT_TRUE(client.socket.Start());
    vaar::test::LoopbackPeer peer = listener.Accept();
    ASSERT_TRUE(client.Open());
    ASSERT_TRUE(peer.SendAll(Bytes{0xC1, 0x03, 0x01, 0xC5, 0x03, 0x00}));
    ASSERT_TRUE(client.DriveUntil([&] { return !client.outcomes.empty(); }));
    EXPECT_EQ(client.outcomes, std::vector<SocketOutcome>{SocketOutcome::Closed});
    EXPECT_EQ(client.socket.State(), SocketState::Closed);
    EXPECT_EQ(client.socket.LastError(), "receive: a stream that does not frame as packets");
    EXPECT_EQ(client.frames.size(), 1u);
    EXPECT_TRUE(peer.WaitForClose());
}

TEST(TcpSocketTest, OwnerCloseReportsNothingAndDropsLaterSends)
{
    vaar::test::LoopbackListener listener;
    Client client("127.0.0.1", listener.Port());
    ASSERT_TRUE(client.socket.Start());
    vaar::test::LoopbackPeer peer = listener.Accept();
    ASSERT_TRUE(client.Open());
    client.socket.Close();
    client.socket.Send(FilledFrame(0xC1, 3, 1));
    client.Step();
    EXPECT_TRUE(client.outcomes.empty());
    EXPECT_EQ(client.socket.State(), SocketState::Closed);
    EXPECT_TRUE(peer.WaitForClose()) << "nothing sent after the close";
}

TEST(TcpSocketTest, SendBufferLimitEndsTheConnection)
{
    vaar::test::LoopbackListener listener;
    Client client("127.0.0.1", listener.Port());
    ASSERT_TRUE(client.socket.Start());
    vaar::test::LoopbackPeer peer = listener.Accept();
    ASSERT_TRUE(client.Open());
    // Keep the kernel's share small so that our own buffer fills.
    const int small = 4096;
    ASSERT_EQ(setsockopt(client.socket.Descriptor(), SOL_SOCKET, SO_SNDBUF, &small, sizeof(small)), 0);
    const Bytes frame = FilledFrame(0xC2, 65535, 7);
    for (int i = 0; i < 80 && client.outcomes.empty(); ++i) {
        client.socket.Send(frame);
        client.Step();
    }
    EXPECT_EQ(client.outcomes, std::vector<SocketOutcome>{SocketOutcome::Closed});
    EXPECT_EQ(client.socket.LastError(), "send: more than 1048576 bytes waiting");
    EXPECT_EQ(client.socket.PendingSendBytes(), 0u);
}

TEST(TcpSocketTest, OnePollReadsAtMostItsBudget)
{
    vaar::test::LoopbackListener listener;
    Client client("127.0.0.1", listener.Port());
    ASSERT_TRUE(client.socket.Start());
    vaar::test::LoopbackPeer peer = listener.Accept();
    ASSERT_TRUE(client.Open());
    const Bytes frame = FilledFrame(0xC2, 4096, 5);
    const std::size_t count = 128;  // 512 KiB, twice the budget
    Bytes stream;
    for (std::size_t i = 0; i < count; ++i)
        stream.insert(stream.end(), frame.begin(), frame.end());
    std::size_t sent = 0;
    std::size_t mostInOnePoll = 0;
    while (client.frames.size() < count) {
        if (sent < stream.size()) {
            const std::size_t chunk = std::min<std::size_t>(65536, stream.size() - sent);
            ASSERT_TRUE(peer.SendAll(std::span(stream).subspan(sent, chunk)));
            sent += chunk;
        }
        const std::size_t before = client.frames.size();
        ASSERT_TRUE(client.DriveUntil([&] { return client.frames.size() > before; }));
        mostInOnePoll = std::max(mostInOnePoll, client.frames.size() - before);
    }
    EXPECT_LE(mostInOnePoll * frame.size(), TcpSocket::kReceiveBudget);
    EXPECT_TRUE(client.outcomes.empty());
}

TEST(TcpSocketTest, EmptyHostFailsToStartWithoutChangingState)
{
    Client client("", 1);
    EXPECT_FALSE(client.socket.Start());
    EXPECT_EQ(client.socket.LastError(), "resolve: no host");
    EXPECT_EQ(client.socket.State(), SocketState::Idle);
    client.Step();
    EXPECT_TRUE(client.outcomes.empty());
}

TEST(TcpSocketTest, StartTwiceLeavesTheFirstConnection)
{
    vaar::test::LoopbackListener listener;
    Client client("127.0.0.1", listener.Port());
    ASSERT_TRUE(client.socket.Start());
    const int descriptor = client.socket.Descriptor();
    EXPECT_FALSE(client.socket.Start());
    EXPECT_EQ(client.socket.LastError(), "start: already started");
    EXPECT_EQ(client.socket.Descriptor(), descriptor);
    vaar::test::LoopbackPeer peer = listener.Accept();
    EXPECT_TRUE(client.Open());
}

TEST(TcpSocketTest, HostNameResolvesToIpv4)
{
    // A system without a hosts entry for localhost (a bare chroot) has no
    // name to resolve: nothing of ours to test there.
    addrinfo hints{};
    hints.ai_family = AF_INET;
    addrinfo* found = nullptr;
    if (getaddrinfo("localhost", nullptr, &hints, &found) != 0)
        GTEST_SKIP() << "this system does not resolve localhost";
    freeaddrinfo(found);

    vaar::test::LoopbackListener listener;
    Client client("localhost", listener.Port());
    ASSERT_TRUE(client.socket.Start()) << client.socket.LastError();
    EXPECT_EQ(client.socket.ResolvedAddress(), "127.0.0.1");
    vaar::test::LoopbackPeer peer = listener.Accept();
    EXPECT_TRUE(client.Open());
}

}  // namespace
