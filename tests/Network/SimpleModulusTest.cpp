#include "Network/SimpleModulus.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "Network/Support/TestCipherKeys.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using vaar::net::SimpleModulusDecryptor;
using vaar::net::SimpleModulusEncryptor;

// Plain frame of `type` and `length` with a correct length field and a
// recognisable body.
Bytes PlainFrame(std::uint8_t type, std::size_t length)
{
    Bytes frame(length);
    for (std::size_t i = 0; i < length; ++i)
        frame[i] = static_cast<std::uint8_t>(i * 7 + 3);
    if (length > 0)
        frame[0] = type;
    if (type == 0xC4 && length >= 3) {
        frame[1] = static_cast<std::uint8_t>(length >> 8);
        frame[2] = static_cast<std::uint8_t>(length);
    } else if (type == 0xC3 && length >= 2) {
        frame[1] = static_cast<std::uint8_t>(length);
    }
    return frame;
}

// Client encryptor and the server decryptor that reads what it writes.
struct Pair {
    vaar::net::PacketCipherKeys client = vaar::test::ClientSideKeys();
    vaar::net::PacketCipherKeys server = vaar::test::ServerSideKeys();
    SimpleModulusEncryptor encryptor{client.clientEncryption, client.blockFormat};
    SimpleModulusDecryptor decryptor{server.clientDecryption, server.blockFormat};
};

TEST(SimpleModulusTest, PacksValuesAsTheBitStreamGivesThem)
{
    vaar::net::CipherBlock block{};
    vaar::net::WriteBlockValue(block, 0, 0x3FFFF);
    vaar::net::WriteBlockValue(block, 1, 0x00001);
    vaar::net::WriteBlockValue(block, 3, 0x34 | (0x12 << 8) | (0x2 << 16));
    // Value 0: low byte, second byte, bits 17-16 at the top of byte 2.
    // Value 1 starts at stream bit 18 (byte 2, bit 5): its low byte 0x01
    // ends at bit 25, i.e. byte 3 holds 0x40.
    // Value 3 starts at stream bit 54 (the last two bits of byte 6): 0x34, 0x12, 0b10.
    const vaar::net::CipherBlock expected = {0xFF, 0xFF, 0xC0, 0x40, 0x00, 0x00, 0x00, 0xD0, 0x4A, 0x00, 0x00};
    EXPECT_EQ(block, expected);
    EXPECT_EQ(vaar::net::ReadBlockValue(block, 0), 0x3FFFFu);
    EXPECT_EQ(vaar::net::ReadBlockValue(block, 1), 0x00001u);
    EXPECT_EQ(vaar::net::ReadBlockValue(block, 2), 0x00000u);
    EXPECT_EQ(vaar::net::ReadBlockValue(block, 3), 0x21234u);
}

TEST(SimpleModulusTest, EnciphersAWorkedBlockByHand)
{
    // Multipliers 1 and XOR keys 0 make every step visible: plain words
    // 0x4200, 0, 0, 0 give e = 0x4200 four times, w = 0, 0, 0, 0x4200.
    vaar::net::SimpleModulusKeys keys;
    keys.moduli = {0x3FFFF, 0x3FFFF, 0x3FFFF, 0x3FFFF};
    keys.multipliers = {1, 1, 1, 1};
    SimpleModulusEncryptor encryptor(keys, {0x3D, 0xA7});
    const Bytes frame = {0xC3, 0x03, 0x42};
    const auto enciphered = encryptor.Encrypt(frame);
    ASSERT_TRUE(enciphered);
    // Checksum 0x3D ^ 0x42 = 0x7F; size 2 ^ 0x7F ^ 0xA7 = 0xDA.
    const Bytes expected = {0xC3, 0x0D, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x08, 0xDA, 0x7F};
    EXPECT_EQ(*enciphered, expected);

    SimpleModulusDecryptor decryptor(keys, {0x3D, 0xA7});
    const auto plain = decryptor.Decrypt(expected);
    ASSERT_TRUE(plain);
    EXPECT_EQ(*plain, frame);
}

struct LengthCase {
    const char* name;
    std::uint8_t type;
    std::size_t plainLength;
    std::size_t encipheredLength;  // 0: refused
};

class SimpleModulusLengthTest : public ::testing::TestWithParam<LengthCase> {};

