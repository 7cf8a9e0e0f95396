#include "Core/Platform/Protected/Internal/Base64.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Core::Platform::Protected::Internal::DecodeBase64;
using Core::Platform::Protected::Internal::EncodeBase64;

std::vector<std::uint8_t> BytesOf(std::string_view text)
{
    return {text.begin(), text.end()};
}

struct KnownCase {
    const char* name;
    const char* plain;
    const char* encoded;
};

void PrintTo(const KnownCase& c, std::ostream* os)
{
    *os << c.name;
}

class Base64KnownTest : public ::testing::TestWithParam<KnownCase> {};

TEST_P(Base64KnownTest, EncodesAndDecodesTheStandardVectors)
{
    const KnownCase& c = GetParam();
    EXPECT_EQ(EncodeBase64(BytesOf(c.plain)), c.encoded);
    const auto decoded = DecodeBase64(c.encoded);
    ASSERT_TRUE(decoded.has_value()) << c.encoded;
    EXPECT_EQ(*decoded, BytesOf(c.plain));
}

INSTANTIATE_TEST_SUITE_P(Vectors, Base64KnownTest,
                         ::testing::Values(KnownCase{"one", "f", "Zg=="}, KnownCase{"two", "fo", "Zm8="},
                                           KnownCase{"three", "foo", "Zm9v"}, KnownCase{"four", "foob", "Zm9vYg=="},
                                           KnownCase{"five", "fooba", "Zm9vYmE="},
                                           KnownCase{"six", "foobar", "Zm9vYmFy"},
                                           KnownCase{"high_bits", "\xff\xfe\xfd", "//79"}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(Base64Test, EmptyTextIsNoBytes)
{
    EXPECT_EQ(EncodeBase64({}), "");
    const auto decoded = DecodeBase64("");
    ASSERT_TRUE(decoded.has_value());
    EXPECT_TRUE(decoded->empty());
}

TEST(Base64Test, EveryByteValueSurvivesARoundTrip)
{
    std::vector<std::uint8_t> all;
    for (int i = 0; i < 256; ++i)
        all.push_back(static_cast<std::uint8_t>(i));
    for (std::size_t length = 0; length <= all.size(); length += 37) {
        const std::vector<std::uint8_t> part(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(length));
        const auto decoded = DecodeBase64(EncodeBase64(part));
        ASSERT_TRUE(decoded.has_value()) << length;
        EXPECT_EQ(*decoded, part) << length;
    }
}

struct MalformedCase {
    const char* name;
    const char* text;
};

void PrintTo(const MalformedCase& c, std::ostream* os)
{
    *os << c.name;
}

class Base64MalformedTest : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(Base64MalformedTest, IsRefused)
{
    EXPECT_FALSE(DecodeBase64(GetParam().text).has_value()) << '"' << GetParam().text << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Base64MalformedTest,
    ::testing::Values(MalformedCase{"short_padding", "Zg="}, MalformedCase{"no_padding", "Zg"},
                      MalformedCase{"three_pads", "Z==="}, MalformedCase{"four_pads", "===="},
                      MalformedCase{"stray_bits_two_pads", "Zh=="}, MalformedCase{"stray_bits_one_pad", "Zm9="},
                      MalformedCase{"space_inside", "Zm 9v"}, MalformedCase{"newline_after", "Zm9v\n"},
                      MalformedCase{"leading_space", " Zm9vYmE"}, MalformedCase{"pad_first", "=Zm9"},
                      MalformedCase{"pad_inside", "Zm=v"}, MalformedCase{"extra_pad_block", "Zm9v===="},
                      MalformedCase{"url_alphabet", "-_-_"}, MalformedCase{"not_ascii", "Zm\xc3\xa9"}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
