#include "Data/Monsters/MonsterMapVariants.h"

#include <gtest/gtest.h>

#include "Data/Monsters/MonsterModelNames.h"

namespace {

using namespace Data::Monsters;

// Variant A: map 5 every stage, no attacks, sets shadow. Variant B: map 5
// stage 2, attacks X, sets light and shadow.
MonsterDefinition TwoVariants()
{
    MonsterDefinition definition;
    definition.model = "MONSTER_MODEL_HOUND";
    definition.setup.outline = 1.0F;
    MonsterMapVariant a;
    a.maps = {{5, 0}};
    a.setup.shadow = false;
    MonsterMapVariant b;
    b.maps = {{5, 2}};
    b.model = "MONSTER_MODEL_LICH";
    b.attacks = MonsterAttacks();
    b.attacks->otherwise = {9};
    b.setup.light = true;
    b.setup.shadow = true;
    definition.mapVariants = {a, b};
    return definition;
}

TEST(MonsterMapVariantsTest, FirstQualifyingVariantPerLookup)
{
    const auto definition = TwoVariants();
    const auto& attacks = GetAttacksOnMap(definition, 5, 2);
    ASSERT_TRUE(attacks.has_value());
    EXPECT_EQ(attacks->otherwise, (std::vector<std::int32_t>{9}));
    EXPECT_EQ(FindMapVariant(definition, 5, 2), &definition.mapVariants[0]);
    EXPECT_EQ(GetModelOnMap(definition, 5, 2), "MONSTER_MODEL_LICH");

    const auto setup = GetSetupOnMap(definition, 5, 2);
    EXPECT_EQ(setup.shadow, false);
    EXPECT_FALSE(setup.light.has_value());
    EXPECT_EQ(setup.outline, 1.0F);
}

TEST(MonsterMapVariantsTest, StageVariantDoesNotMatchOtherStages)
{
    auto definition = TwoVariants();
    definition.mapVariants.erase(definition.mapVariants.begin());
    EXPECT_EQ(FindMapVariant(definition, 5, 0), nullptr);
    EXPECT_FALSE(GetAttacksOnMap(definition, 5, 0).has_value());
    EXPECT_EQ(GetModelOnMap(definition, 5, 0), "MONSTER_MODEL_HOUND");
    EXPECT_EQ(GetSetupOnMap(definition, 5, 0), definition.setup);
    EXPECT_EQ(GetModelOnMap(definition, 6, 2), "MONSTER_MODEL_HOUND");
}

TEST(MonsterMapVariantsTest, FindsMapsThatOtherVariantsClaim)
{
    auto definition = TwoVariants();
    EXPECT_EQ(FindMapsOfOtherVariants(definition, 0), (std::vector<Data::Maps::MapRef>{{5, 0}}));
    MonsterMapVariant alone;
    alone.maps = {{9, 0}};
    definition.mapVariants.push_back(alone);
    EXPECT_TRUE(FindMapsOfOtherVariants(definition, 2).empty());
    EXPECT_TRUE(FindMapsOfOtherVariants(definition, 7).empty());
}

TEST(MonsterMapVariantsTest, SoundSetFollowsTheRandomLookModel)
{
    MonsterDefinition definition;
    definition.soundSet = "base";
    MonsterRandomVariant plain;
    plain.model = "MONSTER_MODEL_LICH";
    MonsterRandomVariant voiced;
    voiced.model = "MONSTER_MODEL_LICH";
    voiced.soundSet = "lich";
    definition.randomVariants = {plain, voiced};
    EXPECT_EQ(GetSoundSetWithModel(definition, *FindMonsterModelSlot("MONSTER_MODEL_LICH")), "lich");
    EXPECT_EQ(GetSoundSetWithModel(definition, *FindMonsterModelSlot("MONSTER_MODEL_HOUND")), "base");
}

}  // namespace
