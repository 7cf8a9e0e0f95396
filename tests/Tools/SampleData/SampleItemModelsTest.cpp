// The sample item model files read back without an issue, and every model
// and texture they name is written and opens as the start-up opens it.
#include "SampleItemModels.h"

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Core/Platform/TextConversion.h"
#include "Data/Content/Content.h"
#include "Data/Deployment/DeploymentConfig.h"
#include "Data/Items/Models/ItemModelChecks.h"
#include "Data/Items/Models/ItemModelDirectory.h"
#include "Data/Loading/LoadData.h"
#include "Render/Models/Cipher/ModelFileKeys.h"
#include "Render/Models/ModelTable.h"
#include "Render/Models/ZzzBMD.h"
#include "Render/Textures/BitmapUploadPaths.h"
#include "Render/Textures/GlobalBitmap.h"
#include "SampleItems.h"
#include "SampleModels.h"
#include "SampleTextures.h"
#include "Support/TempFolder.h"

namespace {

using namespace Data::Items;  // NOLINT(google-build-using-namespace)

TEST(SampleItemModelsTest, FilesReadBackWithoutAnyIssueAndEveryModelHasAnItem)
{
    vaar::test::TempFolder root{"vaar-sample-item-models"};
    const Tools::SampleData::WriteSummary summary = Tools::SampleData::WriteSampleItemModels(root.Path());
    EXPECT_TRUE(summary.failures.empty());
    EXPECT_EQ(summary.written, 5);

    ItemModelLoadResult result = LoadItemModelDataDirectory(root.Path() / GetItemModelDataDirectory());
    ValidateModelsHaveItemEntries(Tools::SampleData::MakeSampleItems(), result.definitions, result.issues);
    ValidatePartModels(result.partModels, nullptr, result.issues);
    for (const ItemDataIssue& issue : result.issues) {
        // Only the +15 crest has a part model; the other slots stay empty.
        if (issue.severity != ItemDataIssueSeverity::Warning || issue.message.find("has no entry") == std::string::npos) {
            ADD_FAILURE() << issue.ToString();
        }
    }
    EXPECT_EQ(result.sharedModels, Tools::SampleData::MakeSampleSharedModels());
    EXPECT_EQ(result.partModels, Tools::SampleData::MakeSamplePartModels());
    ASSERT_EQ(result.definitions.size(), Tools::SampleData::MakeSampleItemModels().size());
    for (const ItemModelDefinition& model : result.definitions) {
        if (model.group == 14) {
            EXPECT_EQ(model.file, "Item/SampleFlask.bmd");
        }
    }
}

class SampleItemModelsOpenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_savedKeys = Render::Models::CurrentModelFileKeys();
        m_previous = std::filesystem::current_path();
        Render::Sprites::SetGpuUploadsSkipped(true);
    }
    void TearDown() override
    {
        DestroyModelSlots();
        Bitmaps.UnloadAllImages();
        Render::Sprites::SetGpuUploadsSkipped(false);
        Content::Unmount();
        std::filesystem::current_path(m_previous);
        Render::Models::SetCurrentModelFileKeys(m_savedKeys);
        gLoadData.ResetForTests();
    }

    vaar::test::TempFolder m_folder{"vaar-sample-item-models"};
    std::filesystem::path m_previous;
    Render::Models::ModelFileKeys m_savedKeys;
};

TEST_F(SampleItemModelsOpenTest, EveryNamedModelOpensWithItsTextures)
{
    std::vector<std::string> problems;
    const auto keys = Render::Models::ReadModelFileKeys(
        Data::Deployment::LoadDeploymentConfig(VAAR_SAMPLE_DATA_DIR, problems));
    ASSERT_TRUE(keys.scrambler.has_value()) << keys.scramblerError;
    ASSERT_TRUE(Tools::SampleData::WriteSampleTextures(m_folder.Path()).failures.empty());
    ASSERT_TRUE(Tools::SampleData::WriteSampleModels(m_folder.Path(), keys).failures.empty());
    ASSERT_TRUE(Tools::SampleData::WriteSampleItemModels(m_folder.Path()).failures.empty());
    ItemModelLoadResult result = LoadItemModelDataDirectory(m_folder.Path() / GetItemModelDataDirectory());

    std::filesystem::current_path(m_folder.Path());
    Content::Mount(m_folder.Path());
    Render::Models::SetCurrentModelFileKeys(keys);
    AllocateModelSlots();
    std::vector<const PartModel*> parts;
    for (const PartModel& part : result.partModels)
        parts.push_back(&part);
    int slot = 0;
    const auto open = [&slot](const std::string& file, const std::vector<std::string>& textureFolders) {
        const std::filesystem::path path = "Data/" + file;
        const std::wstring folder = Core::Platform::Utf8ToWide(path.parent_path().generic_string() + "/");
        const std::wstring name = Core::Platform::Utf8ToWide(path.stem().string());
        ASSERT_TRUE(gLoadData.AccessModel(slot, folder.c_str(), name.c_str(), -1)) << file;
        std::vector<std::wstring> folders;
        // The loader joins a folder and a texture name as they stand.
        for (const std::string& textureFolder : textureFolders)
            folders.push_back(Core::Platform::Utf8ToWide(textureFolder + "/"));
        std::vector<TextureProblem> textureProblems;
        Bitmaps.BeginLoadBatch();
        gLoadData.OpenModelTextures(slot, folders, 10497, 9728, &textureProblems);
        Bitmaps.EndLoadBatch();
        EXPECT_TRUE(textureProblems.empty()) << file;
        EXPECT_EQ(Models[slot].NumMeshes, 1) << file;
    };
    for (const ItemModelDefinition& model : result.definitions) {
        slot = ItemModelSlotBase + model.group * 512 + model.number;
        open(model.file, model.textureFolders);
    }
    for (const PartModel* part : parts) {
        for (const PartModelSlot& partSlot : GetPartModelSlots()) {
            if (partSlot.name == part->name) {
                slot = partSlot.modelSlot;
                open(part->file, part->textureFolders);
            }
        }
    }
}

}  // namespace
