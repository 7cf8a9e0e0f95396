#include "Data/Loading/SoundData.h"

#include <gtest/gtest.h>

#include "Data/Content/Content.h"
#include "Data/Sounds/SoundEvents.h"
#include "Data/Sounds/SoundFileDatabase.h"
#include "Support/TempFolder.h"

namespace Data::Loading {
namespace {

constexpr const char* kFiles =
    "{\"formatVersion\": 1, \"sounds\": [{\"id\": \"SOUND_CLICK01\", \"file\": \"Data/Sound/Click.wav\", \"channels\": 2}]}";
constexpr const char* kEvents =
    "{\"formatVersion\": 1, \"events\": [{\"event\": \"interfaceClick\", \"rules\": [{\"plays\": [\"SOUND_CLICK01\"]}]}]}";

class SoundDataTest : public testing::Test {
protected:
    void SetUp() override
    {
        folder.Write("Data/Sound/Click.wav", "RIFF");
        Content::Mount(folder.Path());
    }
    void TearDown() override
    {
        Content::Unmount();
        Sounds::SoundFileDatabase::GetInstance().Build({});
        Sounds::SoundEventDatabase::GetInstance().Build({});
    }

    vaar::test::TempFolder folder{"vaar-sound-data"};
};

TEST_F(SoundDataTest, BuildsBothTables)
{
    folder.Write("Data/Audio/SoundFiles.json", kFiles);
    folder.Write("Data/Audio/SoundEvents.json", kEvents);
    std::string error;
    ASSERT_TRUE(LoadSoundTables(error)) << error;
    ASSERT_NE(Sounds::SoundFileDatabase::GetInstance().Find(SOUND_CLICK01), nullptr);
    EXPECT_EQ(Sounds::SoundFileDatabase::GetInstance().Find(SOUND_CLICK01)->channels, 2);
    EXPECT_NE(Sounds::SoundEventDatabase::GetInstance().Find("interfaceClick"), nullptr);
}

struct FatalCase {
    const char* name;
    const char* files;   // null: missing
    const char* events;  // null: missing
    const char* mentions;
    bool filesBuilt;  // the sound files load before the events are read
};

const FatalCase kFatalCases[] = {
    {"FilesMissing", nullptr, kEvents, "SoundFiles.json", false},
    {"EventsMissing", kFiles, nullptr, "SoundEvents.json", true},
    {"FilesRepeatName",
     "{\"formatVersion\": 1, \"sounds\": [{\"id\": \"SOUND_CLICK01\", \"file\": \"a.wav\"}, {\"id\": \"SOUND_CLICK01\", \"file\": \"b.wav\"}]}",
     kEvents, "sounds[1].id", false},
    {"EventsBadWorld",
     kFiles, "{\"formatVersion\": 1, \"events\": [{\"event\": \"e\", \"rules\": [{\"worlds\": [1, 2, 300], \"plays\": [\"SOUND_CLICK01\"]}]}]}",
     "events[0].rules[0].worlds[2]", true},
};

class SoundDataFatalTest : public SoundDataTest, public testing::WithParamInterface<FatalCase> {};

TEST_P(SoundDataFatalTest, StopsWithoutBuilding)
{
    const FatalCase& c = GetParam();
    if (c.files)
        folder.Write("Data/Audio/SoundFiles.json", c.files);
    if (c.events)
        folder.Write("Data/Audio/SoundEvents.json", c.events);
    std::string error;
    EXPECT_FALSE(LoadSoundTables(error));
    EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
    EXPECT_EQ(Sounds::SoundFileDatabase::GetInstance().Files().empty(), !c.filesBuilt);
    EXPECT_TRUE(Sounds::SoundEventDatabase::GetInstance().Events().empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, SoundDataFatalTest, testing::ValuesIn(kFatalCases), [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace Data::Loading
