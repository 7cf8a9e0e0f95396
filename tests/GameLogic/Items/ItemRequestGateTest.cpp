#include "GameLogic/Items/ItemRequestGate.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using namespace GameLogic::Items;

class ItemRequestGateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ports.sendMove = [this](const ItemMoveRequest& request) { moves.push_back(request); };
        ports.sendUse = [this](std::uint8_t slot, std::uint8_t target, std::uint8_t fruit) {
            uses.push_back({slot, target, fruit});
        };
        ports.canUseItems = [this] { return canUse; };
        ports.systemLog = [this](const wchar_t* text, int type) { lines.push_back(std::to_wstring(type) + L" " + text); };
    }

    struct Use {
        std::uint8_t slot;
        std::uint8_t target;
        std::uint8_t fruit;
    };
    ItemRequestPorts ports;
    std::vector<ItemMoveRequest> moves;
    std::vector<Use> uses;
    std::vector<std::wstring> lines;
    bool canUse = true;
    std::uint8_t moveLock = 0;
    std::int32_t useLock = 0;
};

TEST_F(ItemRequestGateTest, OneMoveWaitsAtATime)
{
    const ItemMoveRequest request{0, 12, 0, 3, 7183, 2, 255};
    EXPECT_TRUE(RequestItemMove(moveLock, request, ports));
    EXPECT_FALSE(RequestItemMove(moveLock, request, ports)) << "the second in the same frame";
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].sourceSlot, 12);
    EXPECT_EQ(moves[0].targetSlot, 3);
    EXPECT_EQ(moveLock, 1);
    moveLock = 0;  // the server's answer
    EXPECT_TRUE(RequestItemMove(moveLock, request, ports));
}

TEST_F(ItemRequestGateTest, MoveWithoutAnItemSendsNothing)
{
    EXPECT_FALSE(RequestItemMove(moveLock, std::nullopt, ports));
    EXPECT_TRUE(moves.empty());
    EXPECT_EQ(moveLock, 0);
}

TEST_F(ItemRequestGateTest, UseWaitsForTheAnswer)
{
    EXPECT_EQ(RequestItemUse(useLock, 14, 0, true, ports), ItemUseOutcome::Sent);
    EXPECT_EQ(useLock, kUseLockStart);
    EXPECT_EQ(RequestItemUse(useLock, 15, 0, true, ports), ItemUseOutcome::Waiting);
    EXPECT_TRUE(lines.empty()) << "a waiting use is refused silently";
    useLock = 0;
    EXPECT_EQ(RequestItemUse(useLock, 16, 2, false, ports), ItemUseOutcome::Sent);
    ASSERT_EQ(uses.size(), 2u);
    EXPECT_EQ(uses[0].slot, 14);
    EXPECT_EQ(uses[0].fruit, 0) << "flag set: fruit usage 0";
    EXPECT_EQ(uses[1].target, 2);
    EXPECT_EQ(uses[1].fruit, 1);
}

TEST_F(ItemRequestGateTest, UseWhileTradingIsRefusedWithALine)
{
    canUse = false;
    EXPECT_EQ(RequestItemUse(useLock, 14, 0, true, ports), ItemUseOutcome::NotHere);
    EXPECT_TRUE(uses.empty());
    EXPECT_EQ(useLock, 0);
    EXPECT_EQ(lines, std::vector<std::wstring>{L"4 You cannot use your items while using the vault or while trading."});
}

TEST(PetInfoRequestTest, OnlyThePetSlotsAsk)
{
    struct Case {
        int type;
        int slot;
        bool asks;
        std::uint8_t kind;
    };
    for (const Case& c : {Case{6660, 8, true, 1}, Case{6661, 1, true, 0}, Case{100, 1, true, 0},
                          Case{6660, 1, false, 0}, Case{6661, 8, false, 0}, Case{100, 2, false, 0}}) {
        const auto request = GetPetInfoRequest(c.type, c.slot, 5);
        ASSERT_EQ(request.has_value(), c.asks) << c.type << "@" << c.slot;
        if (request) {
            EXPECT_EQ(request->petKind, c.kind);
            EXPECT_EQ(request->slot, c.slot);
            EXPECT_EQ(request->storage, 5);
        }
    }
}

}  // namespace
