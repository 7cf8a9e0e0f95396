#include "Data/Loading/ImagesAndSounds.h"

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Data/Loading/StartupSeams.h"
#include "LoadDataFixture.h"
#include "Platform/Assets/AssetHooks.h"
#include "Render/Textures/GlobalBitmap.h"
#include "Support/LogCapture.h"

namespace {

class ImagesAndSoundsTest : public vaar::test::LoadDataFixture {
protected:
    ImagesAndSoundsTest() { Data::Loading::ResetStartupSeams(); }
    ~ImagesAndSoundsTest() override { Data::Loading::ResetStartupSeams(); }
};

TEST_F(ImagesAndSoundsTest, ImagesLoadInOrderAndTheGuildMarkIsACanvas)
{
    vaar::assets::BeginAssetCensus();
    (void)OpenImages();
    const auto census = vaar::assets::EndAssetCensus();
    ASSERT_EQ(census.bitmaps.size(), 17u);
    EXPECT_EQ(census.bitmaps.front(), "Data\\Interface\\command.jpg");
    EXPECT_EQ(census.bitmaps[15], "Data\\Interface\\lock_04.jpg");
    EXPECT_EQ(census.bitmaps.back(), "Data\\Interface\\guild.tga");
}

TEST_F(ImagesAndSoundsTest, TheStepAnswersWithTheGuildMark)
{
    WriteTexture("Data/Interface/command.jpg");
    EXPECT_FALSE(OpenImages());
    EXPECT_NE(Bitmaps.FindTexture(31097), nullptr);
    WriteTexture("Data/Interface/guild.tga");
    EXPECT_TRUE(OpenImages());
    EXPECT_NE(Bitmaps.FindTexture(31751), nullptr);
}

TEST_F(ImagesAndSoundsTest, TheGameSoundsAreOneHundredEightyThreeDistinctIdsInThreeRuns)
{
    std::vector<ESound> all;
    for (const auto run : {Data::Loading::GameSoundsBeforeXmas(), Data::Loading::GameSoundsBeforeSummer(),
                           Data::Loading::GameSoundsAfterSummer()})
        all.insert(all.end(), run.begin(), run.end());
    EXPECT_EQ(all.size(), 183u);
    EXPECT_EQ(std::set<ESound>(all.begin(), all.end()).size(), all.size());

    struct Edge {
        std::span<const ESound> run;
        ESound first;
        ESound last;
    };
    const Edge edges[] = {
        {Data::Loading::GameSoundsBeforeXmas(), SOUND_WIND01, SOUND_RIDAZO_ITEM_SOUND},
        {Data::Loading::GameSoundsBeforeSummer(), SOUND_SHIELDCLASH, SOUND_XMAS_FIRECRACKER},
        {Data::Loading::GameSoundsAfterSummer(), SOUND_RAGESKILL_THRUST, SOUND_RAGESKILL_BUFF_2},
    };
    for (const Edge& edge : edges) {
        EXPECT_EQ(edge.run.front(), edge.first);
        EXPECT_EQ(edge.run.back(), edge.last);
    }
}

TEST_F(ImagesAndSoundsTest, EventSoundsComeAtTheirPlacesAndSilentIdsAreLoggedOnce)
{
    vaar::test::LogCapture audio("audio");
    OpenSounds();
    OpenSounds();
    const std::vector<std::string> once{"skill sound files", "christmas event sounds", "new year event sounds",
                                        "summer event sounds"};
    std::vector<std::string> twice = once;
    twice.insert(twice.end(), once.begin(), once.end());
    EXPECT_EQ(Data::Loading::StartupSeamCalls(), twice);
    EXPECT_EQ(audio.Count("error", "SOUND_RAGESKILL_BUFF_2 ("), 1u) << "the list goes on past the missing files";
    EXPECT_EQ(audio.Count("error", "SOUND_WIND01 ("), 1u);
}

}  // namespace
