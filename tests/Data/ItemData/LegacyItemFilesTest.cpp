// The legacy item files in both record forms, written here with test keys:
// reading, name decoding, merging the languages and repairing names that
// ran over the stats, and the requirement weight conversions.
#include "Data/ItemData/LegacyItemFiles.h"

#include <cstring>

#include <gtest/gtest.h>

#include "Data/Content/Content.h"
#include "Data/Deployment/DeploymentConfig.h"
#include "Data/Items/ItemAttribute.h"
#include "Data/Items/ItemStatProfiles.h"
#include "Data/RecordFiles/DataFileIO.h"
#include "Data/RecordFiles/RecordKeys.h"
#include "Support/TempFolder.h"

namespace {

using namespace Data::Items;  // NOLINT(google-build-using-namespace)

constexpr const char* kDeployment = "records.xorTable = 5e a2 17\n"
                                    "records.firstByteKey = 6c\n"
                                    "checksum.item_eng.bmd = 0x1d2b\n"
                                    "checksum.item_por.bmd = 0x2e3c\n"
                                    "checksum.item_spn.bmd = 0x3f4d\n";

// Offsets of the 84-byte form; the 104-byte form adds 20 (and its name
// field is 50 bytes).
constexpr int kLevel = 32;
constexpr int kWidth = 38;
constexpr int kDamageMin = 40;
constexpr int kRequireStrength = 50;

class RecordFile {
public:
    explicit RecordFile(bool legacy) : m_size(legacy ? 84 : 104), m_shift(legacy ? 0 : 20), m_bytes(8192 * m_size, 0) {}

