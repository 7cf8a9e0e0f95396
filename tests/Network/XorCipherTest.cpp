#include "Network/XorCipher.h"

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Bytes = std::vector<std::uint8_t>;

std::array<std::uint8_t, 32> CountingKey()
{
    std::array<std::uint8_t, 32> key{};
    for (std::size_t i = 0; i < key.size(); ++i)
        key[i] = static_cast<std::uint8_t>(i);
    return key;
}

struct XorCase {
    const char* name;
    Bytes plain;
    Bytes enciphered;
};

class Xor32Test : public ::testing::TestWithParam<XorCase> {};

TEST_P(Xor32Test, ChainsFromTheByteAfterTheCode)
{
    const XorCase& c = GetParam();
    Bytes frame = c.plain;
    vaar::net::Xor32Encrypt(frame, CountingKey());
    EXPECT_EQ(frame, c.enciphered);
    vaar::net::Xor32Decrypt(frame, CountingKey());
    EXPECT_EQ(frame, c.plain);
}

// Worked by hand with key[i] = i: byte i ^= key[i] ^ (new) byte i-1.
INSTANTIATE_TEST_SUITE_P(
    Frames, Xor32Test,
    ::testing::Values(
        XorCase{"C1", {0xC1, 0x06, 0x10, 0xAA, 0xBB, 0xCC}, {0xC1, 0x06, 0x10, 0xB9, 0x06, 0xCF}},
        XorCase{"C3SameHeaderAsC1", {0xC3, 0x06, 0x10, 0xAA, 0xBB, 0xCC}, {0xC3, 0x06, 0x10, 0xB9, 0x06, 0xCF}},
        XorCase{"C2", {0xC2, 0x00, 0x07, 0x10, 0xAA, 0xBB, 0xCC}, {0xC2, 0x00, 0x07, 0x10, 0xBE, 0x00, 0xCA}},
        XorCase{"C1TypeCodeOnly", {0xC1, 0x03, 0x10}, {0xC1, 0x03, 0x10}},
        XorCase{"C2TypeCodeOnly", {0xC2, 0x00, 0x04, 0x10}, {0xC2, 0x00, 0x04, 0x10}},
        XorCase{"Empty", {}, {}}, XorCase{"OneByte", {0xC1}, {0xC1}}),
    [](const ::testing::TestParamInfo<XorCase>& test) { return test.param.name; });

TEST(Xor32Test, KeyIndexFollowsTheFramePositionPast32)
{
    std::array<std::uint8_t, 32> key{};
    key[1] = 0x80;  // used by position 33 only, within 40 bytes
    Bytes frame(40, 0);
    frame[0] = 0xC1;
    frame[1] = 40;
    vaar::net::Xor32Encrypt(frame, key);
    for (std::size_t i = 3; i < 33; ++i)
        EXPECT_EQ(frame[i], 0) << i;
    for (std::size_t i = 33; i < 40; ++i)
        EXPECT_EQ(frame[i], 0x80) << i;  // carried on by the chain
}

TEST(Xor32Test, DecryptInvertsEncryptForEveryLength)
{
    std::array<std::uint8_t, 32> key{};
    for (std::size_t i = 0; i < key.size(); ++i)
        key[i] = static_cast<std::uint8_t>(0x9D * i + 0x41);
    for (const std::uint8_t type : {std::uint8_t{0xC1}, std::uint8_t{0xC2}, std::uint8_t{0xC3}, std::uint8_t{0xC4}}) {
        for (std::size_t length = 0; length < 300; ++length) {
            Bytes frame(length);
            for (std::size_t i = 0; i < length; ++i)
                frame[i] = static_cast<std::uint8_t>(i * 31 + 5);
            if (length > 0)
                frame[0] = type;
            const Bytes plain = frame;
            vaar::net::Xor32Encrypt(frame, key);
            vaar::net::Xor32Decrypt(frame, key);
            ASSERT_EQ(frame, plain) << int{type} << " length " << length;
        }
    }
}

TEST(Xor3Test, ScramblesEveryByteFromTheFirst)
{
    Bytes field = {0x10, 0x20, 0x30, 0x40, 0x00};
    vaar::net::Xor3Encrypt(field, {0x01, 0x02, 0x03});
    EXPECT_EQ(field, (Bytes{0x11, 0x22, 0x33, 0x41, 0x02}));
    vaar::net::Xor3Encrypt(field, {0x01, 0x02, 0x03});
    EXPECT_EQ(field, (Bytes{0x10, 0x20, 0x30, 0x40, 0x00}));
}

}  // namespace
