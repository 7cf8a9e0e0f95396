#include "Engine/Object/WorldObjects/ObjectFile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "Core/Platform/Dialogs.h"
#include "Core/Platform/Quit.h"
#include "Data/Content/Content.h"
#include "Data/Deployment/DeploymentConfig.h"
#include "Data/RecordFiles/DataFileIO.h"
#include "Engine/Object/WorldObjects/ObjectFileFormat.h"
#include "Render/Models/Cipher/BmdScrambler.h"
#include "Render/Models/Cipher/ModelFileKeys.h"
#include "Support/TempFolder.h"
#include "WorldObjectsFixture.h"

namespace {

namespace WO = Engine::Object::WorldObjects;
using Bytes = std::vector<std::uint8_t>;

constexpr const char* kDeployment =
    "records.modelScrambler.table = 3c 91 07 e4 5a 2f 68 b3 11 c7 0d 9e 72 a5 4b f0\n"
    "records.modelScrambler.start = 6d\n"
    "records.modelScrambler.addend = 19\n";

constexpr const wchar_t* kPath = L"Data\\World3\\EncTerrain3.obj";
constexpr const char* kDiskPath = "Data/World3/EncTerrain3.obj";

class ObjectFileTest : public vaar::test::WorldObjectsTest {
protected:
    void SetUp() override
    {
        WorldObjectsTest::SetUp();
        m_previousFolder = std::filesystem::current_path();
        std::filesystem::current_path(m_folder.Path());
        Content::Mount(m_folder.Path());
        std::vector<std::string> problems;
        Data::Deployment::SetCurrent(Data::Deployment::DeploymentConfig::Parse(kDeployment, problems));
        Render::Models::SetCurrentModelFileKeys(Render::Models::ReadModelFileKeys(Data::Deployment::Current()));
        Core::Platform::ResetDialogsForTests();
        Core::Platform::SetDialogPresenter([this](const Core::Platform::ErrorDialogRequest& request) {
            m_dialogs.push_back(request.message);
            return Core::Platform::ErrorDialogChoice::Quit;
        });
        DataFileIO::SetReportSinks({[this](const std::wstring& line) { m_report.push_back(line); },
                                    [this](const std::wstring&, const std::wstring& message) {
                                        m_fatal.push_back(message);
                                    }});
    }

    void TearDown() override
    {
        DataFileIO::SetReportSinks({});
        Core::Platform::SetDialogPresenter(nullptr);
        Core::Platform::ResetDialogsForTests();
        Core::Platform::ResetQuitRequestForTests();
        Render::Models::SetCurrentModelFileKeys({});
        Data::Deployment::SetCurrent({});
        Content::Unmount();
        std::filesystem::current_path(m_previousFolder);
        WorldObjectsTest::TearDown();
    }

    void WritePlain(const Bytes& plain)
    {
        const Bytes stored =
            Render::Models::BmdScrambler::Scramble(plain, *Render::Models::CurrentModelFileKeys().scrambler);
        m_folder.Write(kDiskPath, std::string(stored.begin(), stored.end()));
        Content::Refresh();
    }

    Bytes ReadPlain() const
    {
        const std::string text = m_folder.Read(kDiskPath);
        const Bytes stored(text.begin(), text.end());
        return Render::Models::BmdScrambler::Unscramble(stored, *Render::Models::CurrentModelFileKeys().scrambler);
    }

    static void PutFloat(Bytes& out, std::size_t at, float value) { std::memcpy(out.data() + at, &value, 4); }

    static Bytes File(int version, int map, int count, int recordSize, int records)
    {
        Bytes out(4 + static_cast<std::size_t>(recordSize * records), 0xEE);
        out[0] = static_cast<std::uint8_t>(version);
        out[1] = static_cast<std::uint8_t>(map);
        out[2] = static_cast<std::uint8_t>(count & 0xFF);
        out[3] = static_cast<std::uint8_t>(count >> 8);
        for (int r = 0; r < records; ++r) {
            const std::size_t at = 4 + static_cast<std::size_t>(r * recordSize);
            out[at] = static_cast<std::uint8_t>(10 + r);
            out[at + 1] = 0;
            for (int i = 0; i < 3; ++i) {
                PutFloat(out, at + 2 + 4 * static_cast<std::size_t>(i), 1000.0f * static_cast<float>(r + 1) + static_cast<float>(i));
                PutFloat(out, at + 14 + 4 * static_cast<std::size_t>(i), 10.0f * static_cast<float>(i + r));
            }
            PutFloat(out, at + 26, 0.5f + static_cast<float>(r));
        }
        return out;
    }

