#include "Network/ConnectServerProbe.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Network/Support/Loopback.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using vaar::net::ConnectServerProbe;
using vaar::net::ProbePhase;
using vaar::net::ProbeResult;
using vaar::test::LoopbackListener;
using vaar::test::LoopbackPeer;

const Bytes kHello{0xC1, 0x04, 0x00, 0x01};
const Bytes kListRequest{0xC1, 0x04, 0xF4, 0x06};

// A C2 F4 06 list of (code, load) entries.
Bytes ServerList(const std::vector<std::pair<std::uint16_t, std::uint8_t>>& entries, int declared = -1)
{
    const std::size_t count = declared < 0 ? entries.size() : static_cast<std::size_t>(declared);
    Bytes frame{0xC2, 0, 0, 0xF4, 0x06, static_cast<std::uint8_t>(count >> 8), static_cast<std::uint8_t>(count)};
    for (const auto& [code, load] : entries) {
        frame.push_back(static_cast<std::uint8_t>(code));
        frame.push_back(static_cast<std::uint8_t>(code >> 8));
        frame.push_back(load);
        frame.push_back(0);
    }
    frame[1] = static_cast<std::uint8_t>(frame.size() >> 8);
    frame[2] = static_cast<std::uint8_t>(frame.size());
    return frame;
}

Bytes ConnectionInfo(const std::string& address, std::uint16_t port, std::uint8_t length = 22)
{
    Bytes frame(length, 0);
    frame[0] = 0xC1;
    frame[1] = length;
    frame[2] = 0xF4;
    frame[3] = 0x03;
    for (std::size_t i = 0; i < address.size() && i < 16; ++i)
        frame[4 + i] = static_cast<std::uint8_t>(address[i]);
    if (length >= 22) {
        frame[20] = static_cast<std::uint8_t>(port);
        frame[21] = static_cast<std::uint8_t>(port >> 8);
    }
    return frame;
}

// A probe against a loopback listener, with its log and a clock the test moves.
struct ProbeRun {
    LoopbackListener listener;
    LoopbackPeer peer;
    std::vector<std::string> lines;
    std::uint64_t now = 5000;
    std::unique_ptr<ConnectServerProbe> probe;

    explicit ProbeRun(std::uint32_t timeoutMs = 15000)
    {
        probe = std::make_unique<ConnectServerProbe>(
            "127.0.0.1", listener.Port(), [this](const std::string& line) { lines.push_back(line); }, timeoutMs,
            [this] { return now; });
        probe->Start();
        peer = listener.Accept();
    }

    // Polls until `done` or the result leaves Pending.
    bool PollUntil(const std::function<bool()>& done)
    {
        return vaar::test::DriveUntil([this] { probe->Poll(); },
                                      [&] { return done() || probe->Result() != ProbeResult::Pending; },
                                      [] { return -1; });
    }

    bool Send(const Bytes& frame) { return peer.SendAll(frame); }

