#include "Network/World/ItemMoves.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Engine/Object/CharacterMachine.h"
#include "Engine/Object/CharacterTable.h"
#include "Engine/Object/GroundItems.h"
#include "GameLogic/Items/PlayerShopPrices.h"
#include "Gameplay/CharacterStats/ItemRecord.h"
#include "Network/Protocol/ProtocolState.h"
#include "Network/World/HeroState.h"
#include "Network/World/InWorldHooks.h"
#include "RecordingAudio.h"
#include "UI/Chat/Chat.h"
#include "UI/Inventory/OwnItems.h"
#include "UI/Inventory/PickedItem.h"
#include "WorldTestSupport.h"

namespace {

using namespace vaar::test;
using GameLogic::Items::PlayerShop::Price;
using GameLogic::Items::PlayerShop::PriceTable;

/// A five-byte record of item type group × 512 + number.
std::vector<std::uint8_t> Record(int group, int number, int durability = 20)
{
    return {static_cast<std::uint8_t>((group << 4) | (number >> 8)), static_cast<std::uint8_t>(number & 0xFF), 0,
            static_cast<std::uint8_t>(durability), 0};
}

class ItemMovesTest : public WorldTest {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        HeroKey = 0x0090;
        Hero = CreateCharacter(HeroKey, kPlayerModelType, 10, 10, 0.0f);
        Hero->Name[0] = L'H';
        UI::Inventory::ClearAllItems();
        UI::Inventory::RestorePickedItem();
        auto& hooks = Network::World::GetInWorldHooks();
        hooks.sendInventoryRequest = [this] { ++inventoryRequests; };
        hooks.itemName = [](const tagITEM& item) { return L"Item" + std::to_wstring(item.Type); };
        hooks.replayTradeExit = [this](std::span<const std::uint8_t>) { ++tradeExits; };
        hooks.openShop = [this] { return openShop; };
        hooks.npcSaleFinished = [this] { ++salesFinished; };
        EquipmentItem = 0;
        g_bPacketAfter_EquipmentItem = 0;
    }

    void TearDown() override
    {
        UI::Inventory::ClearAllItems();
        UI::Inventory::RestorePickedItem();
        PriceTable::ms_pSeller = nullptr;
        PriceTable::ms_pBuyer = nullptr;
        Hero = nullptr;
        WorldTest::TearDown();
    }

    [[nodiscard]] int Sounds(int id) const
    {
        return static_cast<int>(std::count(audio.calls.begin(), audio.calls.end(),
                                           "PlaySound " + std::to_string(id) + " object"));
    }

    static tagITEM Item(int type, int durability = 10)
    {
        tagITEM item;
        item.Type = static_cast<std::int16_t>(type);
        item.Durability = static_cast<std::uint8_t>(durability);
        return item;
    }

    static std::vector<std::uint8_t> Answer(std::uint8_t code, std::vector<std::uint8_t> head,
                                            const std::vector<std::uint8_t>& record)
    {
        Append(head, record);
        return MakeFrame(0xC1, code, head);
    }

    RecordingAudio audio;
    int inventoryRequests = 0;
    int tradeExits = 0;
    int salesFinished = 0;
    int openShop = -1;
};

TEST_F(ItemMovesTest, InventoryListFillsEverySlotKindByNumber)
{
    std::vector<std::uint8_t> body = {0x10, 4};
    for (const auto& [slot, number] : std::vector<std::pair<int, int>>{{0, 1}, {12, 2}, {80, 3}, {210, 4}}) {
        body.push_back(static_cast<std::uint8_t>(slot));
        Append(body, Record(0, number));
    }
    Dispatch(MakeFrame(0xC2, 0xF3, body));
    EXPECT_EQ(CharacterMachine->Equipment[0].Type, 1);
    ASSERT_NE(UI::Inventory::FindPlayerItem(12), nullptr);
    EXPECT_EQ(UI::Inventory::FindPlayerItem(12)->Type, 2);
    EXPECT_EQ(UI::Inventory::FindPlayerItem(80)->Type, 3);
    EXPECT_EQ(UI::Inventory::FindPlayerItem(210)->Type, 4);
    EXPECT_EQ(log.Count("[core] [info] 0x10 [ReceiveInventory]"), 1u);

    // An empty list empties everything.
    Dispatch(MakeFrame(0xC2, 0xF3, {0x10, 0}));
    EXPECT_EQ(CharacterMachine->Equipment[0].Type, -1);
    EXPECT_EQ(UI::Inventory::FindPlayerItem(12), nullptr);
    EXPECT_EQ(UI::Inventory::FindPlayerItem(210), nullptr);
}

