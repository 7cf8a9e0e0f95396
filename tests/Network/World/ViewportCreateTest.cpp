#include "Network/World/ViewportCreate.h"

#include <gtest/gtest.h>

#include "Engine/Object/CharacterTable.h"
#include "Network/Protocol/ProtocolState.h"
#include "Network/World/BuffEffects.h"
#include "Render/Effects/Pools/EffectRequests.h"
#include "Render/Effects/Pools/Particles.h"
#include "ViewportFrames.h"
#include "World/MapManager/MapManager.h"
#include "WorldTestSupport.h"

namespace {

using namespace vaar::test;
using Render::EffectPools::CountEffectRequests;
using Render::EffectPools::RequestKind;

class ViewportCreateTest : public WorldTest {};

TEST_F(ViewportCreateTest, PlayerEntryPlacesTheCharacter)
{
    PlayerEntry entry;
    entry.buffs = {40};
    Dispatch(PlayerFrame(entry));

    const int slot = SlotOf(0x0101);
    ASSERT_GE(slot, 0);
    const CHARACTER& c = CharactersClient[slot];
    EXPECT_STREQ(c.Name, L"Vedo");
    EXPECT_EQ(c.PositionX, 120);
    EXPECT_EQ(c.PositionY, 130);
    EXPECT_EQ(c.TargetX, 122);
    EXPECT_EQ(c.TargetY, 131);
    EXPECT_EQ(c.PkLevel, 2);
    EXPECT_FLOAT_EQ(c.Object.Angle[2], 90.0f);
    EXPECT_EQ(c.Object.Kind, 1);
    EXPECT_EQ(c.Object.Type, kPlayerModelType);
    EXPECT_EQ(c.ViewportWords[0], 0x1234);
    EXPECT_EQ(c.ViewportWords[1], 0x5678);
    EXPECT_EQ(c.Walking, 1);
    EXPECT_TRUE(c.Object.Buff.isBuff(40));
    EXPECT_EQ(log.Count("[core] [info] 0x12 [ReceiveCreatePlayerViewportExtended]"), 1u);
}

TEST_F(ViewportCreateTest, PlayerArrivingByTeleportFadesInAtTheTileCentre)
{
    PlayerEntry entry;
    entry.teleport = true;
    Dispatch(PlayerFrame(entry));
    const CHARACTER& c = CharactersClient[SlotOf(0x0101)];
    EXPECT_FLOAT_EQ(c.Object.Position[0], 12050.0f);
    EXPECT_FLOAT_EQ(c.Object.Position[1], 13050.0f);
    EXPECT_FLOAT_EQ(c.Object.Alpha, 0.0f);
    EXPECT_EQ(c.Walking, 0);
    EXPECT_EQ(CountEffectRequests(RequestKind::CreateEffect, 32142), 1);
}

TEST_F(ViewportCreateTest, SecondEntryReCreatesTheSameSlotAndTheHeroKeepsItsBuffs)
{
    PlayerEntry hero;
    hero.key = 0x0011;
    hero.buffs = {40, 41};
    PlayerEntry other;
    other.key = 0x0012;
    other.buffs = {40};
    Dispatch(PlayerFrame(hero));
    Dispatch(PlayerFrame(other));
    Hero = &CharactersClient[SlotOf(0x0011)];
    const int heroSlot = SlotOf(0x0011);
    const int otherSlot = SlotOf(0x0012);

    hero.buffs.clear();
    other.buffs.clear();
    Dispatch(PlayerFrame(hero));
    Dispatch(PlayerFrame(other));

    EXPECT_EQ(LiveCount(), 2);
    EXPECT_EQ(SlotOf(0x0011), heroSlot);
    EXPECT_EQ(SlotOf(0x0012), otherSlot);
    EXPECT_TRUE(Hero->Object.Buff.isBuff(40));
    EXPECT_TRUE(Hero->Object.Buff.isBuff(41));
    EXPECT_FALSE(CharactersClient[otherSlot].Object.Buff.isBuff(40));
}

TEST_F(ViewportCreateTest, PlayerFrameWhoseBuffsRunPastTheEndChangesNothing)
{
    PlayerEntry entry;
    entry.buffs = {40, 41};
    auto frame = PlayerFrame(entry);
    frame.pop_back();
    frame[2] = static_cast<std::uint8_t>(frame.size());
    Dispatch(frame);
    EXPECT_EQ(LiveCount(), 0);
}

TEST_F(ViewportCreateTest, TransformedNameHoldingTheMarkerIsSkippedAndTheNextEntryRead)
{
    TransformEntry skipped;
    skipped.name = "xorvikx";
    skipped.buffs = {40, 41};
    TransformEntry next;
    next.keyBytes = 0x0302;
    next.name = "Zavid";
    Dispatch(ListFrame(0x45, 2, {TransformEntryBytes(skipped), TransformEntryBytes(next)}));

    EXPECT_EQ(SlotOf(0x0301), -1);
    const int slot = SlotOf(0x0302);
    ASSERT_GE(slot, 0);
    EXPECT_STREQ(CharactersClient[slot].Name, L"Zavid");
    EXPECT_EQ(CharactersClient[slot].Transformed, 1);
    EXPECT_EQ(CharactersClient[slot].Object.Kind, 1);
    EXPECT_FLOAT_EQ(CharactersClient[slot].Object.Angle[2], 180.0f);
    EXPECT_EQ(log.Count("[core] [info] 0x45 [ReceiveCreateTransformViewport(2)]"), 1u);
}

TEST_F(ViewportCreateTest, TransformedEntryWithSeventeenBuffsEndsTheList)
{
    TransformEntry first;
    TransformEntry second;
    second.keyBytes = 0x0302;
    second.buffs.assign(17, 40);
    Dispatch(ListFrame(0x45, 2, {TransformEntryBytes(first), TransformEntryBytes(second)}));
    EXPECT_GE(SlotOf(0x0301), 0);
    EXPECT_EQ(SlotOf(0x0302), -1);
    EXPECT_EQ(log.Count("[core] [info] 0x45 [ReceiveCreateTransformViewport(2)]"), 0u);
}

TEST_F(ViewportCreateTest, TransformEntryLengthTable)
{
    struct Case {
        const char* name;
        int buffCount;
        std::size_t bytesPresent;
        std::size_t length;
        bool valid;
    };
    const Case cases[] = {
        {"no_buffs", 0, 47, 47, true},
        {"sixteen_buffs", 16, 63, 63, true},
        {"seventeen_buffs", 17, 64, 0, false},
        {"buffs_cut", 3, 49, 0, false},
        {"fixed_part_cut", 0, 46, 0, false},
    };
    for (const Case& c : cases) {
        TransformEntry entry;
        entry.buffCount = c.buffCount;
        auto bytes = TransformEntryBytes(entry);
        bytes.resize(c.bytesPresent, 40);
        const auto got = Network::World::TransformViewportEntryLength(bytes, 0);
        EXPECT_EQ(got.valid, c.valid) << c.name;
        EXPECT_EQ(got.length, c.length) << c.name;
    }
}

TEST_F(ViewportCreateTest, MonsterWithBothTopBitsAppearsAndKeepsBitFourteen)
{
    MonsterEntry entry;
    entry.keyBytes = 0xC005;
    entry.type = 300;
    entry.byte2Flags = 0x80 | (5 << 4);
    entry.buffs = {40};
    Dispatch(ListFrame(0x13, 1, {MonsterEntryBytes(entry)}));

    const int slot = SlotOf(0x4005);
    ASSERT_GE(slot, 0);
    const CHARACTER& c = CharactersClient[slot];
    EXPECT_EQ(c.MonsterIndex, 300);
    EXPECT_EQ(calls.appeared, std::vector<int>{0x4005});
    EXPECT_TRUE(calls.teleported.empty());
    EXPECT_EQ(calls.helperTargets, std::vector<int>{0x4005});
    EXPECT_EQ(c.ExtraFlags[0], 1);
    EXPECT_EQ(c.ExtraFlags[1], 5);
    EXPECT_TRUE(c.Object.Buff.isBuff(40));
}

TEST_F(ViewportCreateTest, MonstersInTheEventWorldsWalkOnlyForTheHeroKey)
{
    struct Case {
        const char* name;
        int world;
        int key;
        int walking;
    };
    const Case cases[] = {{"event_world_other", 66, 0x0201, 0},
                          {"event_world_hero", 66, 0x0033, 1},
                          {"field_world", 64, 0x0201, 1}};
    for (const Case& c : cases) {
        Engine::Object::ResetCharactersForTests();
        gMapManager.WorldActive = c.world;
        HeroKey = 0x0033;
        MonsterEntry entry;
        entry.keyBytes = c.key;
        Dispatch(ListFrame(0x13, 1, {MonsterEntryBytes(entry)}));
        ASSERT_GE(SlotOf(c.key), 0) << c.name;
        EXPECT_EQ(CharactersClient[SlotOf(c.key)].Walking, c.walking) << c.name;
    }
}

TEST_F(ViewportCreateTest, MonsterListKeepsTheEntriesBeforeOneThatDoesNotFit)
{
    MonsterEntry first;
    MonsterEntry second;
    second.keyBytes = 0x0202;
    second.buffs = {40, 41, 42};
    auto frame = ListFrame(0x13, 2, {MonsterEntryBytes(first), MonsterEntryBytes(second)});
    frame.resize(frame.size() - 1);
    frame[1] = static_cast<std::uint8_t>(frame.size() >> 8);
    frame[2] = static_cast<std::uint8_t>(frame.size());
    Dispatch(frame);
    EXPECT_GE(SlotOf(0x0201), 0);
    EXPECT_EQ(SlotOf(0x0202), -1);
}

TEST_F(ViewportCreateTest, SummonsAreNamedAfterTheirOwner)
{
    SummonEntry stone;
    stone.type = 155;
    SummonEntry pet;
    pet.keyBytes = 0x8402;
    pet.type = 151;
    pet.pkLevel = 6;
    Dispatch(ListFrame(0x1F, 2, {SummonEntryBytes(stone), SummonEntryBytes(pet)}));

    const int stoneSlot = SlotOf(0x0401);
    const int petSlot = SlotOf(0x0402);
    ASSERT_GE(stoneSlot, 0);
    ASSERT_GE(petSlot, 0);
    EXPECT_NE(std::wstring(CharactersClient[stoneSlot].Name).find(L"Ruvo"), std::wstring::npos);
    EXPECT_EQ(CharactersClient[stoneSlot].Level, 4);
    EXPECT_STREQ(CharactersClient[petSlot].Name, L"Zud of Ruvo");
    EXPECT_EQ(CharactersClient[petSlot].PkLevel, 6);
    EXPECT_EQ(calls.appeared, std::vector<int>{0x0402});
    EXPECT_EQ(CountEffectRequests(RequestKind::CreateEffect, 284), 1);
    EXPECT_EQ(log.Count("[core] [info] 0x1F [ReceiveCreateSummonViewport(2)]"), 1u);
}

TEST_F(ViewportCreateTest, PreviewEntriesNeedAFullRecordLeft)
{
    PreviewEntry skipped;
    skipped.kind = 4;
    skipped.buffs = {40, 41};
    PreviewEntry player;
    player.key = 0x0502;
    PreviewEntry last;
    last.key = 0x0503;
    last.kind = 2;
    // The last entry's 35 bytes fit, but the 51-byte record does not.
    Dispatch(ListFrame(0x68, 3, {PreviewEntryBytes(skipped), PreviewEntryBytes(player), PreviewEntryBytes(last)}));

    EXPECT_EQ(SlotOf(0x0501), -1);
    const int slot = SlotOf(0x0502);
    ASSERT_GE(slot, 0);
    EXPECT_EQ(CharactersClient[slot].Object.Kind, 128);
    EXPECT_STREQ(CharactersClient[slot].Name, L"   ");
    EXPECT_EQ(SlotOf(0x0503), -1);
    EXPECT_EQ(log.Count("[core] [error] safe_cast<PRECEIVE_PREVIEW_PORT_EXTENDED>: received 35 bytes, expected at "
                        "least 51 -- packet dropped"),
              1u);
}

TEST_F(ViewportCreateTest, FullTableHandsOutTheSpareWhichStaysOutOfView)
{
    for (int key = 1; key <= kMaxCharactersClient; ++key)
        (void)CreateCharacter(key, kPlayerModelType, 1, 1, 0.0f);
    PlayerEntry entry;
    entry.key = 0x2000;
    Dispatch(PlayerFrame(entry));
    EXPECT_EQ(LiveCount(), kMaxCharactersClient);
    EXPECT_EQ(SlotOf(0x2000), -1);
}

}  // namespace
