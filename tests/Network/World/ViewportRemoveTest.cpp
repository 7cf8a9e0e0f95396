#include "Network/World/ViewportRemove.h"

#include <gtest/gtest.h>

#include "Engine/Object/CharacterTable.h"
#include "Engine/Object/GroundItems.h"
#include "Engine/Object/WorldObjects/GroundItemDrops.h"
#include "Network/World/BuffEffects.h"
#include "Network/World/WorldHooks.h"
#include "Render/Effects/Pools/EffectRequests.h"
#include "UI/Windows/Windows.h"
#include "ViewportFrames.h"
#include "WorldTestSupport.h"

namespace {

using namespace vaar::test;
using Render::EffectPools::CountEffectRequests;
using Render::EffectPools::RequestKind;

constexpr unsigned kPurchaseShopWindow = 17;

class ViewportRemoveTest : public WorldTest {
protected:
    static CHARACTER& Player(int key)
    {
        CHARACTER* c = CreateCharacter(key, kPlayerModelType, 5, 5, 0.0f);
        c->Object.Kind = 1;
        return *c;
    }

    static std::vector<std::uint8_t> DeleteFrame(const std::vector<int>& keys)
    {
        std::vector<std::uint8_t> body{static_cast<std::uint8_t>(keys.size())};
        for (const int key : keys)
            Append(body, Be16(key));
        return MakeFrame(0xC1, 0x14, body);
    }

    static std::vector<std::uint8_t> ItemEntry(int index, int x, int y, std::vector<std::uint8_t> record)
    {
        std::vector<std::uint8_t> entry = Be16(index);
        Append(entry, {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y)});
        Append(entry, record);
        return entry;
    }
};

TEST_F(ViewportRemoveTest, RemovalEndsEveryBuffThenFreesTheSlot)
{
    DefineBuff(7);
    DefineBuff(8);
    CHARACTER& c = Player(322);
    for (int buff : {7, 8, 40})
        Network::World::RegisterBuff(buff, &c.Object, 0);
    Render::EffectPools::ClearEffectRequests();
    Player(323);
    calls.browsedShopSlot = FindCharacterIndex(322);
    const ShownWindows windows({kPurchaseShopWindow});

    Dispatch(DeleteFrame({322, 0x7FFF}));

    EXPECT_FALSE(UI::Windows::IsVisible(kPurchaseShopWindow)) << "the browsed shop's owner left";

    EXPECT_EQ(SlotOf(322), -1);
    EXPECT_GE(SlotOf(323), 0);
    EXPECT_EQ(CountEffectRequests(RequestKind::DeleteEffect, "BITMAP_LIGHT"), 2);
    EXPECT_EQ(calls.crownSwitches, (std::vector<int>{0, 1}));
    EXPECT_EQ(calls.shopTitlesRemoved, (std::vector<int>{322, 0x7FFF}));
}

TEST_F(ViewportRemoveTest, OnlyTheBrowsedShopsOwnerClosesThePurchaseShop)
{
    struct Case {
        const char* name;
        int browsedKey;  ///< the owner of the browsed shop; -1 none
        bool shopOpen;
    };
    const Case cases[] = {{"owner_removed", 322, false}, {"other_owner", 323, true}, {"no_shop_browsed", -1, true}};
    for (const Case& c : cases) {
        Engine::Object::ResetCharactersForTests();
        Player(322);
        Player(323);
        calls.browsedShopSlot = c.browsedKey < 0 ? -1 : FindCharacterIndex(c.browsedKey);
        const ShownWindows windows({kPurchaseShopWindow});
        Dispatch(DeleteFrame({322}));
        EXPECT_EQ(SlotOf(322), -1) << c.name;
        EXPECT_EQ(UI::Windows::IsVisible(kPurchaseShopWindow), c.shopOpen) << c.name;
    }
}

TEST_F(ViewportRemoveTest, ItemListSkipsAnIndexPastTheTableAndReadsTheNextEntry)
{
    const std::vector<std::uint8_t> withOption = {0x70, 0x15, 3, 50, 0x01, 0x12};
    const std::vector<std::uint8_t> plain = {0x01, 0x05, 0, 20, 0x00};
    Dispatch(ListFrame(0x20, 2, {ItemEntry(1200, 1, 1, withOption), ItemEntry(0x8000 | 7, 20, 30, plain)}));

    EXPECT_FALSE(Items[1200 - 1000].Object.Live);
    ASSERT_TRUE(Items[7].Object.Live);
    EXPECT_EQ(Items[7].Item.Type, 261);
    EXPECT_TRUE(Items[7].FreshlyDropped);
    EXPECT_FLOAT_EQ(Items[7].Object.Position[0], 2050.0f);
    EXPECT_FLOAT_EQ(Items[7].Object.Position[1], 3050.0f);
    EXPECT_EQ(calls.helperItems, std::vector<int>{7});
    EXPECT_EQ(log.Count("[core] [info] 0x20 [ReceiveCreateItemViewport]"), 1u);
}

