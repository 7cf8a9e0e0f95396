#include "Data/Skills/SkillDataLoader.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Data/Content/Content.h"
#include "Data/Deployment/DeploymentConfig.h"
#include "Data/RecordFiles/DataFileIO.h"
#include "Data/Skills/SkillAttribute.h"
#include "Data/Skills/SkillDataHandler.h"
#include "SkillTestTables.h"
#include "Support/TempFolder.h"

namespace {

using Data::Skills::SkillRecordForm;

constexpr const wchar_t* kSkillPath = L"Data\\Local\\Eng\\Skill_Eng.bmd";
constexpr const char* kSkillFile = "Data/Local/Eng/Skill_Eng.bmd";

// The keys of vaar::test::TestSkillKeys as a deployment gives them.
constexpr const char* kDeployment = "records.xorTable = 31 c4 7e\n"
                                    "records.firstByteKey = 9b\n"
                                    "checksum.skill_eng.bmd = 0x5a17\n";

std::string Text(const std::vector<std::uint8_t>& bytes)
{
    return {bytes.begin(), bytes.end()};
}

bool AllZero(const std::vector<SKILL_ATTRIBUTE>& table)
{
    const SKILL_ATTRIBUTE zero{};
    return std::all_of(table.begin(), table.end(),
                       [&](const SKILL_ATTRIBUTE& s) { return std::memcmp(&s, &zero, sizeof(s)) == 0; });
}

class SkillDataLoaderTest : public testing::Test {
protected:
    SkillDataLoaderTest()
    {
        Content::Mount(m_root.Path());
        std::vector<std::string> problems;
        Data::Deployment::SetCurrent(Data::Deployment::DeploymentConfig::Parse(kDeployment, problems));
        DataFileIO::SetReportSinks({[this](const std::wstring& line) { m_report.push_back(line); }, nullptr});
        SkillAttribute = m_table.data();
    }
    ~SkillDataLoaderTest() override
    {
        SkillAttribute = nullptr;
        DataFileIO::SetReportSinks({});
        Data::Deployment::SetCurrent({});
        Content::Unmount();
    }

    void WriteSkillFile(SkillRecordForm form)
    {
        const auto source = vaar::test::SampleSkillTable();
        m_root.Write(kSkillFile, Text(Data::Skills::EncodeSkillFile(source, form, vaar::test::TestSkillKeys())));
    }

    [[nodiscard]] bool ReportHas(std::wstring_view text) const
    {
        return std::any_of(m_report.begin(), m_report.end(),
                           [&](const std::wstring& line) { return line.find(text) != std::wstring::npos; });
    }

