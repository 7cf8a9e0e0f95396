#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Data/Loading/LoadData.h"
#include "LoadDataFixture.h"
#include "Platform/Assets/AssetHooks.h"
#include "Render/Models/ModelTable.h"
#include "Render/Textures/BitmapRecord.h"
#include "Render/Textures/GlobalBitmap.h"
#include "Support/LogCapture.h"

namespace {

constexpr int kSlot = 1148;
constexpr std::int32_t kRepeat = 10497;
constexpr std::int32_t kNearest = 9728;
constexpr std::int32_t kLinear = 9729;

class ModelTexturesTest : public vaar::test::LoadDataFixture {
protected:
    void Open(const std::vector<std::string>& textures)
    {
        WriteModel("Data/Npc/c_mon.bmd", textures);
        ASSERT_TRUE(gLoadData.AccessModel(kSlot, L"Data\\Npc\\", L"c_mon", -1));
    }
    [[nodiscard]] static std::wstring FileOf(int mesh)
    {
        const BITMAP_t* bitmap = Bitmaps.FindTexture(static_cast<std::uint32_t>(Models[kSlot].TextureBitmaps[mesh]));
        return bitmap != nullptr ? std::wstring(bitmap->FileNameView()) : std::wstring();
    }
    const std::vector<std::wstring> m_three{L"Npc\\", L"Monster\\", L"Object1\\"};
};

TEST_F(ModelTexturesTest, FoldersAreSearchedInOrderUpToTheFirstThatHoldsTheFile)
{
    WriteTexture("Data/Monster/body.jpg");
    WriteTexture("Data/Object1/body.jpg");
    Open({"body.jpg"});
    gLoadData.OpenTexture(kSlot, m_three, kRepeat, kLinear);
    EXPECT_EQ(FileOf(0), L"Data\\Monster\\body.jpg");
}

TEST_F(ModelTexturesTest, HiddenMeshesAreMarkedAndTheirTextureNotLoaded)
{
    WriteTexture("Data/Npc/Hide.jpg");
    Open({"hide.jpg", "Hide.jpg"});
    vaar::test::LogCapture core("core");
    gLoadData.OpenTexture(kSlot, L"Npc\\");
    EXPECT_EQ(Models[kSlot].TextureBitmaps[0], 30566);
    EXPECT_EQ(FileOf(1), L"Data\\Npc\\Hide.jpg") << "the test is case-sensitive";
    EXPECT_EQ(core.Count("info", "OpenTexture Failed"), 0u);
}

TEST_F(ModelTexturesTest, SkinAndHairTexturesAreMarked)
{
    // Hair02 is a file of its own: a same-named texture is shared, marks included.
    for (const char* name : {"skin_body.jpg", "LEVEL01.jpg", "hair01.jpg", "Hair02.jpg"})
        WriteTexture(std::string("Data/Npc/") + name);
    Open({"skin_body.jpg", "LEVEL01.jpg", "hair01.jpg", "Hair02.jpg"});
    gLoadData.OpenTexture(kSlot, L"Npc\\");
    const auto marks = [](int mesh) {
        const BITMAP_t* b = Bitmaps.FindTexture(static_cast<std::uint32_t>(Models[kSlot].TextureBitmaps[mesh]));
        return b == nullptr ? std::string("none") : std::string(b->SkinMark ? "skin" : "") + (b->HairMark ? "hair" : "");
    };
    EXPECT_EQ(marks(0), "skin");
    EXPECT_EQ(marks(1), "skin");
    EXPECT_EQ(marks(2), "hair");
    EXPECT_EQ(marks(3), "");
}

TEST_F(ModelTexturesTest, AMissingTextureIsOneReportLineNamingEveryPathTried)
{
    Open({"Skin1.jpg"});
    vaar::test::LogCapture core("core");
    gLoadData.OpenTexture(kSlot, m_three, kRepeat, kNearest);
    EXPECT_EQ(Models[kSlot].TextureBitmaps[0], 30000);
    EXPECT_EQ(core.Count("info", "OpenTexture Failed: Data\\Npc\\Skin1.jpg (also searched Data\\Monster\\Skin1.jpg, "
                             "Data\\Object1\\Skin1.jpg) of Data\\Npc\\c_mon.bmd (Model=1148)"),
              1u)
        << core.Text();
}

TEST_F(ModelTexturesTest, ATextureLoadedByAnotherModelIsBorrowed)
{
    WriteTexture("Data/Item/shared.tga");
    const std::uint32_t other = Bitmaps.LoadImage(L"Data\\Item\\shared.tga", kNearest, kRepeat);
    ASSERT_NE(other, CGlobalBitmap::kFailedIndex);
    Open({"shared.tga"});
    vaar::test::LogCapture core("core");
    gLoadData.OpenTexture(kSlot, L"Npc\\");
    EXPECT_EQ(Models[kSlot].TextureBitmaps[0], static_cast<std::int32_t>(other));
    EXPECT_EQ(core.Count("info", "OpenTexture Failed"), 0u);
}

TEST_F(ModelTexturesTest, WithAProblemListNothingIsReportedAndEachKindIsListed)
{
    WriteTexture("Data/Item/shared.jpg");
    const std::uint32_t other = Bitmaps.LoadImage(L"Data\\Item\\shared.jpg", kNearest, kRepeat);
    Open({"body.bmp", "gone.jpg", "shared.jpg"});
    Models[kSlot].TextureBitmaps[0] = 1234;
    std::vector<TextureProblem> problems;
    vaar::test::LogCapture core("core");
    gLoadData.OpenTexture(kSlot, m_three, problems, kRepeat, kNearest);
    EXPECT_EQ(core.Count("info", "OpenTexture Failed"), 0u);
    ASSERT_EQ(problems.size(), 3u);
    EXPECT_EQ(problems[0].mesh, 0);
    EXPECT_TRUE(problems[0].notLoadable);
    EXPECT_EQ(Models[kSlot].TextureBitmaps[0], 1234) << "a texture of the wrong kind leaves the mesh as it was";
    EXPECT_EQ(problems[1].textureName, L"gone.jpg");
    EXPECT_FALSE(problems[1].notLoadable);
    EXPECT_TRUE(problems[1].otherModelPath.empty());
    EXPECT_EQ(problems[2].otherModelPath, L"Data\\Item\\shared.jpg");
    EXPECT_EQ(Models[kSlot].TextureBitmaps[2], static_cast<std::int32_t>(other));
}

TEST_F(ModelTexturesTest, WithoutAProblemListAnUnloadableKindIsLeftSilently)
{
    Open({"body.bmp"});
    Models[kSlot].TextureBitmaps[0] = 1234;
    vaar::test::LogCapture core("core");
    gLoadData.OpenTexture(kSlot, L"Npc\\");
    EXPECT_EQ(Models[kSlot].TextureBitmaps[0], 1234);
    EXPECT_EQ(core.Count("info", "OpenTexture Failed"), 0u);
}

TEST_F(ModelTexturesTest, ACensusRecordsEveryFolderOfEveryShownTextureAndLoadsNothing)
{
    WriteModel("Data/Npc/c_mon.bmd", {"body.jpg", "hidden.jpg"});
    vaar::assets::BeginAssetCensus();
    ASSERT_TRUE(gLoadData.AccessModel(kSlot, L"Data\\Npc\\", L"c_mon", -1));
    const std::vector<std::wstring> two{L"Npc\\", L"Monster\\"};
    gLoadData.OpenTexture(kSlot, two, kRepeat, kNearest);
    gLoadData.OpenTexture(kSlot + 1, two, kRepeat, kNearest);  // nothing recorded for it: nothing to do
    const auto census = vaar::assets::EndAssetCensus();
    EXPECT_EQ(census.bitmaps, (std::vector<std::string>{"Data\\Npc\\body.jpg", "Data\\Monster\\body.jpg"}));
    EXPECT_EQ(census.unresolved, 0u);
    EXPECT_EQ(Models[kSlot].NumMeshes, 0) << "the census opened nothing into the slot";
}

TEST_F(ModelTexturesTest, ACensusCountsAModelFileItCannotRead)
{
    vaar::assets::BeginAssetCensus();
    ASSERT_TRUE(gLoadData.AccessModel(kSlot, L"Data\\Npc\\", L"absent", -1));
    gLoadData.OpenTexture(kSlot, L"Npc\\");
    const auto census = vaar::assets::EndAssetCensus();
    EXPECT_TRUE(census.bitmaps.empty());
    EXPECT_EQ(census.unresolved, 1u);
}

TEST_F(ModelTexturesTest, AnEmptyFolderListDoesNothing)
{
    Open({"gone.jpg"});
    vaar::test::LogCapture core("core");
    gLoadData.OpenTexture(kSlot, std::span<const std::wstring>{}, kRepeat, kNearest);
    EXPECT_EQ(core.Count("info", "OpenTexture Failed"), 0u);
}

}  // namespace
