// The scene-side censuses: cash shop folders and banner pictures, and the
// world, monster and map event censuses run without any data present.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "Data/Deployment/DeploymentConfig.h"
#include "GameLogic/CashShop/BannerImages.h"
#include "Render/Models/ModelTable.h"
#include "Scenes/Census/AssetCensus.h"
#include "Scenes/Census/PacketLoadHold.h"
#include "SampleObjects.h"
#include "SampleTerrain.h"
#include "SampleTextures.h"
#include "Support/TempFolder.h"
#include "World/MapManager/MapManager.h"

namespace {

using Paths = std::vector<std::string>;

bool Lists(const vaar::assets::AssetCensusResult& result, const std::string& normalised)
{
    return std::find(result.files.begin(), result.files.end(), normalised) != result.files.end();
}

TEST(AssetCensusTest, VersionFoldersWidenPastTheirDigits)
{
    EXPECT_EQ(vaar::scenes::ScriptVersionDirectory(1, 2, 3), "001.0002.003");
    EXPECT_EQ(vaar::scenes::ScriptVersionDirectory(5000, 12345, 7), "5000.12345.007");
    EXPECT_EQ(vaar::scenes::ScriptVersionDirectory(512, 2024, 1), "512.2024.001");
}

TEST(AssetCensusTest, ListsTheScriptAndBannerFilesOfAVersion)
{
    EXPECT_EQ(vaar::scenes::CensusCashShopScriptFiles(512, 2024, 1),
              (Paths{"Data\\InGameShopScript\\512.2024.001\\IBSCategory.txt",
                     "Data\\InGameShopScript\\512.2024.001\\IBSPackage.txt",
                     "Data\\InGameShopScript\\512.2024.001\\IBSProduct.txt"}));
    EXPECT_EQ(vaar::scenes::CensusCashShopBannerScript(512, 2024, 1),
              (Paths{"Data\\InGameShopBanner\\512.2024.001\\IBSBanner.txt"}));
}

TEST(AssetCensusTest, BannerLinesNameEachPictureOnce)
{
    const std::string script = "7@Spring sale@img/Event/Spring.JPG@1@2\r\n"
                               "8@Again@other/Spring.JPG\n"
                               "\n"
                               "9@Summer@Summer.tga@x\n"
                               "only@one field\n"
                               "10@Folder only@img/Event/@x\n"
                               "11@Nothing after@\n"
                               "12@Png@deep/a/b.png\n"
                               "13@Bare@.jpg";
    EXPECT_EQ(GameShop::Banner::ShippedImagesNamedBy(script), (Paths{"Spring.OZJ", "Summer.OZT", "b.png", ".jpg"}));
    EXPECT_EQ(vaar::scenes::CensusCashShopBannerImages(1, 2, 3, script).front(),
              "Data\\InGameShopBanner\\001.0002.003\\Spring.OZJ");
    EXPECT_TRUE(GameShop::Banner::ShippedImagesNamedBy("").empty());
}

struct NameCase {
    const char* name;
    const char* input;
    const char* stored;
};

class ShippedImageNameTest : public testing::TestWithParam<NameCase> {};

TEST_P(ShippedImageNameTest, MapsThePictureExtensions)
{
    EXPECT_EQ(GameShop::Banner::ShippedImageName(GetParam().input), GetParam().stored);
}

INSTANTIATE_TEST_SUITE_P(Names, ShippedImageNameTest,
                         testing::Values(NameCase{"Jpeg", "a.jpg", "a.OZJ"}, NameCase{"UpperTarga", "B.TGA", "B.OZT"},
                                         NameCase{"MixedBitmap", "c.BmP", "c.OZB"}, NameCase{"Png", "d.png", "d.png"},
                                         NameCase{"OnlyTheExtension", ".jpg", ".jpg"},
                                         NameCase{"NoExtension", "banner", "banner"}),
                         [](const testing::TestParamInfo<NameCase>& info) { return std::string(info.param.name); });

TEST(AssetCensusTest, NoMonstersNameNothing)
{
    const vaar::assets::AssetCensusResult result = vaar::scenes::CensusMonsterCreation({});
    EXPECT_TRUE(result.files.empty());
    EXPECT_EQ(result.unresolved, 0u);
    EXPECT_FALSE(vaar::assets::IsAssetCensusActive());
}

TEST(AssetCensusTest, TheSiegeMapAddsItsPictureAndTheWorldComesBack)
{
    gMapManager.WorldActive = 2;
    const vaar::assets::AssetCensusResult siege = vaar::scenes::CensusWorldLoad(30);
    EXPECT_EQ(gMapManager.WorldActive, 2);
    EXPECT_FALSE(vaar::assets::IsAssetCensusActive());
    EXPECT_TRUE(Lists(siege, "data/world31/map1.jpg")) << testing::PrintToString(siege.files);
    EXPECT_TRUE(Lists(siege, "data/world31/encterrain31.att")) << testing::PrintToString(siege.files);

    const vaar::assets::AssetCensusResult plain = vaar::scenes::CensusWorldLoad(3);
    EXPECT_FALSE(Lists(plain, "data/world31/map1.jpg"));
    EXPECT_FALSE(plain.files.empty());
    gMapManager.WorldActive = -1;
}

}  // namespace

