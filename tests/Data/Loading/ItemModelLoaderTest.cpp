// The item model loader against a data root with small generated models:
// own and shared models, none-blend marks, specular strengths, glow mesh and
// look name checks, textures, part models, reopening and exchanging.
#include "Data/Loading/ItemModelLoader.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Data/Effects/GlowColors.h"
#include "Data/Items/Models/ItemModelDatabase.h"
#include "Data/Items/Models/ItemModelProblemList.h"
#include "LoadDataFixture.h"
#include "Render/Models/Gltf/SkinnedModel.h"
#include "Render/Models/ModelTable.h"
#include "Render/Textures/GlobalBitmap.h"
#include "Support/LogCapture.h"

namespace {

using namespace Data::Items;  // NOLINT(google-build-using-namespace)
using ProblemType = ItemModelProblemType;

bool Known(std::string_view name) { return name != "unknownLook"; }

const ModelLoader::LookNames kLooks{&Known, &Known};

ItemModelDefinition Own(int type, std::string file)
{
    ItemModelDefinition model;
    model.group = type / 512;
    model.number = type % 512;
    model.file = std::move(file);
    model.textureFolders = {"Item"};
    return model;
}

ItemModelDefinition Shared(int type, std::string name, std::string file)
{
    ItemModelDefinition model = Own(type, std::move(file));
    model.model = std::move(name);
    return model;
}

BMD& SlotOf(int type) { return Models[ItemModelSlotBase + type]; }

class ItemModelLoaderTest : public vaar::test::LoadDataFixture {
protected:
    ItemModelLoaderTest()
    {
        (void)ModelLoader::TakeProblemMessage();
        WriteModel("Data/Item/Box.bmd", {"box.jpg"});
        WriteModel("Data/Item/Pair.bmd", {"box.jpg", "box.jpg"});
        WriteTexture("Data/Item/box.jpg");
    }
    ~ItemModelLoaderTest() override
    {
        (void)ModelLoader::TakeProblemMessage();
        Use({});
        ItemModelDatabase::GetInstance().SetPartModels({});
    }

    static void Use(const std::vector<ItemModelDefinition>& models)
    {
        ItemModelDatabase::GetInstance().Build(models, Data::Effects::GlowColorList{});
    }

