#include "Network/PacketFramer.h"

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "Network/Support/TestFrames.h"

namespace {

using vaar::test::FilledFrame;
using Bytes = std::vector<std::uint8_t>;

struct Collector {
    std::vector<Bytes> frames;
    vaar::net::PacketFramer::FrameCallback Callback()
    {
        return [this](std::span<const std::uint8_t> frame) { frames.emplace_back(frame.begin(), frame.end()); };
    }
};

// One frame of every kind, smallest and larger, back to back.
std::vector<Bytes> MixedFrames()
{
    return {FilledFrame(0xC1, 3, 0x11), FilledFrame(0xC2, 4, 0x22), FilledFrame(0xC3, 40, 0x33),
            FilledFrame(0xC4, 300, 0x44), FilledFrame(0xC1, 255, 0x55), FilledFrame(0xC2, 256, 0x66)};
}

Bytes Concatenate(const std::vector<Bytes>& frames)
{
    Bytes stream;
    for (const Bytes& frame : frames)
        stream.insert(stream.end(), frame.begin(), frame.end());
    return stream;
}

TEST(PacketFramerTest, DeliversEveryFrameWholeWhateverTheSplitPoint)
{
    const std::vector<Bytes> expected = MixedFrames();
    const Bytes stream = Concatenate(expected);
    for (std::size_t split = 0; split <= stream.size(); ++split) {
        vaar::net::PacketFramer framer;
        Collector collector;
        ASSERT_TRUE(framer.Feed(std::span(stream).first(split), collector.Callback()));
        ASSERT_TRUE(framer.Feed(std::span(stream).subspan(split), collector.Callback()));
        ASSERT_EQ(collector.frames, expected) << "split at " << split;
        EXPECT_EQ(framer.PendingSize(), 0u);
    }
}

TEST(PacketFramerTest, DeliversAFrameOnlyWhenItsLastByteArrives)
{
    const std::vector<Bytes> expected = MixedFrames();
    const Bytes stream = Concatenate(expected);
    vaar::net::PacketFramer framer;
    Collector collector;
    std::size_t frameEnd = expected[0].size();
    std::size_t nextFrame = 0;
    for (std::size_t i = 0; i < stream.size(); ++i) {
        ASSERT_TRUE(framer.Feed(std::span(stream).subspan(i, 1), collector.Callback()));
        if (i + 1 == frameEnd) {
            ++nextFrame;
            if (nextFrame < expected.size())
                frameEnd += expected[nextFrame].size();
        }
        ASSERT_EQ(collector.frames.size(), nextFrame) << "after byte " << i;
    }
    EXPECT_EQ(collector.frames, expected);
}

TEST(PacketFramerTest, KeepsTheBeginningOfAFrameAfterWholeOnes)
{
    const Bytes first = FilledFrame(0xC1, 5, 1);
    const Bytes second = FilledFrame(0xC2, 6, 2);
    const Bytes third = FilledFrame(0xC3, 9, 3);
    Bytes stream = Concatenate({first, second});
    stream.insert(stream.end(), third.begin(), third.begin() + 4);
    vaar::net::PacketFramer framer;
    Collector collector;
    ASSERT_TRUE(framer.Feed(stream, collector.Callback()));
    EXPECT_EQ(collector.frames, (std::vector<Bytes>{first, second}));
    EXPECT_EQ(framer.PendingSize(), 4u);
    ASSERT_TRUE(framer.Feed(std::span(third).subspan(4), collector.Callback()));
    EXPECT_EQ(collector.frames.back(), third);
}

TEST(PacketFramerTest, TwoByteLengthIsBigEndian)
{
    Bytes frame = FilledFrame(0xC2, 256, 7);
    ASSERT_EQ(frame[1], 0x01);
    ASSERT_EQ(frame[2], 0x00);
    vaar::net::PacketFramer framer;
    Collector collector;
    ASSERT_TRUE(framer.Feed(std::span(frame).first(255), collector.Callback()));
    EXPECT_TRUE(collector.frames.empty());
    ASSERT_TRUE(framer.Feed(std::span(frame).subspan(255), collector.Callback()));
    ASSERT_EQ(collector.frames.size(), 1u);
    EXPECT_EQ(collector.frames[0].size(), 256u);
}

TEST(PacketFramerTest, EmptyFeedOnAnEmptyFramerDeliversNothing)
{
    vaar::net::PacketFramer framer;
    Collector collector;
    EXPECT_TRUE(framer.Feed({}, collector.Callback()));
    EXPECT_TRUE(collector.frames.empty());
}

struct BreakCase {
    const char* name;
    Bytes stream;
    std::size_t framesBeforeBreak;
};

class PacketFramerBreakTest : public ::testing::TestWithParam<BreakCase> {};

TEST_P(PacketFramerBreakTest, BreaksAndStaysBroken)
{
    const BreakCase& c = GetParam();
    vaar::net::PacketFramer framer;
    Collector collector;
    EXPECT_FALSE(framer.Feed(c.stream, collector.Callback()));
    EXPECT_TRUE(framer.IsBroken());
    EXPECT_EQ(collector.frames.size(), c.framesBeforeBreak);
    EXPECT_EQ(framer.PendingSize(), 0u);
    // Whatever comes later, even a valid frame, is refused unseen.
    const Bytes valid = FilledFrame(0xC1, 3, 0);
    EXPECT_FALSE(framer.Feed(valid, collector.Callback()));
    EXPECT_FALSE(framer.Feed({}, collector.Callback()));
    EXPECT_EQ(collector.frames.size(), c.framesBeforeBreak);
}

INSTANTIATE_TEST_SUITE_P(
    Streams, PacketFramerBreakTest,
    ::testing::Values(BreakCase{"TypeC0", {0xC0, 0x03, 0x00}, 0}, BreakCase{"TypeC5", {0xC5, 0x03, 0x00}, 0},
                      BreakCase{"ZeroByte", {0x00}, 0}, BreakCase{"OneByteLengthTwo", {0xC1, 0x02}, 0},
                      BreakCase{"OneByteLengthZero", {0xC3, 0x00}, 0},
                      BreakCase{"TwoByteLengthThree", {0xC2, 0x00, 0x03}, 0},
                      BreakCase{"TwoByteLengthZero", {0xC4, 0x00, 0x00}, 0},
                      BreakCase{"AfterTwoGoodFrames", {0xC1, 0x03, 0x01, 0xC2, 0x00, 0x04, 0x02, 0x00, 0xFF}, 2}),
    [](const ::testing::TestParamInfo<BreakCase>& test) { return test.param.name; });

TEST(PacketFramerTest, SmallestFramesAreValid)
{
    vaar::net::PacketFramer framer;
    Collector collector;
    const Bytes stream = {0xC1, 0x03, 0x10, 0xC3, 0x03, 0x11, 0xC2, 0x00, 0x04, 0x12, 0xC4, 0x00, 0x04, 0x13};
    EXPECT_TRUE(framer.Feed(stream, collector.Callback()));
    EXPECT_EQ(collector.frames.size(), 4u);
}

}  // namespace
