#include "Render/Models/Cipher/BmdModulusCipher.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Render/Models/Cipher/BmdCipherWriter.h"
#include "Render/Models/Cipher/ModelFileKeys.h"

namespace {

namespace Cipher = Render::Models::BmdModulusCipher;

Cipher::FirstStageKey OtherKey()
{
    Cipher::FirstStageKey key{};
    for (std::size_t i = 0; i < key.size(); ++i)
        key[i] = static_cast<std::uint8_t>(0x30 + (i * 11) % 70);
    return key;
}

std::vector<std::uint8_t> Plain(std::size_t size)
{
    std::vector<std::uint8_t> bytes(size);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<std::uint8_t>((i * 131 + 7) ^ (i >> 8));
    return bytes;
}

struct Case {
    const char* name;
    std::uint8_t second;
    std::uint8_t first;
    std::size_t size;
};

// Sizes around the first stage's thresholds: none (L <= E), the start and
// end regions overlapping, apart, and with the middle region (L > 4E).
const Case kCases[] = {
    {"Tea_Minimum", 0, 0, 72},
    {"ThreeWay_OnlySecondStage", 1, 1, 1020 + 34},
    {"ThreeWay_JustPastSpan", 1, 1, 1020 + 35},
    {"Cast_OverlappingEnds", 2, 2, 1500},
    {"Rc5_ApartEnds", 3, 3, 3000},
    {"Rc6_Middle", 4, 4, 5000},
    {"Mars_Middle", 5, 5, 4 * 1024 + 35},
    {"Idea_Mixed", 6, 7, 2100},
    {"Gost_Mixed", 7, 6, 4500},
    {"HighBitsIgnored", 0xf9, 0xfa, 4000},
};

class BmdModulusCipherRoundTrip : public testing::TestWithParam<Case> {};

TEST_P(BmdModulusCipherRoundTrip, DecipherUndoesTheWriter)
{
    const Case& c = GetParam();
    const auto plain = Plain(c.size - 34);
    auto region = vaar::test::MakeCipherRegion(c.second, c.first, plain, c.size);
    const auto expected = region;
    ASSERT_TRUE(vaar::test::EncryptInPlace(region.data(), region.size(), OtherKey()));
    EXPECT_NE(region, expected);
    ASSERT_TRUE(Cipher::DecryptInPlace(region.data(), region.size(), OtherKey()));
    EXPECT_EQ(region, expected) << "size " << c.size;
}

INSTANTIATE_TEST_SUITE_P(Selectors, BmdModulusCipherRoundTrip, testing::ValuesIn(kCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(BmdModulusCipherTest, RefusesNullAndShortRegions)
{
    std::vector<std::uint8_t> region(71, 0);
    EXPECT_FALSE(Cipher::DecryptInPlace(nullptr, 100, OtherKey()));
    EXPECT_FALSE(Cipher::DecryptInPlace(region.data(), region.size(), OtherKey()));
    EXPECT_EQ(region, std::vector<std::uint8_t>(71, 0));
}

TEST(BmdModulusCipherTest, SelectorsUseTheirLowThreeBits)
{
    EXPECT_EQ(Cipher::CipherFor(8).name, "TEA");
    EXPECT_EQ(Cipher::CipherFor(0).name, "TEA");
    EXPECT_EQ(Cipher::CipherFor(1).blockSize, 12u);
    EXPECT_EQ(Cipher::CipherFor(7).keyLength, 32u);
    EXPECT_EQ(Cipher::FirstStageSpan(12), 1020u);
    EXPECT_EQ(Cipher::FirstStageSpan(16), 1024u);
}

TEST(BmdModulusCipherTest, WithinOneSpanTheKeyIsStoredPlainAndTheFirstKeyIsUnused)
{
    const std::size_t size = 1024 + 34;  // L == E: no first stage
    auto region = vaar::test::MakeCipherRegion(2, 0, Plain(size - 34), size);
    const auto expected = region;
    ASSERT_TRUE(vaar::test::EncryptInPlace(region.data(), region.size(), OtherKey()));
    EXPECT_TRUE(std::equal(region.begin(), region.begin() + 34, expected.begin()));
    ASSERT_TRUE(Cipher::DecryptInPlace(region.data(), region.size(), Cipher::DefaultFirstStageKey()));
    EXPECT_EQ(region, expected);
}

TEST(BmdModulusCipherTest, APartialLastBlockStaysAsStored)
{
    const std::size_t size = 34 + 16 * 10 + 5;  // RC6 blocks of 16, five bytes over
    auto region = vaar::test::MakeCipherRegion(4, 0, Plain(size - 34), size);
    ASSERT_TRUE(vaar::test::EncryptInPlace(region.data(), region.size(), OtherKey()));
    const std::vector<std::uint8_t> tail(region.end() - 5, region.end());
    const auto plain = Plain(size - 34);
    EXPECT_EQ(tail, std::vector<std::uint8_t>(plain.end() - 5, plain.end()));
    ASSERT_TRUE(Cipher::DecryptInPlace(region.data(), region.size(), OtherKey()));
    EXPECT_EQ(std::vector<std::uint8_t>(region.end() - 5, region.end()), tail);
}

TEST(BmdModulusCipherTest, ProcessKeyComesFromTheCurrentModelFileKeys)
{
    const auto saved = Render::Models::CurrentModelFileKeys();
    const std::size_t size = 3000;
    auto region = vaar::test::MakeCipherRegion(0, 3, Plain(size - 34), size);
    const auto expected = region;
    ASSERT_TRUE(vaar::test::EncryptInPlace(region.data(), region.size(), OtherKey()));

    Render::Models::ModelFileKeys keys;
    keys.firstStageKey.reset();
    Render::Models::SetCurrentModelFileKeys(keys);
    auto copy = region;
    EXPECT_FALSE(Cipher::DecryptInPlace(copy.data(), copy.size()));

    keys.firstStageKey = OtherKey();
    Render::Models::SetCurrentModelFileKeys(keys);
    EXPECT_TRUE(Cipher::DecryptInPlace(region.data(), region.size()));
    EXPECT_EQ(region, expected);
    Render::Models::SetCurrentModelFileKeys(saved);
}

}  // namespace
