#include "Engine/Object/PlayerModels/PlayerBodyModels.h"

#include <gtest/gtest.h>

#include <string>

#include "Data/Loading/LoadData.h"
#include "Data/Loading/LoadDataFixture.h"
#include "Data/Loading/PlayerModels.h"
#include "Render/Models/ModelTable.h"
#include "Support/LogCapture.h"

namespace {

using Engine::Object::PlayerBodyParts;

struct NameCase {
    int form;
    int part;
    int baseClass;
    const wchar_t* stem;
};

class PlayerBodyFileNameTest : public testing::TestWithParam<NameCase> {};

TEST_P(PlayerBodyFileNameTest, Stem)
{
    const NameCase& c = GetParam();
    EXPECT_EQ(Engine::Object::PlayerBodyFileName(c.form, PlayerBodyParts()[static_cast<std::size_t>(c.part)],
                                                 c.baseClass),
              c.stem);
}

INSTANTIATE_TEST_SUITE_P(Stems, PlayerBodyFileNameTest,
                         testing::Values(NameCase{0, 0, 0, L"HelmClass01"}, NameCase{1, 1, 2, L"ArmorClass203"},
                                         NameCase{2, 4, 7, L"BootClass308"}, NameCase{2, 3, 6, L"GloveClass307"},
                                         NameCase{0, 0, 8, L"HelmClass09"}, NameCase{0, 0, 9, L"HelmClass10"}));

TEST(PlayerBodySlotTest, OffsetsOfClassesAndForms)
{
    EXPECT_EQ(Engine::Object::PlayerBodySlotOffset(0, 0), 0);
    EXPECT_EQ(Engine::Object::PlayerBodySlotOffset(1, 5), 12);
    EXPECT_EQ(Engine::Object::PlayerBodySlotOffset(2, 6), 20);
    EXPECT_EQ(Engine::Object::PlayerBodySlotOffset(0, 7), 21);
    EXPECT_EQ(Engine::Object::PlayerBodySlotOffset(2, 7), 22);
}

class PlayerBodyLoadTest : public vaar::test::LoadDataFixture {
protected:
    bool Holds(int slot) const { return Models[slot].NumMeshes > 0; }
};

TEST_F(PlayerBodyLoadTest, StandardOnlyNeverReadsTheImprovedFolder)
{
    WriteModel("Data/Player/HelmClass08.bmd", {"skin.jpg"});
    WriteModel("Data/Player/Updated/HelmClass08.bmd", {"skin.jpg"});
    WriteModel("Data/Player/HelmClass308.bmd", {"skin.jpg"});
    Engine::Object::OpenPlayerClassBodyParts(7, true);
    EXPECT_TRUE(Holds(9424 + 21));
    EXPECT_EQ(gLoadData.GetModelFile(9424 + 21), L"Data\\Player\\HelmClass08.bmd");
    EXPECT_TRUE(Holds(9424 + 22));
}

TEST_F(PlayerBodyLoadTest, ImprovedBodyFirstThenTheStandardOne)
{
    WriteModel("Data/Player/Updated/HelmClass01.bmd", {"skin.jpg"});
    WriteModel("Data/Player/ArmorClass01.bmd", {"skin.jpg"});
    vaar::test::LogCapture log("data");
    Engine::Object::OpenPlayerBodyParts(0, 0, false);
    EXPECT_EQ(gLoadData.GetModelFile(9424), L"Data\\Player\\Updated\\HelmClass01.bmd");
    EXPECT_EQ(gLoadData.GetModelFile(9448), L"Data\\Player\\ArmorClass01.bmd");
    // A standard file missing too leaves its slot empty and is reported once.
    EXPECT_FALSE(Holds(9472));
    EXPECT_EQ(log.Count("error", "PantClass01"), 1u) << log.Text();
}

TEST_F(PlayerBodyLoadTest, ImprovedBodyWithAMissingTextureFallsBack)
{
    WriteModel("Data/Player/Updated/HelmClass01.bmd", {"helm.jpg", "lost.jpg"});
    WriteModel("Data/Player/HelmClass01.bmd", {"helm.jpg"});
    WriteTexture("Data/Player/helm.jpg");
    Engine::Object::OpenPlayerBodyParts(0, 0, false);
    vaar::test::LogCapture log("data");
    Engine::Object::OpenPlayerBodyTextures(0, 0);
    EXPECT_EQ(log.Count("error", "Improved player body Data\\Player\\Updated\\HelmClass01.bmd has no loadable "
                                 "texture lost.jpg; using original body"),
              1u)
        << log.Text();
    EXPECT_EQ(gLoadData.GetModelFile(9424), L"Data\\Player\\HelmClass01.bmd");
    EXPECT_EQ(Models[9424].NumMeshes, 1);
}

TEST_F(PlayerBodyLoadTest, ImprovedBodyWithAllTexturesStays)
{
    WriteModel("Data/Player/Updated/HelmClass01.bmd", {"helm.jpg", "noname"});
    WriteTexture("Data/Player/helm.jpg");
    Engine::Object::OpenPlayerBodyParts(0, 0, false);
    vaar::test::LogCapture log("data");
    Engine::Object::OpenPlayerBodyTextures(0, 0);
    EXPECT_EQ(log.Count("error", "Improved player body"), 0u) << log.Text();
    EXPECT_EQ(gLoadData.GetModelFile(9424), L"Data\\Player\\Updated\\HelmClass01.bmd");
    EXPECT_EQ(Models[9424].NumMeshes, 2);
}

TEST_F(PlayerBodyLoadTest, FacePlaySpeedOnlyOnTheFirstTwoActions)
{
    BMD none;
    Engine::Object::SetFaceModelPlaySpeed(none, 0.3f);  // no action list: nothing
    WriteModel("Data/Logo/NewFace01.bmd", {"face.jpg"}, 3);
    ASSERT_TRUE(gLoadData.AccessModel(168, L"Data\\Logo\\", L"NewFace", 1));
    Models[168].Actions[2].PlaySpeed = 0.7f;
    Engine::Object::SetFaceModelPlaySpeed(Models[168], 0.3f);
    EXPECT_FLOAT_EQ(Models[168].Actions[0].PlaySpeed, 0.3f);
    EXPECT_FLOAT_EQ(Models[168].Actions[1].PlaySpeed, 0.3f);
    EXPECT_FLOAT_EQ(Models[168].Actions[2].PlaySpeed, 0.7f);
}

}  // namespace
