#include "Render/Terrain/FileFormat.h"

#include <gtest/gtest.h>

#include <vector>

namespace Render::Terrain::FileFormat {
namespace {

constexpr std::array<std::uint8_t, 3> kTable{0x11, 0x22, 0x33};

std::vector<std::uint8_t> LightBitmap(std::uint32_t pixelOffset, std::int32_t width, std::int32_t height,
                                      std::uint16_t bits, std::size_t size)
{
    std::vector<std::uint8_t> bytes(size, 0);
    const auto put32 = [&](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            bytes[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
        }
    };
    put32(14, pixelOffset);
    put32(22, static_cast<std::uint32_t>(width));
    put32(26, static_cast<std::uint32_t>(height));
    bytes[32] = static_cast<std::uint8_t>(bits);
    bytes[33] = static_cast<std::uint8_t>(bits >> 8);
    return bytes;
}

TEST(FileFormatTest, ObjectRecordSizes)
{
    const std::size_t expected[] = {30, 32, 33, 45, 46, 54, 0};
    for (std::uint8_t v = 0; v < 7; ++v) {
        EXPECT_EQ(ObjectRecordSize(v), expected[v]) << "version " << int{v};
    }
    EXPECT_EQ(ObjectRecordSize(255), 0u);
}

TEST(FileFormatTest, HeightFormChosenBySize)
{
    EXPECT_FALSE(IsHeightMap24Bit(66620));
    EXPECT_TRUE(IsHeightMap24Bit(66621));
}

TEST(FileFormatTest, AttributesRoundTripThroughTheXorPass)
{
    std::vector<std::uint16_t> cells(kCells, 0);
    cells[0] = 0x04;
    cells[65535] = 0x48;
    const auto bytes = EncodeAttributes(7, cells, kTable);
    ASSERT_EQ(bytes.size(), kAttributeBytes1);
    EXPECT_EQ(bytes[0], 0x11) << "byte 0 is XORed with the table's first byte";
    const auto map = DecodeAttributes(bytes, kTable);
    ASSERT_TRUE(map);
    EXPECT_EQ(map->world, 7);
    EXPECT_EQ(map->cells, cells);
}

TEST(FileFormatTest, TwoByteAttributesKeepOnlyTheLowByte)
{
    std::vector<std::uint8_t> plain(kAttributeBytes2, 0);
    plain[1] = 3;
    plain[4] = 0x08;
    plain[5] = 0xFF;  // high byte of cell 0
    plain[4 + 2 * 9] = 0x41;
    plain[5 + 2 * 9] = 0x80;
    ApplyXorTable(plain, kTable);
    const auto map = DecodeAttributes(plain, kTable);
    ASSERT_TRUE(map);
    EXPECT_EQ(map->cells[0], 0x08);
    EXPECT_EQ(map->cells[9], 0x41);
}

TEST(FileFormatTest, AttributesOfAnyOtherLengthAreRefused)
{
    for (const std::size_t size : {std::size_t{0}, kAttributeBytes1 - 1, kAttributeBytes1 + 1, std::size_t{131079}}) {
        const std::vector<std::uint8_t> bytes(size, 0);
        EXPECT_FALSE(DecodeAttributes(bytes, kTable)) << size;
    }
}

TEST(FileFormatTest, SavedAttributesAreTheEditorsForm)
{
    std::vector<std::uint16_t> cells(kCells, 0);
    cells[1] = 0x0104;
    const auto bytes = EncodeSavedAttributes(0x01020304, cells);
    ASSERT_EQ(bytes.size(), 131079u);
    EXPECT_EQ(bytes[1], 0x04);
    EXPECT_EQ(bytes[4], 0x01);
    EXPECT_EQ(bytes[5], 255);
    EXPECT_EQ(bytes[9], 0x04);
    EXPECT_EQ(bytes[10], 0x01);
    EXPECT_FALSE(DecodeAttributes(bytes, kTable));
}

TEST(FileFormatTest, MappingRoundTrip)
{
    std::vector<std::uint8_t> layer1(kCells, 2);
    std::vector<std::uint8_t> layer2(kCells, 255);
    std::vector<float> alpha(kCells, 0.0f);
    layer2[5] = 9;
    alpha[5] = 1.0f;
    alpha[6] = 0.5f;
    const auto bytes = EncodeMapping(41, layer1, layer2, alpha);
    ASSERT_EQ(bytes.size(), kMappingBytes);
    EXPECT_EQ(bytes[2 + 2 * kCells + 6], 127) << "the integer part of 255 x 0.5";
    const auto layers = DecodeMapping(bytes);
    ASSERT_TRUE(layers);
    EXPECT_EQ(layers->world, 41);
    EXPECT_EQ(layers->layer1, layer1);
    EXPECT_EQ(layers->layer2[5], 9);
    EXPECT_FLOAT_EQ(layers->alpha[5], 1.0f);
    EXPECT_FLOAT_EQ(layers->alpha[6], 127.0f / 255.0f);
}

TEST(FileFormatTest, MappingShorterThanItsLayersIsRefusedAndLongerIsRead)
{
    EXPECT_FALSE(DecodeMapping(std::vector<std::uint8_t>(kMappingBytes - 1, 0)));
    EXPECT_TRUE(DecodeMapping(std::vector<std::uint8_t>(kMappingBytes + 10, 0)));
}

TEST(FileFormatTest, EightBitHeights)
{
    std::vector<std::uint8_t> file(kHeight8Bytes, 0);
    file[1084] = 200;
    const auto normal = DecodeHeight8(file, 1.5f);
    ASSERT_TRUE(normal);
    EXPECT_FLOAT_EQ((*normal)[0], 300.0f);
    const auto tall = DecodeHeight8(file, 3.0f);
    EXPECT_FLOAT_EQ((*tall)[0], 600.0f);
    file.pop_back();
    EXPECT_FALSE(DecodeHeight8(file, 1.5f));
}

TEST(FileFormatTest, TwentyFourBitHeights)
{
    std::vector<std::uint8_t> file(kHeight24Bytes, 0);
    file[58] = 0x00;
    file[59] = 0x01;
    file[60] = 0xF4;
    const auto heights = DecodeHeight24(file);
    ASSERT_TRUE(heights);
    EXPECT_FLOAT_EQ((*heights)[0], 0.0f);
    EXPECT_FLOAT_EQ((*heights)[1], -500.0f);
    file.pop_back();
    EXPECT_FALSE(DecodeHeight24(file));
}

TEST(FileFormatTest, HeightBytesClamp)
{
    EXPECT_EQ(EncodeHeightByte(-10.0f, 1.5f), 0);
    EXPECT_EQ(EncodeHeightByte(400.0f, 1.5f), 255);
    EXPECT_EQ(EncodeHeightByte(300.0f, 1.5f), 200);
    EXPECT_EQ(EncodeHeightByte(600.0f, 3.0f), 200);
}

TEST(FileFormatTest, LightBitmapIsReadBlueGreenRed)
{
    auto bytes = LightBitmap(54, 256, 256, 24, 4 + 54 + 196608);
    bytes[4 + 54 + 0] = 255;  // blue of cell 0
    bytes[4 + 54 + 4] = 51;   // green of cell 1
    const auto colours = ReadLightBitmap(bytes);
    ASSERT_EQ(colours.size(), kCells);
    EXPECT_FLOAT_EQ(colours[0][2], 1.0f);
    EXPECT_FLOAT_EQ(colours[0][0], 0.0f);
    EXPECT_FLOAT_EQ(colours[1][1], 0.2f);
}

struct BadLight {
    const char* name;
    std::uint32_t offset;
    std::int32_t width;
    std::int32_t height;
    std::uint16_t bits;
    std::size_t size;
};

class LightBitmapRefusal : public testing::TestWithParam<BadLight> {};

TEST_P(LightBitmapRefusal, GivesNothing)
{
    const BadLight& c = GetParam();
    EXPECT_TRUE(ReadLightBitmap(LightBitmap(c.offset, c.width, c.height, c.bits, c.size)).empty());
}

INSTANTIATE_TEST_SUITE_P(FileFormatTest, LightBitmapRefusal,
                         testing::Values(BadLight{"bits32", 54, 256, 256, 32, 4 + 54 + 196608},
                                         BadLight{"width128", 54, 128, 256, 24, 4 + 54 + 196608},
                                         BadLight{"height512", 54, 256, 512, 24, 4 + 54 + 196608},
                                         BadLight{"short", 54, 256, 256, 24, 4 + 54 + 196607},
                                         BadLight{"hugeOffset", 0xFFFFFFF0u, 256, 256, 24, 4 + 54 + 196608},
                                         BadLight{"tiny", 0, 256, 256, 24, 58}),
                         [](const testing::TestParamInfo<BadLight>& caseInfo) { return std::string(caseInfo.param.name); });

TEST(FileFormatTest, LightBitmapTooShortForHeaders)
{
    EXPECT_TRUE(ReadLightBitmap(std::vector<std::uint8_t>(57, 0)).empty());
}

}  // namespace
}  // namespace Render::Terrain::FileFormat
