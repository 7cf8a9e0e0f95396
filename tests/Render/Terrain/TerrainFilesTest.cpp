// The legacy terrain readers and writers over a data root in a temporary
// folder, with the deployment's keys of a test deployment.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Core/Platform/Dialogs.h"
#include "Core/Platform/Quit.h"
#include "Data/Content/Content.h"
#include "Data/Deployment/DeploymentConfig.h"
#include "Platform/Assets/AssetHooks.h"
#include "Render/Models/Cipher/BmdScrambler.h"
#include "Render/Models/Cipher/ModelFileKeys.h"
#include "Render/Models/Cipher/BmdCipherWriter.h"
#include "Render/Terrain/FileFormat.h"
#include "Render/Terrain/TerrainLighting.h"
#include "Support/LogCapture.h"
#include "Support/TempFolder.h"
#include "TerrainFixture.h"

namespace {

namespace Format = Render::Terrain::FileFormat;
using Bytes = std::vector<std::uint8_t>;

constexpr std::array<std::uint8_t, 3> kXor{0x8b, 0xe1, 0xa2};
constexpr const char* kDeployment =
    "records.xorTable = 8b e1 a2\n"
    "records.firstByteKey = bd\n"
    "records.modelScrambler.table = 10 22 33 44 55 66 77 88 99 aa bb cc dd ee ff 01\n"
    "records.modelScrambler.start = 5e\n"
    "records.modelScrambler.addend = 27\n"
    "records.modelCipher.firstStageKey = abcdefghijklmnopqrstuvwxyz012345\n";

class TerrainFilesTest : public vaar::test::TerrainTest {
protected:
    void SetUp() override
    {
        TerrainTest::SetUp();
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
    }

    void TearDown() override
    {
        Core::Platform::SetDialogPresenter(nullptr);
        Core::Platform::ResetDialogsForTests();
        Core::Platform::ResetQuitRequestForTests();
        Render::Models::SetCurrentModelFileKeys({});
        Data::Deployment::SetCurrent({});
        Content::Unmount();
        std::filesystem::current_path(m_previousFolder);
        TerrainTest::TearDown();
    }

    void Write(const std::string& relative, const Bytes& bytes) const
    {
        m_folder.Write(relative, std::string(bytes.begin(), bytes.end()));
        Content::Refresh();
    }

    Bytes Read(const std::string& relative) const
    {
        const std::string text = m_folder.Read(relative);
        return {text.begin(), text.end()};
    }

    static const Render::Models::ScramblerKeys& Scrambler() { return *Render::Models::CurrentModelFileKeys().scrambler; }

    static Bytes Tagged(const char* tag, const Bytes& plain, std::size_t regionSize)
    {
        Bytes region = vaar::test::MakeCipherRegion(3, 5, plain, regionSize);
        EXPECT_TRUE(vaar::test::EncryptInPlace(region.data(), region.size(),
                                               *Render::Models::CurrentModelFileKeys().firstStageKey));
        Bytes file{static_cast<std::uint8_t>(tag[0]), static_cast<std::uint8_t>(tag[1]),
                   static_cast<std::uint8_t>(tag[2]), 1};
        file.insert(file.end(), region.begin(), region.end());
        return file;
    }

    static std::vector<std::uint16_t> SampleWalls()
    {
        std::vector<std::uint16_t> walls(Format::kCells, 0);
        walls[0] = TW_SAFEZONE;
        walls[300] = TW_NOMOVE | TW_NOGROUND;
        walls[65535] = TW_HEIGHT;
        return walls;
    }

    // A report line: the error report and the fatal errors both reach the
    // core channel (only the run's first fatal error opens a dialog).
    [[nodiscard]] bool Reported(const std::string& text) const
    {
        return m_core.Count("info", text) + m_core.Count("error", text) > 0;
    }

