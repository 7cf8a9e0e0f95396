#include "BackendFixture.h"

#include "Support/LogCapture.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <type_traits>

namespace vaar::test {
namespace {

constexpr ESound kId = SOUND_CLICK01;
constexpr const wchar_t* kLong = L"Data\\Sound\\Long.wav";

static_assert(!std::is_copy_constructible_v<MiniAudioBackend>);

struct DbCase {
    const char* name;
    long volume;
    float expected;
};

const DbCase kDbCases[] = {
    {"Positive", 1, 1.0f},
    {"Zero", 0, 1.0f},
    {"MinusTwoThousand", -2000, 0.1f},
    {"MinusTenThousand", -10000, 0.00001f},
};

class DbToLinearTest : public testing::TestWithParam<DbCase> {};

TEST_P(DbToLinearTest, ConvertsHundredthsOfDecibels)
{
    const DbCase& c = GetParam();
    EXPECT_NEAR(MiniAudioBackend::DbToLinear(c.volume), c.expected, c.expected * 1e-4f) << c.volume;
}

INSTANTIATE_TEST_SUITE_P(Cases, DbToLinearTest, testing::ValuesIn(kDbCases), [](const auto& p) { return std::string(p.param.name); });

struct ChannelCase {
    const char* name;
    int asked;
    int loaded;
};

const ChannelCase kChannelCases[] = {
    {"Zero", 0, 4}, {"Five", 5, 4}, {"Negative", -1, 4}, {"Two", 2, 2}, {"One", 1, 1},
};

class LoadChannelsTest : public BackendTest, public testing::WithParamInterface<ChannelCase> {};

TEST_P(LoadChannelsTest, ClampsTheChannelCount)
{
    backend.LoadSound(kId, kLong, GetParam().asked, false);
    EXPECT_EQ(backend.GetChannelCount(kId), GetParam().loaded);
}

INSTANTIATE_TEST_SUITE_P(Cases, LoadChannelsTest, testing::ValuesIn(kChannelCases), [](const auto& p) { return std::string(p.param.name); });

TEST_F(BackendTest, SoundNumbersGrowTheSlotsUpTo17361)
{
    EXPECT_EQ(backend.GetSlotCount(), 977u);
    backend.LoadSound(static_cast<ESound>(977), kLong, 1, false);
    EXPECT_EQ(backend.GetSlotCount(), 978u);
    EXPECT_EQ(backend.GetChannelCount(static_cast<ESound>(977)), 1);
    backend.LoadSound(Audio::kNoSoundNumber, kLong, 1, false);
    EXPECT_EQ(backend.GetSlotCount(), 978u);
    EXPECT_FALSE(backend.PlaySound(Audio::kNoSoundNumber, nullptr, false));
    backend.LoadSound(Audio::kLastSoundNumber, kLong, 1, false);
    EXPECT_EQ(backend.GetSlotCount(), 17361u);
    EXPECT_TRUE(backend.PlaySound(Audio::kLastSoundNumber, nullptr, false));
    EXPECT_FALSE(backend.AddSlotsUpTo(976));
    EXPECT_FALSE(backend.AddSlotsUpTo(17361));
}

TEST_F(BackendTest, OneChannelSoundHasOneInstance)
{
    backend.LoadSound(kId, kLong, 1, false);
    EXPECT_TRUE(backend.PlaySound(kId, nullptr, false));
    EXPECT_TRUE(backend.PlaySound(kId, nullptr, false));
    EXPECT_EQ(backend.GetSoundStarts(kId), 1u);
    EXPECT_TRUE(backend.PlaySoundOnFreeChannel(kId, 1.0f));
    EXPECT_EQ(backend.GetSoundStarts(kId), 1u);
    EXPECT_EQ(backend.Diagnostics().soundStarts, 1u);
}

TEST_F(BackendTest, FourChannelsInTurnAndABusyChannelDropsTheRequest)
{
    backend.LoadSound(kId, kLong, 4, false);
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(backend.PlaySound(kId, nullptr, false)) << i;
    }
    EXPECT_EQ(backend.GetSoundStarts(kId), 4u);
    for (int c = 0; c < 4; ++c) {
        EXPECT_TRUE(backend.IsChannelPlaying(kId, c)) << c;
    }
    // The fifth request advanced the rotation: the next start takes channel 1.
    backend.StopSound(kId, true);
    EXPECT_TRUE(backend.PlaySound(kId, nullptr, false));
    EXPECT_FALSE(backend.IsChannelPlaying(kId, 0));
    EXPECT_TRUE(backend.IsChannelPlaying(kId, 1));
    EXPECT_EQ(backend.GetSoundStarts(kId), 5u);
}

TEST_F(BackendTest, LoopedAndPositionedRequestsHaveOneInstance)
{
    static const int object = 0;
    backend.LoadSound(kId, kLong, 4, false);
    EXPECT_TRUE(backend.PlaySound(kId, nullptr, true));
    EXPECT_TRUE(backend.PlaySound(kId, nullptr, true));
    EXPECT_TRUE(backend.PlaySound(kId, &object, false));
    EXPECT_EQ(backend.GetSoundStarts(kId), 1u);
    EXPECT_TRUE(backend.PlaySound(kId, nullptr, false));
    EXPECT_EQ(backend.GetSoundStarts(kId), 2u);
    EXPECT_TRUE(backend.IsChannelPlaying(kId, 1));
}

TEST_F(BackendTest, EffectVolumeScalesEffectChannelsOnly)
{
    backend.LoadSound(kId, kLong, 4, false);
    ASSERT_TRUE(backend.PlaySound(kId, nullptr, false));
    ASSERT_TRUE(backend.PlaySoundAtLevel(kId, 0.8f));
    EXPECT_FLOAT_EQ(backend.GetChannelVolume(kId, 0), 1.0f);
    EXPECT_FLOAT_EQ(backend.GetChannelVolume(kId, 1), 0.8f);
    backend.SetSFXVolume(0.5f);
    EXPECT_FLOAT_EQ(backend.GetChannelVolume(kId, 0), 0.5f);
    EXPECT_FLOAT_EQ(backend.GetChannelVolume(kId, 1), 0.8f);
    // Only the effect start counts as one, and only effect channels play "as the sound".
    EXPECT_EQ(backend.GetSoundStarts(kId), 1u);
    EXPECT_EQ(backend.Diagnostics().soundStarts, 2u);
}

TEST_F(BackendTest, AbsoluteLevelStartsDoNotCountAsPlaying)
{
    backend.LoadSound(kId, kLong, 2, false);
    ASSERT_TRUE(backend.PlaySoundAtLevel(kId, 2.0f));
    EXPECT_TRUE(backend.IsChannelPlaying(kId, 0));
    EXPECT_FLOAT_EQ(backend.GetChannelVolume(kId, 0), 1.0f);
    EXPECT_FALSE(backend.IsSoundPlaying(kId));
    ASSERT_TRUE(backend.PlaySoundOnFreeChannel(kId, 0.5f));
    EXPECT_TRUE(backend.IsSoundPlaying(kId));
}

TEST_F(BackendTest, MixGainAppliesToStartsUnderItsTag)
{
    backend.LoadSound(kId, kLong, 4, false);
    backend.SetSFXVolume(0.5f);
    backend.SetSoundMixGain(kId, 7, 0.2f);
    ASSERT_TRUE(backend.PlaySound(kId, nullptr, false));
    EXPECT_NEAR(backend.GetChannelVolume(kId, 0), 0.1f, 1e-6f);
    backend.SetSoundMixGain(kId, 8, 1.0f);
    EXPECT_NEAR(backend.GetChannelVolume(kId, 0), 0.1f, 1e-6f);
    ASSERT_TRUE(backend.PlaySound(kId, nullptr, false));
    EXPECT_NEAR(backend.GetChannelVolume(kId, 1), 0.5f, 1e-6f);
    // A new gain under the first channel's tag reaches it.
    backend.SetSoundMixGain(kId, 7, 0.4f);
    EXPECT_NEAR(backend.GetChannelVolume(kId, 0), 0.2f, 1e-6f);
    EXPECT_NEAR(backend.GetChannelVolume(kId, 1), 0.5f, 1e-6f);
}

TEST_F(BackendTest, VolumesAreClampedAndStoredWhenNotReady)
{
    backend.SetSFXVolume(2.0f);
    EXPECT_FLOAT_EQ(backend.GetSFXVolume(), 1.0f);
    backend.SetSFXVolume(-1.0f);
    EXPECT_FLOAT_EQ(backend.GetSFXVolume(), 0.0f);
    backend.Shutdown();
    backend.SetSFXVolume(0.3f);
    backend.SetBGMVolume(0.6f);
    EXPECT_FLOAT_EQ(backend.GetSFXVolume(), 0.3f);
    EXPECT_FLOAT_EQ(backend.GetBGMVolume(), 0.6f);
}

TEST_F(BackendTest, SetVolumeAndMasterVolumeUseDecibels)
{
    backend.LoadSound(kId, kLong, 2, false);
    ASSERT_TRUE(backend.PlaySound(kId, nullptr, false));
    backend.SetVolume(kId, -2000);
    EXPECT_NEAR(backend.GetChannelVolume(kId, 0), 0.1f, 1e-6f);
    EXPECT_NEAR(backend.GetChannelVolume(kId, 1), 0.1f, 1e-6f);
    backend.SetMasterVolume(-2000);
    EXPECT_NEAR(backend.GetMasterVolume(), 0.1f, 1e-6f);
    backend.SetMasterVolume(0);
    EXPECT_FLOAT_EQ(backend.GetMasterVolume(), 1.0f);
}

TEST_F(BackendTest, StopReleaseAndLength)
{
    backend.LoadSound(kId, kLong, 2, false);
    EXPECT_NEAR(backend.GetSoundLength(kId), 4.0f, 0.01f);
    ASSERT_TRUE(backend.PlaySound(kId, nullptr, false));
    backend.AllStopSound();
    EXPECT_FALSE(backend.IsSoundPlaying(kId));
    ASSERT_TRUE(backend.PlaySound(kId, nullptr, false));
    backend.StopSound(kId, false);
    EXPECT_FALSE(backend.IsSoundPlaying(kId));
    backend.ReleaseSound(kId);
    EXPECT_EQ(backend.GetChannelCount(kId), 0);
    EXPECT_FALSE(backend.PlaySound(kId, nullptr, false));
    EXPECT_EQ(backend.GetSoundStarts(kId), 2u);  // counts stay
    EXPECT_FLOAT_EQ(backend.GetSoundLength(kId), 0.0f);
}

TEST_F(BackendTest, AfterShutdownNothingPlaysAndCountsStay)
{
    backend.LoadSound(kId, kLong, 1, false);
    ASSERT_TRUE(backend.PlaySound(kId, nullptr, false));
    backend.Shutdown();
    EXPECT_FALSE(backend.PlaySound(kId, nullptr, false));
    EXPECT_FALSE(backend.PlaySoundAtLevel(kId, 1.0f));
    EXPECT_FALSE(backend.PlaySoundOnFreeChannel(kId, 1.0f));
    EXPECT_FALSE(backend.IsSoundPlaying(kId));
    EXPECT_EQ(backend.GetSoundStarts(kId), 1u);
    backend.LoadSound(kId, kLong, 1, false);
    EXPECT_EQ(backend.GetChannelCount(kId), 0);
    backend.StopSound(kId, true);
    backend.AllStopSound();
    backend.ReleaseSound(kId);
    backend.SetVolume(kId, 0);
    backend.SetMasterVolume(0);
}

TEST_F(BackendTest, IdsWithoutASlotAreHarmless)
{
    for (const int id : {-1, 980, 17361, 20000}) {
        const auto sound = static_cast<ESound>(id);
        EXPECT_FALSE(backend.PlaySound(sound, nullptr, false)) << id;
        EXPECT_FALSE(backend.IsSoundPlaying(sound)) << id;
        EXPECT_EQ(backend.GetSoundStarts(sound), 0u) << id;
        backend.StopSound(sound, true);
        backend.ReleaseSound(sound);
        backend.SetSoundMixGain(sound, 1, 0.5f);
        backend.SetVolume(sound, -100);
    }
}

struct BadFileCase {
    const char* name;
    const wchar_t* file;
    const char* logged;
};

const BadFileCase kBadFiles[] = {
    {"Missing", L"Data\\Sound\\Missing.wav", "'Data\\Sound\\Missing.wav' channel 0"},
    {"Undecodable", L"Data/Sound/Broken.wav", "'Data/Sound/Broken.wav' channel 0"},
    {"Surrogate", L"Data/Sound/\xD800.wav", "'' channel 0"},
};

class BadFileTest : public BackendTest, public testing::WithParamInterface<BadFileCase> {};

TEST_P(BadFileTest, LeavesTheSlotEmptyWithOneErrorLine)
{
    LogCapture log("audio");
    backend.LoadSound(kId, GetParam().file, 2, false);
    EXPECT_EQ(backend.GetChannelCount(kId), 0);
    EXPECT_FALSE(backend.PlaySound(kId, nullptr, false));
    EXPECT_EQ(log.Count("error", std::string("AUDIO: MiniAudioBackend::LoadSound -- ma_sound_init_from_file failed for ") + GetParam().logged),
              1u)
        << log.Text();
    EXPECT_EQ(log.Lines().size(), 1u) << log.Text();
}

INSTANTIATE_TEST_SUITE_P(Cases, BadFileTest, testing::ValuesIn(kBadFiles), [](const auto& p) { return std::string(p.param.name); });

// Files whose headers claim far more audio than they hold, or than memory
// could take once decoded at the device's rate, are refused before decoding.
std::string WithDataSize(std::string wav, std::uint32_t bytes)
{
    for (int i = 0; i < 4; ++i) {
        wav[static_cast<std::size_t>(40 + i)] = static_cast<char>((bytes >> (8 * i)) & 0xFF);
    }
    return wav;
}

struct OverlongCase {
    const char* name;
    std::string bytes;
};

const OverlongCase kOverlong[] = {
    {"HugeDataChunk", WithDataSize(MakeToneWav(0.25), 0xFFFFFFF0u)},
    {"OneSampleASecond", MakeToneWav(40000.0, 440.0, 1)},
};

class OverlongFileTest : public BackendTest, public testing::WithParamInterface<OverlongCase> {};

TEST_P(OverlongFileTest, IsRefusedWithOneErrorLine)
{
    folder.Write("Data/Sound/Overlong.wav", GetParam().bytes);
    LogCapture log("audio");
    backend.LoadSound(kId, L"Data/Sound/Overlong.wav", 2, false);
    EXPECT_EQ(backend.GetChannelCount(kId), 0);
    EXPECT_FALSE(backend.PlaySound(kId, nullptr, false));
    EXPECT_EQ(log.Count("error", "AUDIO: MiniAudioBackend::LoadSound -- 'Data/Sound/Overlong.wav' claims a length too long to decode"), 1u)
        << log.Text();
    EXPECT_EQ(log.Lines().size(), 1u) << log.Text();
}

INSTANTIATE_TEST_SUITE_P(Cases, OverlongFileTest, testing::ValuesIn(kOverlong), [](const auto& p) { return std::string(p.param.name); });

TEST_F(BackendTest, ReloadReplacesTheChannels)
{
    backend.LoadSound(kId, kLong, 4, false);
    ASSERT_TRUE(backend.PlaySound(kId, nullptr, false));
    backend.LoadSound(kId, L"Data/Sound/Short.wav", 2, false);
    EXPECT_EQ(backend.GetChannelCount(kId), 2);
    EXPECT_NEAR(backend.GetSoundLength(kId), 0.25f, 0.01f);
    EXPECT_FALSE(backend.IsSoundPlaying(kId));
}

TEST(PlatformAudioTest, NoBackEndMeansNoDiagnostics)
{
    ASSERT_EQ(g_platformAudio, nullptr);
    const AudioDiagnostics d = GetAudioDiagnostics();
    EXPECT_EQ(d.soundStarts, 0u);
    EXPECT_FALSE(d.musicPlaying);
    EXPECT_EQ(d.musicSeconds, 0.0);
    StopPlatformAudio();  // harmless without one
    EXPECT_EQ(g_platformAudio, nullptr);
}

}  // namespace
}  // namespace vaar::test