TEST_F(ItemMovesTest, InventoryListStopsAtTheFirstEntryThatDoesNotFit)
{
    std::vector<std::uint8_t> body = {0x10, 3, 12};
    Append(body, Record(0, 2));
    body.push_back(13);
    Append(body, Record(0, 3));
    Append(body, {14, 0, 1, 0, 5});  // five bytes left: no entry
    Dispatch(MakeFrame(0xC2, 0xF3, body));
    EXPECT_NE(UI::Inventory::FindPlayerItem(12), nullptr);
    EXPECT_NE(UI::Inventory::FindPlayerItem(13), nullptr);
    EXPECT_EQ(UI::Inventory::FindPlayerItem(14), nullptr);
}

TEST_F(ItemMovesTest, ModifyItemReplacesOwnSlotsOnlyAndSoundsByTheFramesItem)
{
    struct Case {
        const char* name;
        int slot;
        int group, number;
        bool placed;
        int sound;
    };
    const Case cases[] = {
        {"equipment_slot", 5, 0, 9, false, 69},
        {"grid", 20, 0, 9, true, 69},
        {"special_item", 21, 14, 28, true, 727},
        {"shop_slot", 205, 0, 9, false, 69},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        audio.calls.clear();
        UI::Inventory::PickItem(30);
        Dispatch(Answer(0xF3, {0x14, static_cast<std::uint8_t>(c.slot)}, Record(c.group, c.number)));
        EXPECT_FALSE(UI::Inventory::HasPickedItem());
        EXPECT_EQ(UI::Inventory::FindPlayerItem(c.slot) != nullptr, c.placed);
        EXPECT_EQ(Sounds(c.sound), 1);
    }
    EXPECT_EQ(CharacterMachine->Equipment[5].Type, -1);

    // The gamble shop keeps it quiet.
    audio.calls.clear();
    Network::World::GetInWorldHooks().gambleActive = [] { return true; };
    Dispatch(Answer(0xF3, {0x14, 20}, Record(0, 9)));
    EXPECT_EQ(Sounds(69), 0);
}

TEST_F(ItemMovesTest, RefusedItemAsksForTheInventory)
{
    ASSERT_TRUE(UI::Inventory::InsertItem(40, Item(5)));
    Dispatch(Answer(0x22, {40}, Record(0, 6)));
    EXPECT_EQ(inventoryRequests, 1);
    Dispatch(Answer(0x32, {40}, Record(0, 6)));
    EXPECT_EQ(inventoryRequests, 2);
}

