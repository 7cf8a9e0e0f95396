#include "Network/Packets/RequestCases.h"

#include <algorithm>
#include <memory>

#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

#include "Core/Utilities/Log/Log.h"

#include "Dotnet/Connection.h"
#include "Network/Packets/PacketFunctions_ClientToServer.h"

namespace vaar::test {

Bytes Concat(std::initializer_list<Bytes> parts)
{
    Bytes out;
    for (const Bytes& part : parts)
        out.insert(out.end(), part.begin(), part.end());
    return out;
}

namespace {

std::size_t SendLines()
{
    const auto& lines = RequestConnectionTest::ConsoleLines();
    return static_cast<std::size_t>(std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.rfind("net -- sending", 0) == 0;
    }));
}

}  // namespace

TEST_P(RequestFrameTest, SendsExactlyTheFrameOfItsLayout)
{
    const RequestCase& c = GetParam();
    c.send(Handle());
    const auto sent = Sent(c.expected.size());
    ASSERT_TRUE(sent) << "nothing or too little arrived";
    EXPECT_EQ(*sent, c.expected);
    EXPECT_TRUE(NothingMoreSent());
    if (c.logged) {
        const std::string name(c.name);
        const std::string line = "net -- sending " + name.substr(0, name.find('_')) + ", " +
                                 std::to_string(c.expected.size()) + " bytes, handle " + std::to_string(Handle());
        EXPECT_EQ(std::count(ConsoleLines().begin(), ConsoleLines().end(), line), 1) << line;
    }
    EXPECT_EQ(SendLines(), c.logged ? 1u : 0u);
}

TEST_P(RefusedRequestTest, SendsNothing)
{
    const RefusedCase& c = GetParam();
    auto sink = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(16);
    sink->set_pattern("[%l] %v");
    auto& sinks = vaar::log::Get("network")->sinks();
    sinks.push_back(sink);
    c.send(Handle());
    sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end());

    std::vector<std::string> warnings;
    for (std::string line : sink->last_formatted()) {
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
            line.pop_back();
        if (line.rfind("[warning] ", 0) == 0)
            warnings.push_back(line.substr(10));
    }
    EXPECT_EQ(warnings, c.warning != nullptr ? std::vector<std::string>{c.warning} : std::vector<std::string>{});
    EXPECT_EQ(SendLines(), 0u);
    PacketFunctions_ClientToServer(Handle()).SendPingResponse();
    EXPECT_EQ(Sent(3), (Bytes{0xC1, 0x03, 0x71})) << "something went out before the marker";
}

}  // namespace vaar::test