    vaar::test::TempFolder m_folder{"vaar-object-file"};
    std::filesystem::path m_previousFolder;
    std::vector<std::string> m_dialogs;
    std::vector<std::wstring> m_report;
    std::vector<std::wstring> m_fatal;
};

struct VersionCase {
    const char* name;
    int version;
    int recordSize;
};

class ObjectFileVersionTest : public ObjectFileTest, public ::testing::WithParamInterface<VersionCase> {};

TEST_P(ObjectFileVersionTest, ReadsTheCommonFieldsOfEveryVersion)
{
    const VersionCase& c = GetParam();
    WritePlain(File(c.version, 3, 2, c.recordSize, 2));
    EXPECT_EQ(OpenObjectsEnc(kPath), 3);
    ASSERT_EQ(WO::CountWorldObjects(), 2);
    const OBJECT* first = ObjectBlock[static_cast<std::size_t>(WO::BlockIndexAt(1000.0f, 1001.0f))].Head;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Type, 10);
    EXPECT_FLOAT_EQ(first->Position[2], 1002.0f);
    EXPECT_FLOAT_EQ(first->Angle[2], 20.0f);
    EXPECT_FLOAT_EQ(first->Scale, 0.5f);
    const OBJECT* second = ObjectBlock[static_cast<std::size_t>(WO::BlockIndexAt(2000.0f, 2001.0f))].Head;
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Type, 11);
    EXPECT_FLOAT_EQ(second->Angle[0], 10.0f);
    EXPECT_FLOAT_EQ(second->Scale, 1.5f);
}

INSTANTIATE_TEST_SUITE_P(Versions, ObjectFileVersionTest,
                         ::testing::Values(VersionCase{"V0", 0, 30}, VersionCase{"V1", 1, 32}, VersionCase{"V2", 2, 33},
                                           VersionCase{"V3", 3, 45}, VersionCase{"V4", 4, 46},
                                           VersionCase{"V5", 5, 54}),
                         [](const ::testing::TestParamInfo<VersionCase>& info) { return std::string(info.param.name); });

TEST_F(ObjectFileTest, EmptyCountGivesTheMapNumberAndNoObjects)
{
    WritePlain(File(0, 77, 0, 30, 0));
    EXPECT_EQ(OpenObjectsEnc(kPath), 77);
    EXPECT_EQ(WO::CountWorldObjects(), 0);
    EXPECT_TRUE(m_report.empty());
}

struct BadCase {
    const char* name;
    Bytes plain;
    const wchar_t* reason;
};

class ObjectFileBadInputTest : public ObjectFileTest, public ::testing::WithParamInterface<BadCase> {};

TEST_P(ObjectFileBadInputTest, RefusesBeforeAnyObjectExists)
{
    const BadCase& c = GetParam();
    WritePlain(c.plain);
    EXPECT_EQ(OpenObjectsEnc(kPath), -1);
    EXPECT_EQ(WO::CountWorldObjects(), 0);
    const std::wstring expected = std::wstring(kPath) + L" - " + c.reason;
    ASSERT_EQ(m_report.size(), 1u);
    EXPECT_NE(m_report[0].find(expected), std::wstring::npos);
    ASSERT_EQ(m_fatal.size(), 1u);
    EXPECT_NE(m_fatal[0].find(expected), std::wstring::npos);
}

Bytes Truncated()
{
    Bytes b(4 + 30 * 2 - 1, 0);
    b[2] = 2;
    return b;
}

Bytes OverCounted()
{
    Bytes b(4 + 30 * 3, 0);
    b[2] = 4;  // one record more than the file holds
    return b;
}

Bytes TopBitCount()
{
    Bytes b(4, 0);
    b[3] = 0x80;
    return b;
}

INSTANTIATE_TEST_SUITE_P(
    Files, ObjectFileBadInputTest,
    ::testing::Values(BadCase{"Empty", {}, L"File corrupted."}, BadCase{"Truncated", Truncated(), L"File corrupted."},
                      BadCase{"OverCounted", OverCounted(), L"File corrupted."},
                      BadCase{"CountTopBit", TopBitCount(), L"File corrupted."},
                      BadCase{"UnknownVersion", {6, 0, 0, 0}, L"Unknown object file version."},
                      BadCase{"OneByte", {0}, L"Unknown object file version."},
                      BadCase{"ThreeBytes", {0, 1, 0}, L"Unknown object file version."}),
    [](const ::testing::TestParamInfo<BadCase>& info) { return std::string(info.param.name); });

