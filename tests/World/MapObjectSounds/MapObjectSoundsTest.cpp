// Map object sounds: the per-map lookup, the distance levels and the
// frame's play requests through the audio back end.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Audio/DSPlaySound.h"
#include "Audio/SoundNumbers.h"
#include "Data/Paths/DataPaths.h"
#include "Audio/Support/RecordingAudio.h"
#include "Data/Maps/MapObjectSoundDatabase.h"
#include "Engine/Object/Character.h"
#include "Engine/Object/CharacterTable.h"
#include "Engine/Object/Object.h"
#include "World/MapObjectSounds/MapObjectSounds.h"

namespace {

namespace Sounds = World::MapObjectSounds;
using Data::Maps::MapObjectSound;

// Notes each free-channel play with its level.
class LevelAudio : public vaar::test::RecordingAudio {
public:
    bool PlaySoundOnFreeChannel(ESound id, float level) override
    {
        plays.emplace_back(id, level);
        return true;
    }
    std::vector<std::pair<ESound, float>> plays;
};

MapObjectSound Entry(std::vector<Data::Maps::MapRef> maps, const std::string& file, std::vector<std::int32_t> objects)
{
    MapObjectSound entry;
    entry.maps = std::move(maps);
    entry.file = file;
    entry.anyObject = objects.empty();
    entry.objects = std::move(objects);
    return entry;
}

class MapObjectSoundsTest : public testing::Test {
protected:
    void SetUp() override
    {
        Sounds::ResetForTests();
        ForgetLoadedSounds();
        m_previousHero = Hero;
        m_hero = std::make_unique<CHARACTER>();
        Hero = m_hero.get();
    }
    void TearDown() override
    {
        Hero = m_previousHero;
        Data::Maps::MapObjectSoundDatabase::GetInstance()->Build({});
        Sounds::ResetForTests();
        ForgetLoadedSounds();
    }

    static void Build(const std::vector<MapObjectSound>& entries)
    {
        Data::Maps::MapObjectSoundDatabase::GetInstance()->Build(entries);
    }

    static OBJECT At(int type, float x, float y)
    {
        OBJECT object;
        object.Type = type;
        object.Position[0] = x;
        object.Position[1] = y;
        return object;
    }

    static ESound Number(const char* file)
    {
        return Audio::SoundNumbers::ForFile(Data::Paths::ToLoaderPath(file));
    }

