#include "Network/Packets/RequestCases.h"

#include <algorithm>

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
    GetParam().send(Handle());
    EXPECT_EQ(SendLines(), 0u);
    PacketFunctions_ClientToServer(Handle()).SendPingResponse();
    EXPECT_EQ(Sent(3), (Bytes{0xC1, 0x03, 0x71})) << "something went out before the marker";
}

}  // namespace vaar::test