namespace {

class ModelCensusTest : public testing::Test {
protected:
    void SetUp() override { AllocateModelSlots(); }
    void TearDown() override
    {
        DestroyModelSlots();
        gMapManager.WorldActive = -1;
    }
};

TEST_F(ModelCensusTest, AMapEventWhoseDragonNamesNoFilesNeedsNothing)
{
    // No monster model definitions are loaded here: the dragon names nothing.
    const vaar::assets::AssetCensusResult event = vaar::scenes::CensusMapEvent();
    EXPECT_TRUE(event.files.empty());
    EXPECT_FALSE(vaar::assets::IsAssetCensusActive());
    const std::vector<std::uint8_t> turnedOn{0xC1, 0x05, 0x0B, 0x01, 0x03};
    EXPECT_FALSE(vaar::scenes::MapEventModelsNeededBy(turnedOn).has_value());
    const std::vector<std::uint8_t> turnedOff{0xC1, 0x05, 0x0B, 0x00, 0x03};
    EXPECT_FALSE(vaar::scenes::MapEventModelsNeededBy(turnedOff).has_value());
    const vaar::assets::AssetCensusResult dragonWorld = vaar::scenes::CensusWorldLoad(10);
    EXPECT_TRUE(Lists(dragonWorld, "data/world11/encterrain11.att")) << testing::PrintToString(dragonWorld.files);
}

TEST_F(ModelCensusTest, CreationPacketsNameTheirTypesOnceInOrder)
{
    // A monster creation frame of types 7, 3, 7 with no effect bytes.
    std::vector<std::uint8_t> frame{0xC2, 0x00, 0x00, 0x13, 0x03};
    for (const std::uint8_t type : {7, 3, 7}) {
        std::vector<std::uint8_t> entry(10, 0);
        entry[3] = type;
        frame.insert(frame.end(), entry.begin(), entry.end());
    }
    frame[2] = static_cast<std::uint8_t>(frame.size());
    const std::optional<vaar::scenes::PacketNeed> need = vaar::scenes::ModelsNeededBy(frame);
    ASSERT_TRUE(need.has_value());
    EXPECT_EQ(need->name, "models 3 7");
    // No definitions are loaded here, and the portrait index is unread: what
    // the census names are the two portraits the drop list would fetch.
    const std::int32_t types[] = {3, 7};
    const vaar::assets::AssetCensusResult census = vaar::scenes::CensusMonsterCreation(types);
    EXPECT_TRUE(Lists(census, "browser/monsterportrait/3.jpg")) << testing::PrintToString(census.files);
    EXPECT_TRUE(Lists(census, "browser/monsterportrait/7.jpg"));
    EXPECT_FALSE(vaar::scenes::ModelsNeededBy(std::vector<std::uint8_t>{0xC1, 0x05, 0x13, 0x00, 0x00}).has_value());
}

}  // namespace

namespace {

// The sample generator writes what the client's loaders read; the world
// census names what the sample world's load reads: every file of the sample
// world's folder that the census names is one the generator writes.
TEST(SampleWorldCensusTest, TheGeneratorWritesEveryWorldFileTheCensusNames)
{
    namespace Sample = Tools::SampleData;
    vaar::test::TempFolder root("vaar-census-sample");
    // The map and attribute files are scrambled with the deployment's keys.
    std::filesystem::copy_file(std::filesystem::path(VAAR_SAMPLE_DATA_DIR) / "deployment.cfg",
                               root.Path() / "deployment.cfg");
    std::vector<std::string> problems;
    Data::Deployment::SetCurrent(Data::Deployment::LoadDeploymentConfig(root.Path(), problems));
    const auto terrain = Sample::WriteSampleTerrain(root.Path());
    ASSERT_TRUE(terrain.failures.empty()) << testing::PrintToString(terrain.failures);
    ASSERT_TRUE(Sample::WriteSampleObjects(root.Path()).failures.empty());
    ASSERT_TRUE(Sample::WriteSampleTextures(root.Path()).failures.empty());
    Data::Deployment::SetCurrent({});
    std::filesystem::remove(root.Path() / "deployment.cfg");
    std::vector<std::string> written;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root.Path())) {
        std::string relative = std::filesystem::relative(entry.path(), root.Path()).generic_string();
        std::transform(relative.begin(), relative.end(), relative.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        written.push_back(relative);
    }
    AllocateModelSlots();
    const vaar::assets::AssetCensusResult census = vaar::scenes::CensusWorldLoad(Sample::kSampleWorld);
    DestroyModelSlots();
    const std::string folder = "data/world" + std::to_string(Sample::kSampleFilesFolder) + "/";
    // Pictures are named as the loaders ask for them and stored packed; the
    // census names every tile slot, the generator writes the ones it uses.
    const auto packed = [](std::string file) {
        for (const auto& [plain, stored] : {std::pair{".jpg", ".ozj"}, std::pair{".tga", ".ozt"}}) {
            if (file.size() > 4 && file.compare(file.size() - 4, 4, plain) == 0)
                return file.replace(file.size() - 4, 4, stored);
        }
        return std::string();
    };
    const auto isWritten = [&written](const std::string& file) {
        return std::find(written.begin(), written.end(), file) != written.end();
    };
    int dataFiles = 0;
    int pictures = 0;
    for (const std::string& file : census.files) {
        if (file.rfind(folder, 0) != 0)
            continue;
        const std::string stored = packed(file);
        if (stored.empty()) {
            ++dataFiles;
            EXPECT_TRUE(isWritten(file)) << file;
        } else {
            pictures += isWritten(stored) ? 1 : 0;
        }
    }
    EXPECT_GE(dataFiles, 4) << testing::PrintToString(census.files);
    EXPECT_GE(pictures, 5) << "the sample's ground, grass and water tiles";
    gMapManager.WorldActive = -1;
}

}  // namespace