TEST_F(ItemMovesTest, PickUpOfZudSetsItAndShowsOnlyAGain)
{
    struct Case {
        const char* name;
        std::uint32_t before, after;
        std::size_t lines;
    };
    const Case cases[] = {{"gain", 100, 350, 1}, {"same", 350, 350, 0}, {"lower", 350, 20, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UI::Chat::ClearSystemLines();
        CharacterMachine->Gold = c.before;
        SendGetItem = 3;
        Dispatch(MakeFrame(0xC1, 0x22, {254, static_cast<std::uint8_t>(c.after >> 24),
                                        static_cast<std::uint8_t>(c.after >> 16), static_cast<std::uint8_t>(c.after >> 8),
                                        static_cast<std::uint8_t>(c.after)}));
        EXPECT_EQ(CharacterMachine->Gold, c.after);
        EXPECT_EQ(SendGetItem, -1);
        EXPECT_EQ(UI::Chat::SystemLines().size(), c.lines);
    }
    ASSERT_TRUE(UI::Chat::SystemLines().empty());

    // Cut short: the zud limit message and nothing else.
    Dispatch(MakeFrame(0xC1, 0x22, {254, 0, 0}));
    EXPECT_EQ(CharacterMachine->Gold, 20u);
    ASSERT_EQ(UI::Chat::SystemLines().size(), 1u);
    EXPECT_EQ(UI::Chat::SystemLines()[0].text, L"You have reached your Zud limit.");
    EXPECT_EQ(UI::Chat::SystemLines()[0].messageType, 4);
}

TEST_F(ItemMovesTest, PickUpForAForeignSlotNamesTheGroundItem)
{
    ItemKey = 7;
    Items[7].Item = Item(333);
    Dispatch(Answer(0x22, {230}, Record(0, 9)));
    EXPECT_EQ(UI::Inventory::FindPlayerItem(230), nullptr);
    ASSERT_EQ(UI::Chat::SystemLines().size(), 1u);
    EXPECT_EQ(UI::Chat::SystemLines()[0].text, L"Item333 Obtained");

    UI::Chat::ClearSystemLines();
    Dispatch(Answer(0x22, {25}, Record(0, 9)));
    ASSERT_NE(UI::Inventory::FindPlayerItem(25), nullptr);
    EXPECT_EQ(UI::Chat::SystemLines()[0].text, L"Item9 Obtained");
    EXPECT_EQ(log.Count("[core] [info] 0x22 [ReceiveGetItem(25)]"), 1u);
}

TEST_F(ItemMovesTest, MoveAnswerPlacesByContainer)
{
    std::vector<int> mixed;
    Network::World::GetInWorldHooks().mixItemPlaced = [&](int container, int, const tagITEM&) {
        mixed.push_back(container);
    };
    ASSERT_TRUE(UI::Inventory::InsertItem(30, Item(9)));
    UI::Inventory::PickItem(30);
    EquipmentItem = 1;
    Dispatch(Answer(0x24, {0, 31}, Record(0, 9)));
    EXPECT_EQ(EquipmentItem, 0);
    EXPECT_EQ(UI::Inventory::FindPlayerItem(30), nullptr);
    EXPECT_NE(UI::Inventory::FindPlayerItem(31), nullptr);
    EXPECT_EQ(Sounds(29), 1);

    Dispatch(Answer(0x24, {7, 1}, Record(0, 9)));
    EXPECT_EQ(mixed, std::vector<int>{7});

    // Container 4 places nothing but still sounds and replays a held trade exit.
    g_bPacketAfter_EquipmentItem = 1;
    Dispatch(Answer(0x24, {4, 1}, Record(0, 9)));
    EXPECT_EQ(Sounds(29), 3);
    EXPECT_EQ(tradeExits, 1);
    EXPECT_EQ(g_bPacketAfter_EquipmentItem, 0);
    EXPECT_EQ(mixed.size(), 1u);

    // A refusal puts the held item back and also replays.
    UI::Inventory::PickItem(31);
    g_bPacketAfter_EquipmentItem = 1;
    Dispatch(Answer(0x24, {255, 0}, Record(0, 9)));
    EXPECT_FALSE(UI::Inventory::HasPickedItem());
    EXPECT_EQ(tradeExits, 2);
}

TEST_F(ItemMovesTest, ShopPricesMoveWithTheItem)
{
    GameLogic::Items::PlayerShop::PriceMap seller;
    PriceTable::ms_pSeller = &seller;
    openShop = 1;
    for (const int target : {20, 215}) {
        SCOPED_TRACE(target);
        seller.clear();
        seller[210] = Price{500, 1, 0};
        ASSERT_TRUE(UI::Inventory::InsertItem(210, Item(9)));
        UI::Inventory::PickItem(210);
        Dispatch(Answer(0x24, {0, static_cast<std::uint8_t>(target)}, Record(0, 9)));
        EXPECT_EQ(seller.count(210), 0u);
        EXPECT_EQ(seller.count(target), target > 203 ? 1u : 0u);
        UI::Inventory::ClearAllItems();
    }
    EXPECT_EQ(seller.at(215).amount, 500);
}

TEST_F(ItemMovesTest, DurabilityReachesWornGridAndExtensionItems)
{
    CharacterMachine->Equipment[11] = Item(50, 30);
    ASSERT_TRUE(UI::Inventory::InsertItem(80, Item(51, 30)));
    Network::World::EnableUse = 10;
    Dispatch(MakeFrame(0xC1, 0x2A, {11, 7, 0}));
    EXPECT_EQ(CharacterMachine->Equipment[11].Durability, 7);
    EXPECT_EQ(Network::World::EnableUse, 10);
    Dispatch(MakeFrame(0xC1, 0x2A, {80, 6, 1}));
    EXPECT_EQ(UI::Inventory::FindPlayerItem(80)->Durability, 6);
    EXPECT_EQ(Network::World::EnableUse, 0);
    Dispatch(MakeFrame(0xC1, 0x2A, {90, 6, 0}));  // no item: skipped
}

TEST_F(ItemMovesTest, DeleteRepairBuyAndSell)
{
    ASSERT_TRUE(UI::Inventory::InsertItem(15, Item(9)));
    Network::World::EnableUse = 10;
    Dispatch(MakeFrame(0xC1, 0x28, {15, 1}));
    EXPECT_EQ(UI::Inventory::FindPlayerItem(15), nullptr);
    EXPECT_EQ(Network::World::EnableUse, 0);

    Dispatch(MakeFrame(0xC1, 0x34, {0, 0x10, 0x27, 0, 0}));
    EXPECT_EQ(CharacterMachine->Gold, 10000u);
    EXPECT_EQ(Sounds(37), 1);
    Dispatch(MakeFrame(0xC1, 0x34, {0, 0, 0, 0, 0}));
    EXPECT_EQ(CharacterMachine->Gold, 10000u);

    BuyCost = 90;
    Dispatch(Answer(0x32, {254}, {}));
    EXPECT_EQ(BuyCost, 0);
    ASSERT_EQ(UI::Chat::ChatLines().size(), 1u);
    EXPECT_EQ(UI::Chat::ChatLines()[0].text, L"Cannot be traded.");
    EXPECT_EQ(UI::Chat::ChatLines()[0].speaker, L"H");

    UI::Chat::ClearChatLines();
    ASSERT_TRUE(UI::Inventory::InsertItem(16, Item(9)));
    UI::Inventory::PickItem(16);
    Dispatch(MakeFrame(0xC1, 0x33, {1, 0x20, 0x4E, 0, 0}));
    EXPECT_EQ(CharacterMachine->Gold, 20000u);
    EXPECT_EQ(UI::Inventory::FindPlayerItem(16), nullptr);
    Dispatch(MakeFrame(0xC1, 0x33, {255, 0, 0, 0, 0}));
    ASSERT_EQ(UI::Chat::ChatLines().size(), 1u);
    EXPECT_EQ(UI::Chat::ChatLines()[0].text, L"Cannot be sold.");
    EXPECT_EQ(salesFinished, 2);
}

TEST_F(ItemMovesTest, HelperItemTimersAndFlags)
{
    struct Case {
        int kind;
        float timer;
        std::uint8_t flag;
    };
    const Case cases[] = {{0, 1000.0f, 0x01}, {1, 1000.0f, 0x02}, {2, 1000.0f, 0x08}};
    for (const Case& c : cases) {
        CharacterAttribute->HeroStateFlags = 0;
        Network::World::EnableUse = 10;
        Dispatch(MakeFrame(0xC1, 0x29, {static_cast<std::uint8_t>(c.kind), 40, 0}));
        EXPECT_FLOAT_EQ(CharacterAttribute->HeroStateTimers[c.kind], c.timer);
        EXPECT_EQ(CharacterAttribute->HeroStateFlags, c.flag);
        EXPECT_EQ(Network::World::EnableUse, 0);
    }
    CharacterAttribute->HeroStateFlags = 0;
    Network::World::EnableUse = 10;
    Dispatch(MakeFrame(0xC1, 0x29, {3, 40, 0}));
    EXPECT_EQ(CharacterAttribute->HeroStateFlags, 0);
    EXPECT_EQ(Network::World::EnableUse, 0);
}

}  // namespace
