#include "Network/Packets/CustomMessages.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using namespace vaar::net::packets;
using Bytes = std::vector<std::uint8_t>;

// Each parser behind one signature: true when it accepted the frame; `out`
// describes what it wrote, and must stay "untouched" when it refuses.
struct ParserCase {
    const char* name;
    Bytes frame;
    std::function<bool(const std::uint8_t*, std::size_t, std::string& out)> parse;
    std::string accepted;  // what `out` holds after a successful parse
};

bool HudLayout(const std::uint8_t* frame, std::size_t size, std::string& out)
{
    std::string layout = "untouched";
    const bool ok = ParseHudLayoutMessage(frame, size, layout);
    out = layout;
    return ok;
}

bool PartyResult(const std::uint8_t* frame, std::size_t size, std::string& out)
{
    // Parsed twice, from both starting values: a refusal must keep each.
    bool fromTrue = true;
    bool fromFalse = false;
    const bool ok = ParsePartyFinderResult(frame, size, fromTrue);
    const bool again = ParsePartyFinderResult(frame, size, fromFalse);
    if (ok != again || fromTrue != fromFalse)
        out = ok ? "inconsistent" : "changed";
    else
        out = ok ? (fromTrue ? "yes" : "no") : "untouched";
    return ok;
}

bool PartyList(const std::uint8_t* frame, std::size_t size, std::string& out)
{
    std::vector<PartyFinderListing> listings = {{"old", false, 0, 0, "x"}};
    const bool ok = ParsePartyFinderList(frame, size, listings);
    out.clear();
    for (const auto& row : listings) {
        out += row.name + "/" + (row.locked ? "L" : "-") + "/" + std::to_string(row.members) + "/" +
               std::to_string(row.memberLimit) + "/" + row.master + ";";
    }
    return ok;
}

bool RegisterResult(const std::uint8_t* frame, std::size_t size, std::string& out)
{
    const auto result = ParseRegisterAccountResult(frame, size);
    out = result ? std::to_string(static_cast<int>(*result)) : "untouched";
    return result.has_value();
}

class CustomMessageParserTest : public ::testing::TestWithParam<ParserCase> {};

TEST_P(CustomMessageParserTest, AcceptsTheWholeFrame)
{
    const ParserCase& c = GetParam();
    std::string out;
    ASSERT_TRUE(c.parse(c.frame.data(), c.frame.size(), out));
    EXPECT_EQ(out, c.accepted);
}

TEST_P(CustomMessageParserTest, RefusesEveryTruncationAndAnExtraByte)
{
    const ParserCase& c = GetParam();
    std::string untouched;
    (void)c.parse(nullptr, 0, untouched);
    for (std::size_t length = 0; length < c.frame.size(); ++length) {
        // A copy of exactly `length` bytes so that a read past it is caught.
        const Bytes cut(c.frame.begin(), c.frame.begin() + static_cast<std::ptrdiff_t>(length));
        std::string out;
        EXPECT_FALSE(c.parse(cut.empty() ? nullptr : cut.data(), length, out)) << "length " << length;
        EXPECT_EQ(out, untouched) << "length " << length;
    }
    Bytes longer = c.frame;
    longer.push_back(0);
    std::string out;
    EXPECT_FALSE(c.parse(longer.data(), longer.size(), out));
    EXPECT_EQ(out, untouched);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, CustomMessageParserTest,
    ::testing::Values(ParserCase{"HudLayout", {0xC2, 0x00, 0x08, 0x8C, 0x01, 'a', '=', '1'}, HudLayout, "a=1"},
                      ParserCase{"HudLayoutEmpty", {0xC2, 0x00, 0x05, 0x8C, 0x01}, HudLayout, ""},
                      ParserCase{"PartyFinderResultYes", {0xC2, 0x00, 0x06, 0x8D, 0x01, 0x01}, PartyResult, "yes"},
                      ParserCase{"PartyFinderResultNo", {0xC2, 0x00, 0x06, 0x8D, 0x01, 0x00}, PartyResult, "no"},
                      ParserCase{"PartyFinderListEmpty", {0xC2, 0x00, 0x06, 0x8D, 0x00, 0x00}, PartyList, ""},
                      ParserCase{"PartyFinderListTwoRows",
                                 Bytes{0xC2, 0x00, 0x16, 0x8D, 0x00, 0x02, 0x01, 'A', 0x03, 2, 5, 0x02, 'M', 'a',
                                       0x02, 'B', 'b', 0x00, 1, 0, 0x01, 'Z'},
                                 PartyList, "A/L/2/5/Ma;Bb/-/1/0/Z;"},
                      ParserCase{"RegisterResultCreated", {0xC1, 0x04, 0xE4, 0x01}, RegisterResult, "1"},
                      ParserCase{"RegisterResultUnknownCode", {0xC1, 0x04, 0xE4, 0x09}, RegisterResult, "0"},
                      ParserCase{"RegisterResultZero", {0xC1, 0x04, 0xE4, 0x00}, RegisterResult, "0"}),
    [](const ::testing::TestParamInfo<ParserCase>& test) { return test.param.name; });

struct MalformedCase {
    const char* name;
    Bytes frame;
    std::function<bool(const std::uint8_t*, std::size_t, std::string& out)> parse;
};

class CustomMessageMalformedTest : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(CustomMessageMalformedTest, RefusesAndLeavesTheOutputUntouched)
{
    const MalformedCase& c = GetParam();
    std::string untouched;
    (void)c.parse(nullptr, 0, untouched);
    std::string out;
    EXPECT_FALSE(c.parse(c.frame.data(), c.frame.size(), out));
    EXPECT_EQ(out, untouched);
}

INSTANTIATE_TEST_SUITE_P(
    Frames, CustomMessageMalformedTest,
    ::testing::Values(
        MalformedCase{"HudLayoutLengthOneMore", {0xC2, 0x00, 0x09, 0x8C, 0x01, 'a', '=', '1'}, HudLayout},
        MalformedCase{"HudLayoutWrongSubCode", {0xC2, 0x00, 0x05, 0x8C, 0x00}, HudLayout},
        MalformedCase{"HudLayoutC1", {0xC1, 0x05, 0x8C, 0x01, 0x00}, HudLayout},
        MalformedCase{"PartyResultByteTwo", {0xC2, 0x00, 0x06, 0x8D, 0x01, 0x02}, PartyResult},
        MalformedCase{"PartyListMasterPastTheEnd",
                      {0xC2, 0x00, 0x0D, 0x8D, 0x00, 0x01, 0x01, 'A', 0x00, 1, 2, 0x02, 'M'}, PartyList},
        MalformedCase{"PartyListOneTrailingByte", {0xC2, 0x00, 0x07, 0x8D, 0x00, 0x00, 0x00}, PartyList},
        MalformedCase{"PartyListRowCountTooHigh", {0xC2, 0x00, 0x06, 0x8D, 0x00, 0xFF}, PartyList},
        MalformedCase{"RegisterResultFiveBytes", {0xC1, 0x05, 0xE4, 0x01, 0x00}, RegisterResult},
        MalformedCase{"RegisterResultWrongCode", {0xC1, 0x04, 0xE5, 0x01}, RegisterResult}),
    [](const ::testing::TestParamInfo<MalformedCase>& test) { return test.param.name; });

}  // namespace