    LevelAudio m_audio;
    std::unique_ptr<CHARACTER> m_hero;
    CHARACTER* m_previousHero = nullptr;
};

TEST(MapObjectSoundsLevelTest, FallsOffBetween300And1500)
{
    struct Case {
        float distance;
        float level;
    };
    for (const Case c : {Case{0, 1.0f}, Case{300, 1.0f}, Case{900, 0.625f}, Case{1500, 0.25f}, Case{5000, 0.25f},
                         Case{1200, 0.4375f}}) {
        EXPECT_FLOAT_EQ(Sounds::DistanceLevel(c.distance), c.level) << c.distance;
    }
}

TEST_F(MapObjectSoundsTest, PlaysADrawnObjectsSoundByItsDistance)
{
    Build({Entry({{40, 0}}, "Data/Sound/Waterfall.wav", {3, 7})});
    Sounds::LoadForMap(40, 0);
    const ESound waterfall = Number("Data/Sound/Waterfall.wav");
    ASSERT_EQ(Sounds::FindSound(3), waterfall);
    EXPECT_EQ(Sounds::FindSound(4), std::nullopt);
    EXPECT_EQ(Sounds::FindSound(160), std::nullopt);
    EXPECT_EQ(Sounds::FindSound(-1), std::nullopt);

    Sounds::OnObjectDrawn(At(3, 900, 0));
    Sounds::PlayDrawnSounds();
    ASSERT_EQ(m_audio.plays.size(), 1u);
    EXPECT_EQ(m_audio.plays[0].first, waterfall);
    EXPECT_FLOAT_EQ(m_audio.plays[0].second, 0.625f);
}

TEST_F(MapObjectSoundsTest, TwoObjectsOfOneSoundPlayAtTheLoudestLevel)
{
    Build({Entry({{40, 0}}, "Data/Sound/Waterfall.wav", {3})});
    Sounds::LoadForMap(40, 0);
    Sounds::OnObjectDrawn(At(3, 200, 0));
    Sounds::OnObjectDrawn(At(3, 0, 1000));
    Sounds::PlayDrawnSounds();
    ASSERT_EQ(m_audio.plays.size(), 2u);
    EXPECT_FLOAT_EQ(m_audio.plays[0].second, 1.0f);
    EXPECT_FLOAT_EQ(m_audio.plays[1].second, 1.0f);
}

TEST_F(MapObjectSoundsTest, MapWideSoundsPlayOnceAFrameOnlyWhenSomethingIsDrawn)
{
    Build({Entry({{40, 0}}, "Data/Sound/Wind.wav", {})});
    Sounds::LoadForMap(40, 0);
    Sounds::PlayDrawnSounds();
    EXPECT_TRUE(m_audio.plays.empty()) << "a frame without drawn objects plays nothing";

    Sounds::OnObjectDrawn(At(50, 0, 0));
    Sounds::OnObjectDrawn(At(51, 0, 0));
    Sounds::PlayDrawnSounds();
    ASSERT_EQ(m_audio.plays.size(), 1u);
    EXPECT_EQ(m_audio.plays[0].first, Number("Data/Sound/Wind.wav"));
    EXPECT_FLOAT_EQ(m_audio.plays[0].second, 1.0f);
    Sounds::OnObjectDrawn(At(50, 0, 0));
    Sounds::PlayDrawnSounds();
    EXPECT_EQ(m_audio.plays.size(), 2u) << "the next frame requests it again";
}

TEST_F(MapObjectSoundsTest, EntriesApplyToTheirMapAndStage)
{
    Build({Entry({{40, 2}}, "Data/Sound/StageTwo.wav", {1}), Entry({{40, 0}}, "Data/Sound/AnyStage.wav", {2}),
           Entry({{41, 0}}, "Data/Sound/OtherMap.wav", {5})});
    Sounds::LoadForMap(40, 1);
    EXPECT_EQ(Sounds::FindSound(1), std::nullopt);
    EXPECT_EQ(Sounds::FindSound(2), Number("Data/Sound/AnyStage.wav"));
    EXPECT_EQ(Sounds::FindSound(5), std::nullopt);
    Sounds::LoadForMap(40, 2);
    EXPECT_EQ(Sounds::FindSound(1), Number("Data/Sound/StageTwo.wav"));
    EXPECT_EQ(Sounds::FindSound(2), Number("Data/Sound/AnyStage.wav"));
}

TEST_F(MapObjectSoundsTest, ALaterEntryOverwritesAndEntriesWithoutFileAreSkipped)
{
    Build({Entry({{40, 0}}, "Data/Sound/First.wav", {1, 2}), Entry({{40, 0}}, "", {1}),
           Entry({{40, 0}}, "Data/Sound/Second.wav", {2})});
    Sounds::LoadForMap(40, 0);
    EXPECT_EQ(Sounds::FindSound(1), Number("Data/Sound/First.wav"));
    EXPECT_EQ(Sounds::FindSound(2), Number("Data/Sound/Second.wav"));
}

TEST_F(MapObjectSoundsTest, LoadsEachSoundFileOnceWithItsChannels)
{
    MapObjectSound entry = Entry({{40, 0}}, "Data/Sound/Mill.wav", {9});
    entry.channels = 3;
    Build({entry});
    Sounds::LoadForMap(40, 0);
    Sounds::LoadForMap(40, 0);
    const std::string load = "LoadSound " + std::to_string(Number("Data/Sound/Mill.wav")) + " 3";
    EXPECT_EQ(std::count(m_audio.calls.begin(), m_audio.calls.end(), load), 1);
}

TEST_F(MapObjectSoundsTest, ARebuiltDatabaseTakesEffectAtTheNextDrawnObject)
{
    Build({Entry({{40, 0}}, "Data/Sound/Old.wav", {3})});
    Sounds::LoadForMap(40, 0);
    Build({Entry({{40, 0}}, "Data/Sound/New.wav", {3})});
    Sounds::OnObjectDrawn(At(3, 0, 0));
    Sounds::PlayDrawnSounds();
    ASSERT_EQ(m_audio.plays.size(), 1u);
    EXPECT_EQ(m_audio.plays[0].first, Number("Data/Sound/New.wav"));
}

TEST_F(MapObjectSoundsTest, WithoutAHeroTheDistanceIsZero)
{
    Hero = nullptr;
    Build({Entry({{40, 0}}, "Data/Sound/Waterfall.wav", {3})});
    Sounds::LoadForMap(40, 0);
    Sounds::OnObjectDrawn(At(3, 9000, 9000));
    Sounds::PlayDrawnSounds();
    ASSERT_EQ(m_audio.plays.size(), 1u);
    EXPECT_FLOAT_EQ(m_audio.plays[0].second, 1.0f);
}

}  // namespace
