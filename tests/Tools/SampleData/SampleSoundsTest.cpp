#include "SampleSounds.h"

#include <gtest/gtest.h>

#include "Audio/Backend/MiniAudioBackend.h"
#include "Audio/EventSounds.h"
#include "Data/Content/Content.h"
#include "Data/Loading/SoundData.h"
#include "Data/Sounds/SoundFileDatabase.h"
#include "Support/TempFolder.h"

#include <set>
#include <string>

namespace Tools::SampleData {
namespace {

TEST(SampleSoundsTest, TablesLoadWithoutIssuesAndAConfirmClickPlaysTheClick)
{
    vaar::test::TempFolder folder("vaar-sample-sounds");
    const WriteSummary summary = WriteSampleSounds(folder.Path());
    EXPECT_TRUE(summary.failures.empty());
    std::set<std::string> audioFiles;
    for (const auto& record : MakeSampleSoundFiles())
        audioFiles.insert(record.file);
    EXPECT_GT(MakeSampleSoundFiles().size(), audioFiles.size()) << "the game sounds share one tone";
    EXPECT_EQ(summary.written, static_cast<int>(audioFiles.size()) + 3);

    std::vector<Data::Sounds::SoundFolder> folders;
    std::vector<Data::Items::ItemDataIssue> issues;
    Data::Sounds::ReadSoundFoldersJson(folder.Read("Data/Audio/SoundFolders.json"), "f", folders, issues);
    EXPECT_TRUE(issues.empty());
    EXPECT_EQ(folders, MakeSampleSoundFolders());

    Content::Mount(folder.Path());
    vaar::MiniAudioBackend backend(vaar::AudioDevice::Null);
    ASSERT_TRUE(backend.Initialize());
    g_platformAudio = &backend;

    std::string error;
    ASSERT_TRUE(Data::Loading::LoadSoundTables(error)) << error;
    for (const auto& file : Data::Sounds::SoundFileDatabase::GetInstance().Files())
        backend.LoadSound(file.id, std::wstring(file.file.begin(), file.file.end()).c_str(), file.channels, file.spatial);
    EXPECT_EQ(backend.GetChannelCount(SOUND_CLICK01), 4);

    Data::Sounds::SoundEventContext click;
    click.kind = "confirm";
    Audio::PlayInterfaceEventSound(Data::Sounds::InterfaceClickEvent, click);
    EXPECT_EQ(backend.GetSoundStarts(SOUND_CLICK01), 1u);
    click.kind = "cancel";
    Audio::PlayInterfaceEventSound(Data::Sounds::InterfaceClickEvent, click);
    EXPECT_EQ(backend.GetSoundStarts(SOUND_ERROR01), 1u);
    EXPECT_TRUE(Audio::PickEventSound(Data::Sounds::CharacterSelectedEvent, {}).has_value());

    g_platformAudio = nullptr;
    backend.Shutdown();
    Content::Unmount();
    Data::Sounds::SoundFileDatabase::GetInstance().Build({});
    Data::Sounds::SoundEventDatabase::GetInstance().Build({});
}

TEST(SampleSoundsTest, TonesAreShortMonoWaves)
{
    const std::string wav = MakeToneWav(0.1, 440.0);
    EXPECT_EQ(wav.substr(0, 4), "RIFF");
    EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(wav.size(), 44u + 2205u * 2u);
}

}  // namespace
}  // namespace Tools::SampleData
