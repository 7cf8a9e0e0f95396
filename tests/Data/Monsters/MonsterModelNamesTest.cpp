#include "Data/Monsters/MonsterModelNames.h"

#include <gtest/gtest.h>

namespace {

using namespace Data::Monsters;

TEST(MonsterModelNamesTest, FindsSlotNamesExactly)
{
    EXPECT_EQ(FindMonsterModelSlot("MONSTER_MODEL_HOUND"), 681);
    EXPECT_EQ(FindMonsterModelSlot("MONSTER_MODEL_BULL_FIGHTER"), 680);
    EXPECT_EQ(FindMonsterModelSlot("MONSTER_MODEL_NACONDRA"), 896);
    EXPECT_EQ(FindMonsterModelSlot("MODEL_SMITH"), 1084);
    EXPECT_EQ(FindMonsterModelSlot("MODEL_BENA"), 1196);
    EXPECT_EQ(FindMonsterModelSlot("MODAL_DUDE_NPC_VOVIZOZ"), 1187);
    EXPECT_EQ(FindMonsterModelSlot("MODEL_DEVODUREDORE_ILLUSION__BASKET"), 1161);
    EXPECT_EQ(FindMonsterModelSlot("MODEL_MERCHANT_FEMALE_HEAD+1"), 1097);
    for (const char* name : {"monster_model_hound", "", "MODEL_WARCRAFT", "MODEL_DUDE_NPC_VOVIZOZ"})
        EXPECT_FALSE(FindMonsterModelSlot(name).has_value()) << name;
}

TEST(MonsterModelNamesTest, EveryNamedSlotResolvesBothWays)
{
    int named = 0;
    for (int slot = 600; slot < 1300; ++slot) {
        const auto symbol = GetMonsterModelSymbol(slot);
        if (symbol.empty())
            continue;
        ++named;
        EXPECT_EQ(FindMonsterModelSlot(symbol), slot) << symbol;
        EXPECT_EQ(FindMonsterModelReference(GetMonsterModelReference(slot)), slot);
    }
    EXPECT_EQ(named, 217 + 116);
}

TEST(MonsterModelNamesTest, Ranges)
{
    EXPECT_TRUE(IsMonsterRangeSlot(680));
    EXPECT_TRUE(IsMonsterRangeSlot(1079));
    EXPECT_FALSE(IsMonsterRangeSlot(1080));
    EXPECT_FALSE(IsMonsterRangeSlot(679));
    EXPECT_FALSE(IsNpcRangeSlot(1080));
    EXPECT_TRUE(IsNpcRangeSlot(1081));
    EXPECT_TRUE(IsNpcRangeSlot(1196));
    EXPECT_FALSE(IsNpcRangeSlot(1197));
}

TEST(MonsterModelNamesTest, SymbolsAndTypeNames)
{
    EXPECT_EQ(GetMonsterModelSymbol(896), "MONSTER_MODEL_NACONDRA");
    EXPECT_EQ(GetMonsterModelSymbol(897), "");
    EXPECT_EQ(GetMonsterModelSymbol(1080), "");
    EXPECT_EQ(GetMonsterModelSymbol(-1), "");
    EXPECT_EQ(GetMonsterModelSymbol(1081), "MODEL_MERCHANT_FEMALE");
    EXPECT_EQ(GetMonsterModelTypeName(216), "MONSTER_MODEL_NACONDRA");
    EXPECT_EQ(GetMonsterModelTypeName(217), "UNKNOWN");
    EXPECT_EQ(GetMonsterModelTypeName(-1), "UNKNOWN");
}

TEST(MonsterModelNamesTest, ModelReferences)
{
    struct Case {
        const char* name;
        std::optional<int> slot;
    };
    const Case cases[] = {
        {"player", 1198},          {"none", 1079},          {"MODEL_WARCRAFT", 233},
        {"MODEL_BALL", 289},       {"MONSTER_MODEL_HOUND", 681}, {"mapObject 12", 12},
        {"mapObject 159", 159},    {"mapObject 007", 7},    {"mapObject -0", 0},
        {"mapObject 160", {}},     {"mapObject ", {}},      {"mapObject 12345678901", {}},
        {"mapObject -3", {}},      {"mapObject 1a", {}},    {"mapObject +5", {}},
        {"mapObject", {}},         {"mapObject12", {}},     {"", {}},
        {"Player", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FindMonsterModelReference(c.name), c.slot) << c.name;
}

TEST(MonsterModelNamesTest, ReferenceTexts)
{
    EXPECT_EQ(GetMonsterModelReference(289), "MODEL_BALL");
    EXPECT_EQ(GetMonsterModelReference(0), "mapObject 0");
    EXPECT_EQ(GetMonsterModelReference(5), "mapObject 5");
    EXPECT_EQ(GetMonsterModelReference(300), "");
    EXPECT_EQ(GetMonsterModelReference(897), "");
    EXPECT_EQ(GetMonsterModelReference(-4), "");
    EXPECT_EQ(GetMonsterModelReference(1196), "MODEL_BENA");
    EXPECT_EQ(GetMonsterModelReference(1198), "player");
    for (int slot = 0; slot < 160; ++slot)
        EXPECT_EQ(FindMonsterModelReference(GetMonsterModelReference(slot)), slot);
}

TEST(MonsterModelNamesTest, BitmapSlots)
{
    EXPECT_EQ(FindMonsterModelBitmapSlot("BITMAP_ROBE+5"), 30556);
    EXPECT_EQ(FindMonsterModelBitmapSlot("BITMAP_ROBE+3"), 30554);
    EXPECT_EQ(FindMonsterModelBitmapSlot("BITMAP_MONSTER_SKIN"), 32172);
    EXPECT_EQ(FindMonsterModelBitmapSlot("BITMAP_MONSTER_SKIN+1"), 32173);
    EXPECT_FALSE(FindMonsterModelBitmapSlot("BITMAP_ROBE+4").has_value());
    EXPECT_FALSE(FindMonsterModelBitmapSlot("BITMAP_MONSTER_SKIN+2").has_value());
}

}  // namespace
