#include "Engine/Object/WorldObjects/PartObjectRules.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "Engine/Object/Character.h"

namespace {

namespace WO = Engine::Object::WorldObjects;

class PartObjectRulesTest : public ::testing::Test {
protected:
    void TearDown() override { WO::ResetPartObjectServices(); }

    static void SetRenderLevel(std::optional<int> level)
    {
        WO::GetPartObjectServices().effectiveRenderLevel = [level] { return level; };
    }
};

TEST_F(PartObjectRulesTest, TheMultiLevelBoxUsesItsLevelModels)
{
    EXPECT_EQ(WO::PartObjectModelOf(8386, 0), 9544);
    EXPECT_EQ(WO::PartObjectModelOf(8386, 1), 8386);
    EXPECT_EQ(WO::PartObjectModelOf(8386, 2), 9545);
    EXPECT_EQ(WO::PartObjectModelOf(1300, 0), 1300);
}

TEST_F(PartObjectRulesTest, TheNoLevelGlowFlagDrawsAPlusFifteenWeaponAtLevelZero)
{
    EXPECT_EQ(WO::PartGlowLevel(1300, 15, 0), 15);
    EXPECT_EQ(WO::PartGlowLevel(1300, 15, WO::kPartFlagNoLevelGlow), 0);
}

struct CapCase {
    std::optional<int> renderLevel;
    int itemLevel;
    int glow;
};

class GlowCapTest : public PartObjectRulesTest, public ::testing::WithParamInterface<CapCase> {};

TEST_P(GlowCapTest, ALowRenderLevelCapsTheGlow)
{
    const CapCase& c = GetParam();
    SetRenderLevel(c.renderLevel);
    EXPECT_EQ(WO::PartGlowLevel(1300, c.itemLevel, 0), c.glow)
        << "render level " << c.renderLevel.value_or(-1) << ", item level " << c.itemLevel;
}

INSTANTIATE_TEST_SUITE_P(Levels, GlowCapTest,
                         ::testing::Values(CapCase{1, 13, 7}, CapCase{0, 13, 5}, CapCase{3, 13, 11},
                                           CapCase{3, 9, 9}, CapCase{4, 13, 13}, CapCase{std::nullopt, 13, 13},
                                           CapCase{1, 4, 4}));

TEST_F(PartObjectRulesTest, TheRenderLevelWithoutAWindowIsFour)
{
    EXPECT_EQ(WO::PartRenderLevel(), 4);
    SetRenderLevel(2);
    EXPECT_EQ(WO::PartRenderLevel(), 2);
}

TEST_F(PartObjectRulesTest, GlowTiersNeedTheirRenderLevel)
{
    struct Case {
        int glow;
        int renderLevel;
        int tier;
    };
    for (const Case& c : {Case{2, 4, 0}, Case{3, 4, 1}, Case{6, 1, 2}, Case{7, 1, 3}, Case{9, 1, 0}, Case{10, 2, 4},
                          Case{12, 3, 5}, Case{12, 2, 0}, Case{15, 4, 6}, Case{13, 3, 0}, Case{16, 4, 0},
                          Case{7, 0, 0}})
        EXPECT_EQ(WO::PartGlowTier(c.glow, c.renderLevel), c.tier) << c.glow << " at " << c.renderLevel;
}

TEST_F(PartObjectRulesTest, OnlyLevelFifteenEquipmentCarriesOrnaments)
{
    CHARACTER c;
    for (_PART_t& part : c.BodyParts) {
        part.Type = 1500;
        part.Level = 14;
    }
    c.BodyParts[BODYPART_ARMOR].Level = 15;
    c.BodyParts[BODYPART_BOOTS].Level = 15;
    c.BodyParts[BODYPART_GLOVES].Level = 16;
    c.BodyParts[BODYPART_HEAD].Level = 15;  // the head slot has no ornament
    c.BodyParts[BODYPART_PANTS].Type = -1;
    c.BodyParts[BODYPART_PANTS].Level = 15;  // empty
    std::vector<WO::NextGradeOrnament> seen;
    WO::ForEachNextGradeObject(c, [&seen](const WO::NextGradeOrnament& o) { seen.push_back(o); });
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].slot, 2);
    EXPECT_EQ(seen[0].model, 559);
    EXPECT_EQ(seen[0].bone, 35);
    EXPECT_EQ(seen[1].model, 560);
    EXPECT_EQ(seen[2].slot, 5);
    EXPECT_EQ(seen[2].model, 561);
    EXPECT_EQ(seen[3].bone, 11);
}

}  // namespace
