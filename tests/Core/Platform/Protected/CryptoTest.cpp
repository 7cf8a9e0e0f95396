#include "Core/Platform/Protected/Crypto.h"

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

struct DigestCase {
    const char* name;
    std::string message;
    const char* hex;
};

void PrintTo(const DigestCase& c, std::ostream* os)
{
    *os << c.name;
}

class Sha256Test : public ::testing::TestWithParam<DigestCase> {};

TEST_P(Sha256Test, GivesTheStandardDigest)
{
    const DigestCase& c = GetParam();
    vaar::crypto::Sha256Digest digest{};
    ASSERT_TRUE(vaar::crypto::Sha256(c.message.data(), c.message.size(), digest));
    EXPECT_EQ(vaar::crypto::ToHex(digest), c.hex);
}

INSTANTIATE_TEST_SUITE_P(
    Vectors, Sha256Test,
    ::testing::Values(
        DigestCase{"empty", "", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        DigestCase{"abc", "abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        DigestCase{"two_blocks", "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
                   "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        DigestCase{"embedded_zero", std::string("a\0b", 3),
                   "59b271ae1bbcb1d31d41929817f4b16fb439eb4f31520b5ad1d5ce98920a7138"},
        DigestCase{"million_a", std::string(1000000, 'a'),
                   "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(Sha256NullTest, NullWithoutBytesIsTheEmptyMessage)
{
    vaar::crypto::Sha256Digest digest{};
    ASSERT_TRUE(vaar::crypto::Sha256(nullptr, 0, digest));
    EXPECT_EQ(vaar::crypto::ToHex(digest), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
}

TEST(Sha256NullTest, NullWithBytesFailsAndLeavesZeros)
{
    vaar::crypto::Sha256Digest digest{};
    digest.fill(0xAA);
    EXPECT_FALSE(vaar::crypto::Sha256(nullptr, 5, digest));
    EXPECT_EQ(vaar::crypto::ToHex(digest), std::string(64, '0'));
}

TEST(ToHexTest, WritesLowerCaseHighNibbleFirst)
{
    vaar::crypto::Sha256Digest digest{};
    const std::uint8_t head[] = {0x00, 0x0F, 0xF0, 0xFF, 0xAB, 0x5C};
    std::copy(std::begin(head), std::end(head), digest.begin());
    digest.back() = 0x9E;
    const std::string hex = vaar::crypto::ToHex(digest);
    ASSERT_EQ(hex.size(), 64u);
    EXPECT_EQ(hex.substr(0, 12), "000ff0ffab5c");
    EXPECT_EQ(hex.substr(62), "9e");
}

TEST(FillRandomTest, RefusesANullBuffer)
{
    EXPECT_FALSE(vaar::crypto::FillRandom(nullptr, 16));
    EXPECT_FALSE(vaar::crypto::FillRandom(nullptr, 0));
}

TEST(FillRandomTest, RefusesLengthsFrom2To31Up)
{
    // The check comes before any write, so a small buffer is enough.
    std::uint8_t byte = 0x5A;
    EXPECT_FALSE(vaar::crypto::FillRandom(&byte, std::size_t{1} << 31));
    EXPECT_FALSE(vaar::crypto::FillRandom(&byte, SIZE_MAX));
    EXPECT_EQ(byte, 0x5A);
}

TEST(FillRandomTest, ZeroLengthSucceedsWithoutWriting)
{
    std::uint8_t byte = 0x5A;
    EXPECT_TRUE(vaar::crypto::FillRandom(&byte, 0));
    EXPECT_EQ(byte, 0x5A);
}

TEST(FillRandomTest, FillsTheWholeBufferWithFreshBytes)
{
    std::vector<std::uint8_t> first(64, 0), second(64, 0);
    ASSERT_TRUE(vaar::crypto::FillRandom(first.data(), first.size()));
    ASSERT_TRUE(vaar::crypto::FillRandom(second.data(), second.size()));
    EXPECT_NE(first, second);
    // 64 random bytes all zero, or a zero tail of 16, would mean a short fill.
    EXPECT_TRUE(std::any_of(first.end() - 16, first.end(), [](std::uint8_t b) { return b != 0; }));
}

}  // namespace