    [[nodiscard]] std::size_t CountStartingWith(const std::string& prefix) const
    {
        std::size_t n = 0;
        for (const std::string& line : lines)
            n += line.rfind(prefix, 0) == 0 ? 1 : 0;
        return n;
    }
    [[nodiscard]] bool Logged(const std::string& line) const
    {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    [[nodiscard]] std::string Log() const
    {
        std::string all;
        for (const std::string& line : lines)
            all += line + "\n";
        return all;
    }
};

TEST(ConnectServerProbeTest, HelloListAndConnectionInfoSucceedWithPlainFrames)
{
    ProbeRun run;
    ASSERT_TRUE(run.peer.IsValid());
    ASSERT_TRUE(run.PollUntil([&] { return run.CountStartingWith("probe-net -- socket open to ") > 0; }));
    // An unexpected frame first is logged and skipped.
    ASSERT_TRUE(run.Send({0xC1, 0x05, 0x0E, 0x00, 0x00}));
    ASSERT_TRUE(run.Send(kHello));
    ASSERT_TRUE(run.PollUntil([&] { return run.probe->Phase() == ProbePhase::WaitingForServerList; }));
    EXPECT_EQ(run.peer.ReadExactly(4), kListRequest);

    // A list sent as a C1 frame is not a list.
    ASSERT_TRUE(run.Send({0xC1, 0x07, 0xF4, 0x06, 0x00, 0x01, 0x00}));
    ASSERT_TRUE(run.Send(ServerList({{0x1234, 80}, {7, 5}})));
    ASSERT_TRUE(run.PollUntil([&] { return run.probe->Phase() == ProbePhase::WaitingForConnectionInfo; }));
    EXPECT_EQ(run.peer.ReadExactly(6), (Bytes{0xC1, 0x06, 0xF4, 0x03, 0x34, 0x12}));

    ASSERT_TRUE(run.Send(ConnectionInfo("192.168.100.200x", 55901)));
    ASSERT_TRUE(run.PollUntil([] { return false; }));
    EXPECT_EQ(run.probe->Result(), ProbeResult::Succeeded);
    EXPECT_EQ(run.probe->Poll(), ProbeResult::Succeeded);

    const std::string port = std::to_string(run.listener.Port());
    const std::vector<std::string> expected{
        "probe-net -- connecting to 127.0.0.1:" + port,
        "probe-net -- socket open to 127.0.0.1:" + port,
        "probe-net -- ignoring packet C1 0E 00, 5 bytes",
        "probe-net -- hello received; asking for the server list (F4 06)",
        "probe-net -- ignoring packet C1 F4 06, 7 bytes",
        "probe-net -- server list: 2 servers: id=4660 load=80%, id=7 load=5%",
        "probe-net -- game server 4660 is at 192.168.100.200x:55901",
        "probe-net -- OK: connect server answered the list and the connection info",
    };
    EXPECT_EQ(run.lines, expected) << run.Log();
    EXPECT_TRUE(run.peer.WaitForClose());
}

TEST(ConnectServerProbeTest, EachFailureLogsOneLine)
{
    struct Case {
        const char* name;
        std::vector<Bytes> frames;  // after the hello
        std::string failure;
    };
    const Case cases[] = {
        {"list with room for fewer entries than counted", {ServerList({{1, 0}, {2, 0}}, 3)},
         "probe-net -- FAILED: malformed server list (15 bytes)"},
        {"empty list", {ServerList({})}, "probe-net -- FAILED: the server list holds 0 servers"},
        {"short list", {Bytes{0xC2, 0x00, 0x06, 0xF4, 0x06, 0x00}}, "probe-net -- FAILED: malformed server list (6 bytes)"},
        {"short connection info", {ServerList({{3, 1}}), ConnectionInfo("10.0.0.1", 1, 21)},
         "probe-net -- FAILED: malformed connection info (21 bytes)"},
    };
    for (const Case& c : cases) {
        ProbeRun run;
        ASSERT_TRUE(run.peer.IsValid());
        ASSERT_TRUE(run.Send(kHello));
        for (const Bytes& frame : c.frames)
            ASSERT_TRUE(run.Send(frame));
        ASSERT_TRUE(run.PollUntil([] { return false; })) << c.name;
        EXPECT_EQ(run.probe->Result(), ProbeResult::Failed) << c.name;
        EXPECT_TRUE(run.Logged(c.failure)) << c.name << "\n" << run.Log();
        EXPECT_EQ(run.CountStartingWith("probe-net -- FAILED: "), 1u) << c.name;
    }
}

TEST(ConnectServerProbeTest, ClosedStreamFailsInItsPhase)
{
    ProbeRun run;
    ASSERT_TRUE(run.Send(kHello));
    ASSERT_TRUE(run.PollUntil([&] { return run.probe->Phase() == ProbePhase::WaitingForServerList; }));
    run.peer.Close();
    ASSERT_TRUE(run.PollUntil([] { return false; }));
    EXPECT_TRUE(run.Logged("probe-net -- FAILED: connection closed by the server or the stream could not be framed, "
                           "while waiting for the server list"))
        << run.Log();
}

TEST(ConnectServerProbeTest, NoHelloTimesOut)
{
    ProbeRun run;
    ASSERT_TRUE(run.PollUntil([&] { return run.CountStartingWith("probe-net -- socket open") > 0; }));
    run.now += 14999;
    EXPECT_EQ(run.probe->Poll(), ProbeResult::Pending);
    run.now += 1;
    EXPECT_EQ(run.probe->Poll(), ProbeResult::Failed);
    EXPECT_EQ(run.lines.back(), "probe-net -- FAILED: timeout after 15000 ms waiting for the hello");
}

TEST(ConnectServerProbeTest, NothingListening)
{
    vaar::test::RefusingPort port;
    std::vector<std::string> lines;
    ConnectServerProbe probe("127.0.0.1", port.Port(), [&](const std::string& line) { lines.push_back(line); }, 15000,
                             {});
    probe.Start();
    ASSERT_TRUE(vaar::test::DriveUntil([&] { probe.Poll(); }, [&] { return probe.Result() != ProbeResult::Pending; },
                                       [] { return -1; }));
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "probe-net -- FAILED: could not open the connection to 127.0.0.1:" +
                                std::to_string(port.Port()) + ": refused or unreachable (or the open timed out)");
}

TEST(ConnectServerProbeTest, AnUnusableAddressFailsAtOnce)
{
    std::vector<std::string> lines;
    ConnectServerProbe probe("", 1, [&](const std::string& line) { lines.push_back(line); }, 15000, {});
    probe.Start();
    EXPECT_EQ(probe.Result(), ProbeResult::Failed);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1], "probe-net -- FAILED: could not begin the connection to :1 (address not usable)");
}

}  // namespace
