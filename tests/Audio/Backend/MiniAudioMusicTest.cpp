#include "BackendFixture.h"

#include "Support/LogCapture.h"

#include <chrono>
#include <thread>

namespace vaar::test {
namespace {

class MusicTest : public BackendTest {
protected:
    void SetUp() override
    {
        folder.Write("Music/Theme.wav", MakeToneWav(4.0, 220.0));
        folder.Write("Music/Other.wav", MakeToneWav(4.0, 330.0));
        BackendTest::SetUp();
    }
};

TEST_F(MusicTest, SameTrackWithOtherSeparatorPlaysOn)
{
    backend.PlayMusic("Music\\Theme.wav", false);
    EXPECT_EQ(backend.GetCurrentTrack(), "Music/Theme.wav");
    EXPECT_FALSE(backend.IsEndMusic());
    backend.PlayMusic("Music/Theme.wav", false);
    EXPECT_EQ(backend.GetMusicStarts(), 1u);
    EXPECT_TRUE(backend.Diagnostics().musicPlaying);
    backend.PlayMusic("Music/Theme.wav", true);  // forced: starts again
    EXPECT_EQ(backend.GetMusicStarts(), 2u);
}

TEST_F(MusicTest, FailedTracksAreRememberedUntilForcedOrForgotten)
{
    LogCapture log("audio");
    backend.PlayMusic("Music/Theme.wav", false);
    backend.PlayMusic("Music/Missing.ogg", false);
    EXPECT_TRUE(backend.HasFailedMusicTrack("Music\\Missing.ogg"));
    EXPECT_TRUE(backend.IsEndMusic());
    EXPECT_EQ(log.Count("error", "AUDIO: MiniAudioBackend::OpenMusicTrack -- stream 'Music/Missing.ogg' failed"), 1u) << log.Text();

    backend.PlayMusic("Music/Other.wav", false);
    EXPECT_FALSE(backend.IsEndMusic());
    backend.PlayMusic("Music/Missing.ogg", false);  // skipped, and the current track stops
    EXPECT_TRUE(backend.IsEndMusic());
    EXPECT_EQ(log.Lines().size(), 1u) << log.Text();

    backend.PlayMusic("Music/Missing.ogg", true);  // forced: tried again
    EXPECT_EQ(log.Lines().size(), 2u) << log.Text();
    EXPECT_EQ(backend.GetMusicStarts(), 2u);

    backend.ForgetMissingMusic();
    EXPECT_FALSE(backend.HasFailedMusicTrack("Music/Missing.ogg"));
}

TEST_F(MusicTest, UndecodableTrackFails)
{
    folder.Write("Music/Broken.ogg", "OggS and nothing more");
    backend.PlayMusic("Music/Broken.ogg", false);
    EXPECT_TRUE(backend.HasFailedMusicTrack("Music/Broken.ogg"));
    EXPECT_TRUE(backend.IsEndMusic());
    EXPECT_EQ(backend.GetMusicStarts(), 0u);
}

TEST_F(MusicTest, StopMatchesTheNameUnlessForced)
{
    backend.PlayMusic("Music/Theme.wav", false);
    backend.StopMusic("Music/Other.wav", false);
    EXPECT_FALSE(backend.IsEndMusic());
    backend.StopMusic("", false);
    EXPECT_FALSE(backend.IsEndMusic());
    backend.StopMusic(nullptr, false);
    EXPECT_TRUE(backend.IsEndMusic());

    backend.PlayMusic("Music/Theme.wav", false);
    backend.StopMusic("Music/Other.wav", true);
    EXPECT_TRUE(backend.IsEndMusic());

    backend.PlayMusic("Music/Theme.wav", false);
    backend.StopMusic("Music\\Theme.wav", false);
    EXPECT_TRUE(backend.IsEndMusic());
    EXPECT_TRUE(backend.GetCurrentTrack().empty());
}

TEST_F(MusicTest, PositionIsAWholePercentage)
{
    EXPECT_EQ(backend.GetMusicPosition(), 0);
    backend.PlayMusic("Music/Theme.wav", false);
    ASSERT_TRUE(backend.SeekMusic(1.0));
    // The mixing thread carries the seek out; wait for it, bounded.
    int position = -1;
    for (int i = 0; i < 200 && position != 25; ++i) {
        position = backend.GetMusicPosition();
        if (position != 25) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    EXPECT_EQ(position, 25);
}

TEST_F(MusicTest, VolumeIsBgmTimesMixGain)
{
    backend.SetMusicMixGain(0.5f);
    backend.PlayMusic("Music/Theme.wav", false);
    EXPECT_FLOAT_EQ(backend.GetMusicTrackVolume(), 0.5f);
    backend.SetBGMVolume(1.5f);
    EXPECT_FLOAT_EQ(backend.GetBGMVolume(), 1.0f);
    EXPECT_FLOAT_EQ(backend.GetMusicTrackVolume(), 0.5f);
    backend.SetBGMVolume(0.4f);
    EXPECT_FLOAT_EQ(backend.GetMusicTrackVolume(), 0.2f);
}

TEST_F(MusicTest, NotReadyMeansEndedAndSilent)
{
    backend.PlayMusic("Music/Theme.wav", false);
    backend.Shutdown();
    EXPECT_TRUE(backend.IsEndMusic());
    EXPECT_EQ(backend.GetMusicPosition(), 0);
    EXPECT_TRUE(backend.GetCurrentTrack().empty());
    backend.PlayMusic("Music/Theme.wav", false);
    EXPECT_EQ(backend.GetMusicStarts(), 1u);
    EXPECT_FALSE(backend.Diagnostics().musicPlaying);
}

}  // namespace
}  // namespace vaar::test
