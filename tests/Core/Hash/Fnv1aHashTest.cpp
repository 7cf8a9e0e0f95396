#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <span>

#include "Core/Hash/Fnv1aHash.h"

namespace {

using Core::Hash::Fnv1aHash;
using Core::Hash::Fnv1aHashOf;
using Core::Hash::kFnv1aStart;

TEST(Fnv1aHashTest, NoBytesLeaveTheStartValue)
{
    EXPECT_EQ(Fnv1aHash(std::span<const std::byte>{}), kFnv1aStart);
    EXPECT_EQ(Fnv1aHash(""), kFnv1aStart);
}

TEST(Fnv1aHashTest, StartsFromTheClientsOwnValue)
{
    // Worked out by hand from the start value and the 64-bit prime.
    EXPECT_EQ(Fnv1aHash("vaar"), 0x518bbf564906e319ULL);
    // The published offset basis gives the well-known FNV-1a value instead.
    EXPECT_EQ(Fnv1aHash("a", 0xcbf29ce484222325ULL), 0xaf63dc4c8601ec8cULL);
}

TEST(Fnv1aHashTest, PiecesChainIntoOneStream)
{
    EXPECT_EQ(Fnv1aHash("ar", Fnv1aHash("va")), Fnv1aHash("vaar"));
    const std::array<std::uint16_t, 2> words = {0x6176, 0x7261};  // "va", "ar" little-endian
    EXPECT_EQ(Fnv1aHashOf(std::span<const std::uint16_t>(words)), Fnv1aHash("vaar"));
}

TEST(Fnv1aHashTest, EveryByteCounts)
{
    EXPECT_NE(Fnv1aHash("vaar"), Fnv1aHash("vaas"));
    EXPECT_NE(Fnv1aHash(std::string_view("\0", 1)), kFnv1aStart);
}

}  // namespace
