#include "Render/Textures/OztReader.h"

#include <gtest/gtest.h>

#include "TextureBytes.h"

namespace {

namespace Ozt = Render::Textures::Ozt;
using vaar::test::Bytes;

struct HeaderCase {
    const char* name;
    Bytes file;
    int maxSide;
    Ozt::HeaderStatus status;
    int width;
    int bits;
};

Bytes ShortBy(Bytes file, std::size_t bytes)
{
    file.resize(file.size() - bytes);
    return file;
}

class OztHeaderTest : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(OztHeaderTest, TellsShortFilesFromUnusableHeaders)
{
    const HeaderCase& c = GetParam();
    const Ozt::Header header = Ozt::ReadHeader(c.file, c.maxSide, c.maxSide);
    EXPECT_EQ(header.status, c.status);
    EXPECT_EQ(header.width, c.width);
    EXPECT_EQ(header.bits, c.bits);
}

const Bytes kTwoByTwo = vaar::test::Ozt(vaar::test::SolidRgba(2, 2, {1, 2, 3, 4}), 2, 2);

INSTANTIATE_TEST_SUITE_P(
    OztReaderTest, OztHeaderTest,
    ::testing::Values(HeaderCase{"Readable", kTwoByTwo, 1024, Ozt::HeaderStatus::Readable, 2, 32},
                      HeaderCase{"ShorterThanHeader", Bytes(21, 0), 1024, Ozt::HeaderStatus::TooSmall, 0, 0},
                      HeaderCase{"PixelsShort", ShortBy(kTwoByTwo, 1), 1024, Ozt::HeaderStatus::TooSmall, 2, 32},
                      HeaderCase{"Depth24", vaar::test::Ozt(vaar::test::SolidRgba(2, 2, {}), 2, 2, 1, 24), 1024,
                                 Ozt::HeaderStatus::InvalidFormat, 2, 24},
                      HeaderCase{"AboveTheLimit", kTwoByTwo, 1, Ozt::HeaderStatus::InvalidFormat, 2, 32}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST(OztReaderTest, CopiesRowsIntoAWiderDestinationWithoutTouchingTheRest)
{
    const Bytes rgba = {1, 2, 3, 4, 5, 6, 7, 8};  // 1 x 2, top row first
    const Bytes file = vaar::test::Ozt(rgba, 1, 2);
    const Ozt::Header header = Ozt::ReadHeader(file, 1024, 1024);
    Bytes destination(2 * 2 * 4, 0xEE);
    Ozt::CopyPixels(file, header, destination, 2);
    EXPECT_EQ(destination, (Bytes{1, 2, 3, 4, 0xEE, 0xEE, 0xEE, 0xEE, 5, 6, 7, 8, 0xEE, 0xEE, 0xEE, 0xEE}));
}

TEST(OztReaderTest, CopyRefusesUnreadableHeadersAndSmallDestinations)
{
    const Bytes file = vaar::test::Ozt(vaar::test::SolidRgba(2, 2, {1, 2, 3, 4}), 2, 2);
    const Ozt::Header header = Ozt::ReadHeader(file, 1024, 1024);
    Bytes small(2 * 2 * 4 - 1, 0);
    Ozt::CopyPixels(file, header, small, 2);
    EXPECT_EQ(small, Bytes(15, 0));
    Bytes narrow(16, 0);
    Ozt::CopyPixels(file, header, narrow, 1);
    EXPECT_EQ(narrow, Bytes(16, 0));
    Ozt::Header bad = header;
    bad.status = Ozt::HeaderStatus::InvalidFormat;
    Bytes destination(16, 0);
    Ozt::CopyPixels(file, bad, destination, 2);
    EXPECT_EQ(destination, Bytes(16, 0));
}

}  // namespace
