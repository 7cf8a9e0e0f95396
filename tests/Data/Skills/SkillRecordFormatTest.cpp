#include "Data/Skills/SkillRecordFormat.h"

#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "SkillTestTables.h"

namespace {

using Data::Skills::SkillRecordForm;

struct FormCase {
    const char* name;
    SkillRecordForm form;
    std::size_t recordSize;
    std::size_t fileSize;
    std::size_t nameBytes;
};

class SkillRecordFormatTest : public testing::TestWithParam<FormCase> {};

TEST_P(SkillRecordFormatTest, RecordRoundTripKeepsEveryFieldButTheDezeVidaraFlag)
{
    const FormCase& c = GetParam();
    EXPECT_EQ(Data::Skills::SkillRecordSize(c.form), c.recordSize);
    EXPECT_EQ(Data::Skills::SkillFileSize(c.form), c.fileSize);

    SKILL_ATTRIBUTE skill = vaar::test::SampleSkillTable()[1];
    skill.ClassFlags[7] = 1;
    std::vector<std::uint8_t> bytes(c.recordSize);
    Data::Skills::EncodeSkillRecord(skill, c.form, bytes);
    SKILL_ATTRIBUTE back{};
    back.ClassFlags[7] = 9;
    Data::Skills::DecodeSkillRecord(bytes, c.form, back);

    skill.ClassFlags[7] = 0;
    EXPECT_EQ(std::memcmp(&skill, &back, sizeof(skill)), 0);
}

TEST_P(SkillRecordFormatTest, NameFillingItsFieldStopsAtFortyNineCharactersAndTheField)
{
    const FormCase& c = GetParam();
    std::vector<std::uint8_t> bytes(c.recordSize, 0);
    std::memset(bytes.data(), 'k', c.nameBytes);  // no NUL in the name field
    bytes[c.nameBytes] = 0x7f;                     // first byte of RequiredLevel
    SKILL_ATTRIBUTE out{};
    Data::Skills::DecodeSkillRecord(bytes, c.form, out);
    const std::size_t expected = c.nameBytes < 49 ? c.nameBytes : 49;
    EXPECT_EQ(std::wcslen(out.Name), expected);
    EXPECT_EQ(out.Name[0], L'k');
    EXPECT_EQ(out.RequiredLevel, 0x7f);
}

INSTANTIATE_TEST_SUITE_P(Forms, SkillRecordFormatTest,
                         testing::Values(FormCase{"legacy", SkillRecordForm::Legacy, 88, 63364, 32},
                                         FormCase{"new", SkillRecordForm::New, 108, 77764, 50}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(SkillRecordFormat, FormFollowsTheSizeAlone)
{
    EXPECT_EQ(Data::Skills::SkillFormForSize(63364), SkillRecordForm::Legacy);
    for (const std::int64_t size : {0LL, 63360LL, 63365LL, 77764LL, 90000LL, -1LL})
        EXPECT_EQ(Data::Skills::SkillFormForSize(size), SkillRecordForm::New) << size;
}

TEST(SkillRecordFormat, NonAsciiNamesSurviveTheRoundTrip)
{
    SKILL_ATTRIBUTE skill = vaar::test::NamedSkill(L"Glühende Klinge", 3);
    std::vector<std::uint8_t> bytes(88);
    Data::Skills::EncodeSkillRecord(skill, SkillRecordForm::Legacy, bytes);
    SKILL_ATTRIBUTE back{};
    Data::Skills::DecodeSkillRecord(bytes, SkillRecordForm::Legacy, back);
    EXPECT_STREQ(back.Name, L"Glühende Klinge");
}

}  // namespace
