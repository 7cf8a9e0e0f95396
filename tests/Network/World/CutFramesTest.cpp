// Every frame of the world routes cut at every length: fixed frames change
// nothing, lists keep only whole entries, and nothing is read past the end.

#include <gtest/gtest.h>

#include "Engine/Object/CharacterMachine.h"
#include "Engine/Object/CharacterTable.h"
#include "Engine/Object/GroundItems.h"
#include "Network/Protocol/ProtocolState.h"
#include "ViewportFrames.h"
#include "World/MapLoad/MapLoad.h"
#include "WorldTestSupport.h"

namespace {

using namespace vaar::test;

struct CutCase {
    const char* name;
    std::vector<std::uint8_t> frame;
    bool fixed;  ///< a fixed frame: any cut changes nothing
};

std::vector<std::uint8_t> Cut(std::vector<std::uint8_t> frame, std::size_t length)
{
    frame.resize(length);
    if ((frame[0] & 1) != 0) {
        frame[1] = static_cast<std::uint8_t>(length);
    } else if (length >= 3) {
        frame[1] = static_cast<std::uint8_t>(length >> 8);
        frame[2] = static_cast<std::uint8_t>(length);
    }
    return frame;
}

class CutFramesTest : public WorldTest {
protected:
    [[nodiscard]] static int State()
    {
        int live = LiveCount();
        for (const ITEM_t& item : Engine::Object::GroundItems())
            live += item.Object.Live ? 1 : 0;
        int buffs = 0;
        for (const CHARACTER& c : Engine::Object::CharacterSlots())
            buffs += static_cast<int>(c.Object.Buff.GetBuffSize());
        return live * 1000 + buffs;
    }

    std::vector<CutCase> Cases() const
    {
        PlayerEntry player;
        player.buffs = {40, 41};
        MonsterEntry monsterA;
        monsterA.buffs = {40};
        MonsterEntry monsterB;
        monsterB.keyBytes = 0x0202;
        TransformEntry transformA;
        TransformEntry transformB;
        transformB.keyBytes = 0x0302;
        transformB.buffs = {40};
        SummonEntry summonA;
        SummonEntry summonB;
        summonB.keyBytes = 0x0402;
        PreviewEntry previewA;
        PreviewEntry previewB;
        previewB.key = 0x0502;
        std::vector<std::uint8_t> items = {2};
        Append(items, {0x00, 0x05, 1, 1, 0x70, 0x15, 3, 50, 0x81, 0x12, 0x02, 7, 8});
        Append(items, {0x00, 0x06, 2, 2, 0x01, 0x05, 0, 20, 0x00});
        std::vector<std::uint8_t> money = {1};
        Append(money, Le16(4));
        Append(money, {9, 10, 1, 0, 0, 0});
        return {
            {"player", PlayerFrame(player), true},
            {"monsters", ListFrame(0x13, 2, {MonsterEntryBytes(monsterA), MonsterEntryBytes(monsterB)}), false},
            {"transformed", ListFrame(0x45, 2, {TransformEntryBytes(transformA), TransformEntryBytes(transformB)}),
             false},
            {"summons", ListFrame(0x1F, 2, {SummonEntryBytes(summonA), SummonEntryBytes(summonB)}), false},
            {"preview", ListFrame(0x68, 2, {PreviewEntryBytes(previewA), PreviewEntryBytes(previewB)}, 5 + 35 + 51),
             false},
            {"items", MakeFrame(0xC2, 0x20, items), false},
            {"money", MakeFrame(0xC1, 0x2F, money), true},
        };
    }
};

TEST_F(CutFramesTest, CutFramesApplyOnlyWholeEntries)
{
    for (const CutCase& c : Cases()) {
        Engine::Object::ResetCharactersForTests();
        ClearItems();
        const int before = State();
        Dispatch(c.frame);
        const int full = State();
        ASSERT_GT(full, before) << c.name;
        int previous = before;
        for (std::size_t length = 3; length < c.frame.size(); ++length) {
            Engine::Object::ResetCharactersForTests();
            ClearItems();
            Dispatch(Cut(c.frame, length));
            const int got = State();
            if (c.fixed)
                EXPECT_EQ(got, before) << c.name << " cut at " << length;
            EXPECT_LE(got, full) << c.name << " cut at " << length;
            EXPECT_GE(got, previous) << c.name << " cut at " << length;
            previous = got;
        }
    }
}

TEST_F(CutFramesTest, CutJoinAnswersStartNoLoad)
{
    std::vector<std::uint8_t> body(89, 1);
    body[0] = 0x03;
    const auto frame = MakeFrame(0xC1, 0xF3, body);
    ASSERT_EQ(frame.size(), 92u);
    for (std::size_t length = 4; length < frame.size(); ++length) {
        Dispatch(Cut(frame, length));
        EXPECT_FALSE(::World::MapLoad::Active()) << "cut at " << length;
        EXPECT_EQ(CharacterAttribute->Experience, 0u) << "cut at " << length;
    }
}

}  // namespace
