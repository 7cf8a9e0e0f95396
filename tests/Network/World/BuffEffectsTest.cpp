#include "Network/World/BuffEffects.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "Engine/Object/CharacterMachine.h"
#include "Engine/Object/CharacterTable.h"
#include "Network/World/WorldHooks.h"
#include "Render/Effects/Pools/EffectRequests.h"
#include "UI/Chat/Chat.h"
#include "World/MapManager/MapManager.h"
#include "WorldTestSupport.h"

namespace {

using namespace vaar::test;
using Network::World::RegisterBuff;
using Network::World::UnRegisterBuff;
using Render::EffectPools::CountEffectRequests;
using Render::EffectPools::RequestKind;

class BuffEffectsTest : public WorldTest {
protected:
    static OBJECT& Object(int model, int key = 0x0101)
    {
        CHARACTER* c = CreateCharacter(key, model, 5, 5, 0.0f);
        return c->Object;
    }
    static std::vector<int> SetOf(const OBJECT& o)
    {
        std::vector<int> states;
        for (const eBuffState s : o.Buff.States())
            states.push_back(s);
        std::sort(states.begin(), states.end());
        return states;
    }
};

TEST_F(BuffEffectsTest, ExceptionsOnRegister)
{
    struct Case {
        const char* name;
        int model;
        std::vector<int> before;
        int buff;
        std::vector<int> after;
    };
    const Case cases[] = {
        {"gate_takes_substitute_for_12", 1143, {}, 12, {25}},
        {"gate_takes_substitute_for_11", 1142, {}, 11, {21}},
        {"player_family_reduced_to_14", kPlayerModelType, {15, 16}, 14, {14}},
        {"player_15_becomes_14", kPlayerModelType, {17}, 15, {14}},
        {"player_17_displaces_14", kPlayerModelType, {14}, 17, {17}},
        {"player_16_displaces_14", kPlayerModelType, {14}, 16, {16}},
        {"gate_16_as_other_objects", 1144, {14}, 16, {16}},
        {"plain_buff", kPlayerModelType, {}, 40, {40}},
        {"present_buff_not_counted", kPlayerModelType, {40}, 40, {40}},
    };
    for (const Case& c : cases) {
        Engine::Object::ResetCharactersForTests();
        OBJECT& o = Object(c.model);
        for (int b : c.before)
            o.Buff.RegisterBuff(static_cast<eBuffState>(b));
        RegisterBuff(c.buff, &o, 0);
        EXPECT_EQ(SetOf(o), c.after) << c.name;
    }
}

TEST_F(BuffEffectsTest, PresentBuffGoesWithOneUnregister)
{
    OBJECT& o = Object(kPlayerModelType);
    RegisterBuff(40, &o, 0);
    RegisterBuff(40, &o, 0);
    UnRegisterBuff(40, &o);
    EXPECT_FALSE(o.Buff.isBuff(40));
    UnRegisterBuff(40, &o);
    EXPECT_TRUE(SetOf(o).empty());
}

TEST_F(BuffEffectsTest, UnregisteringTwelveEndsItsFamily)
{
    OBJECT& o = Object(kPlayerModelType);
    const std::vector<int> family = {55, 56, 57, 58, 61, 72, 86, 8, 1, 2, 7, 18, 19, 4, 5, 25};
    for (int b : family)
        o.Buff.RegisterBuff(static_cast<eBuffState>(b));
    o.Buff.RegisterBuff(12);
    o.Buff.RegisterBuff(40);
    UnRegisterBuff(12, &o);
    EXPECT_EQ(SetOf(o), std::vector<int>{40});
}

TEST_F(BuffEffectsTest, CastleObjectUnregisteringElevenTakesTwentyOneOut)
{
    OBJECT& o = Object(1145);
    RegisterBuff(11, &o, 0);
    EXPECT_EQ(SetOf(o), std::vector<int>{21});
    UnRegisterBuff(11, &o);
    EXPECT_TRUE(SetOf(o).empty());
}

TEST_F(BuffEffectsTest, GateStillAttemptsThePhysicalEffectFirst)
{
    DefineBuff(7);
    OBJECT& o = Object(1143);
    o.Buff.RegisterBuff(21);
    RegisterBuff(7, &o, 0);
    EXPECT_EQ(CountEffectRequests(RequestKind::CreateEffect, "BITMAP_LIGHT"), 1);
}

TEST_F(BuffEffectsTest, UndefinedBuffChangesOnlyTheSet)
{
    CHARACTER* hero = CreateCharacter(0x0033, kPlayerModelType, 1, 1, 0.0f);
    Hero = hero;
    RegisterBuff(94, &hero->Object, 60);
    EXPECT_TRUE(hero->Object.Buff.isBuff(94));
    EXPECT_TRUE(calls.timersStarted.empty());
    EXPECT_TRUE(UI::Chat::SystemLines().empty());
    EXPECT_TRUE(Render::EffectPools::EffectRequests().empty());
}

TEST_F(BuffEffectsTest, DefinedBuffOnTheHeroStartsItsTimerAndRebuild)
{
    DefineBuff(94);
    CHARACTER* hero = CreateCharacter(0x0033, kPlayerModelType, 1, 1, 0.0f);
    Hero = hero;
    RegisterBuff(94, &hero->Object, 60);
    EXPECT_EQ(calls.timersStarted, std::vector<int>{94});
    EXPECT_EQ(calls.rebuilds, std::vector<int>{static_cast<int>(Network::World::HeroRebuild::Damage)});
    ASSERT_EQ(UI::Chat::SystemLines().size(), 1u);
    EXPECT_EQ(UI::Chat::SystemLines()[0].text, L"Attack power has increased of 30.");
    UnRegisterBuff(94, &hero->Object);
    EXPECT_EQ(calls.timersStopped, std::vector<int>{94});

    // Another player's buff has no logical effect.
    OBJECT& other = Object(kPlayerModelType, 0x0044);
    RegisterBuff(94, &other, 60);
    EXPECT_EQ(calls.timersStarted.size(), 1u);
}

TEST_F(BuffEffectsTest, InVuzavUdurozOnlyTheHeroTakesBuffs)
{
    gMapManager.WorldActive = 18;
    CHARACTER* hero = CreateCharacter(0x0033, kPlayerModelType, 1, 1, 0.0f);
    Hero = hero;
    OBJECT& other = Object(kPlayerModelType, 0x0044);
    RegisterBuff(40, &other, 0);
    RegisterBuff(40, &hero->Object, 0);
    EXPECT_FALSE(other.Buff.isBuff(40));
    EXPECT_TRUE(hero->Object.Buff.isBuff(40));
}

TEST_F(BuffEffectsTest, HeroBuffStatePacket)
{
    CHARACTER* hero = CreateCharacter(0x0033, kPlayerModelType, 1, 1, 0.0f);
    Hero = hero;
    auto frame = [](std::uint8_t off, int buff) {
        std::vector<std::uint8_t> body(14, 0);
        body[5] = off;
        body[9] = 10;
        body[13] = static_cast<std::uint8_t>(buff);
        return MakeFrame(0xC1, 0x2D, body);
    };
    Dispatch(frame(0, 3));
    EXPECT_TRUE(hero->Object.Buff.isBuff(3));
    ASSERT_EQ(UI::Chat::SystemLines().size(), 1u);
    EXPECT_EQ(UI::Chat::SystemLines()[0].text, L"Damage and defense increased with a blessing.");
    Dispatch(frame(1, 3));
    EXPECT_FALSE(hero->Object.Buff.isBuff(3));
    Dispatch(frame(0, 0));
    Dispatch(frame(0, 206));
    EXPECT_TRUE(SetOf(hero->Object).empty());
}

}  // namespace
