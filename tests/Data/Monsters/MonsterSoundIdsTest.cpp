#include "Data/Monsters/MonsterSoundIds.h"

#include <set>

#include <gtest/gtest.h>

#include "Audio/Ids/SoundIds.h"
#include "Data/Monsters/MonsterSoundSet.h"

namespace {

using namespace Data::Monsters;

TEST(MonsterSoundIdsTest, AcceptsExactlyTheMonsterSoundIds)
{
    EXPECT_EQ(FindMonsterSoundId("SOUND_TRAP01"), static_cast<ESound>(16));
    EXPECT_EQ(FindMonsterSoundId("SOUND_DOVEZEZ_NARCONDRA_ATTACK"), static_cast<ESound>(973));
    EXPECT_EQ(GetFirstMonsterSoundName(), "SOUND_TRAP01");
    for (const char* name : {"SOUND_WIND01", "sound_trap01", "SOUND_TRAP01 ", "", "SOUND_MONSTER_YETI1____"})
        EXPECT_FALSE(FindMonsterSoundId(name).has_value()) << name;
}

TEST(MonsterSoundIdsTest, TrailingUnderscoresNameDifferentIds)
{
    const auto one = FindMonsterSoundId("SOUND_MONSTER_YETI1_");
    const auto two = FindMonsterSoundId("SOUND_MONSTER_YETI1__");
    const auto three = FindMonsterSoundId("SOUND_MONSTER_YETI1___");
    ASSERT_TRUE(one && two && three);
    EXPECT_EQ((std::set<ESound>{*one, *two, *three}).size(), 3U);
}

TEST(MonsterSoundIdsTest, EveryIdHasANameThatFindsItBack)
{
    const auto ids = GetMonsterSoundIds();
    ASSERT_EQ(ids.size(), 311U);
    std::size_t accepted = 0;
    for (const auto id : ids) {
        const auto name = Audio::SoundIds::NameOf(id);
        ASSERT_FALSE(name.empty()) << id;
        EXPECT_EQ(FindMonsterSoundId(name), id) << name;
        ++accepted;
    }
    // No other built-in name is a monster sound id.
    std::size_t found = 0;
    for (const auto& named : Audio::SoundIds::Names())
        found += FindMonsterSoundId(named.name).has_value() ? 1U : 0U;
    EXPECT_EQ(found, accepted);
}

TEST(MonsterSoundIdsTest, MomentsAndDrawsHaveNames)
{
    const char* const names[] = {"attack", "hit", "death", "stand", "walk"};
    for (std::size_t i = 0; i < AllMonsterSoundMoments.size(); ++i) {
        EXPECT_EQ(GetMonsterSoundMomentName(AllMonsterSoundMoments[i]), names[i]);
        EXPECT_EQ(FindMonsterSoundMoment(names[i]), AllMonsterSoundMoments[i]);
    }
    EXPECT_EQ(GetMonsterSoundMomentName(static_cast<MonsterSoundMoment>(5)), "");
    EXPECT_EQ(GetMonsterSoundMomentName(static_cast<MonsterSoundMoment>(-1)), "");
    for (const char* name : {"Walk", "attack ", ""})
        EXPECT_FALSE(FindMonsterSoundMoment(name).has_value()) << name;

    EXPECT_EQ(GetMonsterSoundDrawName(MonsterSoundDraw::RandFps), "randFps");
    EXPECT_EQ(FindMonsterSoundDraw("rand"), MonsterSoundDraw::Rand);
    EXPECT_FALSE(FindMonsterSoundDraw("Rand").has_value());
    EXPECT_EQ(GetMonsterSoundDrawName(static_cast<MonsterSoundDraw>(2)), "");
}

TEST(MonsterSoundIdsTest, SoundRecordDefaultsAndNames)
{
    MonsterSound sound;
    EXPECT_EQ(sound.channels, 4);
    EXPECT_FALSE(sound.spatial);
    EXPECT_TRUE(sound.file.empty() && sound.id.empty() && sound.name.empty());
    EXPECT_EQ(GetMonsterSoundName(sound), "");
    sound.file = "Sound/Monster/a.wav";
    EXPECT_EQ(GetMonsterSoundName(sound), "Sound/Monster/a.wav");
    sound.id = "SOUND_TRAP01";
    EXPECT_EQ(GetMonsterSoundName(sound), "SOUND_TRAP01");

    const MonsterSoundEvent event;
    EXPECT_TRUE(event.animations.empty() && event.on.empty() && event.cues.empty() && event.during.empty() &&
                event.once.empty() && event.duringCues.empty() && event.timers.empty() && event.sounds.empty());
    EXPECT_FALSE(event.deathEffectArmed || event.heardAnywhere || event.atMonster);
    EXPECT_FALSE(event.chance.has_value());
    EXPECT_FALSE(event.pick.has_value());
}

}  // namespace
