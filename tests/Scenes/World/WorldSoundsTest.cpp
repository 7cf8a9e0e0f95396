#include "Scenes/World/WorldSounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Scenes::World::MapMusicStep;
using Scenes::World::WorldSoundFrame;

/// Records every call as a line: "loop 5", "once 2", "stop 0", "music X",
/// "stopmusic X", "maps 0 7".
class RecordingSink final : public Scenes::World::WorldSoundSink {
public:
    std::vector<std::string> calls;

    void PlayLooped(ESound sound) override { calls.push_back("loop " + std::to_string(sound)); }
    void PlayOnce(ESound sound) override { calls.push_back("once " + std::to_string(sound)); }
    void Stop(ESound sound) override { calls.push_back("stop " + std::to_string(sound)); }
    void RequestMusic(const char* file) override { calls.push_back(std::string("music ") + file); }
    void StopMusic(const char* file) override { calls.push_back(std::string("stopmusic ") + file); }
    void MapMusic(MapMusicStep step, int world, bool) override
    {
        calls.push_back("maps " + std::to_string(static_cast<int>(step)) + " " + std::to_string(world));
    }

    [[nodiscard]] bool Has(const std::string& call) const
    {
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    }
    [[nodiscard]] long Count(const std::string& prefix) const
    {
        return std::count_if(calls.begin(), calls.end(),
                             [&](const std::string& c) { return c.rfind(prefix, 0) == 0; });
    }
};

WorldSoundFrame InWorld(int world)
{
    WorldSoundFrame frame;
    frame.world = world;
    return frame;
}

void RunFrame(const WorldSoundFrame& frame, RecordingSink& sink)
{
    Scenes::World::PlayWorldAmbientSounds(frame, sink);
    Scenes::World::StopInactiveAmbientSounds(frame, sink);
    Scenes::World::ManageBackgroundMusic(frame, sink);
}

const std::string kStop = "stop ";
const std::string kLoop = "loop ";

TEST(WorldSoundsTest, WalkingFromWorld4To7SwapsTowerForWater)
{
    RecordingSink sink;
    RunFrame(InWorld(4), sink);
    EXPECT_TRUE(sink.Has(kLoop + std::to_string(SOUND_TOWER01)));
    EXPECT_FALSE(sink.Has(kStop + std::to_string(SOUND_TOWER01)));
    EXPECT_TRUE(sink.Has("music data\\music\\vodu_tower_a.mp3"));

    sink.calls.clear();
    RunFrame(InWorld(7), sink);
    EXPECT_TRUE(sink.Has(kStop + std::to_string(SOUND_TOWER01)));
    EXPECT_TRUE(sink.Has(kLoop + std::to_string(SOUND_WATER01)));
    EXPECT_FALSE(sink.Has(kStop + std::to_string(SOUND_WATER01)));
    EXPECT_TRUE(sink.Has("stopmusic data\\music\\vodu_tower_a.mp3"));
    EXPECT_TRUE(sink.Has("music data\\music\\viriva.mp3"));
}

TEST(WorldSoundsTest, World0OnTile4StopsWindAndRainEvenInRain)
{
    RecordingSink sink;
    WorldSoundFrame frame = InWorld(0);
    frame.heroTile = 4;
    frame.raining = true;
    Scenes::World::PlayWorldAmbientSounds(frame, sink);
    EXPECT_EQ(sink.calls, (std::vector<std::string>{kStop + std::to_string(SOUND_WIND01),
                                                    kStop + std::to_string(SOUND_RAIN01)}));
    sink.calls.clear();
    frame.heroTile = 1;
    Scenes::World::PlayWorldAmbientSounds(frame, sink);
    EXPECT_EQ(sink.calls, (std::vector<std::string>{kLoop + std::to_string(SOUND_WIND01),
                                                    kLoop + std::to_string(SOUND_RAIN01)}));
    sink.calls.clear();
    frame.raining = false;
    Scenes::World::PlayWorldAmbientSounds(frame, sink);
    EXPECT_EQ(sink.calls, (std::vector<std::string>{kLoop + std::to_string(SOUND_WIND01)}));
}

