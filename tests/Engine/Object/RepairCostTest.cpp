#include "Engine/Object/RepairCost.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "Engine/Object/ItemKindServices.h"
#include "Engine/Object/ShopWindowServices.h"
#include "Gameplay/CharacterStats/ItemRecord.h"
#include "ItemTestTables.h"

namespace {

using Engine::Object::GetItemKindServices;
using Engine::Object::GetShopWindowServices;

constexpr int kPetType = 6660;
constexpr int kLuckyType = 4100;
constexpr int kArchangelType = 20;

class RepairCostTest : public testing::Test {
protected:
    RepairCostTest()
    {
        GetItemKindServices().isVudoDadoPet = [](int type) { return type == kPetType; };
        GetItemKindServices().isLuckyItemType = [](int type) { return type == kLuckyType; };
        GetItemKindServices().isDivineArchangelWeapon = [](int type) { return type == kArchangelType; };
    }
    ~RepairCostTest() override { Engine::Object::ResetShopWindowServices(); }

    Engine::Object::Testing::ItemTables tables;
};

// A repair value of 10,000 costs 3,500 × wear + 1 before the factors.
struct CostCase {
    const char* name;
    long value;
    int durability;
    int maximum;
    short type;
    bool self;
    long expected;
};

constexpr CostCase kCosts[] = {
    {"FullDurabilityIsFree", 10'000, 100, 100, 3, false, 0},
    {"AboveMaximumIsFree", 10'000, 120, 100, 3, false, 0},
    {"MaximumZeroIsFree", 10'000, 0, 0, 3, false, 0},
    {"HalfWorn", 10'000, 50, 100, 3, false, 1700},         // 1,751
    {"BrokenTakesFourTenths", 10'000, 0, 100, 3, false, 4900},  // 3,501 × 1.4
    {"BrokenPetDoubles", 10'000, 0, 100, kPetType, false, 7000},
    {"SelfRepair", 10'000, 50, 100, 3, true, 4300},        // 1,751 × 2.5 = 4,377
    {"SelfRepairOfBroken", 10'000, 0, 100, 3, true, 12'200},
    {"SmallCostUnrounded", 16, 0, 100, 3, false, 40},      // 29 × 1.4
    {"ValueCapped", 1'000'000'000, 0, 100, 3, false, 13'859'200},
    {"UnknownValueCostsOne", -1, 50, 100, 3, false, 1},
};

class RepairCostCaseTest : public RepairCostTest, public testing::WithParamInterface<CostCase> {};

TEST_P(RepairCostCaseTest, Cost)
{
    const CostCase& c = GetParam();
    EXPECT_EQ(CalcRepairCost(c.value, c.durability, c.maximum, c.type, c.self), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Items, RepairCostCaseTest, testing::ValuesIn(kCosts),
                         [](const testing::TestParamInfo<CostCase>& tpi) { return tpi.param.name; });

TEST(RoundRepairCostTest, RoundsDownByMagnitude)
{
    EXPECT_EQ(Engine::Object::RoundRepairCost(999), 990);
    EXPECT_EQ(Engine::Object::RoundRepairCost(1099), 1000);
    EXPECT_EQ(Engine::Object::RoundRepairCost(100), 100);
    EXPECT_EQ(Engine::Object::RoundRepairCost(99), 99);
    EXPECT_EQ(Engine::Object::RoundRepairCost(123'456), 123'400);
}

TEST_F(RepairCostTest, TextFollowsTheOpenWindows)
{
    std::array<wchar_t, 32> text{};
    EXPECT_EQ(ConvertRepairGold(10'000, 50, 100, 3, text.data(), text.size()), 0);
    EXPECT_EQ(std::wstring(text.data()), L"0");

    GetShopWindowServices().isInventoryOpen = [] { return true; };
    EXPECT_EQ(ConvertRepairGold(10'000, 50, 100, 3, text.data(), text.size()), 4300);
    EXPECT_EQ(std::wstring(text.data()), L"4,300");

    GetShopWindowServices().isNpcShopOpen = [] { return true; };
    EXPECT_EQ(ConvertRepairGold(10'000, 50, 100, 3, text.data(), text.size()), 0) << "a shop that does not repair";

    GetShopWindowServices().isRepairShop = [] { return true; };
    EXPECT_EQ(ConvertRepairGold(10'000, 50, 100, 3, text.data(), text.size()), 1700);
    EXPECT_EQ(std::wstring(text.data()), L"1,700");
}

struct DurabilityCase {
    const char* name;
    int type;
    int level;
    std::uint8_t excellent;
    std::uint8_t ancient;
    int expected;
};

// Base durability 30 (magic durability 0) for every type.
constexpr DurabilityCase kDurability[] = {
    {"LevelZeroIsTheBase", 3, 0, 0, 0, 30},
    {"FirstFourStepsAddOne", 3, 4, 0, 0, 34},
    {"StepsFiveToNineAddTwo", 3, 9, 0, 0, 44},
    {"LevelThirteen", 3, 13, 0, 0, 62},  // + 3 + 4 + 5 + 6
    {"LevelFifteen", 3, 15, 0, 0, 77},   // then + 7 and + 8
    {"LateTypesIgnoreTheLevel", 6707, 15, 0, 0, 30},
    {"ExcellentAddsFifteen", 3, 0, 0x01, 0, 45},
    {"SetAddsTwenty", 3, 0, 0x01, 5, 50},
    {"DivineArchangelExcellentAddsNothing", kArchangelType, 0, 0x01, 0, 30},
    {"PetIsFullBeforeTheBonus", kPetType, 3, 0, 0, 255},
    {"LuckyIsAlwaysFull", kLuckyType, 15, 0x01, 5, 255},
};

class MaxDurabilityTest : public RepairCostTest, public testing::WithParamInterface<DurabilityCase> {};

TEST_P(MaxDurabilityTest, Maximum)
{
    const DurabilityCase& c = GetParam();
    tables.Item(c.type).durability = 30;
    tagITEM item;
    item.Type = static_cast<std::int16_t>(c.type);
    item.ExcellentFlags = c.excellent;
    item.AncientOption = c.ancient;
    EXPECT_EQ(Engine::Object::ItemMaxDurability(item, c.level), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Items, MaxDurabilityTest, testing::ValuesIn(kDurability),
                         [](const testing::TestParamInfo<DurabilityCase>& tpi) { return tpi.param.name; });

TEST_F(RepairCostTest, HighStepsNeverPassAByte)
{
    tables.Item(3).durability = 250;
    tagITEM item;
    item.Type = 3;
    EXPECT_EQ(Engine::Object::ItemMaxDurability(item, 15), 255);
    tables.Item(3).magicDurability = 10;
    EXPECT_EQ(Engine::Object::ItemMaxDurability(item, 0), 10) << "magic durability replaces the base";
}

TEST_F(RepairCostTest, EmptyOrUnknownItemHasNoMaximum)
{
    tagITEM item;
    EXPECT_EQ(Engine::Object::ItemMaxDurability(item, 3), 0);
    item.Type = 8192;
    EXPECT_EQ(Engine::Object::ItemMaxDurability(item, 3), 0);
}

}  // namespace
