#include "Audio/SoundNumbers.h"

#include "Audio/DSPlaySound.h"
#include "RecordingAudio.h"

#include <gtest/gtest.h>

#include <string>

namespace Audio::SoundNumbers {
namespace {

class SoundNumbersTest : public testing::Test {
protected:
    void SetUp() override { ResetForTests(); }
    void TearDown() override { ResetForTests(); }
};

TEST_F(SoundNumbersTest, FilesGetNumbersInOrderAndKeepThem)
{
    EXPECT_EQ(ForFile(L"Data\\Monster\\Bull.wav"), 977);
    EXPECT_EQ(ForFile(L"Data\\Monster\\Bear.wav"), 978);
    EXPECT_EQ(ForFile(L"data/monster/bull.wav"), 977);
    EXPECT_EQ(ForFile(L"DATA/MONSTER/BULL.WAV"), 977);
    EXPECT_EQ(ForFile(L" data/monster/bull.wav"), 979);  // nothing is trimmed
}

TEST_F(SoundNumbersTest, UsedUpNumbersGiveNoNumber)
{
    for (int i = 0; i < kSoundNumberCount; ++i) {
        ASSERT_EQ(ForFile(L"f" + std::to_wstring(i)), kFirstSoundNumber + i);
    }
    EXPECT_EQ(ForFile(L"one more"), kNoSoundNumber);
    EXPECT_EQ(ForFile(L"another"), kNoSoundNumber);
    EXPECT_EQ(ForFile(L"F0"), kFirstSoundNumber);
    EXPECT_EQ(ForFile(L"f16383"), kLastSoundNumber);
}

TEST_F(SoundNumbersTest, ReleaseAllReleasesHandedOutNumbers)
{
    vaar::test::RecordingAudio audio;
    ReleaseAll();
    EXPECT_TRUE(audio.calls.empty());
    (void)ForFile(L"a.wav");
    (void)ForFile(L"b.wav");
    (void)ForFile(L"c.wav");
    ReleaseAll();
    EXPECT_EQ(audio.calls, (std::vector<std::string>{"ReleaseSound 977", "ReleaseSound 978", "ReleaseSound 979"}));
    EXPECT_EQ(ForFile(L"A.WAV"), 977);
}

}  // namespace
}  // namespace Audio::SoundNumbers
