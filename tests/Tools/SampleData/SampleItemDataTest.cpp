// The sample item data loads at start-up: both item data loads succeed
// without a warning, every sample item model opens into its slot with its
// textures, no item model notice is left, and the legacy item table holds
// exactly the sample items.
#include "SampleItemData.h"

#include <filesystem>
#include <memory>
#include <set>

#include <gtest/gtest.h>

#include "Data/Content/Content.h"
#include "Data/Deployment/DeploymentConfig.h"
#include "Data/ItemData/ItemDataHandler.h"
#include "Data/Items/ItemAttribute.h"
#include "Data/Items/ItemDatabase.h"
#include "Data/Items/Models/ItemModelDatabase.h"
#include "Data/Items/Models/ItemModelProblemList.h"
#include "Data/Loading/ItemModelLoader.h"
#include "Data/Loading/LoadData.h"
#include "Render/Models/Cipher/ModelFileKeys.h"
#include "Render/Models/ModelTable.h"
#include "Render/Models/ZzzBMD.h"
#include "Render/Textures/BitmapUploadPaths.h"
#include "Render/Textures/GlobalBitmap.h"
#include "SampleItemModels.h"
#include "SampleItems.h"
#include "SampleModels.h"
#include "SampleTextures.h"
#include "Support/LogCapture.h"
#include "Support/TempFolder.h"

namespace {

using namespace Data::Items;  // NOLINT(google-build-using-namespace)

bool NoLookIsUnknown(std::string_view) { return true; }

class SampleItemDataTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_savedKeys = Render::Models::CurrentModelFileKeys();
        m_previous = std::filesystem::current_path();
        Render::Sprites::SetGpuUploadsSkipped(true);
        m_table = std::make_unique<ITEM_ATTRIBUTE[]>(ItemTypeCount);
        ItemAttribute = m_table.get();
    }
    void TearDown() override
    {
        ItemAttribute = nullptr;
        DestroyModelSlots();
        Bitmaps.UnloadAllImages();
        Render::Sprites::SetGpuUploadsSkipped(false);
        Content::Unmount();
        std::filesystem::current_path(m_previous);
        Render::Models::SetCurrentModelFileKeys(m_savedKeys);
        gLoadData.ResetForTests();
    }

    vaar::test::TempFolder m_folder{"vaar-sample-item-data"};
    std::filesystem::path m_previous;
    Render::Models::ModelFileKeys m_savedKeys;
    std::unique_ptr<ITEM_ATTRIBUTE[]> m_table;
};

TEST_F(SampleItemDataTest, LoadsAtStartUpAndOpensEveryItemModel)
{
    std::vector<std::string> problems;
    const auto keys = Render::Models::ReadModelFileKeys(
        Data::Deployment::LoadDeploymentConfig(VAAR_SAMPLE_DATA_DIR, problems));
    ASSERT_TRUE(keys.scrambler.has_value()) << keys.scramblerError;
    ASSERT_TRUE(Tools::SampleData::WriteSampleTextures(m_folder.Path()).failures.empty());
    ASSERT_TRUE(Tools::SampleData::WriteSampleModels(m_folder.Path(), keys).failures.empty());
    ASSERT_TRUE(Tools::SampleData::WriteSampleItems(m_folder.Path()).failures.empty());
    ASSERT_TRUE(Tools::SampleData::WriteSampleItemModels(m_folder.Path()).failures.empty());
    const auto written = Tools::SampleData::WriteSampleItemData(m_folder.Path());
    ASSERT_TRUE(written.failures.empty()) << written.failures.front();
    EXPECT_EQ(written.written, 6);

    std::filesystem::current_path(m_folder.Path());
    Content::Mount(m_folder.Path());
    Render::Models::SetCurrentModelFileKeys(keys);
    AllocateModelSlots();
    vaar::test::LogCapture data("data");
    auto& handler = CItemDataHandler::GetInstance();
    std::string error;
    ASSERT_TRUE(handler.LoadModels(error)) << error;
    const ModelLoader::LookNames looks{&NoLookIsUnknown, &NoLookIsUnknown};
    Bitmaps.BeginLoadBatch();
    ModelLoader::OpenModels(looks);
    ModelLoader::OpenPartModel(563, looks);
    ModelLoader::OpenTextures();
    Bitmaps.EndLoadBatch();
    ASSERT_TRUE(handler.Load(error)) << error;

    const std::size_t models = Tools::SampleData::MakeSampleItemModels().size();
    EXPECT_EQ(data.Count("info", "Loaded " + std::to_string(models) + " item models from Data/Items/Models in "), 1U)
        << data.Text();
    const std::size_t items = Tools::SampleData::MakeSampleItems().size();
    EXPECT_EQ(data.Count("info", "Loaded " + std::to_string(items) + " items from Data/Items in "), 1U) << data.Text();
    EXPECT_EQ(data.Count("warning", ""), 0U) << data.Text();
    EXPECT_EQ(data.Count("error", ""), 0U) << data.Text();
    EXPECT_EQ(ModelLoader::TakeProblemMessage(), "");

    for (const ItemModelDefinition& model : Tools::SampleData::MakeSampleItemModels()) {
        const BMD& slot = Models[ItemModelSlotBase + model.group * ItemsPerGroup + model.number];
        ASSERT_EQ(slot.NumMeshes, 1) << model.group << "," << model.number;
        EXPECT_NE(slot.TextureBitmaps[0], 30000) << model.group << "," << model.number;
    }
    EXPECT_EQ(Models[563].NumMeshes, 1) << "the part model grade15Head";

    std::set<int> sampleTypes;
    for (const ItemDefinition& item : Tools::SampleData::MakeSampleItems())
        sampleTypes.insert(item.group * ItemsPerGroup + item.number);
    for (int type = 0; type < ItemTypeCount; ++type) {
        const bool filled = ReadItemAttributeName(ItemAttribute[type]) != L"";
        EXPECT_EQ(filled, sampleTypes.contains(type)) << "item type " << type;
    }
    EXPECT_EQ(ReadItemAttributeName(ItemAttribute[0]), L"Practice Blade");
}

}  // namespace
