#include "Network/Packets/GuildRelationship.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;
using namespace Network::Packets;

struct Case {
    const char* name;
    Bytes frame;
    bool accepted;
};

class GuildRelationshipRequestTest : public testing::TestWithParam<Case> {};

TEST_P(GuildRelationshipRequestTest, ParsesOnlyWholeShortFrames)
{
    const Case& c = GetParam();
    const auto parsed = ParseGuildRelationshipRequest(c.frame);
    ASSERT_EQ(parsed.has_value(), c.accepted) << c.name;
    if (parsed) {
        EXPECT_EQ(parsed->type, 1);
        EXPECT_EQ(parsed->request, 2);
        EXPECT_EQ(parsed->senderKey, 0x1234);
    }
}

INSTANTIATE_TEST_SUITE_P(Frames, GuildRelationshipRequestTest,
                         testing::Values(Case{"Whole", {0xC1, 7, 0xE5, 1, 2, 0x12, 0x34}, true},
                                         Case{"Longer", {0xC1, 8, 0xE5, 1, 2, 0x12, 0x34, 9}, true},
                                         Case{"Cut", {0xC1, 7, 0xE5, 1, 2, 0x12}, false},
                                         Case{"LengthByteTooSmall", {0xC1, 6, 0xE5, 1, 2, 0x12, 0x34}, false},
                                         Case{"LongKind", {0xC2, 7, 0xE5, 1, 2, 0x12, 0x34}, false},
                                         Case{"OtherCode", {0xC1, 7, 0xE6, 1, 2, 0x12, 0x34}, false}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(GuildRelationshipResultTest, ReadsTypeRequestResultAndKey)
{
    const auto parsed = ParseGuildRelationshipResult(Bytes{0xC1, 8, 0xE6, 1, 2, 1, 0x00, 0x80});
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->type, 1);
    EXPECT_EQ(parsed->request, 2);
    EXPECT_EQ(parsed->result, 1);
    EXPECT_EQ(parsed->key, 0x0080);
    EXPECT_FALSE(ParseGuildRelationshipResult(Bytes{0xC1, 7, 0xE6, 1, 2, 1, 0x00}));
}

TEST(RemoveAllianceGuildResultTest, NeedsSubCodeOne)
{
    ASSERT_TRUE(ParseRemoveAllianceGuildResult(Bytes{0xC1, 7, 0xEB, 1, 1, 0, 0}));
    EXPECT_EQ(ParseRemoveAllianceGuildResult(Bytes{0xC1, 7, 0xEB, 1, 1, 0, 0})->result, 1);
    EXPECT_FALSE(ParseRemoveAllianceGuildResult(Bytes{0xC1, 7, 0xEB, 2, 1, 0, 0}));
    EXPECT_FALSE(ParseRemoveAllianceGuildResult(Bytes{0xC1, 6, 0xEB, 1, 1, 0}));
}

}  // namespace