TEST_F(ViewportRemoveTest, ItemRecordCutShortMakesNoItem)
{
    // Sockets announced, count byte says three, only one socket byte sent.
    const std::vector<std::uint8_t> cut = {0x70, 0x15, 3, 50, 0x80, 0x03, 1};
    Dispatch(ListFrame(0x20, 1, {ItemEntry(9, 1, 1, cut)}));
    EXPECT_FALSE(Items[9].Object.Live);
    EXPECT_TRUE(calls.helperItems.empty());
}

TEST_F(ViewportRemoveTest, MoneyHeaps)
{
    struct Case {
        const char* name;
        std::size_t length;
        int index;
        bool live;
    };
    const Case cases[] = {{"placed", 12, 4, true}, {"short", 11, 4, false}, {"index_past_table", 12, 1000, false}};
    for (const Case& c : cases) {
        ClearItems();
        std::vector<std::uint8_t> body{1};
        Append(body, Le16(c.index));
        Append(body, {9, 10, 0x40, 0x42, 0x0F, 0x00});
        auto frame = MakeFrame(0xC1, 0x2F, body);
        frame.resize(c.length);
        frame[1] = static_cast<std::uint8_t>(c.length);
        Dispatch(frame);
        EXPECT_EQ(Items[4].Object.Live, c.live) << c.name;
        if (c.live)
            EXPECT_EQ(Items[4].Money, 1000000u) << c.name;
    }
    EXPECT_EQ(log.Count("[core] [error] safe_cast<PCREATE_MONEY>: received 11 bytes, expected at least 12 -- packet "
                        "dropped"),
              1u);
}

TEST_F(ViewportRemoveTest, ItemRemovalTakesAnIndexPastTheTableAsPlaceZero)
{
    const float at[3] = {0, 0, 0};
    CreateMoneyDrop(0, 5, at, false);
    CreateMoneyDrop(3, 5, at, false);
    std::vector<std::uint8_t> body{2};
    Append(body, Be16(1000));
    Append(body, Be16(3));
    Dispatch(MakeFrame(0xC2, 0x21, body));
    EXPECT_FALSE(Items[0].Object.Live);
    EXPECT_FALSE(Items[3].Object.Live);
    EXPECT_EQ(calls.helperDeleted, (std::vector<int>{0, 3}));
}

TEST_F(ViewportRemoveTest, DropAnswer)
{
    struct Case {
        const char* name;
        std::uint8_t result;
        std::vector<std::string> events;
    };
    const Case cases[] = {{"refused", 0, {"restore"}}, {"accepted", 1, {"remove 14", "discard"}}};
    for (const Case& c : cases) {
        calls.events.clear();
        Network::World::SendDropItem = 14;
        Dispatch(MakeFrame(0xC1, 0x23, {c.result, 14}));
        EXPECT_EQ(calls.events, c.events) << c.name;
        EXPECT_EQ(Network::World::SendDropItem, -1) << c.name;
    }
}

TEST_F(ViewportRemoveTest, LevelUpEffectByClassStage)
{
    struct Case {
        const char* name;
        std::uint8_t cls;
        int joints;
        int effects;
    };
    // Class 0 is a first-stage class, 12 a third-stage one.
    const Case cases[] = {{"first_stage", 0, 15, 1}, {"third_stage", 12, 20, 0}};
    for (const Case& c : cases) {
        Render::EffectPools::ClearEffectRequests();
        CHARACTER& player = Player(0x0101);
        player.Class = c.cls;
        Dispatch(MakeFrame(0xC1, 0x48, {0x01, 0x01, 16}));
        EXPECT_EQ(CountEffectRequests(RequestKind::CreateJoint, 32131), c.joints) << c.name;
        EXPECT_EQ(CountEffectRequests(RequestKind::CreateEffect, 32141), c.effects) << c.name;
    }
}

TEST_F(ViewportRemoveTest, EffectForAMonsterKeyDoesNothing)
{
    CHARACTER* monster = CreateMonster(7, 3, 3, 0x0202);
    ASSERT_NE(monster, nullptr);
    Dispatch(MakeFrame(0xC1, 0x48, {0x02, 0x02, 16}));
    EXPECT_TRUE(Render::EffectPools::EffectRequests().empty());
}

}  // namespace
