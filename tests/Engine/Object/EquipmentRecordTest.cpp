#include "Engine/Object/EquipmentRecord.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

using Record = std::array<std::uint8_t, 25>;

Record Naked()
{
    Record record;
    record.fill(0xFF);
    return record;
}

TEST(EquipmentRecordTest, NakedHeroWearsNothing)
{
    EXPECT_EQ(Engine::Object::DecodeExtendedEquipment(Naked()), EquipmentParts{});
}

TEST(EquipmentRecordTest, TripleGivesGroupIndexLevelAndFlags)
{
    Record record = Naked();
    record[6] = 0x71;  // helm: group 7, index high nibble 1
    record[7] = 0x02;  // index 0x102
    record[8] = 0x5C;  // level code 5, excellent, set
    const EquipmentParts parts = Engine::Object::DecodeExtendedEquipment(record);
    EXPECT_EQ(parts.worn[2].itemType, 7 * 512 + 0x102);
    EXPECT_EQ(parts.worn[2].levelCode, 5);
    EXPECT_TRUE(parts.worn[2].excellent);
    EXPECT_TRUE(parts.worn[2].setItem);
    EXPECT_EQ(parts.worn[0].itemType, -1);
}

struct EmptyCase {
    const char* name;
    std::size_t at;
    std::uint8_t first;
    std::uint8_t second;
};

class EmptyPartTest : public testing::TestWithParam<EmptyCase> {};

TEST_P(EmptyPartTest, PartIsEmpty)
{
    Record record = Naked();
    record[GetParam().at] = GetParam().first;
    record[GetParam().at + 1] = GetParam().second;
    EXPECT_EQ(Engine::Object::DecodeExtendedEquipment(record), EquipmentParts{});
}

const EmptyCase kEmpty[] = {
    {"FirstByteFF", 0, 0xFF, 0x01},
    {"SecondByteFF", 3, 0x01, 0xFF},
    {"IndexFrom512", 9, 0x02, 0x00},  // index 0x200
    {"WingsEitherFF", 21, 0x10, 0xFF},
    {"CompanionEitherFF", 23, 0xFF, 0x01},
};

INSTANTIATE_TEST_SUITE_P(Cases, EmptyPartTest, testing::ValuesIn(kEmpty),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(EquipmentRecordTest, WingsAndCompanion)
{
    Record record = Naked();
    record[21] = 0xC2;
    record[22] = 0x03;
    record[23] = 0xD1;
    record[24] = 0x05;
    const EquipmentParts parts = Engine::Object::DecodeExtendedEquipment(record);
    EXPECT_EQ(parts.wingsType, 12 * 512 + (2 << 4) + 3);
    EXPECT_EQ(parts.companionType, 13 * 512 + 0x105);
}

TEST(EquipmentRecordTest, ShortRecordWearsNothing)
{
    const std::array<std::uint8_t, 24> shortRecord{};
    EXPECT_EQ(Engine::Object::DecodeExtendedEquipment(shortRecord), EquipmentParts{});
}

}  // namespace
