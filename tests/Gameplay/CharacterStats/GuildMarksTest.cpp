#include "Gameplay/CharacterStats/GuildMarks.h"

#include <gtest/gtest.h>

#include <vector>

#include "Gameplay/CharacterStats/CastleMark.h"

namespace {

using namespace Gameplay::CharacterStats;

MarkRgba PixelAt(const std::vector<std::uint8_t>& rgba, int width, int column, int row)
{
    const std::size_t at = (static_cast<std::size_t>(row) * static_cast<std::size_t>(width) +
                            static_cast<std::size_t>(column)) * 4;
    return {rgba[at], rgba[at + 1], rgba[at + 2], rgba[at + 3]};
}

// A mark whose cell (row r, column c) holds (r + c) % 16.
MarkIndices Diagonal()
{
    MarkIndices mark{};
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c)
            mark[static_cast<std::size_t>(r * 8 + c)] = static_cast<std::uint8_t>((r + c) % 16);
    return mark;
}

class MarkTextureTest : public testing::Test {
protected:
    MarkTextureTest()
    {
        GetMarkTextureServices().findTexture = [this](int bitmap) {
            found.push_back(bitmap);
            if (bitmap == kGuildMarkTexture)
                return MarkTexture{7, 8, 8, guild.data()};
            if (bitmap == kCastleMarkTexture)
                return MarkTexture{9, 64, 64, plate.data()};
            return MarkTexture{11, 0, 0, nullptr};
        };
        GetMarkTextureServices().commit = [this](const MarkTexture& texture) { committed.push_back(texture.index); };
        GetMarkTextureServices().guildMark = [this](int index) {
            return index == 3 ? &mark : static_cast<const MarkIndices*>(nullptr);
        };
    }
    ~MarkTextureTest() override
    {
        ResetMarkTextureServices();
        ResetCastleMark();
    }

    MarkIndices mark = Diagonal();
    std::vector<std::uint8_t> guild = std::vector<std::uint8_t>(8 * 8 * 4, 0xEE);
    std::vector<std::uint8_t> plate = std::vector<std::uint8_t>(64 * 64 * 4, 0xEE);
    std::vector<int> found;
    std::vector<std::uint32_t> committed;
};

TEST(MarkPaletteTest, EntryZeroFollowsTheFlag)
{
    EXPECT_EQ(MarkPalette(true)[0], (MarkRgba{0, 0, 0, 0}));
    EXPECT_EQ(MarkPalette(false)[0], (MarkRgba{0, 0, 0, 128}));
    EXPECT_EQ(MarkPalette(true)[3], (MarkRgba{255, 255, 255, 255}));
    EXPECT_EQ(MarkPalette(false)[15], (MarkRgba{255, 0, 128, 255}));
}

TEST_F(MarkTextureTest, GuildMarkPaintsRowByRow)
{
    CreateGuildMark(3, true);
    EXPECT_EQ(committed, (std::vector<std::uint32_t>{7}));
    const std::array<MarkRgba, 16> palette = MarkPalette(true);
    EXPECT_EQ(PixelAt(guild, 8, 0, 0), palette[0]);
    EXPECT_EQ(PixelAt(guild, 8, 0, 0)[3], 0) << "index 0 is transparent with the flag";
    EXPECT_EQ(PixelAt(guild, 8, 5, 2), palette[7]);
    EXPECT_EQ(PixelAt(guild, 8, 7, 7), palette[14]);

    CreateGuildMark(3, false);
    EXPECT_EQ(PixelAt(guild, 8, 0, 0)[3], 128);
}

TEST_F(MarkTextureTest, OutOfRangeIndexDoesNothing)
{
    CreateGuildMark(2000, true);
    CreateGuildMark(-1, true);
    EXPECT_TRUE(found.empty());
    EXPECT_TRUE(committed.empty());
}

