#include "Audio/DSPlaySound.h"

#include "Audio/Backend/MiniAudioBackend.h"
#include "Data/Content/Content.h"
#include "Data/Sounds/SoundFileDatabase.h"
#include "Platform/Assets/AssetHooks.h"
#include "RecordingAudio.h"
#include "Support/LogCapture.h"
#include "Support/TempFolder.h"
#include "ToneWav.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vaar::test {
namespace {

using Calls = std::vector<std::string>;

class DSPlaySoundTest : public testing::Test {
protected:
    void SetUp() override { ForgetLoadedSounds(); }
    void TearDown() override
    {
        ForgetLoadedSounds();
        Data::Sounds::SoundFileDatabase::GetInstance().Build({});
    }
};

TEST_F(DSPlaySoundTest, WithoutABackEndPlaysFailAndNothingElseDoes)
{
    ASSERT_EQ(g_platformAudio, nullptr);
    EXPECT_EQ(PlayBuffer(SOUND_CLICK01), kSoundFailed);
    EXPECT_EQ(kSoundFailed, static_cast<std::int32_t>(0x80004005u));
    EXPECT_EQ(PlayBufferAtLevel(SOUND_CLICK01, 0.5f), kSoundFailed);
    EXPECT_EQ(PlayBufferOnFreeChannel(SOUND_CLICK01, 0.5f), kSoundFailed);
    StopBuffer(SOUND_CLICK01, 1);
    AllStopSound();
    SetVolume(SOUND_CLICK01, -100);
    SetMasterVolume(-100);
    Set3DSoundPosition();
    LoadWaveFile(SOUND_CLICK01, L"Data\\Sound\\Click.wav", 2, false);
    EXPECT_FALSE(IsSoundLoaded(SOUND_CLICK01, L"Data\\Sound\\Click.wav", 2, false));
    ReleaseBuffer(SOUND_CLICK01);
    AudioPlayer::SetMusicVolume(7);
    AudioPlayer::Shutdown();
}

TEST_F(DSPlaySoundTest, PlaysForwardTheirFlagsAndResults)
{
    RecordingAudio audio;
    static OBJECT* const someObject = reinterpret_cast<OBJECT*>(&audio);
    EXPECT_EQ(PlayBuffer(SOUND_CLICK01), 0);
    EXPECT_EQ(PlayBuffer(SOUND_ERROR01, someObject, 2), 0);
    audio.playResult = false;
    EXPECT_EQ(PlayBuffer(SOUND_CLICK01), kSoundFailed);
    // A back end without level-aware plays: the plain play stands in.
    audio.playResult = true;
    EXPECT_EQ(PlayBufferAtLevel(SOUND_MENU01, 0.2f), 0);
    EXPECT_EQ(PlayBufferOnFreeChannel(SOUND_MENU01, 0.2f), 0);
    StopBuffer(SOUND_MENU01, 5);
    StopBuffer(SOUND_MENU01, 0);
    SetVolume(SOUND_MENU01, -300);
    SetMasterVolume(-200);
    Set3DSoundPosition();
    const int stops = AllStopSoundCount();
    AllStopSound();
    EXPECT_EQ(AllStopSoundCount(), stops + 1);
    EXPECT_EQ(audio.calls, (Calls{"PlaySound 25", "PlaySound 26 object loop", "PlaySound 25", "PlaySound 27", "PlaySound 27",
                                  "StopSound 27 reset", "StopSound 27", "SetVolume 27 -300", "SetMasterVolume -200",
                                  "Set3DSoundPosition", "AllStopSound"}));
}

TEST_F(DSPlaySoundTest, AssetCensusKeepsPlayBufferSilentAndRecordsLoads)
{
    RecordingAudio audio;
    vaar::assets::StartAssetCensus();
    EXPECT_EQ(PlayBuffer(SOUND_CLICK01), kSoundFailed);
    EXPECT_EQ(PlayBufferAtLevel(SOUND_CLICK01, 1.0f), 0);
    LoadWaveFile(SOUND_CLICK01, L"Data\\Sound\\Click.wav", 1, false);
    const auto recorded = vaar::assets::FinishAssetCensus();
    EXPECT_EQ(audio.calls, (Calls{"PlaySound 25"}));
    EXPECT_EQ(recorded, (std::vector<std::string>{"data/sound/click.wav"}));
    EXPECT_FALSE(IsSoundLoaded(SOUND_CLICK01, L"Data\\Sound\\Click.wav", 1, false));
}

TEST_F(DSPlaySoundTest, ListedAmbientFilesNeverLoad)
{
    RecordingAudio audio;
    LoadWaveFile(SOUND_WIND01, L"Data\\Sound\\AWIND.wav", 1, false);
    LoadWaveFile(SOUND_WIND01, L"data/sound/awind.wav", 1, false);
    LoadWaveFile(SOUND_WIND01, nullptr, 1, false);
    EXPECT_TRUE(audio.calls.empty());
    EXPECT_TRUE(GetLoadedSoundFile(SOUND_WIND01).empty());
}

TEST_F(DSPlaySoundTest, LoadRecordsTellWhetherAReloadIsNeeded)
{
    RecordingAudio audio;
    LoadWaveFile(SOUND_CLICK01, L"Data\\Sound\\A.wav", 2, false);
    EXPECT_EQ(audio.calls, (Calls{"LoadSound 25 2"}));
    EXPECT_TRUE(IsSoundLoaded(SOUND_CLICK01, L"data\\sound\\a.WAV", 2, false));
    EXPECT_FALSE(IsSoundLoaded(SOUND_CLICK01, L"Data/Sound/A.wav", 2, false));
    EXPECT_FALSE(IsSoundLoaded(SOUND_CLICK01, L"Data\\Sound\\A.wav", 1, false));
    EXPECT_FALSE(IsSoundLoaded(SOUND_CLICK01, L"Data\\Sound\\A.wav", 2, true));
    EXPECT_FALSE(IsSoundLoaded(SOUND_ERROR01, L"Data\\Sound\\A.wav", 2, false));
    EXPECT_EQ(GetLoadedSoundFile(SOUND_CLICK01), L"data\\sound\\a.wav");

    ReleaseBuffer(SOUND_ERROR01);  // no record: the map stays
    EXPECT_TRUE(IsSoundLoaded(SOUND_CLICK01, L"Data\\Sound\\A.wav", 2, false));
    ReleaseBuffer(SOUND_CLICK01);
    EXPECT_FALSE(IsSoundLoaded(SOUND_CLICK01, L"Data\\Sound\\A.wav", 2, false));
    EXPECT_EQ(audio.calls, (Calls{"LoadSound 25 2", "ReleaseSound 26", "ReleaseSound 25"}));
}

TEST_F(DSPlaySoundTest, LoadGameSoundTakesChannelsAndSpatialFromTheTable)
{
    RecordingAudio audio;
    Data::Sounds::SoundFile record;
    record.idName = "SOUND_CLICK01";
    record.id = SOUND_CLICK01;
    record.file = "Data/Sound/iButtonClick.wav";
    record.channels = 3;
    record.spatial = true;
    Data::Sounds::SoundFileDatabase::GetInstance().Build({&record, 1});
    LoadGameSound(SOUND_CLICK01);
    EXPECT_EQ(audio.calls, (Calls{"LoadSound 25 3 spatial"}));
    EXPECT_TRUE(IsSoundLoaded(SOUND_CLICK01, L"Data\\Sound\\iButtonClick.wav", 3, true));
}

TEST_F(DSPlaySoundTest, MissingTableRecordIsReportedOnce)
{
    RecordingAudio audio;
    LogCapture log("audio");
    LoadGameSound(SOUND_HEART);
    LoadGameSound(SOUND_HEART);
    LoadGameSound(static_cast<ESound>(24));
    EXPECT_TRUE(audio.calls.empty());
    EXPECT_EQ(log.CountExact("error", "SOUND_HEART (34) is not in Data/Audio/SoundFiles.json: it is silent"), 1u) << log.Text();
    EXPECT_EQ(log.CountExact("error", " (24) is not in Data/Audio/SoundFiles.json: it is silent"), 1u) << log.Text();
}

struct ClampCase {
    int volume;
    int expected;
};

TEST_F(DSPlaySoundTest, AudioPlayerClampsAndAppliesTheMusicVolume)
{
    for (const ClampCase c : {ClampCase{-1, 5}, ClampCase{11, 5}, ClampCase{0, 0}, ClampCase{10, 10}, ClampCase{7, 7}}) {
        EXPECT_EQ(AudioPlayer::ClampVolume(c.volume), c.expected) << c.volume;
    }
    RecordingAudio audio;
    AudioPlayer::SetMusicVolume(7);
    EXPECT_FLOAT_EQ(audio.bgm, 0.7f);
    AudioPlayer::SetMusicVolume(42);
    EXPECT_FLOAT_EQ(audio.bgm, 0.5f);
    AudioPlayer::Shutdown();
    EXPECT_EQ(audio.calls, (Calls{"StopMusic null force"}));
}

TEST_F(DSPlaySoundTest, EffectVolumeLevelIsClampedToTenSteps)
{
    SetEffectVolumeLevel(4);  // no back end: nothing happens
    RecordingAudio audio;
    for (const ClampCase c : {ClampCase{4, 4}, ClampCase{-3, 0}, ClampCase{15, 10}, ClampCase{10, 10}}) {
        SetEffectVolumeLevel(c.volume);
        EXPECT_FLOAT_EQ(audio.sfx, static_cast<float>(c.expected) / 10.0f) << c.volume;
    }
}

TEST_F(DSPlaySoundTest, MusicCallsDoNothing)
{
    RecordingAudio audio;
    PlayMp3("Music/Theme.ogg", 1);
    StopMp3("Music/Theme.ogg", 1);
    StopMusic();
    EXPECT_EQ(IsEndMp3(), 1);
    EXPECT_EQ(GetMp3PlayPosition(), 0);
    EXPECT_TRUE(audio.calls.empty());
}

TEST_F(DSPlaySoundTest, TableSoundPlaysOnTheNullDevice)
{
    TempFolder folder("vaar-audio-legacy");
    folder.Write("Data/Sound/iButtonClick.wav", MakeToneWav(1.0));
    Content::Mount(folder.Path());
    MiniAudioBackend backend(AudioDevice::Null);
    ASSERT_TRUE(backend.Initialize());
    g_platformAudio = &backend;

    Data::Sounds::SoundFile record;
    record.idName = "SOUND_CLICK01";
    record.id = SOUND_CLICK01;
    record.file = "Data/Sound/iButtonClick.wav";
    record.channels = 2;
    Data::Sounds::SoundFileDatabase::GetInstance().Build({&record, 1});
    LoadGameSound(SOUND_CLICK01);
    EXPECT_EQ(PlayBuffer(SOUND_CLICK01), 0);
    EXPECT_EQ(backend.GetSoundStarts(SOUND_CLICK01), 1u);
    EXPECT_EQ(backend.GetChannelCount(SOUND_CLICK01), 2);
    EXPECT_EQ(PlayBuffer(SOUND_ERROR01), kSoundFailed);  // not loaded

    g_platformAudio = nullptr;
    backend.Shutdown();
    Content::Unmount();
}

}  // namespace
}  // namespace vaar::test