    std::uint8_t* Record(int type) { return m_bytes.data() + static_cast<std::size_t>(type) * m_size; }
    void Name(int type, std::string_view name) { std::memcpy(Record(type), name.data(), name.size()); }
    void Put(int type, int legacyOffset, std::uint16_t value, int size = 1)
    {
        for (int i = 0; i < size; ++i)
            Record(type)[legacyOffset + m_shift + i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
    [[nodiscard]] std::string Bytes(std::uint16_t checksumKey) const
    {
        DataFileIO::RecordKeys keys{{0x5e, 0xa2, 0x17}, 0x6c};
        const DataFileIO::RecordHook scramble = DataFileIO::MakeKeyedDescrambler(keys);
        std::vector<std::uint8_t> stored = m_bytes;
        for (std::size_t at = 0; at < stored.size(); at += static_cast<std::size_t>(m_size))
            scramble(stored.data() + at, m_size);
        const std::uint32_t checksum = DataFileIO::ComputeChecksum(stored.data(), stored.size(), checksumKey);
        for (int i = 0; i < 4; ++i)
            stored.push_back(static_cast<std::uint8_t>(checksum >> (8 * i)));
        return {stored.begin(), stored.end()};
    }

private:
    int m_size;
    int m_shift;
    std::vector<std::uint8_t> m_bytes;
};

class LegacyItemFilesTest : public testing::Test {
protected:
    LegacyItemFilesTest()
    {
        Content::Mount(m_root.Path());
        std::vector<std::string> problems;
        Data::Deployment::SetCurrent(Data::Deployment::DeploymentConfig::Parse(kDeployment, problems));
        DataFileIO::SetReportSinks({[this](const std::wstring& line) { m_report.push_back(line); }, nullptr});
    }
    ~LegacyItemFilesTest() override
    {
        DataFileIO::SetReportSinks({});
        Data::Deployment::SetCurrent({});
        Content::Unmount();
    }

    void Write(const char* code, const RecordFile& file, std::uint16_t key)
    {
        m_root.Write(std::string("Data/Local/") + code + "/Item_" + code + ".bmd", file.Bytes(key));
        Content::Refresh();
    }

    vaar::test::TempFolder m_root{"vaar-legacy-items"};
    std::vector<std::wstring> m_report;
};

TEST_F(LegacyItemFilesTest, ReadsBothFormsAndRefusesBadFiles)
{
    RecordFile legacy(true);
    legacy.Name(5, "Zud");
    Write("Eng", legacy, 0x1d2b);
    ItemDataLoader::RawItemFile raw;
    ASSERT_TRUE(ItemDataLoader::ReadRawFile(L"Data\\Local\\Eng\\Item_Eng.bmd", raw, ItemDataLoader::Reporting::Silent));
    EXPECT_TRUE(raw.legacyForm);
    EXPECT_EQ(raw.recordSize, 84);
    EXPECT_EQ(std::memcmp(raw.records.get() + 5 * 84, "Zud", 3), 0);

    RecordFile current(false);
    current.Name(5, "Zud");
    Write("Eng", current, 0x1d2b);
    ASSERT_TRUE(ItemDataLoader::ReadRawFile(L"Data\\Local\\Eng\\Item_Eng.bmd", raw, ItemDataLoader::Reporting::Silent));
    EXPECT_FALSE(raw.legacyForm);
    EXPECT_EQ(raw.recordSize, 104);

    Write("Eng", current, 0x1111);
    EXPECT_FALSE(ItemDataLoader::ReadRawFile(L"Data\\Local\\Eng\\Item_Eng.bmd", raw, ItemDataLoader::Reporting::Silent));
    m_root.Write("Data/Local/Eng/Item_Eng.bmd", "short");
    Content::Refresh();
    EXPECT_FALSE(ItemDataLoader::ReadRawFile(L"Data\\Local\\Eng\\Item_Eng.bmd", raw, ItemDataLoader::Reporting::Silent));
    EXPECT_FALSE(ItemDataLoader::ReadRawFile(L"Data\\Local\\Por\\Item_Por.bmd", raw, ItemDataLoader::Reporting::ReportMissing));
    ASSERT_EQ(m_report.size(), 4U);
    EXPECT_EQ(m_report[0], L"[DataFileIO] Data\\Local\\Eng\\Item_Eng.bmd - Item file corrupted.\r\n");
    EXPECT_EQ(m_report[1], L"[DataFileIO] Failed to read data from file\r\n");
    EXPECT_EQ(m_report[2], L"[DataFileIO] Data\\Local\\Eng\\Item_Eng.bmd - Failed to read item file.\r\n");
    EXPECT_EQ(m_report[3], L"[DataFileIO] Data\\Local\\Por\\Item_Por.bmd - File not exist.\r\n");
    EXPECT_EQ(raw.recordSize, 104) << "the last good records stay";
}

TEST_F(LegacyItemFilesTest, MergesLanguagesAndRepairsNamesThatRanOver)
{
    RecordFile english(true);
    english.Name(3, "Zud Blade of the Long Name Here!");  // 32 bytes: runs over TwoHand and the byte after
    english.Put(3, kWidth, 2);
    RecordFile portuguese(false);
    portuguese.Name(3, "L\xE2mina");  // Windows-1252
    portuguese.Put(3, kLevel, 12, 2);
    portuguese.Put(3, kWidth, 1);
    portuguese.Put(3, kDamageMin, 7);
    english.Put(3, kDamageMin, 7);
    RecordFile spanish(true);
    spanish.Name(700, "Hoja");
    Write("Eng", english, 0x1d2b);
    Write("Por", portuguese, 0x2e3c);
    Write("Spn", spanish, 0x3f4d);

    const ItemBmdImportResult result = ImportItemBmdFiles(Data::GetLegacyLanguages());
    EXPECT_TRUE(result.issues.empty());
    EXPECT_EQ(result.locales, (std::vector<std::string>{"en", "pt", "es"}));
    ASSERT_EQ(result.items.size(), 2U);
    const ItemDefinition& blade = result.items[0];
    EXPECT_EQ(blade.number, 3);
    EXPECT_EQ(blade.name.GetOwn("en"), "Zud Blade of the Long Name Here!");
    EXPECT_EQ(blade.name.GetOwn("pt"), "L\xC3\xA2mina");
    EXPECT_EQ(blade.level, 12) << "the name ran over Level, so Portuguese gives it";
    EXPECT_EQ(blade.width, 2) << "Width lies behind the name";
    EXPECT_EQ(blade.damageMin, 7);
    ASSERT_GE(result.repairs.size(), 2U);
    EXPECT_EQ(result.repairs[0].field, "TwoHand");
    EXPECT_EQ(result.repairs[0].sourceLocale, "pt");
    EXPECT_EQ(result.repairs[1].field, "Level");
    EXPECT_EQ(result.repairs[1].usedValue, 12U);
    EXPECT_EQ(result.namesFillingTheirField, 1U);
    EXPECT_EQ(result.namesFromWindows1252, 1U);
    EXPECT_EQ(result.items[1].group, 1);
    EXPECT_EQ(result.items[1].number, 188);
}

TEST_F(LegacyItemFilesTest, MissingLanguagesAreIssues)
{
    ItemBmdImportResult result = ImportItemBmdFiles(Data::GetLegacyLanguages());
    ASSERT_EQ(result.issues.size(), 3U);
    EXPECT_EQ(result.issues[0].ToString(), "fatal: Data\\Local\\Eng\\Item_Eng.bmd: could not be read, language skipped");
    EXPECT_TRUE(result.items.empty());

    RecordFile english(false);
    english.Name(1, "Zud");
    Write("Eng", english, 0x1d2b);
    result = ImportItemBmdFiles(Data::GetLegacyLanguages());
    ASSERT_EQ(result.issues.size(), 2U);
    EXPECT_EQ(result.issues[0].severity, ItemDataIssueSeverity::Warning);
    EXPECT_EQ(result.items.size(), 1U);
}

TEST(LegacyItemNameTest, DecodesWindows1252)
{
    bool converted = false;
    EXPECT_EQ(DecodeLegacyItemName("Zud\xA1\xAFs \x80\x81", converted), "Zud's \xE2\x82\xAC\xEF\xBF\xBD");
    EXPECT_TRUE(converted);
    EXPECT_EQ(DecodeLegacyItemName("Z\xC3\xBC" "d", converted), "Z\xC3\xBC" "d");
    EXPECT_FALSE(converted);
}

struct WeightCase {
    const char* name;
    ItemRequirement kind;
    std::uint16_t level;
    std::uint16_t value;
    std::uint16_t weight;
    bool inexact;
};

class RequirementWeightTest : public testing::TestWithParam<WeightCase> {};

TEST_P(RequirementWeightTest, TurnsValuesIntoWeights)
{
    ItemStatFile file;
    ItemStatProfile grows;
    grows.name = "grows";
    grows.requirementGrowsWithLevel = {true, true, true, true};
    file.profiles.push_back(grows);
    const ItemStatProfiles profiles(file);
    ItemDefinition item;
    item.statProfile = "grows";
    item.level = GetParam().level;
    item.requirements[static_cast<std::size_t>(GetParam().kind)] = GetParam().value;
    ASSERT_TRUE(HasRequirementWeightsInBmd(profiles, item));
    ITEM_ATTRIBUTE record{};
    const auto inexact = ToBmdRequirementWeights(profiles, item, record);
    const std::uint16_t weight =
        GetParam().kind == ItemRequirement::Energy ? record.requireEnergy : record.requireStrength;
    EXPECT_EQ(weight, GetParam().weight);
    EXPECT_EQ(!inexact.empty(), GetParam().inexact);

    ItemDefinition back = item;
    back.requirements[static_cast<std::size_t>(GetParam().kind)] = GetParam().weight;
    ToRequirementValues(profiles, back);
    if (!GetParam().inexact)
        EXPECT_EQ(back.requirements[static_cast<std::size_t>(GetParam().kind)], GetParam().value);
}

const WeightCase kWeightCases[] = {
    {"Level20Strength21", ItemRequirement::Strength, 20, 21, 2, false},
    {"Level100Strength24", ItemRequirement::Strength, 100, 24, 1, true},
    {"Level100Strength25", ItemRequirement::Strength, 100, 25, 2, true},
    {"Level100Strength10", ItemRequirement::Strength, 100, 10, 0, true},
    {"Level50EnergyHalfway", ItemRequirement::Energy, 50, 23, 1, true},
    {"Zero", ItemRequirement::Strength, 50, 0, 0, false},
};

INSTANTIATE_TEST_SUITE_P(Cases, RequirementWeightTest, testing::ValuesIn(kWeightCases),
                         [](const testing::TestParamInfo<WeightCase>& info) { return std::string(info.param.name); });

TEST(RequirementWeightTest, UnweightedRequirementsStayAlone)
{
    const ItemStatProfiles profiles;
    ItemDefinition item;
    item.level = 30;
    item.requirements[1] = 40;
    EXPECT_FALSE(HasRequirementWeightsInBmd(profiles, item));
    ToRequirementValues(profiles, item);
    EXPECT_EQ(item.requirements[1], 40);
    ITEM_ATTRIBUTE record{};
    record.requireStrength = 9;
    EXPECT_TRUE(ToBmdRequirementWeights(profiles, item, record).empty());
    EXPECT_EQ(record.requireStrength, 9);
}

}  // namespace