TEST_F(ObjectFileTest, MissingFileShowsNotFoundAndTheLoadGoesOn)
{
    EXPECT_EQ(OpenObjectsEnc(L"Data\\World9\\EncTerrain9.obj"), -1);
    ASSERT_EQ(m_dialogs.size(), 1u);
    EXPECT_NE(m_dialogs[0].find("EncTerrain9.obj file not found."), std::string::npos);
}

TEST_F(ObjectFileTest, MissingScramblerValuesStopTheReadWithTheirName)
{
    WritePlain(File(0, 3, 1, 30, 1));
    Render::Models::SetCurrentModelFileKeys({});
    EXPECT_EQ(OpenObjectsEnc(kPath), -1);
    EXPECT_EQ(WO::CountWorldObjects(), 0);
    ASSERT_EQ(m_report.size(), 1u);
    EXPECT_NE(m_report[0].find(L"records.modelScrambler"), std::wstring::npos);
}

TEST_F(ObjectFileTest, SaveWritesWhatTheReaderReadsBackSkippingDeadObjects)
{
    Create(12, 150.0f, 250.0f, 90.0f, 1.25f);
    OBJECT* dead = Create(13, 5000.0f, 5000.0f);
    Create(14, 20000.0f, 300.0f, 315.0f, 2.0f);
    dead->Live = false;

    std::filesystem::create_directories(m_folder.Path() / "Data/World3");
    ASSERT_EQ(SaveObjects(kPath, 3), 1);
    const Bytes plain = ReadPlain();
    ASSERT_EQ(plain.size(), 4u + 2u * 30u);
    EXPECT_EQ(plain[0], 0);
    EXPECT_EQ(plain[2], 2);

    DeleteAllObjects();
    EXPECT_EQ(OpenObjectsEnc(kPath), 3);
    ASSERT_EQ(WO::CountWorldObjects(), 2);
    const OBJECT* first = ObjectBlock[0].Head;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Type, 12);
    EXPECT_FLOAT_EQ(first->Angle[2], 90.0f);
    EXPECT_FLOAT_EQ(first->Scale, 1.25f);
}

TEST_F(ObjectFileTest, SaveFailsWithoutAWritableFile)
{
    Create(12, 150.0f, 250.0f);
    EXPECT_EQ(SaveObjects(L"NoSuchFolder\\Deeper\\Terrain.obj", 3), 0);
    Render::Models::SetCurrentModelFileKeys({});
    EXPECT_EQ(SaveObjects(kPath, 3), 0);
}

TEST_F(ObjectFileTest, TrapExportListsTrapsWithTheirDirections)
{
    gMapManager.WorldActive = 1;
    Create(39, 1350.0f, 7050.0f, 0.0f);
    Create(51, 1450.0f, 7150.0f, 315.0f);
    Create(7, 1450.0f, 7150.0f, 0.0f);  // not a trap
    ASSERT_TRUE(SaveTrapObjects(L"traps.txt"));
    EXPECT_EQ(m_folder.Read("traps.txt"), "0\n 100    1 0   13   70    1\n 102    1 0   14   71    0\nend\n");
}

TEST(ObjectFileFormatTest, EncodeThenParseKeepsEveryField)
{
    WO::ObjectFileRecord record;
    record.type = -3;
    record.position[0] = 1.5f;
    record.angle[2] = 359.0f;
    record.scale = 0.25f;
    const Bytes plain = WO::EncodeObjectFile(200, std::span(&record, 1));
    WO::ObjectFileProblem problem{};
    const auto contents = WO::ParseObjectFile(plain, problem);
    ASSERT_TRUE(contents.has_value());
    EXPECT_EQ(contents->map, 200);
    ASSERT_EQ(contents->records.size(), 1u);
    EXPECT_EQ(contents->records[0].type, -3);
    EXPECT_FLOAT_EQ(contents->records[0].angle[2], 359.0f);
    EXPECT_FLOAT_EQ(contents->records[0].scale, 0.25f);
}

}  // namespace
