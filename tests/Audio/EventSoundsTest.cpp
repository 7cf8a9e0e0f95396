#include "Audio/EventSounds.h"

#include "Core/Random/Random.h"
#include "RecordingAudio.h"

#include <gtest/gtest.h>

namespace vaar::test {
namespace {

using Data::Sounds::HeldWeapon;
using Data::Sounds::SoundEvent;
using Data::Sounds::SoundEventContext;
using Data::Sounds::SoundEventDatabase;
using Data::Sounds::SoundEventRule;

SoundEventRule Plays(std::initializer_list<ESound> sounds)
{
    SoundEventRule rule;
    for (const ESound sound : sounds) {
        rule.plays.emplace_back("x");
        rule.sounds.push_back(sound);
    }
    return rule;
}

class EventSoundsTest : public testing::Test {
protected:
    void TearDown() override { SoundEventDatabase::GetInstance().Build({}); }
    static void Use(std::initializer_list<SoundEvent> events) { SoundEventDatabase::GetInstance().Build({events.begin(), events.size()}); }
};

TEST_F(EventSoundsTest, NothingBeforeTheDatabaseIsBuilt)
{
    EXPECT_EQ(Audio::PickEventSound("interfaceClick", {}), std::nullopt);
}

TEST_F(EventSoundsTest, OneSoundDrawsNothing)
{
    Use({{"interfaceClick", {Plays({SOUND_CLICK01})}}});
    Random::SetSeed(7);
    EXPECT_EQ(Audio::PickEventSound("interfaceClick", {}), SOUND_CLICK01);
    EXPECT_EQ(Random::Seed(), 7u);
    EXPECT_EQ(Audio::PickEventSound("InterfaceClick", {}), std::nullopt);
}

TEST_F(EventSoundsTest, SeveralSoundsDrawOnceWithTheLegacyGenerator)
{
    Use({{"heroFootstep", {Plays({SOUND_CLICK01, SOUND_CLICK01, SOUND_MENU01})}}});
    for (std::uint32_t seed = 1; seed < 40; ++seed) {
        Random::SetSeed(seed);
        const int draw = Random::Rand();
        Random::SetSeed(seed);
        const auto picked = Audio::PickEventSound("heroFootstep", {});
        ASSERT_TRUE(picked.has_value());
        EXPECT_EQ(*picked, draw % 3 == 2 ? SOUND_MENU01 : SOUND_CLICK01) << seed;
        Random::SetSeed(seed);
        (void)Random::Rand();
        const std::uint32_t after = Random::Seed();
        Random::SetSeed(seed);
        (void)Audio::PickEventSound("heroFootstep", {});
        EXPECT_EQ(Random::Seed(), after);
    }
}

TEST_F(EventSoundsTest, InterfaceClickPlaysThePickedSound)
{
    SoundEventRule cancel = Plays({SOUND_ERROR01});
    cancel.kinds = {"cancel"};
    Use({{"interfaceClick", {cancel, Plays({SOUND_CLICK01})}}, {"empty", {Plays({})}}});
    RecordingAudio audio;
    SoundEventContext context;
    context.kind = "cancel";
    Audio::PlayInterfaceEventSound("interfaceClick", context);
    context.kind = "confirm";
    Audio::PlayInterfaceEventSound("interfaceClick", context);
    Audio::PlayInterfaceEventSound("empty", context);
    Audio::PlayInterfaceEventSound("unknown", context);
    EXPECT_EQ(audio.calls, (std::vector<std::string>{"PlaySound 26", "PlaySound 25"}));
}

struct WeaponCase {
    const char* name;
    int bowType;
    std::int16_t right, left;
    HeldWeapon expected;
};

const WeaponCase kWeaponCases[] = {
    {"Empty", 0, -1, -1, HeldWeapon::None},
    {"Shield", 0, -1, 1800, HeldWeapon::Other},
    {"Bow", 1, 1216, 2000, HeldWeapon::Bow},
    {"Saber", 0, 1216, -1, HeldWeapon::SaberOrSpear},
    {"Spear", 0, 2742, -1, HeldWeapon::SaberOrSpear},
    {"MagicCrossbow", 0, 3267, -1, HeldWeapon::MagicCrossbow},
    {"MagicCrossbowThatIsACrossbow", 2, 3268, -1, HeldWeapon::Crossbow},
    {"Sword", 0, 1207, -1, HeldWeapon::Other},
};

class HeldWeaponTest : public testing::TestWithParam<WeaponCase> {};

TEST_P(HeldWeaponTest, ClassifiesTheHands)
{
    const WeaponCase& c = GetParam();
    EXPECT_EQ(Audio::HeldWeaponOfParts(c.bowType, c.right, c.left), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, HeldWeaponTest, testing::ValuesIn(kWeaponCases), [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace vaar::test
