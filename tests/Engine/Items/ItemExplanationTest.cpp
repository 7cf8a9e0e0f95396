#include "Engine/Items/ItemExplanation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Items/ItemTextColors.h"
#include "Engine/Items/TooltipRows.h"
#include "Engine/Object/Character.h"
#include "Engine/Object/CharacterMachine.h"
#include "Engine/Object/CharacterTable.h"
#include "TooltipFixture.h"

namespace {

using namespace Engine::Items;
using Engine::Items::Testing::TooltipFixture;

constexpr int kSword = 5;

TEST(ItemExplanationTest, ClassRowsSkipMissingTiersAndColourTheHerosClass)
{
    TooltipFixture fixture;
    ASSERT_NE(Hero, nullptr);
    Hero->Class = 0;
    ITEM_ATTRIBUTE& sword = fixture.Item(kSword);
    sword.classRequirements[0] = 1;
    sword.classRequirements[3] = 2;  // no second tier for this class: no row
    sword.classRequirements[2] = 3;
    RestartTooltipRows();
    RequireClass(sword);
    ASSERT_EQ(TextNum, 3);
    EXPECT_EQ(std::wstring(TextList[0]), L"\n");
    EXPECT_EQ(std::wstring(TextList[1]), L"Can be equipped by Zize Rezoru");
    EXPECT_EQ(TextListColor[1], TextColor::White);
    EXPECT_EQ(std::wstring(TextList[2]), L"Can be equipped by Dozavi Elf");
    EXPECT_EQ(TextListColor[2], TextColor::DarkRed);

    for (std::uint8_t& tier : sword.classRequirements)
        tier = 1;
    RestartTooltipRows();
    RequireClass(sword);
    EXPECT_EQ(TextNum, 1) << "every class may use it: only the blank row";
}

TEST(ItemExplanationTest, LevelsTableAndWhetherTheHeroMeetsIt)
{
    TooltipFixture fixture;
    Engine::Object::GetItemKindServices().computeItemStats = [](const ITEM_ATTRIBUTE&,
                                                               const Engine::Object::ItemStatsInput& in) {
        Engine::Object::ItemStats stats;
        stats.damageMin = 10 + in.level;
        stats.damageMax = 20 + in.level;
        stats.magicPower = 3 * in.level;
        stats.requireLevel = 5 * in.level;
        stats.requireStrength = 40 + 10 * in.level;
        return stats;
    };
    CharacterAttribute->Level = 20;
    CharacterAttribute->Strength = 60;
    CharacterAttribute->AddStrength = 20;
    ComputeItemInfo(kSword);
    EXPECT_EQ(g_iItemInfo[0][ItemInfoColumn::Level], 0);
    EXPECT_EQ(g_iItemInfo[15][ItemInfoColumn::Level], 15);
    EXPECT_EQ(g_iItemInfo[3][ItemInfoColumn::DamageMin], 13);
    EXPECT_EQ(g_iItemInfo[3][ItemInfoColumn::DamageMax], 23);
    EXPECT_EQ(g_iItemInfo[3][ItemInfoColumn::MagicPower], 9);
    EXPECT_EQ(g_iItemInfo[3][ItemInfoColumn::Strength], 70);
    EXPECT_EQ(g_iItemInfo[4][ItemInfoColumn::HeroMeetsAll], 1) << "level 20, strength 80";
    EXPECT_EQ(g_iItemInfo[5][ItemInfoColumn::HeroMeetsAll], 0) << "strength 90 needed";

    ComputeItemInfo(9000);
    EXPECT_EQ(g_iItemInfo[3][ItemInfoColumn::DamageMin], 0);
}

}  // namespace