    vaar::test::TempFolder m_root{"vaar-skills"};
    std::vector<SKILL_ATTRIBUTE> m_table = std::vector<SKILL_ATTRIBUTE>(Data::Skills::kSkillCount);
    std::vector<std::wstring> m_report;
};

class SkillDataLoaderFormTest : public SkillDataLoaderTest, public testing::WithParamInterface<SkillRecordForm> {};

TEST_P(SkillDataLoaderFormTest, ReadsTheRecordsAndAppliesTheCorrectionsAndBuiltInRows)
{
    WriteSkillFile(GetParam());
    ASSERT_TRUE(CSkillDataHandler::GetInstance().Load(kSkillPath));
    EXPECT_TRUE(m_report.empty());

    EXPECT_STREQ(m_table[1].Name, L"Ember Lash");
    EXPECT_EQ(m_table[1].Damage, 40);
    EXPECT_EQ(m_table[1].Cooldown, 1500);
    EXPECT_EQ(m_table[1].SourceSkill, -3);
    EXPECT_EQ(m_table[1].ClassFlags[6], 2);
    EXPECT_EQ(m_table[1].SpareValue, -300);
    EXPECT_EQ(m_table[65].Cooldown, 0);              // correction: never a cool-down
    EXPECT_EQ(m_table[380].RequiredLevel, 150);      // correction: skill 233's level
    EXPECT_STREQ(m_table[276].Name, L"Harsh Strike");  // built-in row
    for (int i = 0; i < Data::Skills::kSkillCount; ++i)
        EXPECT_EQ(m_table[i].ClassFlags[7], (i >= 271 && i <= 279) ? 1 : 0) << i;
}

INSTANTIATE_TEST_SUITE_P(Forms, SkillDataLoaderFormTest, testing::Values(SkillRecordForm::Legacy, SkillRecordForm::New),
                         [](const auto& p) { return std::string(p.param == SkillRecordForm::Legacy ? "legacy" : "new"); });

TEST_F(SkillDataLoaderTest, BytesAfterTheChecksumOfTheNewFormAreIgnored)
{
    const auto bytes = Data::Skills::EncodeSkillFile(vaar::test::SampleSkillTable(), SkillRecordForm::New,
                                                     vaar::test::TestSkillKeys());
    m_root.Write(kSkillFile, Text(bytes) + "trailing");
    EXPECT_TRUE(SkillDataLoader::Load(kSkillPath));
    EXPECT_STREQ(m_table[233].Name, L"Frost Veil");
}

struct BadFileCase {
    const char* name;
    SkillRecordForm writtenForm;
    long keepBytes;         // -1: the whole file
    long flipByte;          // -1: none
    const wchar_t* lines[2];
};

class SkillDataLoaderBadFileTest : public SkillDataLoaderTest, public testing::WithParamInterface<BadFileCase> {};

TEST_P(SkillDataLoaderBadFileTest, ReportsAndLeavesTheTableAllZero)
{
    const BadFileCase& c = GetParam();
    auto bytes = Data::Skills::EncodeSkillFile(vaar::test::SampleSkillTable(), c.writtenForm,
                                               vaar::test::TestSkillKeys());
    if (c.keepBytes >= 0)
        bytes.resize(static_cast<std::size_t>(c.keepBytes));
    if (c.flipByte >= 0)
        bytes[static_cast<std::size_t>(c.flipByte)] ^= 0x40;
    m_root.Write(kSkillFile, Text(bytes));

    EXPECT_FALSE(SkillDataLoader::Load(kSkillPath));
    std::vector<std::wstring> expected;
    for (const wchar_t* line : c.lines)
        if (line != nullptr)
            expected.push_back(std::wstring(L"[DataFileIO] ") + line + L"\r\n");
    EXPECT_EQ(m_report, expected);
    EXPECT_TRUE(AllZero(m_table));
}

INSTANTIATE_TEST_SUITE_P(
    Files, SkillDataLoaderBadFileTest,
    testing::Values(
        BadFileCase{"ShortOfTheNewForm", SkillRecordForm::Legacy, 63360, -1,
                    {L"Failed to read data from file", L"Failed to read skill file (new format)."}},
        BadFileCase{"ChecksumCutShort", SkillRecordForm::New, 77762, -1,
                    {L"Failed to read checksum from file", L"Failed to read skill file (new format)."}},
        BadFileCase{"LegacyRecordChanged", SkillRecordForm::Legacy, -1, 100, {L"Skill file corrupted (legacy format).", nullptr}},
        BadFileCase{"NewChecksumChanged", SkillRecordForm::New, -1, 77761, {L"Skill file corrupted (new format).", nullptr}},
        BadFileCase{"Empty", SkillRecordForm::New, 0, -1,
                    {L"Failed to read data from file", L"Failed to read skill file (new format)."}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(SkillDataLoaderTest, OverLongLegacyFileIsReadAsTheNewFormAndFails)
{
    auto bytes = Data::Skills::EncodeSkillFile(vaar::test::SampleSkillTable(), SkillRecordForm::Legacy,
                                               vaar::test::TestSkillKeys());
    bytes.push_back(0);
    m_root.Write(kSkillFile, Text(bytes));
    EXPECT_FALSE(SkillDataLoader::Load(kSkillPath));
    EXPECT_TRUE(ReportHas(L"Failed to read skill file (new format)."));
    EXPECT_TRUE(AllZero(m_table));
}

TEST_F(SkillDataLoaderTest, MissingFileIsReportedByItsPath)
{
    EXPECT_FALSE(SkillDataLoader::Load(kSkillPath));
    EXPECT_EQ(m_report, std::vector<std::wstring>{L"[DataFileIO] Skill file not found: Data\\Local\\Eng\\Skill_Eng.bmd\r\n"});
    EXPECT_TRUE(AllZero(m_table));
}

TEST_F(SkillDataLoaderTest, MissingKeysAreReportedAndNothingIsRead)
{
    WriteSkillFile(SkillRecordForm::New);
    std::vector<std::string> problems;
    Data::Deployment::SetCurrent(Data::Deployment::DeploymentConfig::Parse(
        "records.xorTable = 31 c4 7e\nrecords.firstByteKey = 9b\n", problems));
    EXPECT_FALSE(SkillDataLoader::Load(kSkillPath));
    EXPECT_TRUE(ReportHas(L"checksum.skill_eng.bmd"));
    EXPECT_TRUE(AllZero(m_table));
}

TEST_F(SkillDataLoaderTest, WrongChecksumKeyCountsAsCorruption)
{
    WriteSkillFile(SkillRecordForm::New);
    std::vector<std::string> problems;
    Data::Deployment::SetCurrent(Data::Deployment::DeploymentConfig::Parse(
        "records.xorTable = 31 c4 7e\nrecords.firstByteKey = 9b\nchecksum.skill_eng.bmd = 0x5a18\n", problems));
    EXPECT_FALSE(SkillDataLoader::Load(kSkillPath));
    EXPECT_TRUE(ReportHas(L"Skill file corrupted (new format)."));
    EXPECT_TRUE(AllZero(m_table));
}

TEST_F(SkillDataLoaderTest, HandlerReachesRecordsOnlyInsideTheTable)
{
    CSkillDataHandler& handler = CSkillDataHandler::GetInstance();
    EXPECT_EQ(handler.GetSkillCount(), 720);
    EXPECT_EQ(handler.GetSkillAttributes(), m_table.data());
    EXPECT_EQ(handler.GetSkillAttribute(719), &m_table[719]);
    EXPECT_EQ(handler.GetSkillAttribute(0), &m_table[0]);
    EXPECT_EQ(handler.GetSkillAttribute(720), nullptr);
    EXPECT_EQ(handler.GetSkillAttribute(-1), nullptr);
    SkillAttribute = nullptr;
    EXPECT_EQ(handler.GetSkillAttribute(3), nullptr);
    EXPECT_FALSE(handler.Load(kSkillPath));
}

}  // namespace
