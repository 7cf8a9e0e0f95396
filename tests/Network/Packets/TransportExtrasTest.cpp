#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Network/CreationFrameMonsters.h"
#include "Network/EndpointDescription.h"
#include "Network/EnvironmentSwitches.h"
#include "Network/Packets/Latency.h"
#include "Network/Packets/PacketWriter.h"
#include "Network/Packets/RegisterAccountSession.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

struct EndpointCase {
    const char* name;
    const char* host;
    int port;
    const char* expected;
};

class DescribeEndpointTest : public ::testing::TestWithParam<EndpointCase> {};

TEST_P(DescribeEndpointTest, HidesPublicAddressesAndNames)
{
    const EndpointCase& c = GetParam();
    EXPECT_EQ(Network::DescribeEndpointForLog(std::string_view(c.host), c.port), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Hosts, DescribeEndpointTest,
    ::testing::Values(EndpointCase{"BracketedLoopbackWithBlanks", "  [::1] ", 44406, "[::1]:44406"},
                      EndpointCase{"PublicIpv4", "203.0.113.7", 44406, "a public IPv4 address:44406"},
                      EndpointCase{"PrivateIpv4", "192.168.1.10", 44406, "192.168.1.10:44406 (private network)"},
                      EndpointCase{"SharedAddressSpace", "100.64.0.1", 1, "100.64.0.1:1 (private network)"},
                      EndpointCase{"Loopback", "127.0.0.1", 44406, "127.0.0.1:44406"},
                      EndpointCase{"LocalhostWithDot", "Localhost.", 44406, "Localhost.:44406"},
                      EndpointCase{"SubdomainOfLocalhost", "a.localhost", 2, "a.localhost:2"},
                      EndpointCase{"HostName", "server1", 44406, "a host name:44406"},
                      EndpointCase{"Empty", "", 44406, "no address:44406"},
                      EndpointCase{"NegativePort", "127.0.0.1", -1, "127.0.0.1:-1"},
                      EndpointCase{"LinkLocalIpv6WithZone", "fe80::1%eth0", 3, "[fe80::1%eth0]:3 (private network)"},
                      EndpointCase{"PublicIpv6", "2001:db8::1", 3, "a public IPv6 address:3"},
                      EndpointCase{"MappedPrivate", "::ffff:10.1.2.3", 3, "[::ffff:10.1.2.3]:3 (private network)"},
                      EndpointCase{"MappedPublic", "::ffff:8.8.8.8", 3, "a public IPv4 address:3"}),
    [](const ::testing::TestParamInfo<EndpointCase>& test) { return test.param.name; });

TEST(DescribeEndpointTest, Utf16HostIsNarrowedFirst)
{
    EXPECT_EQ(Network::DescribeEndpointForLog(std::u16string_view(u"127.0.0.1"), 5), "127.0.0.1:5");
    EXPECT_EQ(Network::DescribeEndpointForLog(std::u16string_view(u"h\u00E9st"), 5), "a host name:5");
}

TEST(MapEventTest, OnlyTurnedOnEventsCount)
{
    EXPECT_EQ(vaar::net::MapEventTurnedOnBy(Bytes{0xC1, 0x05, 0x0B, 0x01, 0x03}), 3);
    EXPECT_EQ(vaar::net::MapEventTurnedOnBy(Bytes{0xC1, 0x05, 0x0B, 0x01, 0x01}), 1);
    EXPECT_EQ(vaar::net::MapEventTurnedOnBy(Bytes{0xC1, 0x05, 0x0B, 0x00, 0x03}), std::nullopt);
    EXPECT_EQ(vaar::net::MapEventTurnedOnBy(Bytes{0xC1, 0x05, 0x0B, 0x01, 0x02}), std::nullopt);
    EXPECT_EQ(vaar::net::MapEventTurnedOnBy(Bytes{0xC1, 0x04, 0x0B, 0x01}), std::nullopt);
    EXPECT_EQ(vaar::net::MapEventTurnedOnBy(Bytes{0xC2, 0x05, 0x0B, 0x01, 0x03}), std::nullopt);
}

// A creation frame of `code` with `count` declared entries and the given
// entry bytes, its two-byte length filled in.
Bytes CreationFrame(std::uint8_t code, std::uint8_t count, const Bytes& entries)
{
    Bytes frame{0xC2, 0x00, 0x00, code, count};
    frame.insert(frame.end(), entries.begin(), entries.end());
    frame[1] = static_cast<std::uint8_t>(frame.size() >> 8);
    frame[2] = static_cast<std::uint8_t>(frame.size());
    return frame;
}

// A monster entry: 10 fixed bytes (type at 2 and 3, effect count at 9) and
// its effect bytes.
Bytes MonsterEntry(std::uint8_t high, std::uint8_t low, std::uint8_t effects)
{
    Bytes entry(10, 0);
    entry[2] = high;
    entry[3] = low;
    entry[9] = effects;
    entry.insert(entry.end(), std::min<std::size_t>(effects, 16), 0xEE);
    return entry;
}

Bytes Join(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const Bytes& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

TEST(MonsterTypesCreatedByTest, WalksEntriesOfTheirOwnLength)
{
    // The first entry carries 3 effect bytes: the second starts 13 bytes on.
    const Bytes frame = CreationFrame(0x13, 2, Join({MonsterEntry(0x00, 7, 3), MonsterEntry(0x01, 2, 0)}));
    EXPECT_EQ(vaar::net::MonsterTypesCreatedBy(frame), (std::vector<std::int32_t>{7, 258}));
    EXPECT_EQ(vaar::net::MonsterTypesCreatedBy(CreationFrame(0x13, 1, MonsterEntry(0xFF, 5, 0))),
              (std::vector<std::int32_t>{773}))
        << "a monster's high byte keeps its two low bits";
}

TEST(MonsterTypesCreatedByTest, SummonsAndTransformsUseTheirLayouts)
{
    Bytes summon(20, 0);
    summon[2] = 0x12;
    summon[3] = 0x34;
    EXPECT_EQ(vaar::net::MonsterTypesCreatedBy(CreationFrame(0x1F, 1, summon)), (std::vector<std::int32_t>{0x1234}));
    Bytes transform(47, 0);
    transform[4] = 0x01;
    transform[5] = 0x02;
    transform[46] = 1;
    transform.push_back(0xAA);
    EXPECT_EQ(vaar::net::MonsterTypesCreatedBy(CreationFrame(0x45, 1, transform)), (std::vector<std::int32_t>{0x0102}));
}

TEST(MonsterTypesCreatedByTest, StopsAtTheFirstBadOrCutEntry)
{
    const Bytes three = Join({MonsterEntry(0, 1, 0), MonsterEntry(0, 2, 0), MonsterEntry(0, 3, 0)});
    EXPECT_EQ(vaar::net::MonsterTypesCreatedBy(CreationFrame(0x13, 5, three)), (std::vector<std::int32_t>{1, 2, 3}));
    const Bytes badCount = Join({MonsterEntry(0, 1, 0), MonsterEntry(0, 2, 17), MonsterEntry(0, 3, 0)});
    EXPECT_EQ(vaar::net::MonsterTypesCreatedBy(CreationFrame(0x13, 3, badCount)), (std::vector<std::int32_t>{1}));
    Bytes cut = CreationFrame(0x13, 2, Join({MonsterEntry(0, 1, 0), MonsterEntry(0, 2, 4)}));
    cut.pop_back();
    EXPECT_EQ(vaar::net::MonsterTypesCreatedBy(cut), (std::vector<std::int32_t>{1}));
    for (const Bytes& none : {Bytes{0xC1, 0x0F, 0x13, 0x13, 0x01}, CreationFrame(0x14, 1, MonsterEntry(0, 1, 0)),
                              CreationFrame(0x13, 0, MonsterEntry(0, 1, 0)), Bytes{0xC2, 0x00, 0x04, 0x13}})
        EXPECT_TRUE(vaar::net::MonsterTypesCreatedBy(none).empty());
}

TEST(PingTrackerTest, RecordsEchoesInARingOfFour)
{
    vaar::net::latency::PingTracker tracker;
    const auto echo = [](std::uint32_t sent) {
        return Bytes{0xC1, 0x07, 0xFC, static_cast<std::uint8_t>(sent), static_cast<std::uint8_t>(sent >> 8),
                     static_cast<std::uint8_t>(sent >> 16), static_cast<std::uint8_t>(sent >> 24)};
    };
    vaar::net::latency::ReceiveClientPingEcho(tracker, Bytes{0xC1, 0x06, 0xFC, 0, 0, 0}, 100);
    EXPECT_EQ(tracker.echoCount, 0u);
    vaar::net::latency::ReceiveClientPingEcho(tracker, echo(1000), 61001);  // 60001 ms: ignored
    EXPECT_EQ(tracker.echoCount, 0u);
    vaar::net::latency::ReceiveClientPingEcho(tracker, echo(1000), 61000);  // 60000 ms: kept
    EXPECT_EQ(tracker.samples[0], 60000u);
    for (std::uint32_t i = 1; i <= 4; ++i)
        vaar::net::latency::ReceiveClientPingEcho(tracker, echo(0xFFFFFFF0u), 10 * i);  // across the wrap
    EXPECT_EQ(tracker.sampleCount, 4u);
    EXPECT_EQ(tracker.echoCount, 5u);
    EXPECT_EQ(tracker.samples[0], 56u) << "the fifth echo overwrote the first";
    EXPECT_EQ(tracker.nextSample, 1u);
    EXPECT_EQ(tracker.lastEchoAt, 40u);
}

TEST(RegisterAccountSessionTest, FollowsOneRequest)
{
    using vaar::net::accountregistration::RegisterAccountSession;
    using vaar::net::packets::RegisterAccountResult;
    RegisterAccountSession session;
    session.OnResult(RegisterAccountResult::Created);
    EXPECT_EQ(session.state, RegisterAccountSession::State::NoRequest) << "an answer without a request is ignored";
    session.Begin(1000);
    session.Poll(10999);
    EXPECT_EQ(session.state, RegisterAccountSession::State::Awaiting);
    session.Poll(11000);
    EXPECT_EQ(session.state, RegisterAccountSession::State::TimedOut);
    session.OnResult(RegisterAccountResult::Created);
    EXPECT_FALSE(session.accountCreated);
    session.Begin(20000);
    const std::uint8_t answer[] = {0xC1, 0x04, 0xE4, 0x01};
    EXPECT_FALSE(vaar::net::accountregistration::ReceiveRegisterAccountResult(nullptr, 4, session));
    EXPECT_FALSE(vaar::net::accountregistration::ReceiveRegisterAccountResult(answer, 3, session));
    EXPECT_TRUE(vaar::net::accountregistration::ReceiveRegisterAccountResult(answer, 4, session));
    EXPECT_EQ(session.state, RegisterAccountSession::State::Answered);
    EXPECT_EQ(session.result, RegisterAccountResult::Created);
    EXPECT_TRUE(session.accountCreated);
    EXPECT_EQ(session.requestsOnConnection, 2);
    session.NoteNewConnection();
    EXPECT_EQ(session.state, RegisterAccountSession::State::NoRequest);
    EXPECT_EQ(session.requestsOnConnection, 0);
    EXPECT_FALSE(session.lastRequestAt);
    EXPECT_FALSE(session.accountCreated);
    EXPECT_FALSE(session.result);
}

TEST(PacketWriterTest, WritesFieldsWithinTheFrame)
{
    Bytes frame(20, 0xEE);
    vaar::net::packets::WriteString(frame, 2, 10, "abcdefghijkl");
    EXPECT_EQ(Bytes(frame.begin() + 2, frame.begin() + 12), Bytes({'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j'}));
    EXPECT_EQ(frame[12], 0xEE) << "no terminator after a full field";
    vaar::net::packets::WriteString(frame, 12, 5, "abc");
    EXPECT_EQ(Bytes(frame.begin() + 12, frame.begin() + 18), Bytes({'a', 'b', 'c', 0, 0, 0xEE}));
    vaar::net::packets::WriteString(frame, 25, 5, "xyz");  // beyond the frame: nothing
    vaar::net::packets::WriteString(frame, 18, 0, "q");    // width 0: to the end
    EXPECT_EQ(Bytes(frame.begin() + 18, frame.end()), Bytes({'q', 0}));
    vaar::net::packets::WriteBinary(frame, 0, 100, Bytes{1, 2});
    EXPECT_EQ(frame[0], 1);
    EXPECT_EQ(frame[2], 'a') << "binary fields leave the rest as it is";
}

TEST(PacketWriterTest, Utf16ToUtf8KeepsEveryUnit)
{
    using vaar::net::packets::Utf16ToUtf8;
    EXPECT_EQ(Utf16ToUtf8(nullptr), "");
    const char16_t pair[] = {0xD83D, 0xDE00, 0};
    EXPECT_EQ(Utf16ToUtf8(pair), "\xF0\x9F\x98\x80");
    const char16_t lone[] = {0xDC00, 0};
    EXPECT_EQ(Utf16ToUtf8(lone), "\xED\xB0\x80");
    const char16_t highAlone[] = {0xD83D, u'a', 0};
    EXPECT_EQ(Utf16ToUtf8(highAlone), "\xED\xA0\xBD" "a");
    EXPECT_EQ(Utf16ToUtf8(u"a\u00E9\u20AC"), "a\xC3\xA9\xE2\x82\xAC");
}

TEST(EnvironmentSwitchTest, OnOnlyForExactlyOne)
{
    EXPECT_TRUE(vaar::net::IsSwitchValueOn("1"));
    for (const char* off : {"10", "1 ", "true", "0", "11", ""})
        EXPECT_FALSE(vaar::net::IsSwitchValueOn(off)) << off;
    EXPECT_FALSE(vaar::net::IsSwitchValueOn(nullptr));
    // This executable runs with the packet log on: the first read sticks.
    EXPECT_TRUE(vaar::net::packets::LogEachPacketInThisBuild());
    setenv("VAAR_PACKET_LOG", "0", 1);
    EXPECT_TRUE(vaar::net::packets::LogEachPacketInThisBuild());
}

}  // namespace