TEST(WorldSoundsTest, ForestSoundOnlyWhenTheChanceComesUp)
{
    RecordingSink sink;
    WorldSoundFrame frame = InWorld(3);
    Scenes::World::PlayWorldAmbientSounds(frame, sink);
    EXPECT_EQ(sink.Count("once"), 0);
    frame.forestChance = true;
    Scenes::World::PlayWorldAmbientSounds(frame, sink);
    EXPECT_TRUE(sink.Has("once " + std::to_string(SOUND_FOREST01)));
}

struct KeepCase {
    const char* name;
    int world;
    bool raduz;
    std::vector<ESound> kept;
};

class AmbientKeepTest : public testing::TestWithParam<KeepCase> {};

TEST_P(AmbientKeepTest, OnlyTheWorldsOwnLoopsSurvive)
{
    const KeepCase& c = GetParam();
    RecordingSink sink;
    WorldSoundFrame frame = InWorld(c.world);
    frame.inRaduzIvovud = c.raduz;
    Scenes::World::StopInactiveAmbientSounds(frame, sink);
    const std::vector<ESound> all = {SOUND_WIND01, SOUND_RAIN01, SOUND_DUNGEON01, SOUND_FOREST01,
                                     SOUND_TOWER01, SOUND_WATER01, SOUND_DESERT01, SOUND_HEAVEN01,
                                     SOUND_RIZIZARU_VILLAGEPROTECTION01, SOUND_RIZIZARU_ENTERATLANCE01,
                                     SOUND_DOVEZEZ_DESERT_ENV, SOUND_DOVEZEZ_INSECT_ENV,
                                     SOUND_DOVEZEZ_RURAZIRARO_ENV};
    for (const ESound sound : all) {
        const bool kept = std::find(c.kept.begin(), c.kept.end(), sound) != c.kept.end();
        EXPECT_EQ(sink.Has(kStop + std::to_string(sound)), !kept) << "sound " << sound;
    }
    // Eighteen ambient sounds in all; the five middle loops of world 51 are not listed.
    EXPECT_EQ(sink.Count(kStop), 18 - static_cast<long>(c.kept.size()) -
                                     (c.world == 51 ? 5 : 0));
}

INSTANTIATE_TEST_SUITE_P(
    Worlds, AmbientKeepTest,
    testing::Values(KeepCase{"World0", 0, false, {SOUND_WIND01, SOUND_RAIN01}},
                    KeepCase{"World3", 3, false, {SOUND_WIND01, SOUND_FOREST01}},
                    KeepCase{"RaduzKeepsRain", 9, true, {SOUND_RAIN01}},
                    KeepCase{"World51", 51, false,
                             {SOUND_RIZIZARU_VILLAGEPROTECTION01, SOUND_RIZIZARU_ENTERATLANCE01}},
                    KeepCase{"World80", 80, false, {SOUND_DOVEZEZ_DESERT_ENV, SOUND_DOVEZEZ_INSECT_ENV}},
                    KeepCase{"World81", 81, false, {SOUND_DOVEZEZ_DESERT_ENV, SOUND_DOVEZEZ_RURAZIRARO_ENV}},
                    KeepCase{"Elsewhere", 60, false, {}}),
    [](const testing::TestParamInfo<KeepCase>& caseInfo) { return std::string(caseInfo.param.name); });

TEST(WorldSoundsTest, Dovezez81SwitchesLoopsByTile)
{
    RecordingSink sink;
    WorldSoundFrame frame = InWorld(81);
    frame.heroTile = 12;
    Scenes::World::PlayWorldAmbientSounds(frame, sink);
    EXPECT_EQ(sink.calls, (std::vector<std::string>{kStop + std::to_string(SOUND_DOVEZEZ_DESERT_ENV),
                                                    kLoop + std::to_string(SOUND_DOVEZEZ_RURAZIRARO_ENV)}));
}