    static std::vector<ProblemType> Types()
    {
        std::vector<ProblemType> types;
        for (const ItemModelProblem& problem : ModelLoader::GetProblems())
            types.push_back(problem.type);
        return types;
    }
};

TEST_F(ItemModelLoaderTest, SharedModelOpensOnceAndLaterTypesShareIt)
{
    ItemModelDefinition low = Shared(3, "flask", "Item/Pair.bmd");
    low.noneBlendMeshes = {1};
    low.material.specular = 0.25;
    ItemModelDefinition high = Shared(700, "flask", "Item/Pair.bmd");
    high.material.specular = 0.75;
    Use({low, high});
    ModelLoader::OpenModels(kLooks);

    EXPECT_TRUE(Types().empty());
    ASSERT_EQ(SlotOf(3).NumMeshes, 2);
    ASSERT_EQ(SlotOf(700).NumMeshes, 2);
    EXPECT_EQ(SlotOf(3).Meshes, SlotOf(700).Meshes) << "the higher type shares the loaded data";
    EXPECT_TRUE(SlotOf(3).Meshes[1].NoneBlend);
    EXPECT_FLOAT_EQ(SlotOf(3).SpecularStrength, 0.25F);
    EXPECT_FLOAT_EQ(SlotOf(700).SpecularStrength, 0.75F);
}

TEST_F(ItemModelLoaderTest, MissingSharedFileIsAProblemOfEveryTypeNamingIt)
{
    Use({Shared(1, "gone", "Item/Gone.bmd"), Shared(2, "gone", "Item/Gone.bmd"), Own(3, "Item/Box.bmd")});
    ModelLoader::OpenModels(kLooks);
    EXPECT_EQ(Types(), (std::vector<ProblemType>{ProblemType::modelFileUnreadable, ProblemType::modelFileUnreadable}));
    EXPECT_EQ(SlotOf(2).NumMeshes, 0);
    EXPECT_EQ(SlotOf(3).NumMeshes, 1);
    const std::string message = ModelLoader::TakeProblemMessage();
    EXPECT_EQ(message.rfind("Some item models could not be loaded completely:\n", 0), 0U) << message;
    EXPECT_EQ(ModelLoader::TakeProblemMessage(), "");
}

TEST_F(ItemModelLoaderTest, ChecksMeshIndexesAndLookNames)
{
    ItemModelDefinition model = Own(9, "Item/Box.bmd");
    model.noneBlendMeshes = {0, 1};
    model.glow.meshes.meshes = {0, 1};
    model.renderStyle = "unknownLook";
    model.itemEffect = "knownLook";
    Use({model});
    ModelLoader::OpenModels(kLooks);

    ASSERT_EQ(Types(), (std::vector<ProblemType>{ProblemType::noneBlendMeshOutOfRange, ProblemType::glowMeshOutOfRange,
                                                 ProblemType::unknownRenderStyle}));
    const auto problems = ModelLoader::GetProblems();
    EXPECT_EQ(problems[0].mesh, 1);
    EXPECT_EQ(problems[0].meshCount, 1);
    EXPECT_EQ(problems[1].glowKey, "glow.meshes");
    EXPECT_EQ(problems[2].lookName, "unknownLook");
    EXPECT_TRUE(SlotOf(9).Meshes[0].NoneBlend);
    EXPECT_EQ(ModelLoader::TakeProblemMessage(), "") << "warnings never reach the notice";
}

TEST_F(ItemModelLoaderTest, TexturesLoadAndMissingOnesAreProblems)
{
    WriteModel("Data/Item/Odd.bmd", {"odd.jpg"});
    ItemModelDefinition replaced = Own(5, "Item/Odd.bmd");
    Use({Own(4, "Item/Box.bmd"), Own(6, "Item/Odd.bmd"), replaced});
    ModelLoader::OpenModels(kLooks);
    SlotOf(5).GltfModel = std::make_shared<Render::Models::Gltf::SkinnedModel>();
    Bitmaps.BeginLoadBatch();
    ModelLoader::OpenTextures();
    Bitmaps.EndLoadBatch();
    SlotOf(5).GltfModel.reset();

    EXPECT_NE(SlotOf(4).TextureBitmaps[0], 30000);
    ASSERT_EQ(Types(), (std::vector<ProblemType>{ProblemType::textureMissing})) << "the replaced slot is skipped";
    const ItemModelProblem& problem = ModelLoader::GetProblems().front();
    EXPECT_EQ(problem.number, 6);
    EXPECT_EQ(problem.texture, "odd.jpg");
    EXPECT_EQ(problem.textureFolders, std::vector<std::string>{"Item"});
}

TEST_F(ItemModelLoaderTest, PartModelProblemsAreOnlyLogged)
{
    ItemModelDatabase::GetInstance().SetPartModels(
        std::vector<PartModel>{PartModel{"grade15Head", "Item/Box.bmd", {"Item"}, {3}, {}, "unknownLook"},
                               PartModel{"grade15ArmLeft", "Item/Gone.bmd", {"Item"}, {}, {}, ""}});
    vaar::test::LogCapture data("data");
    ModelLoader::OpenPartModel(563, kLooks);
    ModelLoader::OpenPartModel(557, kLooks);
    ModelLoader::OpenPartModel(558, kLooks);
    ModelLoader::OpenPartModel(5, kLooks);

    EXPECT_EQ(Models[563].NumMeshes, 1);
    EXPECT_EQ(data.Count("warning", "Part model grade15Head: noneBlendMeshes names mesh 3, the model has 1"), 1U)
        << data.Text();
    EXPECT_EQ(data.Count("warning", "Part model grade15Head: the render style unknownLook does not exist"), 1U);
    EXPECT_EQ(data.Count("error", "Part model grade15ArmLeft: the model file Item/Gone.bmd is missing"), 1U);
    EXPECT_EQ(Models[557].NumMeshes, 0);
    EXPECT_EQ(data.Count("error", "Part model grade15ArmRight: no entry in PartModels.json"), 1U);
    EXPECT_EQ(data.Count("error", "Part model 5: no entry in PartModels.json"), 1U);
    EXPECT_TRUE(ModelLoader::GetProblems().empty());
}

TEST_F(ItemModelLoaderTest, ReopeningReturnsItsProblemsAndKeepsTheList)
{
    Use({Own(1, "Item/Gone.bmd")});
    ModelLoader::OpenModels(kLooks);
    ASSERT_EQ(ModelLoader::GetProblems().size(), 1U);

    ItemModelDefinition changed = Own(2, "Item/Box.bmd");
    changed.noneBlendMeshes = {4};
    Use({Own(1, "Item/Gone.bmd"), changed});
    const std::vector<std::int32_t> types{8192, -1, 2, 1};
    const std::vector<ItemModelProblem> problems = ModelLoader::ReopenModels(types, kLooks);
    ASSERT_EQ(problems.size(), 2U);
    EXPECT_EQ(problems[0].type, ProblemType::noneBlendMeshOutOfRange);
    EXPECT_EQ(problems[1].type, ProblemType::modelFileUnreadable);
    EXPECT_EQ(ModelLoader::GetProblems().size(), 1U);
    EXPECT_EQ(SlotOf(2).NumMeshes, 1);
    EXPECT_NE(SlotOf(2).TextureBitmaps[0], 30000) << "a reopened model gets its textures at once";

    Use({});
    EXPECT_TRUE(ModelLoader::ReopenModels(std::vector<std::int32_t>{2}, kLooks).empty());
    EXPECT_EQ(SlotOf(2).NumMeshes, 0) << "a type without a model is released";
}

TEST_F(ItemModelLoaderTest, SwappingExchangesModelsAndSpecular)
{
    ItemModelDefinition box = Own(1, "Item/Box.bmd");
    box.material.specular = 0.5;
    Use({box, Own(2, "Item/Pair.bmd")});
    ModelLoader::OpenModels(kLooks);
    ModelLoader::SwapOpenedModels(1, 2);
    EXPECT_EQ(SlotOf(1).NumMeshes, 2);
    EXPECT_EQ(SlotOf(2).NumMeshes, 1);
    EXPECT_FLOAT_EQ(SlotOf(2).SpecularStrength, 0.5F);
    ModelLoader::SwapOpenedModels(0, 8192);
    ModelLoader::SwapOpenedModels(2, 2);
    EXPECT_EQ(SlotOf(2).NumMeshes, 1);
}

}  // namespace