    vaar::test::TempFolder m_folder{"vaar-terrain"};
    std::filesystem::path m_previousFolder;
    std::vector<std::string> m_dialogs;
    vaar::test::LogCapture m_core{"core"};
};

TEST_F(TerrainFilesTest, ScrambledAttributesLoadAndRaiseTheHeightVersion)
{
    const auto walls = SampleWalls();
    Write("Data/World41/EncTerrain41.att",
          Render::Models::BmdScrambler::Scramble(Format::EncodeAttributes(40, walls, kXor), Scrambler()));
    TerrainWall[5] = 0x0300;
    const unsigned before = TerrainHeightVersion();
    EXPECT_EQ(OpenTerrainAttribute(L"Data\\World41\\EncTerrain41.att"), 40);
    EXPECT_EQ(TerrainHeightVersion(), before + 1);
    EXPECT_TRUE(std::equal(walls.begin(), walls.end(), TerrainWall.begin()));
    EXPECT_TRUE(m_dialogs.empty());

    std::vector<std::uint16_t> mini;
    ASSERT_TRUE(ReadTerrainWalls(L"Data\\World41\\EncTerrain41.att", mini));
    EXPECT_EQ(mini, walls);
}

TEST_F(TerrainFilesTest, TaggedFilesDecipherWhicheverTagTheyCarry)
{
    const auto walls = SampleWalls();
    Bytes plain = Format::EncodeAttributes(7, walls, kXor);
    Write("Data/World8/EncTerrain8.att", Tagged("ATT", plain, plain.size() + 34));
    EXPECT_EQ(OpenTerrainAttribute(L"Data\\World8\\EncTerrain8.att"), 7);
    EXPECT_EQ(TerrainWall[300], TW_NOMOVE | TW_NOGROUND);

    std::vector<std::uint16_t> mini{1, 2, 3};
    EXPECT_FALSE(ReadTerrainWalls(L"Data\\World8\\EncTerrain8.att", mini)) << "the mini map reads the legacy form only";
    EXPECT_EQ(mini.size(), 3u);

    std::vector<std::uint8_t> layer1(Format::kCells, 4);
    std::vector<std::uint8_t> layer2(Format::kCells, 255);
    std::vector<float> alpha(Format::kCells, 0.0f);
    layer2[9] = 6;
    alpha[9] = 1.0f;
    const Bytes mapping = Format::EncodeMapping(8, layer1, layer2, alpha);
    Write("Data/World8/EncTerrain8.map", Tagged("ATT", mapping, mapping.size() + 34));
    EXPECT_EQ(OpenTerrainMapping(L"Data\\World8\\EncTerrain8.map"), 8);
    EXPECT_EQ(TerrainMappingLayer1[0], 4);
    EXPECT_EQ(TerrainMappingLayer2[9], 6);
    EXPECT_EQ(TerrainMappingAlpha[9], 1.0f);
}

TEST_F(TerrainFilesTest, TaggedFilesTooShortToDecipher)
{
    Bytes tooShort{'A', 'T', 'T', 1};
    tooShort.resize(4 + 71, 0);
    Write("Data/World1/EncTerrain1.att", tooShort);
    Write("Data/World1/EncTerrain1.map", tooShort);
    TerrainWall[3] = TW_WATER;
    EXPECT_EQ(OpenTerrainAttribute(L"Data\\World1\\EncTerrain1.att"), -1);
    EXPECT_EQ(TerrainWall[3], TW_WATER) << "unchanged";
    EXPECT_TRUE(m_dialogs.empty()) << "no message for the attribute file";
    EXPECT_EQ(OpenTerrainMapping(L"Data\\World1\\EncTerrain1.map"), -1);
    EXPECT_TRUE(Reported("Data\\World1\\EncTerrain1.map - File corrupted.")) << m_core.Text();
    EXPECT_EQ(TerrainMappingLayer2[0], 255) << "the layers stay reset";
}

struct BadAttribute {
    const char* name;
    std::size_t size;
};

class AttributeLengths : public TerrainFilesTest, public testing::WithParamInterface<BadAttribute> {};

TEST_P(AttributeLengths, AreRefusedSilentlyLeavingTheWalls)
{
    Bytes plain(GetParam().size, 0);
    Write("Data/World2/EncTerrain2.att", Render::Models::BmdScrambler::Scramble(plain, Scrambler()));
    TerrainWall[7] = TW_NOMOVE;
    EXPECT_EQ(OpenTerrainAttribute(L"Data\\World2\\EncTerrain2.att"), -1);
    EXPECT_EQ(TerrainWall[7], TW_NOMOVE);
    EXPECT_TRUE(m_dialogs.empty());
}

INSTANTIATE_TEST_SUITE_P(TerrainFilesTest, AttributeLengths,
                         testing::Values(BadAttribute{"empty", 0}, BadAttribute{"truncated", 65539},
                                         BadAttribute{"oneTooMany", 65541}, BadAttribute{"savedForm", 131079}),
                         [](const testing::TestParamInfo<BadAttribute>& caseInfo) { return caseInfo.param.name; });

TEST_F(TerrainFilesTest, MissingFilesAreReportedByName)
{
    EXPECT_EQ(OpenTerrainAttribute(L"Data\\World3\\EncTerrain3.att"), -1);
    EXPECT_TRUE(Reported("Data\\World3\\EncTerrain3.att file not found.")) << m_core.Text();
    EXPECT_EQ(m_dialogs.size(), 1u) << "shown as a fatal error";

    m_dialogs.clear();
    TerrainMappingLayer1[0] = 9;
    EXPECT_EQ(OpenTerrainMapping(L"Data\\World3\\EncTerrain3.map"), -1);
    EXPECT_TRUE(m_dialogs.empty()) << "a missing mapping file is not an error";
    EXPECT_EQ(TerrainMappingLayer1[0], 0);
    EXPECT_EQ(TerrainMappingLayer2[0], 255);

    EXPECT_FALSE(OpenTerrainHeight(L"World3\\TerrainHeight.bmp"));
    EXPECT_TRUE(Reported("Data\\World3\\TerrainHeight.OZB file not found."));
    EXPECT_FALSE(OpenTerrainHeightNew(L"World3\\TerrainHeight.bmp"));
}

TEST_F(TerrainFilesTest, HeightFilesOfBothForms)
{
    gMapManager.WorldActive = 40;
    Bytes eight(Format::kHeight8Bytes, 0);
    eight[0] = 'Q';
    eight[4] = 0x77;
    eight[1084] = 200;
    Write("Data/World41/TerrainHeight.OZB", eight);
    EXPECT_FALSE(IsTerrainHeightExtFile(L"World41\\TerrainHeight.bmp"));
    ASSERT_TRUE(OpenTerrainHeight(L"World41\\TerrainHeight.bmp"));
    EXPECT_FLOAT_EQ(BackTerrainHeight[0], 300.0f);
    EXPECT_EQ(OZBPrefix[0], 'Q');
    EXPECT_EQ(BMPHeader[0], 0x77);

    gMapManager.WorldActive = 55;
    ASSERT_TRUE(OpenTerrainHeight(L"World41\\TerrainHeight.bmp"));
    EXPECT_FLOAT_EQ(BackTerrainHeight[0], 600.0f);

    Bytes wide(Format::kHeight24Bytes, 0);
    wide[58 + 3] = 0x00;
    wide[58 + 4] = 0x01;
    wide[58 + 5] = 0xF4;
    Write("Data/World42/TerrainHeight.OZB", wide);
    EXPECT_TRUE(IsTerrainHeightExtFile(L"World42\\TerrainHeight.bmp"));
    const unsigned before = TerrainHeightVersion();
    ASSERT_TRUE(OpenTerrainHeightNew(L"World42\\TerrainHeight.bmp"));
    EXPECT_EQ(TerrainHeightVersion(), before + 1);
    EXPECT_FLOAT_EQ(BackTerrainHeight[0], -500.0f);
    EXPECT_FLOAT_EQ(BackTerrainHeight[1], 0.0f);
}

TEST_F(TerrainFilesTest, HeightFilesOfTheWrongSize)
{
    BackTerrainHeight[0] = 12.0f;
    Write("Data/World4/TerrainHeight.OZB", Bytes(Format::kHeight8Bytes - 1, 1));
    EXPECT_FALSE(OpenTerrainHeight(L"World4\\TerrainHeight.bmp"));
    EXPECT_TRUE(Reported("Data\\World4\\TerrainHeight.OZB is too small (66619 bytes, needs 66620)."));

    Write("Data/World5/TerrainHeight.OZB", Bytes(Format::kHeight8Bytes + 1, 1));
    EXPECT_TRUE(IsTerrainHeightExtFile(L"World5\\TerrainHeight.bmp"));
    CreateTerrain(L"World5\\TerrainHeight.bmp", IsTerrainHeightExtFile(L"World5\\TerrainHeight.bmp"));
    EXPECT_TRUE(Reported("Data\\World5\\TerrainHeight.OZB - File corrupted."));
    EXPECT_TRUE(ActiveTerrain);
    EXPECT_EQ(BackTerrainHeight[0], 12.0f) << "heights unchanged";
}

TEST_F(TerrainFilesTest, WritersRoundTrip)
{
    std::filesystem::create_directories(m_folder.Path() / "Data" / "World9");
    std::filesystem::create_directories(m_folder.Path() / "Data2" / "World9");
    for (int i = 0; i < kTerrainCells; ++i) {
        BackTerrainHeight[i] = static_cast<float>((i * 7) % 256) * 1.5f;
        TerrainMappingLayer1[i] = static_cast<std::uint8_t>(i % 3);
        TerrainMappingLayer2[i] = i % 5 == 0 ? 4 : 255;
        TerrainMappingAlpha[i] = i % 5 == 0 ? 0.6f : 0.0f;
        TerrainLight[i][0] = 0.5f;
        TerrainLight[i][1] = static_cast<float>(i / 256) / 255.0f;
        TerrainLight[i][2] = 1.0f;
    }
    ASSERT_TRUE(SaveTerrainHeight(L"Data\\World9\\TerrainHeight.OZB"));
    ASSERT_TRUE(SaveTerrainMapping(L"Data\\World9\\EncTerrain9.map", 9));
    SaveTerrainLight(L"Data2\\World9\\TerrainLight.jpg");
    // The save writes a plain JPEG; the game's wrapper puts 24 bytes before it.
    Bytes jpeg = Read("Data2/World9/TerrainLight.jpg");
    ASSERT_GT(jpeg.size(), 24u);
    Bytes ozj(jpeg.begin(), jpeg.begin() + 24);
    ozj.insert(ozj.end(), jpeg.begin(), jpeg.end());
    Write("Data/World9/TerrainLight.OZJ", ozj);
    ASSERT_TRUE(SaveTerrainAttribute(L"Data\\World9\\Terrain.att", 9));
    EXPECT_EQ(Read("Data/World9/Terrain.att").size(), 131079u);
    EXPECT_EQ(Read("Data/World9/TerrainHeight.OZB").size(), Format::kHeight8Bytes);

    const std::vector<float> heights(BackTerrainHeight, BackTerrainHeight + kTerrainCells);
    vaar::test::ResetTerrainGrid();
    ASSERT_TRUE(OpenTerrainHeight(L"World9\\TerrainHeight.bmp"));
    EXPECT_TRUE(std::equal(heights.begin(), heights.end(), BackTerrainHeight));
    EXPECT_EQ(OpenTerrainMapping(L"Data\\World9\\EncTerrain9.map"), 9);
    EXPECT_EQ(TerrainMappingLayer1[4], 1);
    EXPECT_EQ(TerrainMappingLayer2[5], 4);
    EXPECT_FLOAT_EQ(TerrainMappingAlpha[5], 153.0f / 255.0f);
    OpenTerrainLight(L"World9\\TerrainLight.jpg");
    EXPECT_NEAR(TerrainLight[0][0], 0.5f, 2.0f / 255.0f);
    EXPECT_NEAR(TerrainLight[200 * 256][1], 200.0f / 255.0f, 2.0f / 255.0f) << "row 0 stays row 0";
    EXPECT_NEAR(TerrainLight[100][2], 1.0f, 2.0f / 255.0f);
    EXPECT_EQ(OpenTerrainAttribute(L"Data\\World9\\Terrain.att"), -1) << "the save's own form";
}

TEST_F(TerrainFilesTest, LightBitmapInPlaceOfTheJpeg)
{
    Bytes ozb(4 + 54 + 196608, 0);
    const auto put32 = [&](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            ozb[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
        }
    };
    put32(14, 54);
    put32(22, 256);
    put32(26, 256);
    ozb[32] = 24;
    for (std::size_t i = 0; i < 65536; ++i) {
        ozb[58 + 3 * i + 2] = 255;  // red
    }
    Write("Data/World6/TerrainLight.OZB", ozb);
    OpenTerrainLight(L"World6\\TerrainLight.jpg");
    EXPECT_EQ(TerrainLight[77][0], 1.0f);
    EXPECT_EQ(TerrainLight[77][2], 0.0f);
    EXPECT_TRUE(m_dialogs.empty());
    EXPECT_FLOAT_EQ(TerrainNormal[77][2], 2.0f) << "normals rebuilt";
    EXPECT_GT(BackTerrainLight[77][0], 0.0f) << "light baked";

    ozb[32] = 32;
    Write("Data/World7/TerrainLight.OZB", ozb);
    TerrainLight[77][0] = 1.5f;
    OpenTerrainLight(L"World7\\TerrainLight.jpg");
    EXPECT_TRUE(Reported("Data\\World7\\TerrainLight.OZJ - File not exist."));
    EXPECT_EQ(TerrainLight[77][0], 1.0f) << "unchanged, then clamped";
}

TEST_F(TerrainFilesTest, ACensusReadsNothing)
{
    Write("Data/World41/EncTerrain41.att",
          Render::Models::BmdScrambler::Scramble(Format::EncodeAttributes(40, SampleWalls(), kXor), Scrambler()));
    vaar::assets::StartAssetCensus();
    EXPECT_EQ(OpenTerrainAttribute(L"Data\\World41\\EncTerrain41.att"), -1);
    EXPECT_EQ(OpenTerrainMapping(L"Data\\World41\\EncTerrain41.map"), -1);
    CreateTerrain(L"World41\\TerrainHeight.bmp", false);
    OpenTerrainLight(L"World41\\TerrainLight.jpg");
    const auto recorded = vaar::assets::FinishAssetCensus();
    EXPECT_EQ(TerrainWall[0], 0);
    EXPECT_FALSE(ActiveTerrain);
    EXPECT_TRUE(m_dialogs.empty());
    EXPECT_EQ(recorded, (std::vector<std::string>{"data/world41/encterrain41.att", "data/world41/encterrain41.map",
                                                  "data/world41/terrainheight.ozb", "data/world41/terrainlight.ozj"}));
}

TEST(DataFileWithExtensionTest, ReplacesTheLastExtension)
{
    EXPECT_EQ(Render::Terrain::DataFileWithExtension(L"World1\\TerrainLight.jpg", L"OZJ"),
              L"Data\\World1\\TerrainLight.OZJ");
    EXPECT_EQ(Render::Terrain::DataFileWithExtension(L"World1\\TerrainLight", L"OZJ"), L"Data\\World1\\TerrainLight.OZJ");
}

}  // namespace
