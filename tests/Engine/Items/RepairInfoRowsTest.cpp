#include "Engine/Items/RepairInfoRows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Items/TooltipRows.h"
#include "Engine/Object/GoldText.h"
#include "Engine/Object/ItemPrices.h"
#include "Engine/Object/RepairCost.h"
#include "Engine/Object/ShopWindowServices.h"
#include "Gameplay/CharacterStats/ItemRecord.h"
#include "TooltipFixture.h"

namespace {

using namespace Engine::Items;
using Engine::Items::Testing::TooltipFixture;

constexpr int kSword = 5;
constexpr int kTicket = 14 * 512 + 3;

std::vector<std::wstring> Rows()
{
    std::vector<std::wstring> rows;
    for (int i = 0; i < TextNum; ++i)
        rows.emplace_back(TextList[i]);
    return rows;
}

class RepairInfoRowsTest : public testing::Test {
protected:
    RepairInfoRowsTest()
    {
        for (int type : {kSword, kTicket}) {
            fixture.Item(type).durability = 30;
            fixture.Item(type).buyPrice = 30'000;
        }
        std::wcsncpy(fixture.Item(kSword).name, L"Pale Blade", 49);
        std::wcsncpy(fixture.Item(kTicket).name, L"Gate Pass", 49);
        std::vector<Data::Items::ItemDefinition> definitions{TooltipFixture::Named(0, kSword, "Pale Blade"),
                                                             TooltipFixture::Named(14, 3, "Gate Pass")};
        TooltipFixture::Database().Build(definitions);
        Engine::Object::GetShopWindowServices().isInventoryOpen = [] { return true; };
    }
    ~RepairInfoRowsTest() override { Engine::Object::ResetShopWindowServices(); }

    static tagITEM Item(int type, int durability)
    {
        tagITEM item;
        item.Type = static_cast<std::int16_t>(type);
        item.Durability = static_cast<std::uint8_t>(durability);
        return item;
    }

    TooltipFixture fixture;
};

TEST_F(RepairInfoRowsTest, WornItemShowsItsSelfRepairCost)
{
    const tagITEM item = Item(kSword, 10);
    const long cost = CalcSelfRepairCost(static_cast<long>(ItemValue(&item, 2)), 10, 30, kSword);
    ASSERT_GT(cost, 0);
    wchar_t costText[64];
    ConvertGold(static_cast<double>(cost), costText, 64);

    const RepairInfo info = BuildRepairInfoText(item);
    EXPECT_EQ(info.state, 2);
    EXPECT_TRUE(info.stateApplies);
    EXPECT_EQ(info.rows, 7);
    EXPECT_EQ(Rows(), (std::vector<std::wstring>{L"\n", std::wstring(L"Repairing cost: ") + costText, L"\n",
                                                 L"Pale Blade", L"\n", L"Durability: [10/30]", L"\n"}));
    EXPECT_EQ(TextBold[1], 1);
    EXPECT_EQ(SkipNum, 4);
}

TEST_F(RepairInfoRowsTest, FullDurabilityCostsNothing)
{
    const RepairInfo info = BuildRepairInfoText(Item(kSword, 30));
    EXPECT_EQ(info.state, 1);
    EXPECT_EQ(Rows()[1], L"Repairing cost: 0");
}

TEST_F(RepairInfoRowsTest, LateGroupsHaveNoCostRow)
{
    const RepairInfo info = BuildRepairInfoText(Item(kTicket, 10));
    EXPECT_EQ(info.state, 0);
    EXPECT_FALSE(info.stateApplies);
    EXPECT_EQ(Rows(), (std::vector<std::wstring>{L"\n", L"Gate Pass", L"\n", L"\n"}));
}

TEST_F(RepairInfoRowsTest, BannedOrUnknownValueShowsNoTooltip)
{
    fixture.Item(kSword).buyPrice = 0;  // priced by its pet, whose data is missing
    Engine::Object::GetItemKindServices().isVudoDadoPet = [](int type) { return type == kSword; };
    RepairInfo info = BuildRepairInfoText(Item(kSword, 10));
    EXPECT_EQ(info.rows, 0);
    EXPECT_EQ(info.state, 2);
    EXPECT_TRUE(info.stateApplies);

    GetItemTooltipServices().isRepairBan = [](const tagITEM&) { return true; };
    info = BuildRepairInfoText(Item(kSword, 10));
    EXPECT_EQ(info.rows, 0);
    EXPECT_EQ(info.state, 0);
    EXPECT_FALSE(info.stateApplies);
}

TEST_F(RepairInfoRowsTest, RepairAllSkipsEmptyFullAndLuckyItems)
{
    Engine::Object::GetItemKindServices().isLuckyItemType = [](int type) { return type == kTicket; };
    const tagITEM worn = Item(kSword, 10);
    const long one = CalcSelfRepairCost(static_cast<long>(ItemValue(&worn, 2)), 10, 30, kSword);
    std::vector<tagITEM> items{worn, Item(-1, 0), Item(kSword, 30), Item(kTicket, 1), worn};
    EXPECT_EQ(RepairAllGold(items), 2 * one);
    EXPECT_EQ(AllRepairGold, 2 * one);
    EXPECT_EQ(RepairAllGold({}), 0);
}

}  // namespace
