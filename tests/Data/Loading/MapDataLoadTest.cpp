// The map data loaders in the basic scripts step: a fatal issue stops the
// start-up with the dialog that describes it.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "Data/Content/Content.h"
#include "Data/Issues/DataIssueReport.h"
#include "Data/Loading/BasicData.h"
#include "Data/Loading/BasicScripts.h"
#include "Data/Loading/SoundData.h"
#include "Data/Loading/StartupSeams.h"
#include "Data/Maps/MapObjectSoundDatabase.h"
#include "Data/Maps/MapObjectSoundStorage.h"
#include "Data/Maps/WarpDatabase.h"
#include "Data/Maps/WarpStorage.h"
#include "LoadDataFixture.h"

namespace {

using Data::Loading::GetStartupSeams;
using vaar::loading::BasicDataStep;

const char* kWarps = R"({"formatVersion": 1, "warps": [
    {"index": 1, "name": "Zevida", "command": "zevida", "level": 10, "zud": 2000, "gate": 17}]})";
const char* kSounds = R"({"formatVersion": 1, "objectSounds": [
    {"maps": [40], "objects": [4], "sound": {"file": "Data/Sound/hum.wav"}}]})";

class MapDataLoadTest : public vaar::test::LoadDataFixture {
protected:
    MapDataLoadTest()
    {
        Data::Loading::ResetStartupSeams();
        ResetBasicScriptsForTests();
        Data::Loading::ResetSoundDataForTests();
        GetStartupSeams().warps = [](std::string& error) { return Data::Maps::LoadWarps(error); };
        GetStartupSeams().mapObjectSounds = [](std::string& error) { return Data::Maps::LoadMapObjectSounds(error); };
        Write("Data/Local/ServerList.json", R"({"formatVersion": 2, "groups": [{"id": 0, "name": "Main"}]})");
        Write("Data/Sound/hum.wav", "x");
        Data::Maps::WarpDatabase::GetInstance().Build(Data::Maps::WarpList{});
        Data::Maps::MapObjectSoundDatabase::GetInstance()->Build({});
    }
    ~MapDataLoadTest() override
    {
        Data::Loading::ResetStartupSeams();
        ResetBasicScriptsForTests();
        Data::Loading::ResetSoundDataForTests();
    }

    void Write(const std::string& relative, const std::string& text)
    {
        m_root.Write(relative, text);
        Content::Refresh();
    }
};

TEST_F(MapDataLoadTest, BothTablesLoadIntoTheirDatabases)
{
    Write("Data/Maps/Warps.json", kWarps);
    Write("Data/Maps/ObjectSounds.json", kSounds);
    RunBasicDataStep(BasicDataStep::Scripts);
    EXPECT_TRUE(m_dialogs.empty());
    ASSERT_EQ(Data::Maps::WarpDatabase::GetInstance().list.warps.size(), 1U);
    ASSERT_EQ(Data::Maps::MapObjectSoundDatabase::GetInstance()->sounds.size(), 1U);
}

TEST_F(MapDataLoadTest, AMissingWarpListStopsWithItsDescription)
{
    Write("Data/Maps/ObjectSounds.json", kSounds);
    RunBasicDataStep(BasicDataStep::Scripts);
    ASSERT_EQ(m_dialogs.size(), 1U);
    EXPECT_EQ(m_dialogs[0].title, "Warp list error");
    const std::vector<Data::Items::ItemDataIssue> issues{
        {Data::Items::ItemDataIssueSeverity::Fatal, "Data/Maps/Warps.json", -1, -1, "", "could not be read"}};
    EXPECT_EQ(m_dialogs[0].message, Data::DescribeFatalIssues("warp list", "Data/Maps/Warps.json", issues));
    EXPECT_EQ(Data::Maps::MapObjectSoundDatabase::GetInstance()->sounds.size(), 1U) << "the later loads still run";
}

TEST_F(MapDataLoadTest, ABadObjectSoundStopsWithItsPlaceAndBuildsNothing)
{
    Write("Data/Maps/Warps.json", kWarps);
    Write("Data/Maps/ObjectSounds.json", R"({"formatVersion": 1, "objectSounds": [
        {"maps": [40], "sound": {"file": "Data/Sound/hum.wav"}},
        {"maps": [40], "sound": {"file": "Data/Sound/hum.wav", "channels": 7}}]})");
    RunBasicDataStep(BasicDataStep::Scripts);
    ASSERT_EQ(m_dialogs.size(), 1U);
    EXPECT_EQ(m_dialogs[0].title, "Map data error");
    EXPECT_NE(m_dialogs[0].message.find("map object sounds"), std::string::npos) << m_dialogs[0].message;
    EXPECT_NE(m_dialogs[0].message.find("objectSounds[1].sound.channels"), std::string::npos) << m_dialogs[0].message;
    EXPECT_TRUE(Data::Maps::MapObjectSoundDatabase::GetInstance()->sounds.empty()) << "no table is half-built";
}

}  // namespace
