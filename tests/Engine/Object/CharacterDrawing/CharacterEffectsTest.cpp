#include "Engine/Object/CharacterDrawing/CharacterEffects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CharacterDrawingFixture.h"
#include "Core/Shell/FrameTiming.h"
#include "Engine/Object/Character.h"
#include "Engine/Object/CharacterAttachments.h"
#include "Engine/Object/CharacterDrawing/CharacterEffectServices.h"
#include "Engine/Object/CharacterTable.h"
#include "Engine/Object/WorldFrame.h"
#include "World/MapManager/MapManager.h"

namespace {

using CharacterDrawingTest::CharacterDrawingFixture;
using CharacterDrawingTest::kMonsterModel;
using Engine::Object::GetCharacterEffectServices;
using Names = std::vector<std::string>;

class CharacterEffectsTest : public CharacterDrawingFixture {};

TEST_F(CharacterEffectsTest, PassKeepsItsOrderInsideTheBloomExclusion)
{
    Make(2, kPlayerModelType, 1);
    CHARACTER* hidden = Make(3, kMonsterModel, 2);
    hidden->Object.Visible = false;
    Make(5, kMonsterModel, 2);
    // The type effects answer "not mine", so that the map hooks run too.
    GetCharacterEffectServices().characterTypeEffects = [](CHARACTER& c, OBJECT&, BMD*) {
        Engine::Object::RecordAnimationCall("UpdateCharacterTypeEffects", {static_cast<double>(&c - CharactersClient)});
        return false;
    };

    UpdateCharacterEffects();

    const Names player{"BeginBloomExclusion",
                       "UpdateRenderObjectEffects",
                       "UpdatePetEffects",
                       "UpdateTransformSkinEffects",
                       "UpdateParts",
                       "SpawnNextGradeWeaponEffects",
                       "CreateBattleCastleCharacterVisual",
                       "UpdateCharacterTypeEffects",
                       "MapMonsterEffects",
                       "MapProcessMonsterEffects",
                       "FinishDrawnFrame",
                       "EndBloomExclusion"};
    EXPECT_EQ(CallNamesOf(2), player);
    EXPECT_EQ(CallNamesOf(3), (Names{"BeginBloomExclusion", "EndBloomExclusion"})) << "not drawn: skipped";
    // A monster takes no part objects and no siege visual.
    const Names monster{"BeginBloomExclusion",        "UpdateRenderObjectEffects",  "UpdatePetEffects",          "UpdateTransformSkinEffects",
                        "SpawnNextGradeWeaponEffects",
                        "UpdateCharacterTypeEffects", "MapMonsterEffects",         "MapProcessMonsterEffects",
                        "FinishDrawnFrame",           "EndBloomExclusion"};
    EXPECT_EQ(CallNamesOf(5), monster);
    // Slot order: all of slot 2 before slot 5.
    const auto& log = Engine::Object::AnimationCallLog();
    int lastSlot = -1;
    for (const auto& call : log)
        if (!call.args.empty()) {
            EXPECT_GE(call.args[0], lastSlot) << call.name;
            lastSlot = static_cast<int>(call.args[0]);
        }
}

TEST_F(CharacterEffectsTest, FirstEffectHookThatAnswersEndsTheChain)
{
    Make(2, kMonsterModel, 2);
    GetCharacterEffectServices().characterTypeEffects = [](CHARACTER& c, OBJECT&, BMD*) {
        Engine::Object::RecordAnimationCall("UpdateCharacterTypeEffects", {static_cast<double>(&c - CharactersClient)});
        return true;
    };
    UpdateCharacterEffects();
    const Names names = CallNamesOf(2);
    EXPECT_EQ(names[names.size() - 3], "UpdateCharacterTypeEffects");
    EXPECT_EQ(names[names.size() - 2], "FinishDrawnFrame");
}

TEST_F(CharacterEffectsTest, BloomExclusionStaysBalancedWhenAStepThrows)
{
    Make(2, kMonsterModel, 2);
    GetCharacterEffectServices().updatePetEffects = [](CHARACTER&) { throw 1; };
    EXPECT_ANY_THROW(UpdateCharacterEffects());
    EXPECT_EQ(Calls("BeginBloomExclusion").size(), 1u);
    EXPECT_EQ(Calls("EndBloomExclusion").size(), 1u);
}

TEST_F(CharacterEffectsTest, ShakeRaisedInThePassShowsInTheNextFrame)
{
    Make(2, kMonsterModel, 2);
    EarthQuake = 0.5f;
    GetCharacterEffectServices().updatePetEffects = [](CHARACTER&) { EarthQuake = 3.0f; };

    UpdateCharacterEffects();
    EXPECT_FLOAT_EQ(EarthQuake, 0.5f) << "not seen in this frame";
    RequestEarthQuake(9.0f);  // the terrain's request of the same frame is dropped
    ApplyCharacterEffectsEarthQuake();
    EXPECT_FLOAT_EQ(EarthQuake, 3.0f);

    // A frame without a shake leaves the value alone; a terrain request then counts.
    GetCharacterEffectServices().updatePetEffects = [](CHARACTER&) {};
    UpdateCharacterEffects();
    ApplyCharacterEffectsEarthQuake();
    EXPECT_FLOAT_EQ(EarthQuake, 3.0f);
    RequestEarthQuake(2.0f);
    RequestEarthQuake(4.0f);  // a pending request is not replaced
    ApplyCharacterEffectsEarthQuake();
    EXPECT_FLOAT_EQ(EarthQuake, 2.0f);
    EarthQuake = 1.0f;
    ApplyCharacterEffectsEarthQuake();
    EXPECT_FLOAT_EQ(EarthQuake, 1.0f) << "the request was used up";
}

struct MirrorCase {
    const char* name;
    bool ownerLive;
    double elapsedMs;
    bool liveAfter;
    bool deleted;
};

class MirrorCharacterTest : public CharacterDrawingFixture, public testing::WithParamInterface<MirrorCase> {};

TEST_P(MirrorCharacterTest, FollowsItsOwnerAndEndsAfterAMinute)
{
    const MirrorCase& k = GetParam();
    CHARACTER* owner = Make(1, kPlayerModelType, 1);
    owner->Object.Live = k.ownerLive;
    owner->Object.Position[0] = 1234.0f;
    owner->Object.Angle[2] = 90.0f;
    owner->Object.CurrentAction = 7;
    owner->Object.AnimationFrame = 2.5f;
    CHARACTER* mirror = Make(4, kPlayerModelType, 1);
    mirror->Object.SubType = 197;
    mirror->Object.Owner = &owner->Object;
    mirror->Object.CreateClock = 1000;
    GetCharacterEffectServices().steadyClockMs = [&] { return 1000.0 + k.elapsedMs; };

    UpdateCharacterEffects();

    const OBJECT& o = mirror->Object;
    EXPECT_EQ(o.Live, k.liveAfter);
    EXPECT_FLOAT_EQ(o.Position[0], 1234.0f);
    EXPECT_FLOAT_EQ(o.Angle[2], 90.0f);
    EXPECT_EQ(o.CurrentAction, 7);
    EXPECT_FLOAT_EQ(o.AnimationFrame, 2.5f);
    const Names names = CallNamesOf(4);
    const bool steps = std::find(names.begin(), names.end(), "FinishDrawnFrame") != names.end();
    EXPECT_EQ(steps, !k.deleted) << "a deleted mirror skips the rest of its steps";
}

INSTANTIATE_TEST_SUITE_P(Cases, MirrorCharacterTest,
                         testing::Values(MirrorCase{"OwnerLiveYoung", true, 59999.0, true, false},
                                         MirrorCase{"OwnerGone", false, 10.0, false, false},
                                         MirrorCase{"MinuteOver", true, 60000.0, false, true},
                                         MirrorCase{"OwnerGoneMinuteOver", false, 70000.0, false, true}),
                         CharacterDrawingTest::CaseName());

struct ProtectMarkCase {
    const char* name;
    int world;
    int kind;
    bool shown;
};

class ProtectMarkTest : public CharacterDrawingFixture, public testing::WithParamInterface<ProtectMarkCase> {};

TEST_P(ProtectMarkTest, ShowsByWorldAndKind)
{
    const ProtectMarkCase& k = GetParam();
    gMapManager.WorldActive = k.world;
    CHARACTER* c = Make(2, k.kind == 1 ? kPlayerModelType : kMonsterModel, k.kind);
    c->GuildType = 1;
    UpdateCharacterEffects();
    EXPECT_EQ(Calls("CreateEffect").size(), k.shown ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, ProtectMarkTest,
                         testing::Values(ProtectMarkCase{"PlayerInOpenWorld", 0, 1, true},
                                         ProtectMarkCase{"PlayerInSiegeMap", 30, 1, false},
                                         ProtectMarkCase{"MonsterInSiegeMap", 30, 2, true},
                                         ProtectMarkCase{"PlayerInDederUvover", 12, 1, true},
                                         ProtectMarkCase{"PlayerInVuzavUduroz", 18, 1, true}),
                         CharacterDrawingTest::CaseName());

TEST_F(CharacterEffectsTest, ProtectMarkRepeatsEveryFiveSeconds)
{
    CHARACTER* c = Make(2, kMonsterModel, 2);
    c->GuildType = 1;
    const std::vector<std::pair<double, bool>> frames{{10000.0, true}, {12000.0, false}, {15000.0, false},
                                                      {15001.0, true}};
    for (const auto& [time, shown] : frames) {
        Engine::Object::ClearAnimationCallLog();
        WorldTime = time;
        SpawnProtectGuildMark(c);
        const auto effects = Calls("CreateEffect");
        ASSERT_EQ(effects.size(), shown ? 1u : 0u) << "at " << time;
        if (shown) {
            EXPECT_EQ(effects[0].args[0], 372.0);
        }
    }
    c->GuildType = 0;
    WorldTime = 30000.0;
    Engine::Object::ClearAnimationCallLog();
    SpawnProtectGuildMark(c);
    EXPECT_TRUE(Calls("CreateEffect").empty()) << "only guild type 1";
}

TEST_F(CharacterEffectsTest, CriticalFlareOfABowWithAShield)
{
    CHARACTER* c = Make(2, kPlayerModelType, 1);
    c->Object.Buff.RegisterBuff(5);
    c->Weapons[0].Type = 3254 + 2;  // a bow
    c->Weapons[0].LinkBone = 33;
    c->Weapons[1].Type = 4278 + 1;  // a shield
    UpdateCharacterEffects();
    const auto effects = Calls("CreateEffect");
    ASSERT_FALSE(effects.empty());
    EXPECT_EQ(effects[0].args[0], 32230.0);
    EXPECT_EQ(effects[0].args[6], 1.0) << "key 1 for the bow group";
    EXPECT_EQ(effects[0].args[7], 33.0) << "link bone as skill index";
    std::size_t flares = 0;
    for (const auto& e : effects)
        flares += e.args[0] == 32230.0 ? 1 : 0;
    EXPECT_EQ(flares, 1u) << "the shield makes no flare";
    const auto sounds = Calls("PlayBuffer");
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds[0].args[0], 463.0);

    // Within 1200 ms no second flare.
    Engine::Object::ClearAnimationCallLog();
    WorldTime += 1200.0;
    UpdateCharacterEffects();
    EXPECT_TRUE(Calls("PlayBuffer").empty());
    WorldTime += 1.0;
    UpdateCharacterEffects();
    EXPECT_EQ(Calls("PlayBuffer").size(), 1u);
}

struct GlowCase {
    const char* name;
    int weapon;
    bool invisible;  // plans no parts
    int pkLevel;
    std::size_t sprites;
};

class HeldWeaponGlowTest : public CharacterDrawingFixture, public testing::WithParamInterface<GlowCase> {};

TEST_P(HeldWeaponGlowTest, GlowsOnlyWithPlannedBones)
{
    const GlowCase& k = GetParam();
    CHARACTER* c = Make(2, kPlayerModelType, 1);
    c->Weapons[0].Type = static_cast<std::int16_t>(k.weapon);
    c->PkLevel = static_cast<std::uint8_t>(k.pkLevel);
    c->Weapons[0].LinkBone = 33;
    if (k.invisible)
        c->Object.Buff.RegisterBuff(18);
    UpdateCharacterEffects();
    const auto sprites = Calls("CreateSprite");
    EXPECT_EQ(sprites.size(), k.sprites);
    if (!sprites.empty()) {
        EXPECT_EQ(sprites[0].args[0], 32002.0);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, HeldWeaponGlowTest,
                         testing::Values(GlowCase{"PlannedSword", 1210, false, 0, 1},
                                         GlowCase{"InvisiblePlansNothing", 1210, true, 0, 0},
                                         GlowCase{"MurdererHasNoGlow", 1210, false, 6, 0},
                                         GlowCase{"BowOfSixSprites", 3267, false, 0, 6},
                                         GlowCase{"PlainSwordNoRow", 1206, false, 0, 0}),
                         CharacterDrawingTest::CaseName());

TEST_F(CharacterEffectsTest, LunarRabbitBurstsOnce)
{
    OBJECT rabbit;
    rabbit.Type = 807;
    rabbit.CurrentAction = 6;
    rabbit.AnimationFrame = 9.5f;
    rabbit.SubType = 2;
    UpdateEventCharacterEffects(&rabbit);
    std::size_t cakes = 0;
    for (const auto& e : Calls("CreateEffect"))
        cakes += e.args[0] == 206.0 ? 1 : 0;
    EXPECT_EQ(cakes, 10u);
    EXPECT_EQ(Calls("CreateParticle").size(), 351u) << "the flash and 350 sparks";
    EXPECT_EQ(rabbit.SubType, -1);
    EXPECT_EQ(Calls("CreateSprite").size(), 1u) << "the red glow up to frame 10";

    Engine::Object::ClearAnimationCallLog();
    rabbit.AnimationFrame = 10.5f;
    UpdateEventCharacterEffects(&rabbit);
    EXPECT_TRUE(Calls("CreateEffect").empty()) << "never a second burst";
    EXPECT_TRUE(Calls("CreateSprite").empty());

    Engine::Object::ClearAnimationCallLog();
    rabbit.CurrentAction = 1;
    UpdateEventCharacterEffects(&rabbit);
    EXPECT_EQ(Calls("CreateSprite").size(), 3u) << "three glows while alive";
}

TEST_F(CharacterEffectsTest, DarkSidePartsFollowTheBranch)
{
    CHARACTER* c = Make(2, kPlayerModelType, 1);
    c->Class = 6;
    c->Object.CurrentAction = 250;
    c->BodyParts[BODYPART_ARMOR].Type = 9448;
    c->BodyParts[BODYPART_BOOTS].Type = 9520;
    c->BodyParts[BODYPART_HEAD].Type = 1300;
    UpdateCharacterEffects();
    auto calls = Calls("UpdateDarkside");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].args, (std::vector<double>{2, 5, 2, 0})) << "boots, armour, head";
    EXPECT_FLOAT_EQ(c->Object.Angle[2], 45.0f) << "action 250 turns to 45";

    Engine::Object::ClearAnimationCallLog();
    c->Object.SkillTargetIndex = -1;
    UpdateCharacterEffects();
    EXPECT_TRUE(Calls("UpdateDarkside").empty());

    Engine::Object::ClearAnimationCallLog();
    c->Object.SkillTargetIndex = 0;
    c->Object.CurrentAction = 10;
    UpdateCharacterEffects();
    calls = Calls("UpdateDarkside");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].args, (std::vector<double>{2})) << "an empty list is still handed over";
}

}  // namespace
