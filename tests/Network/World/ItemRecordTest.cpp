#include "Network/World/ItemRecord.h"

#include <gtest/gtest.h>

#include <vector>

#include "Gameplay/CharacterStats/ItemRecord.h"
#include "Network/Protocol/ProtocolTestSupport.h"

namespace {

using Network::World::CalcItemLength;
using Network::World::DecodeItemRecord;

struct LengthCase {
    const char* name;
    std::vector<std::uint8_t> record;
    int length;
    int option, excellent, ancient, harmony, socketCount;
};

std::vector<std::uint8_t> Record(std::uint8_t flags, std::vector<std::uint8_t> rest = {})
{
    std::vector<std::uint8_t> bytes = {0x70, 0x15, 7, 200, flags};
    bytes.insert(bytes.end(), rest.begin(), rest.end());
    return bytes;
}

class ItemRecordLengthTest : public testing::TestWithParam<LengthCase> {};

TEST_P(ItemRecordLengthTest, LengthAndDecodeAgree)
{
    const LengthCase& c = GetParam();
    EXPECT_EQ(CalcItemLength(c.record), c.length) << c.name;
    const auto layout = Network::World::LayOutItemRecord(c.record);
    EXPECT_EQ(layout.option, c.option);
    EXPECT_EQ(layout.excellent, c.excellent);
    EXPECT_EQ(layout.ancient, c.ancient);
    EXPECT_EQ(layout.harmony, c.harmony);
    EXPECT_EQ(layout.socketCount, c.socketCount);
    // The decode accepts exactly the measured bytes.
    const auto measured = std::span<const std::uint8_t>(c.record).first(static_cast<std::size_t>(c.length));
    EXPECT_TRUE(DecodeItemRecord(measured).has_value());
}

INSTANTIATE_TEST_SUITE_P(
    Flags, ItemRecordLengthTest,
    testing::Values(LengthCase{"none", Record(0x00), 5, -1, -1, -1, -1, -1},
                    LengthCase{"luck_skill_addoption", Record(0x46), 5, -1, -1, -1, -1, -1},
                    LengthCase{"four_bytes", Record(0x39, {1, 2, 3, 4}), 9, 5, 6, 7, 8, -1},
                    LengthCase{"excellent_harmony", Record(0x28, {1, 2}), 7, -1, 5, -1, 6, -1},
                    LengthCase{"three_sockets", Record(0x80, {0x03, 1, 2, 3}), 9, -1, -1, -1, -1, 5},
                    LengthCase{"option_seven_sockets", Record(0x81, {0x11, 0x27, 1, 2, 3, 4, 5, 6, 7}), 14, 5, -1,
                               -1, -1, 6},
                    LengthCase{"trailing_bytes_ignored", Record(0x01, {0x11, 9, 9, 9}), 6, 5, -1, -1, -1, -1}),
    [](const testing::TestParamInfo<LengthCase>& info) { return std::string(info.param.name); });

TEST(ItemRecordTest, EveryFlagCombinationMeasuresWhatTheDecodeReads)
{
    for (int flags = 0; flags < 256; ++flags) {
        for (int sockets = 0; sockets < 16; ++sockets) {
            std::vector<std::uint8_t> record = Record(static_cast<std::uint8_t>(flags));
            // Optional bytes, then a count byte (read only when announced), then sockets and slack.
            const int optional = ((flags & 1) != 0) + ((flags & 8) != 0) + ((flags & 16) != 0) + ((flags & 32) != 0);
            record.insert(record.end(), static_cast<std::size_t>(optional), 0x11);
            record.push_back(static_cast<std::uint8_t>(0x20 | sockets));
            record.insert(record.end(), 20, 254);
            const int expected = 5 + optional + ((flags & 0x80) != 0 ? 1 + sockets : 0);
            ASSERT_EQ(CalcItemLength(record), expected) << "flags " << flags << " sockets " << sockets;
            const auto exact = std::span<const std::uint8_t>(record).first(static_cast<std::size_t>(expected));
            ASSERT_TRUE(DecodeItemRecord(exact).has_value()) << "flags " << flags;
            // One byte fewer is a record cut short: no item.
            ASSERT_FALSE(DecodeItemRecord(exact.first(exact.size() - 1)).has_value()) << "flags " << flags;
        }
    }
}

TEST(ItemRecordTest, DecodesFieldsAndSockets)
{
    const auto params = DecodeItemRecord(Record(0xBF, {0x3A, 0x2F, 0x25, 0x47, 0x27, 254, 0, 149, 7, 8, 9, 10}));
    ASSERT_TRUE(params.has_value());
    EXPECT_EQ(params->group, 7);
    EXPECT_EQ(params->number, 21);
    EXPECT_EQ(params->type, 3605);
    EXPECT_EQ(params->level, 7);
    EXPECT_EQ(params->durability, 200);
    EXPECT_EQ(params->luck, 1);
    EXPECT_EQ(params->skill, 1);
    EXPECT_EQ(params->optionLevel, 0x0A);
    EXPECT_EQ(params->optionType, 0x03);
    EXPECT_EQ(params->excellent, 0x2F);
    EXPECT_EQ(params->ancientOption, 5);
    EXPECT_EQ(params->ancientBonus, 2);
    EXPECT_EQ(params->harmonyType, 4);
    EXPECT_EQ(params->harmonyLevel, 7);
    EXPECT_EQ(params->bonusSocketOption, 2);
    EXPECT_EQ(params->socketCount, 5);  // seven announced, five kept
    EXPECT_EQ(params->socketOptions[0], 254);
    EXPECT_EQ(params->socketLevels[0], 0);
    EXPECT_EQ(params->socketOptions[1], 0);
    EXPECT_EQ(params->socketLevels[1], 1);
    EXPECT_EQ(params->socketOptions[2], 49);
    EXPECT_EQ(params->socketLevels[2], 3);

    const tagITEM item = Network::World::ItemFromParameters(*params);
    EXPECT_EQ(item.Type, 3605);
    EXPECT_EQ(item.SocketCount, 5);
    EXPECT_EQ(item.Timed, 0);
    EXPECT_EQ(item.ExpireTime, 0);
}

TEST(ItemRecordTest, ItemNumbersSpanBothBytes)
{
    const auto params = DecodeItemRecord(std::vector<std::uint8_t>{0x01, 0x05, 0, 0, 0});
    ASSERT_TRUE(params.has_value());
    EXPECT_EQ(params->group, 0);
    EXPECT_EQ(params->number, 261);
}

TEST(ItemRecordTest, ShortAndCutRecordsAreReportedAndMakeNoItem)
{
    vaar::test::ProtocolLogCapture log;
    const std::vector<std::uint8_t> four = {0x70, 0x15, 0, 0};
    EXPECT_EQ(CalcItemLength(four), 4);
    EXPECT_FALSE(DecodeItemRecord(four).has_value());

    const std::vector<std::uint8_t> socketsWithoutCount = Record(0x80);
    EXPECT_EQ(CalcItemLength(socketsWithoutCount), 5);
    EXPECT_FALSE(DecodeItemRecord(socketsWithoutCount).has_value());
    EXPECT_EQ(log.Count("[core] [error] Item data cut short: 5 of 6 bytes"), 1u);
    EXPECT_FALSE(DecodeItemRecord({}).has_value());
}

}  // namespace
