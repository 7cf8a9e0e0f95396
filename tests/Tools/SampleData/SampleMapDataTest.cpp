#include "SampleMapData.h"

#include <gtest/gtest.h>

#include "Data/Content/Content.h"
#include "Data/Maps/LookMoods.h"
#include "Data/Maps/LookProfileJson.h"
#include "Data/Maps/MapObjectSoundDatabase.h"
#include "Data/Maps/MapObjectSoundStorage.h"
#include "Data/Maps/WarpDatabase.h"
#include "Data/Maps/WarpStorage.h"
#include "Support/LogCapture.h"
#include "Support/TempFolder.h"

namespace Tools::SampleData {
namespace {

TEST(SampleMapDataTest, TheClientLoadsBothTablesWithoutAnyIssue)
{
    vaar::test::TempFolder folder("vaar-sample-maps");
    const WriteSummary summary = WriteSampleMapData(folder.Path());
    EXPECT_TRUE(summary.failures.empty());
    EXPECT_EQ(summary.written, 4);

    Content::Mount(folder.Path());
    vaar::test::LogCapture data("data");
    std::string error;
    const bool warps = Data::Maps::LoadWarps(error);
    const bool sounds = Data::Maps::LoadMapObjectSounds(error);
    Content::Unmount();
    ASSERT_TRUE(warps) << error;
    ASSERT_TRUE(sounds) << error;
    EXPECT_EQ(data.Count("warning", ""), 0U) << data.Text();
    EXPECT_EQ(data.Count("error", ""), 0U) << data.Text();
    EXPECT_EQ(Data::Maps::WarpDatabase::GetInstance().list, MakeSampleWarps());
    EXPECT_EQ(Data::Maps::MapObjectSoundDatabase::GetInstance()->sounds, MakeSampleMapObjectSounds());
    EXPECT_TRUE(Data::Maps::Names(Data::Maps::MapObjectSoundDatabase::GetInstance()->sounds[0].maps, 40, 1))
        << "the sample world's stones sound";
}

TEST(SampleMapDataTest, ASecondRunLeavesTheFilesAlone)
{
    vaar::test::TempFolder folder("vaar-sample-maps");
    ASSERT_TRUE(WriteSampleMapData(folder.Path()).failures.empty());
    const auto again = WriteSampleMapData(folder.Path(), std::filesystem::file_time_type::min());
    EXPECT_EQ(again.written, 0);
    EXPECT_EQ(again.upToDate, 4);
}

TEST(SampleMapDataTest, TheLookProfileGivesTheSampleWorldItsEnvironment)
{
    vaar::test::TempFolder folder("vaar-sample-maps");
    ASSERT_TRUE(WriteSampleMapData(folder.Path()).failures.empty());
    const auto loaded = Data::Maps::LoadLookProfileFile(folder.Path() / "Data/Render/Look.json");
    ASSERT_TRUE(loaded.issues.empty()) << loaded.issues.front().ToString();
    EXPECT_EQ(loaded.data, MakeSampleLookProfile());
    using Data::Maps::LookValue;
    const auto world = loaded.data.ForWorld(40);
    const auto elsewhere = loaded.data.ForWorld(3);
    EXPECT_EQ(world[static_cast<std::size_t>(LookValue::BloomStrength)], 0.8);
    EXPECT_EQ(elsewhere[static_cast<std::size_t>(LookValue::BloomStrength)], 0.5);
    EXPECT_EQ(loaded.data.ForWorld(74), world);
    EXPECT_NE(Data::Maps::MoodsOf(loaded.data).ForWorld(40), Data::Maps::LightMood{});
}

}  // namespace
}  // namespace Tools::SampleData
