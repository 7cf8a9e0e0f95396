#include "Render/Models/Cipher/BmdScrambler.h"

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Render::Models::ScramblerKeys;
namespace BmdScrambler = Render::Models::BmdScrambler;

ScramblerKeys TestKeys()
{
    ScramblerKeys keys;
    for (std::size_t i = 0; i < keys.table.size(); ++i)
        keys.table[i] = static_cast<std::uint8_t>(0x11 * i);
    keys.start = 0x5e;
    keys.addend = 0x3d;
    return keys;
}

TEST(BmdScramblerTest, UnscramblesByTablePositionAndRunningValue)
{
    // Worked by hand: out = (in ^ K[i]) - s, s0 = 0x5e, s(i+1) = in + 0x3d.
    const std::vector<std::uint8_t> stored = {0x10, 0xff, 0x00};
    const std::vector<std::uint8_t> expected = {
        static_cast<std::uint8_t>((0x10 ^ 0x00) - 0x5e),         // 0xb2
        static_cast<std::uint8_t>((0xff ^ 0x11) - (0x10 + 0x3d)),  // 0xee - 0x4d = 0xa1
        static_cast<std::uint8_t>((0x00 ^ 0x22) - (0xff + 0x3d)),  // 0x22 - 0x3c = 0xe6
    };
    EXPECT_EQ(BmdScrambler::Unscramble(stored, TestKeys()), expected);
    EXPECT_EQ(expected, (std::vector<std::uint8_t>{0xb2, 0xa1, 0xe6}));
}

TEST(BmdScramblerTest, ScrambleIsTheExactInverseOverTheTableLength)
{
    std::vector<std::uint8_t> body(300);
    for (std::size_t i = 0; i < body.size(); ++i)
        body[i] = static_cast<std::uint8_t>(i * 37 + 5);
    const auto scrambled = BmdScrambler::Scramble(body, TestKeys());
    EXPECT_NE(scrambled, body);
    EXPECT_EQ(BmdScrambler::Unscramble(scrambled, TestKeys()), body);
}

TEST(BmdScramblerTest, WorksInPlaceAndOnEmptyInput)
{
    std::vector<std::uint8_t> bytes = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17};
    const auto original = bytes;
    BmdScrambler::Scramble(bytes, bytes, TestKeys());
    BmdScrambler::Unscramble(bytes, bytes, TestKeys());
    EXPECT_EQ(bytes, original);
    EXPECT_TRUE(BmdScrambler::Unscramble(std::vector<std::uint8_t>{}, TestKeys()).empty());
}

}  // namespace
