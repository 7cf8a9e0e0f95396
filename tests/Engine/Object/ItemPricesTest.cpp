#include "Engine/Object/ItemPrices.h"

#include <gtest/gtest.h>

#include <string>

#include "Engine/Object/ItemRules.h"
#include "ItemTestTables.h"

namespace {

using Engine::Object::GetItemKindServices;

constexpr int kSword = 3;  // group 0: a one-handed weapon

class ItemPricesTest : public testing::Test {
protected:
    ItemPricesTest()
    {
        ITEM_ATTRIBUTE& sword = tables.Item(kSword);
        sword.level = 20;
        sword.durability = 30;
    }

    static tagITEM Item(int type, int durability = 30)
    {
        tagITEM item;
        item.Type = static_cast<std::int16_t>(type);
        item.Durability = static_cast<std::uint8_t>(durability);
        return item;
    }

    Engine::Object::Testing::ItemTables tables;
};

TEST_F(ItemPricesTest, FixedShopPriceIsRounded)
{
    tables.Item(40).buyPrice = 12'345;
    const tagITEM item = Item(40);
    EXPECT_EQ(ItemValue(&item, 0), 12'300);
    EXPECT_EQ(ItemValue(&item, 1), 4'100);
    EXPECT_EQ(ItemValue(&item, 2), 4'100);
}

TEST_F(ItemPricesTest, EquipmentFormula)
{
    const tagITEM item = Item(kSword);
    EXPECT_EQ(ItemValue(&item, 0), 2'400);  // (20² × 60 / 8 + 100) × 0.8 = 2,480
    EXPECT_EQ(ItemValue(&item, 1), 820);
    EXPECT_EQ(ItemValue(&item, 2), 800);  // repair rounds to hundreds before the third
}

TEST_F(ItemPricesTest, ExcellentOptionRaisesLevelAndDoubles)
{
    tagITEM item = Item(kSword);
    AddOptionSlot(item, 90, 1);
    // P = 45: Q = 45 × 45 × 85 = 172,125; B = (21,515 + 100) × 0.8 = 17,292, doubled.
    EXPECT_EQ(ItemValue(&item, 0), 34'500);
}

TEST_F(ItemPricesTest, SellingAtHalfDurabilityTakesThirtyPercent)
{
    const tagITEM full = Item(kSword, 30);
    const tagITEM half = Item(kSword, 15);
    EXPECT_EQ(ItemValue(&full, 1), 820);
    // 826 - trunc(0.5 × 826 × 0.6) = 579, rounded to tens.
    EXPECT_EQ(ItemValue(&half, 1), 570);
    EXPECT_EQ(ItemValue(&half, 0), ItemValue(&full, 0));  // buying ignores wear
}

TEST_F(ItemPricesTest, EquipmentValueIsCappedAtThreeBillion)
{
    tagITEM item = Item(kSword);
    tables.Item(kSword).level = 200;
    item.Level = 15;
    for (int i = 0; i < 8; ++i)
        AddOptionSlot(item, 90, 1);
    EXPECT_EQ(ItemValue(&item, 0), 3'000'000'000LL);
    EXPECT_EQ(ItemValue(&item, 2), 1'000'000'000LL);
}

TEST_F(ItemPricesTest, LuckyItemsAreWorthNothing)
{
    GetItemKindServices().isLuckyItemType = [](int type) { return type == kSword; };
    const tagITEM item = Item(kSword);
    for (int kind = 0; kind < 3; ++kind)
        EXPECT_EQ(ItemValue(&item, kind), 0) << "kind " << kind;
}

TEST_F(ItemPricesTest, PetWithoutDataIsMinusOne)
{
    GetItemKindServices().isVudoDadoPet = [](int type) { return type == 6660; };
    const tagITEM pet = Item(6660);
    EXPECT_EQ(ItemValue(&pet, 0), -1);
    GetItemKindServices().petItemValue = [](const tagITEM&) { return std::optional<std::int64_t>(123'456); };
    EXPECT_EQ(ItemValue(&pet, 0), 123'400);
}

struct TypeCase {
    const char* name;
    int type;
    int level;
    int durability;
    std::int64_t buy;
    std::int64_t sell;
    std::int64_t repair;
};

class TypePriceTest : public ItemPricesTest, public testing::WithParamInterface<TypeCase> {};

TEST_P(TypePriceTest, Prices)
{
    const TypeCase& c = GetParam();
    tables.Item(2055).durability = 100;
    tagITEM item = Item(c.type, c.durability);
    item.Level = c.level;
    EXPECT_EQ(ItemValue(&item, 0), c.buy) << c.name;
    EXPECT_EQ(ItemValue(&item, 1), c.sell) << c.name;
    EXPECT_EQ(ItemValue(&item, 2), c.repair) << c.name;
}

const TypeCase kTypes[] = {
    {"Fixed270000", 6159, 0, 1, 810'000, 270'000, 270'000},
    {"BoltsByDurability", 2055, 1, 50, 700, 230, 230},
    {"Orb6670Level1", 6670, 1, 1, 7'500'000, 2'500'000, 2'500'000},
    {"Orb6670Level2", 6670, 2, 1, 0, 0, 0},
    {"Type7189Level3", 7189, 3, 2, 7'800, 2'600, 2'600},
    {"Potion7175Level1", 7175, 1, 2, 900'000, 300'000, 300'000},
    {"Type7199", 7199, 0, 1, 60'000'000, 20'000'000, 20'000'000},
    {"Type6688ByDurability", 6688, 0, 10, 500, 500, 500},
    {"Type6274Fixed80", 6274, 0, 1, 80, 80, 80},
    {"Type6778Fixed2000", 6778, 0, 1, 2'000, 2'000, 2'000},
};

INSTANTIATE_TEST_SUITE_P(Types, TypePriceTest, testing::ValuesIn(kTypes),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(ItemPricesTest, EmptyOrNullItemIsFree)
{
    tagITEM empty;
    EXPECT_EQ(ItemValue(&empty, 0), 0);
    EXPECT_EQ(ItemValue(nullptr, 0), 0);
}

struct WearCase {
    const char* name;
    int durability;
    int base;
    int level;
    std::uint8_t excellent;
    std::uint8_t ancient;
    float factor;
};

class DurabilityPercentTest : public testing::TestWithParam<WearCase> {};

TEST_P(DurabilityPercentTest, LossFactor)
{
    const WearCase& c = GetParam();
    EXPECT_FLOAT_EQ(CalcDurabilityPercent(static_cast<std::uint8_t>(c.durability), static_cast<std::uint8_t>(c.base),
                                          c.level, c.excellent, c.ancient),
                    c.factor)
        << c.name;
}

const WearCase kWear[] = {
    {"Full", 30, 30, 0, 0, 0, 0.0f},
    {"Broken", 0, 30, 0, 0, 0, 0.5f},
    {"AboveSeventyPercentWorn", 8, 30, 0, 0, 0, 0.3f},
    {"AboveHalfWorn", 14, 30, 0, 0, 0, 0.2f},
    {"Level5AddsSix", 17, 30, 5, 0, 0, 0.2f},  // M = 36
    {"Level15AddsTwentySix", 27, 30, 15, 0, 0, 0.2f},  // M = 56
    {"AncientAddsTwenty", 25, 30, 0, 0, 1, 0.0f},  // M = 50
    {"ExcellentAddsFifteen", 22, 30, 0, 0x01, 0, 0.2f},  // M = 45
    {"NoMaximum", 5, 0, 0, 0, 0, 0.0f},
};

INSTANTIATE_TEST_SUITE_P(Cases, DurabilityPercentTest, testing::ValuesIn(kWear),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
