#include "Data/Maps/MapObjectSoundDatabase.h"

#include <gtest/gtest.h>

namespace {

using namespace Data::Maps;

MapObjectSound Sound(std::string file)
{
    MapObjectSound sound;
    sound.maps = {{3, 0}};
    sound.anyObject = true;
    sound.file = std::move(file);
    return sound;
}

TEST(MapObjectSoundDatabaseTest, EveryBuildReplacesTheRecordsAndRaisesTheVersion)
{
    MapObjectSoundDatabase* database = MapObjectSoundDatabase::GetInstance();
    ASSERT_EQ(database, MapObjectSoundDatabase::GetInstance());
    const int before = database->version;

    std::vector<MapObjectSound> records{Sound("a.wav"), Sound("b.wav")};
    database->Build(records);
    database->Build(records);
    EXPECT_EQ(database->sounds, records);
    EXPECT_EQ(database->version, before + 2);

    records[0].file = "changed.wav";
    records.clear();
    EXPECT_EQ(database->sounds.size(), 2U) << "the database keeps its own copies";
    EXPECT_EQ(database->sounds[0].file, "a.wav");

    database->Build({});
    EXPECT_TRUE(database->sounds.empty());
    EXPECT_EQ(database->version, before + 3);
}

}  // namespace