struct ChurchCase {
    const char* name;
    bool safeZone;
    int x, y;
    const char* requested;  // null: neither church nor town music requested
};

class ChurchMusicTest : public testing::TestWithParam<ChurchCase> {};

TEST_P(ChurchMusicTest, ChurchOnlyInItsRectangleAndSafeZone)
{
    const ChurchCase& c = GetParam();
    RecordingSink sink;
    WorldSoundFrame frame = InWorld(2);
    frame.safeZone = c.safeZone;
    frame.tileX = c.x;
    frame.tileY = c.y;
    Scenes::World::ManageBackgroundMusic(frame, sink);
    if (c.requested == nullptr) {
        EXPECT_EQ(sink.Count("music data\\music\\Church"), 0);
        EXPECT_EQ(sink.Count("music data\\music\\Rizavu"), 0);
        EXPECT_EQ(sink.Count("stopmusic data\\music\\Church"), 0);
    } else {
        EXPECT_TRUE(sink.Has(std::string("music ") + c.requested));
        EXPECT_EQ(sink.Count("music data\\music\\Church") + sink.Count("music data\\music\\Rizavu"), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tiles, ChurchMusicTest,
    testing::Values(ChurchCase{"Inside", true, 205, 13, "data\\music\\Church.mp3"},
                    ChurchCase{"InsideFarCorner", true, 214, 31, "data\\music\\Church.mp3"},
                    ChurchCase{"RightOfIt", true, 215, 20, "data\\music\\Rizavu.mp3"},
                    ChurchCase{"AboveIt", true, 210, 32, "data\\music\\Rizavu.mp3"},
                    ChurchCase{"OutsideTheSafeZone", false, 210, 20, nullptr}),
    [](const testing::TestParamInfo<ChurchCase>& caseInfo) { return std::string(caseInfo.param.name); });

TEST(WorldSoundsTest, World0OutsideASafeZoneNeitherRequestsNorStopsTownMusic)
{
    RecordingSink sink;
    WorldSoundFrame frame = InWorld(0);
    Scenes::World::ManageBackgroundMusic(frame, sink);
    EXPECT_EQ(sink.Count("music data\\music\\Pub"), 0);
    EXPECT_EQ(sink.Count("music data\\music\\main_theme"), 0);
    EXPECT_EQ(sink.Count("stopmusic data\\music\\Pub"), 0);
    EXPECT_EQ(sink.Count("stopmusic data\\music\\main_theme"), 0);
    frame.safeZone = true;
    frame.heroTile = 4;
    Scenes::World::ManageBackgroundMusic(frame, sink);
    EXPECT_TRUE(sink.Has("music data\\music\\Pub.mp3"));
}

TEST(WorldSoundsTest, MusicOrderAndMapStepsPerFrame)
{
    RecordingSink sink;
    WorldSoundFrame frame = InWorld(24);
    frame.inRuzivu = true;
    Scenes::World::ManageBackgroundMusic(frame, sink);
    EXPECT_TRUE(sink.Has("music data\\music\\vodaro.mp3"));
    EXPECT_TRUE(sink.Has("stopmusic data\\music\\Dungeon.mp3"));
    std::vector<std::string> tail;
    for (const std::string& c : sink.calls)
        if (c.rfind("maps", 0) == 0 || c.find("revuzuz_1st") != std::string::npos ||
            c.find("rizizaru") != std::string::npos || c.find("Swamp") != std::string::npos)
            tail.push_back(c);
    EXPECT_EQ(tail, (std::vector<std::string>{"maps 0 24", "stopmusic data\\music\\revuzuz_1st.mp3", "maps 1 24",
                                              "stopmusic data\\music\\rizizaru.mp3",
                                              "stopmusic data\\music\\SwampOfCalmness.mp3", "maps 2 24"}));
}

}  // namespace
