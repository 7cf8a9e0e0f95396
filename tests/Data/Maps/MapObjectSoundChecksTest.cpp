#include "Data/Maps/MapObjectSoundChecks.h"

#include <gtest/gtest.h>

#include "Data/Content/Content.h"
#include "Support/TempFolder.h"

namespace {

using namespace Data::Maps;
using Data::Items::ItemDataIssue;
using Data::Items::ItemDataIssueSeverity;

MapObjectSound Entry(std::vector<MapRef> maps, std::vector<std::int32_t> objects)
{
    MapObjectSound sound;
    sound.maps = std::move(maps);
    sound.anyObject = objects.empty();
    sound.objects = std::move(objects);
    sound.file = "Data/Sound/a.wav";
    return sound;
}

std::vector<ItemDataIssue> Clashes(const std::vector<MapObjectSound>& sounds)
{
    std::vector<ItemDataIssue> issues;
    ValidateMapObjectSounds(sounds, "ObjectSounds.json", issues);
    return issues;
}

TEST(MapObjectSoundChecksTest, OneObjectTypeOnOneMapTwiceIsFatalAtTheLaterEntry)
{
    const auto issues = Clashes({Entry({{3, 0}}, {5, 7}), Entry({{3, 2}}, {7, 9})});
    ASSERT_EQ(issues.size(), 1U);
    EXPECT_EQ(issues[0].severity, ItemDataIssueSeverity::Fatal);
    EXPECT_EQ(issues[0].file, "ObjectSounds.json");
    EXPECT_EQ(issues[0].field, "objectSounds[1].objects");
    EXPECT_EQ(issues[0].message, "object 7 on map 3 is in objectSounds[0] too: one object type plays one sound on a map");
}

struct NoClashCase {
    const char* name;
    std::vector<MapObjectSound> sounds;
};

class MapObjectSoundNoClashTest : public ::testing::TestWithParam<NoClashCase> {};

TEST_P(MapObjectSoundNoClashTest, GivesNoIssue)
{
    EXPECT_TRUE(Clashes(GetParam().sounds).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MapObjectSoundNoClashTest,
    ::testing::Values(NoClashCase{"OtherStages", {Entry({{3, 4}}, {5, 7}), Entry({{3, 2}}, {7, 9})}},
                      NoClashCase{"OtherMaps", {Entry({{4, 0}}, {5, 7}), Entry({{3, 2}}, {7, 9})}},
                      NoClashCase{"OtherObjects", {Entry({{3, 0}}, {5}), Entry({{3, 0}}, {6})}},
                      NoClashCase{"AnyObjectBeside", {Entry({{3, 0}}, {}), Entry({{3, 0}}, {5})}},
                      NoClashCase{"TwoAnyObject", {Entry({{3, 0}}, {}), Entry({{3, 0}}, {})}},
                      NoClashCase{"OneEntry", {Entry({{3, 0}}, {5})}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MapObjectSoundChecksTest, EveryClashingPairIsReportedOnceInOrder)
{
    const auto issues = Clashes({Entry({{3, 0}}, {5}), Entry({{3, 0}}, {5}), Entry({{3, 0}, {4, 0}}, {5, 6})});
    ASSERT_EQ(issues.size(), 3U);
    EXPECT_EQ(issues[0].field, "objectSounds[1].objects");
    EXPECT_NE(issues[0].message.find("objectSounds[0]"), std::string::npos);
    EXPECT_EQ(issues[1].field, "objectSounds[2].objects");
    EXPECT_NE(issues[1].message.find("objectSounds[0]"), std::string::npos);
    EXPECT_EQ(issues[2].field, "objectSounds[2].objects");
    EXPECT_NE(issues[2].message.find("objectSounds[1]"), std::string::npos);
}

TEST(MapObjectSoundChecksTest, NamesTheFirstSharedObjectAndTheMapWithoutItsStage)
{
    const auto issues = Clashes({Entry({{2, 0}, {8, 0}}, {4, 6, 9}), Entry({{1, 0}, {8, 3}}, {6, 9})});
    ASSERT_EQ(issues.size(), 1U);
    EXPECT_EQ(issues[0].message, "object 6 on map 8 is in objectSounds[0] too: one object type plays one sound on a map");
}

TEST(MapObjectSoundChecksTest, AMissingSoundFileIsAWarningAtItsPlace)
{
    vaar::test::TempFolder root;
    root.Write("Data/Sound/a.wav", "x");
    Content::Mount(root.Path());
    auto present = Entry({{3, 0}}, {5});
    auto absent = Entry({{3, 0}}, {6});
    absent.file = "Data/Sound/none.wav";
    auto differentCase = Entry({{3, 0}}, {7});
    differentCase.file = "data/sound/A.WAV";
    std::vector<ItemDataIssue> issues;
    ValidateMapObjectSoundFiles(std::vector{present, absent, differentCase}, "ObjectSounds.json", issues);
    Content::Unmount();
    ASSERT_EQ(issues.size(), 1U);
    EXPECT_EQ(issues[0].severity, ItemDataIssueSeverity::Warning);
    EXPECT_EQ(issues[0].field, "objectSounds[1].sound.file");
    EXPECT_EQ(issues[0].message, "Data/Sound/none.wav is not in the client folder: the sound is silent");
}

}  // namespace