TEST_P(SimpleModulusLengthTest, EnciphersToWholeBlocksWithinTheLengthField)
{
    const LengthCase& c = GetParam();
    Pair pair;
    const Bytes frame = PlainFrame(c.type, c.plainLength);
    const auto enciphered = pair.encryptor.Encrypt(frame);
    if (c.encipheredLength == 0) {
        EXPECT_FALSE(enciphered);
        EXPECT_EQ(pair.encryptor.Counter(), 0) << "a refused frame must not advance the counter";
        return;
    }
    ASSERT_TRUE(enciphered);
    ASSERT_EQ(enciphered->size(), c.encipheredLength);
    EXPECT_EQ((*enciphered)[0], c.type);
    const std::size_t field =
        c.type == 0xC4 ? ((std::size_t{(*enciphered)[1]} << 8) | (*enciphered)[2]) : (*enciphered)[1];
    EXPECT_EQ(field, c.encipheredLength);
    const auto plain = pair.decryptor.Decrypt(*enciphered);
    ASSERT_TRUE(plain);
    EXPECT_EQ(*plain, frame);
}

INSTANTIATE_TEST_SUITE_P(
    Frames, SimpleModulusLengthTest,
    ::testing::Values(LengthCase{"C3Smallest", 0xC3, 3, 13}, LengthCase{"C3EightPlainBytes", 0xC3, 9, 13},
                      LengthCase{"C3NeedsTwoBlocks", 0xC3, 10, 24}, LengthCase{"C3Largest", 0xC3, 185, 255},
                      LengthCase{"C3TooLong", 0xC3, 186, 0}, LengthCase{"C3ShorterThanHeader", 0xC3, 1, 0},
                      LengthCase{"C4ShorterThanHeader", 0xC4, 2, 0}, LengthCase{"C4Smallest", 0xC4, 4, 14},
                      LengthCase{"C4Largest", 0xC4, 47658, 65530}, LengthCase{"C4TooLong", 0xC4, 47659, 0},
                      LengthCase{"C4AtTheLengthLimit", 0xC4, 65535, 0}),
    [](const ::testing::TestParamInfo<LengthCase>& test) { return test.param.name; });

TEST(SimpleModulusTest, RoundTripsEveryLengthOfBothEncipheredKinds)
{
    for (const std::uint8_t type : {std::uint8_t{0xC3}, std::uint8_t{0xC4}}) {
        Pair pair;
        const std::size_t header = type == 0xC4 ? 3 : 2;
        for (std::size_t length = 0; length <= 255; ++length) {
            const Bytes frame = PlainFrame(type, length);
            const auto enciphered = pair.encryptor.Encrypt(frame);
            const bool fits = length == 0 || (length >= header && (type == 0xC4 || length <= 185));
            ASSERT_EQ(enciphered.has_value(), fits) << int{type} << " length " << length;
            if (!enciphered)
                continue;
            const auto plain = pair.decryptor.Decrypt(*enciphered);
            ASSERT_TRUE(plain) << int{type} << " length " << length;
            EXPECT_EQ(*plain, frame) << int{type} << " length " << length;
        }
        EXPECT_EQ(pair.encryptor.Counter(), pair.decryptor.Counter());
    }
}

TEST(SimpleModulusTest, OtherKindsAndEmptyFramesPassUnchanged)
{
    Pair pair;
    for (const Bytes& frame : {Bytes{}, Bytes{0xC1, 0x04, 0x10, 0x20}, Bytes{0xC2, 0x00, 0x04, 0x10}, Bytes{0x00}}) {
        EXPECT_EQ(pair.encryptor.Encrypt(frame), frame);
        EXPECT_EQ(pair.decryptor.Decrypt(frame), frame);
    }
    EXPECT_EQ(pair.encryptor.Counter(), 0);
    EXPECT_EQ(pair.decryptor.Counter(), 0);
}

TEST(SimpleModulusTest, CounterStartsTheStreamAndWrapsAfter256Frames)
{
    Pair pair;
    vaar::net::SimpleModulusDecryptor reader(pair.server.clientDecryption, pair.server.blockFormat);
    const Bytes frame = PlainFrame(0xC3, 3);
    for (int i = 0; i < 256; ++i) {
        const auto enciphered = pair.encryptor.Encrypt(frame);
        ASSERT_TRUE(enciphered);
        // The counter byte lands at the last byte of the length field.
        Bytes block(enciphered->begin() + 2, enciphered->end());
        vaar::net::CipherBlock input{};
        std::copy(block.begin(), block.end(), input.begin());
        std::array<std::uint8_t, 8> output{};
        const auto [count, valid] = reader.DecryptBlock(input, output);
        ASSERT_TRUE(valid);
        EXPECT_EQ(count, 2u);
        EXPECT_EQ(output[0], static_cast<std::uint8_t>(i));
    }
    EXPECT_EQ(pair.encryptor.Counter(), 0);
}