TEST_F(MarkTextureTest, MissingTextureLeavesEverythingAsItWas)
{
    GetMarkTextureServices().findTexture = [](int) { return MarkTexture{5, 8, 0, nullptr}; };
    CreateGuildMark(3, true);
    CreateCastleMark(kCastleMarkTexture, mark, true);
    EXPECT_TRUE(committed.empty());
    EXPECT_EQ(guild[0], 0xEE);
    EXPECT_EQ(LastCastleMark().builds, 1);
}

TEST_F(MarkTextureTest, CastlePlateHasFrameGreyAndCentredMark)
{
    CreateCastleMark(kCastleMarkTexture, mark, true);
    ASSERT_EQ(committed, (std::vector<std::uint32_t>{9}));
    const std::array<MarkRgba, 16> palette = MarkPalette(true);
    // The mark covers rows and columns 16..47, each cell 4 × 4 pixels.
    EXPECT_EQ(PixelAt(plate, 64, 16, 16), palette[0]);
    EXPECT_EQ(PixelAt(plate, 64, 47, 47), palette[14]);
    EXPECT_EQ(PixelAt(plate, 64, 16 + 4 * 3 + 1, 16 + 4 * 2 + 3), palette[5]);
    EXPECT_EQ(PixelAt(plate, 64, 30, 15), (MarkRgba{15, 15, 15, 255})) << "grey above the mark";
    EXPECT_EQ(PixelAt(plate, 64, 48, 30), (MarkRgba{30, 30, 30, 255})) << "grey right of the mark";
    EXPECT_EQ(PixelAt(plate, 64, 10, 30), (MarkRgba{30, 30, 30, 255}));
    EXPECT_EQ(PixelAt(plate, 64, 30, 5), (MarkRgba{62, 58, 0, 255})) << "frame rows at the top";
    EXPECT_EQ(PixelAt(plate, 64, 1, 30), (MarkRgba{126, 98, 0, 255})) << "frame columns at the side";
    EXPECT_EQ(PixelAt(plate, 64, 30, 55), (MarkRgba{190, 138, 0, 255})) << "frame rows at the bottom";
    EXPECT_EQ(PixelAt(plate, 64, 30, 54), (MarkRgba{54, 54, 54, 255}));
}

TEST(CastleMarkPaintTest, MarkWinsOverTheFrameOnSmallPlates)
{
    const MarkIndices mark = Diagonal();
    std::vector<std::uint8_t> rgba(32 * 32 * 4, 0);
    ASSERT_TRUE(PaintCastleMark(mark, false, rgba, 32, 32));
    EXPECT_EQ(PixelAt(rgba, 32, 0, 0), MarkPalette(false)[0]);
    EXPECT_EQ(PixelAt(rgba, 32, 31, 31), MarkPalette(false)[14]);
}

TEST(CastleMarkPaintTest, TallPlateFrameRedCarriesIntoGreen)
{
    const MarkIndices mark{};
    std::vector<std::uint8_t> rgba(64 * 128 * 4, 0);
    ASSERT_TRUE(PaintCastleMark(mark, false, rgba, 64, 128));
    // Row 127: red 373 and green 253 as one packed value: 0xFF0000FD * 256 + 373.
    EXPECT_EQ(PixelAt(rgba, 64, 30, 127), (MarkRgba{117, 254, 0, 255}));
}

TEST(GuildMarkPaintTest, TooSmallBufferPaintsNothingAndLargeTextureStopsAtTheMark)
{
    const MarkIndices mark = Diagonal();
    std::vector<std::uint8_t> small(8 * 4, 0xEE);
    EXPECT_FALSE(PaintGuildMark(mark, true, small, 8, 8));
    EXPECT_EQ(small[0], 0xEE);

    std::vector<std::uint8_t> large(16 * 16 * 4, 0xEE);
    ASSERT_TRUE(PaintGuildMark(mark, true, large, 16, 16));
    EXPECT_EQ(PixelAt(large, 16, 15, 3), MarkPalette(true)[mark[63]]);
    EXPECT_EQ(PixelAt(large, 16, 0, 4)[0], 0xEE) << "no index past the 64 of the mark";
}

}  // namespace
