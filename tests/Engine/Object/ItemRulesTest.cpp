#include "Engine/Object/ItemRules.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ItemTestTables.h"

namespace {

using Engine::Object::GetItemKindServices;

std::vector<std::pair<int, int>> Slots(const tagITEM& item)
{
    std::vector<std::pair<int, int>> slots;
    for (int k = 0; k < item.OptionCount; ++k)
        slots.emplace_back(static_cast<int>(item.OptionType[k]), static_cast<int>(item.OptionValue[k]));
    return slots;
}

class ItemRulesTest : public testing::Test {
protected:
    ItemRulesTest()
    {
        Hero->Class = 0;
        CharacterMachine->Level = 100;
        CharacterMachine->Strength = 100;
    }

    tagITEM Make(int type, std::uint8_t additional = 0, std::uint8_t kind = 0)
    {
        tagITEM item;
        item.Type = static_cast<std::int16_t>(type);
        item.Durability = 20;
        item.AdditionalOption = additional;
        item.OptionKind = kind;
        SetItemAttributes(&item);
        return item;
    }

    Engine::Object::Testing::ItemTables tables;
};

TEST_F(ItemRulesTest, AttributesComeFromTheTypeRecord)
{
    ITEM_ATTRIBUTE& record = tables.Item(5);
    record.twoHanded = true;
    record.attackSpeed = 20;
    record.walkSpeed = 3;
    record.damageMin = 12;
    record.damageMax = 18;
    record.requireStrength = 40;
    const tagITEM item = Make(5);
    EXPECT_EQ(item.TwoHanded, 1);
    EXPECT_EQ(item.AttackSpeed, 20);
    EXPECT_EQ(item.WalkSpeed, 3);
    EXPECT_EQ(item.DamageMin, 12);
    EXPECT_EQ(item.DamageMax, 18);
    EXPECT_EQ(item.RequireStrength, 40);
    EXPECT_EQ(item.OptionCount, 0);
}

TEST_F(ItemRulesTest, SkillSlotComesBeforeLinkedAndAdditionalOptions)
{
    tables.Item(6146).skill = 44;
    std::vector<int> kinds;
    GetItemKindServices().addLinkedOptions = [&](tagITEM& item, int kind) {
        kinds.push_back(kind);
        AddOptionSlot(item, static_cast<std::uint16_t>(200 + kind), 1);
    };
    tagITEM item;
    item.Type = 6146;
    item.HasSkill = 1;
    item.AdditionalOption = 2;
    SetItemAttributes(&item);
    const std::vector<std::pair<int, int>> expected = {{44, 0}, {200, 1}, {201, 1}, {80, 8}, {202, 1}};
    EXPECT_EQ(Slots(item), expected);
    EXPECT_EQ(kinds, (std::vector<int>{0, 1, 2}));
}

struct AdditionalCase {
    const char* name;
    int type;
    std::uint8_t kind;
    std::vector<std::pair<int, int>> slots;  // with an additional option of 3
};

class AdditionalOptionTest : public ItemRulesTest, public testing::WithParamInterface<AdditionalCase> {};

TEST_P(AdditionalOptionTest, TableRow)
{
    const AdditionalCase& c = GetParam();
    GetItemKindServices().isSecondTierCape = [](int type) { return type == 6193; };
    GetItemKindServices().isThirdTierCape = [](int type) { return type == 6274; };
    EXPECT_EQ(Slots(Make(c.type, 3, c.kind)), c.slots) << c.name;
}

const AdditionalCase kAdditional[] = {
    {"Wings0Life", 6144, 5, {{86, 3}}},
    {"Wings1Wizardry", 6145, 0, {{81, 12}}},
    {"Cape13_30Damage", 6686, 3, {{80, 12}}},
    {"Type6147Kind0", 6147, 0, {{80, 12}}},
    {"Type6147Kind2", 6147, 2, {{86, 3}}},
    {"Type6147Kind3Skips", 6147, 3, {}},
    {"Type6150Kind9Skips", 6150, 9, {}},
    {"SecondTierCapeKind2", 6193, 2, {{80, 12}}},
    {"Type6181Kind3", 6181, 3, {{81, 12}}},
    {"Type6186Kind0", 6186, 0, {{82, 12}}},
    {"ThirdTierCapeKind2", 6274, 2, {{84, 12}}},
    {"Type6187Kind2", 6187, 2, {{82, 12}}},
    {"OtherTypeSkips", 100, 0, {}},
    {"FenrirBaseBits", 6659, 0, {{105, 5}, {104, 50}}},
};

INSTANTIATE_TEST_SUITE_P(Rows, AdditionalOptionTest, testing::ValuesIn(kAdditional),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(ItemRulesTest, LinkedAdditionalOptionIsNotAddedTwice)
{
    GetItemKindServices().linksOptionType = [](int type, int kind) { return type == 6146 && kind == 1; };
    EXPECT_TRUE(Slots(Make(6146, 3)).empty());
}

TEST_F(ItemRulesTest, SeventeenthSlotIsDroppedAndReported)
{
    std::vector<int> reported;
    GetItemKindServices().reportDroppedOption = [&](const tagITEM&, int type) { reported.push_back(type); };
    tagITEM item;
    item.Type = 1;
    for (int i = 0; i < 17; ++i)
        AddOptionSlot(item, static_cast<std::uint16_t>(100 + i), i);
    EXPECT_EQ(item.OptionCount, 16);
    EXPECT_EQ(item.OptionType[15], 115);
    EXPECT_EQ(reported, std::vector<int>{116});
}

TEST_F(ItemRulesTest, WingAndRingOptions)
{
    GetItemKindServices().isSecondTierWingExceptCape = [](int type) { return type == 6147; };
    GetItemKindServices().isThirdTierWing = [](int type) { return type == 6180; };
    tagITEM wing;
    wing.Type = 6147;
    wing.Level = 4;
    wing.ExcellentFlags = 0x01 | 0x08 | 0x10;
    CalcWingOptions(&wing);
    EXPECT_EQ(Slots(wing), (std::vector<std::pair<int, int>>{{101, 70}, {104, 50}, {98, 5}}));

    tagITEM third;
    third.Type = 6180;
    third.ExcellentFlags = 0x02 | 0x08;
    CalcWingOptions(&third);
    EXPECT_EQ(Slots(third), (std::vector<std::pair<int, int>>{{106, 5}, {108, 1}}));

    tagITEM ring;
    ring.Type = 6676;
    ring.Level = 3;
    CalcWizardsRingOptions(&ring);
    EXPECT_EQ(Slots(ring), (std::vector<std::pair<int, int>>{{97, 10}, {95, 10}, {98, 10}}));
    tagITEM otherLevel;
    otherLevel.Type = 6676;
    otherLevel.Level = 1;
    CalcWizardsRingOptions(&otherLevel);
    EXPECT_EQ(otherLevel.OptionCount, 0);
}

struct ClassCase {
    const char* name;
    std::uint8_t heroClass;
    std::array<std::uint8_t, 8> allowed;
    bool usable;
};

class ClassRequirementTest : public ItemRulesTest, public testing::WithParamInterface<ClassCase> {};

TEST_P(ClassRequirementTest, HeroMayWear)
{
    const ClassCase& c = GetParam();
    for (std::size_t i = 0; i < 8; ++i)
        tables.Item(10).classRequirements[i] = c.allowed[i];
    Hero->Class = c.heroClass;
    const tagITEM item = Make(10);
    EXPECT_EQ(IsRequireEquipItem(&item), c.usable) << c.name;
}

const ClassCase kClassCases[] = {
    {"OwnClassFirstStage", 1, {0, 1, 0, 0, 0, 0, 0, 0}, true},
    {"NotAllowed", 2, {0, 1, 0, 0, 0, 0, 0, 0}, false},
    {"NeedsSecondStage", 1, {0, 2, 0, 0, 0, 0, 0, 0}, false},
    {"SecondStageMeetsIt", 9, {0, 2, 0, 0, 0, 0, 0, 0}, true},
    {"Base3UsesWhatClasses0And1Use", 3, {1, 1, 0, 0, 0, 0, 0, 0}, true},
    {"Base3NotWithClass0Alone", 3, {1, 0, 0, 0, 0, 0, 0, 0}, false},
};

INSTANTIATE_TEST_SUITE_P(Classes, ClassRequirementTest, testing::ValuesIn(kClassCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(ItemRulesTest, UnmetRequirementsSilenceEveryOption)
{
    tables.Item(20).classRequirements[0] = 1;
    tables.Item(20).requireStrength = 150;
    tagITEM item = Make(20);
    AddOptionSlot(item, 94, 9);
    std::uint16_t sum = 1;
    PlusSpecial(&sum, 94, &item);
    EXPECT_EQ(sum, 1);
    EXPECT_FALSE(AreItemOptionsActive(&item));
    CharacterMachine->AddStrength = 50;
    PlusSpecial(&sum, 94, &item);
    EXPECT_EQ(sum, 10);
    item.Durability = 0;
    EXPECT_FALSE(AreItemOptionsActive(&item));
}

TEST_F(ItemRulesTest, HarmonyReductionBeyondTheRequirementLeavesItUnmet)
{
    tables.Item(21).classRequirements[0] = 1;
    tables.Item(21).requireStrength = 30;
    GetItemKindServices().harmonyReductions = [](const tagITEM&) { return std::optional(std::pair(40, 0)); };
    tagITEM item = Make(21);
    item.Level = 5;
    item.HarmonyLevel = 3;
    EXPECT_FALSE(IsRequireEquipItem(&item));
    item.HarmonyLevel = 6;  // applies only from its level
    EXPECT_TRUE(IsRequireEquipItem(&item));
}

TEST_F(ItemRulesTest, PercentSlotsClampAt65535)
{
    tables.Item(22).classRequirements[0] = 1;
    tagITEM item = Make(22);
    AddOptionSlot(item, 95, 50);
    AddOptionSlot(item, 95, 50);
    std::uint16_t value = 100;
    PlusSpecialPercentOfSlot(&value, 95, &item);
    EXPECT_EQ(value, 225);
    value = 60000;
    PlusSpecialPercentOfSlot(&value, 95, &item);
    EXPECT_EQ(value, 65535);
}

TEST_F(ItemRulesTest, StatGettersOfEmptySlotsAreZero)
{
    tables.Item(23).classRequirements[0] = 1;
    tables.Item(23).defense = 30;
    tagITEM item = Make(23);
    AddOptionSlot(item, 84, 8);
    EXPECT_EQ(ItemDefense(&item), 38);
    tagITEM empty;
    EXPECT_EQ(ItemDefense(&empty), 0);
    EXPECT_EQ(ItemMagicDefense(&empty), 0);
    EXPECT_EQ(ItemWalkSpeed(&empty), 0);
}

TEST_F(ItemRulesTest, EvolutionOptionsOfWornItems)
{
    tagITEM& helm = CharacterMachine->Equipment[EQUIPMENT_HELM];
    helm.Type = 3584;
    helm.EvolutionOptionCount = 2;
    helm.EvolutionOptions[0] = {7, 100};
    helm.EvolutionOptions[1] = {8, 5};
    tagITEM& ring = CharacterMachine->Equipment[EQUIPMENT_RING_LEFT];
    ring.Type = 6664;
    ring.EvolutionOptionCount = 200;  // beyond the table: only 14 count
    ring.EvolutionOptions[13] = {7, 1};
    EXPECT_EQ(SumEquippedEvolutionOptionValue(7), 101u);
}

TEST_F(ItemRulesTest, SkillKindsAndBooks)
{
    tables.Skill(30).Kind = eTypeSkill_Buff;
    EXPECT_TRUE(IsCorrectSkillType_Buff(30));
    EXPECT_FALSE(IsCorrectSkillType_FrendlySkill(30));
    EXPECT_FALSE(IsCorrectSkillType(720, eTypeSkill_CommonAttack));
    EXPECT_FALSE(IsValidateSkillIdx(-1));
    EXPECT_EQ(GetSkillByBook(7680), 1);
    EXPECT_EQ(GetSkillByBook(7699), 215);
    EXPECT_EQ(GetSkillByBook(7702), 0);
    EXPECT_EQ(GetSkillByBook(7712), 264);
    EXPECT_EQ(GetSkillByBook(7713), 0);
}

TEST_F(ItemRulesTest, UnknownMonsterNameIsEmptyParentheses)
{
    EXPECT_EQ(getMonsterName(987654), L"()");
}

}  // namespace