TEST(SimpleModulusTest, WrongCounterFailsAndKeepsTheExpectedCounter)
{
    Pair pair;
    const Bytes frame = PlainFrame(0xC3, 12);
    std::vector<Bytes> sent;
    for (int i = 0; i < 6; ++i)
        sent.push_back(*pair.encryptor.Encrypt(frame));
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(pair.decryptor.Decrypt(sent[i]));
    EXPECT_FALSE(pair.decryptor.Decrypt(sent[5]));  // carries 5, expected 4
    EXPECT_EQ(pair.decryptor.Counter(), 4);
    EXPECT_TRUE(pair.decryptor.Decrypt(sent[4]));
}

TEST(SimpleModulusTest, C4ComesOutWithItsPlainLengthBigEndian)
{
    Pair pair;
    const Bytes frame = PlainFrame(0xC4, 300);
    const auto plain = pair.decryptor.Decrypt(*pair.encryptor.Encrypt(frame));
    ASSERT_TRUE(plain);
    ASSERT_EQ(plain->size(), 300u);
    EXPECT_EQ((*plain)[1], 0x01);
    EXPECT_EQ((*plain)[2], 0x2C);
    EXPECT_EQ((*plain)[3], frame[3]);
}

struct BadFrameCase {
    const char* name;
    std::size_t changeAt;  // byte flipped in an enciphered 24-byte C3 frame; 0: none
    std::size_t cutTo;     // length kept; 0: whole
};

class SimpleModulusBadFrameTest : public ::testing::TestWithParam<BadFrameCase> {};

TEST_P(SimpleModulusBadFrameTest, RefusesFramesThatDoNotDecipher)
{
    const BadFrameCase& c = GetParam();
    Pair pair;
    Bytes enciphered = *pair.encryptor.Encrypt(PlainFrame(0xC3, 10));
    ASSERT_EQ(enciphered.size(), 24u);
    if (c.changeAt != 0)
        enciphered[c.changeAt] ^= 0x01;
    if (c.cutTo != 0)
        enciphered.resize(c.cutTo);
    EXPECT_FALSE(pair.decryptor.Decrypt(enciphered));
}

INSTANTIATE_TEST_SUITE_P(
    Frames, SimpleModulusBadFrameTest,
    ::testing::Values(BadFrameCase{"ChecksumByte", 12, 0}, BadFrameCase{"SizeByte", 11, 0},
                      BadFrameCase{"SecondBlockValue", 15, 0}, BadFrameCase{"NotWholeBlocks", 0, 23},
                      BadFrameCase{"HeaderOnly", 0, 2}, BadFrameCase{"TypeOnly", 0, 1}),
    [](const ::testing::TestParamInfo<BadFrameCase>& test) { return test.param.name; });

TEST(SimpleModulusTest, SizeByteAboveEightIsInvalid)
{
    Pair pair;
    Bytes enciphered = *pair.encryptor.Encrypt(PlainFrame(0xC3, 3));
    // Size byte = n ^ checksum ^ M: make n 9 while the checksum stays right.
    enciphered[11] = static_cast<std::uint8_t>(9 ^ enciphered[12] ^ pair.client.blockFormat.sizeMask);
    EXPECT_FALSE(pair.decryptor.Decrypt(enciphered));
}

TEST(SimpleModulusTest, BlocksCarryingNothingGiveNoFrame)
{
    // A block that states zero real bytes carries not even the counter.
    vaar::net::SimpleModulusKeys keys;
    keys.moduli = {0x3FFFF, 0x3FFFF, 0x3FFFF, 0x3FFFF};
    keys.multipliers = {1, 1, 1, 1};
    SimpleModulusDecryptor decryptor(keys, {0x3D, 0xA7});
    // All-zero values decipher to zero words; checksum 0x3D; size 0 ^ 0x3D ^ 0xA7.
    const Bytes frame = {0xC3, 0x0D, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x3D ^ 0xA7, 0x3D};
    EXPECT_FALSE(decryptor.Decrypt(frame));
    EXPECT_EQ(decryptor.Counter(), 1) << "the counter advances before the empty result";
}

}  // namespace
