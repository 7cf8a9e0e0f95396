#include "Data/Monsters/MonsterSetupFields.h"

#include <cmath>
#include <functional>
#include <map>

#include <gtest/gtest.h>

namespace {

using namespace Data::Monsters;

// One setter per row key: the setup that sets only that field.
const std::map<std::string_view, std::function<void(MonsterSetup&)>>& Setters()
{
    static const std::map<std::string_view, std::function<void(MonsterSetup&)>> setters{
        {"scale", [](MonsterSetup& s) { s.scale = 1.5F; }},
        {"outline", [](MonsterSetup& s) { s.outline = 0.5F; }},
        {"subType", [](MonsterSetup& s) { s.subType = 538; }},
        {"lookLevel", [](MonsterSetup& s) { s.lookLevel = 7; }},
        {"glowMesh", [](MonsterSetup& s) { s.glowMesh = 1; }},
        {"glowLight", [](MonsterSetup& s) { s.glowLight = 0.25F; }},
        {"hiddenMesh", [](MonsterSetup& s) { s.hiddenMesh = 2; }},
        {"shadow", [](MonsterSetup& s) { s.shadow = false; }},
        {"hideShadow", [](MonsterSetup& s) { s.hideShadow = true; }},
        {"alphaTarget", [](MonsterSetup& s) { s.alphaTarget = 0.0F; }},
        {"light", [](MonsterSetup& s) { s.light = true; }},
        {"pkColor", [](MonsterSetup& s) { s.pkColor = 3; }},
        {"helperPlate", [](MonsterSetup& s) { s.helperPlate = true; }},
        {"selectable", [](MonsterSetup& s) { s.selectable = false; }},
        {"class", [](MonsterSetup& s) { s.characterClass = 2; }},
        {"classStep", [](MonsterSetup& s) { s.classStep = 1; }},
        {"equipment", [](MonsterSetup& s) { s.equipment.helm = MonsterItem{7, 1, 0, 0, "", ""}; }},
        {"spawnEffects", [](MonsterSetup& s) { s.spawnEffects.emplace_back(); }},
        {"spawnBuffs", [](MonsterSetup& s) { s.spawnBuffs = {"poison"}; }},
        {"spawnSound", [](MonsterSetup& s) { s.spawnSound = "SOUND_TRAP01"; }},
        {"randomLook", [](MonsterSetup& s) { s.randomLook = {245, 246}; }},
        {"randomStart", [](MonsterSetup& s) { s.randomStart = true; }},
        {"positionOffset", [](MonsterSetup& s) { s.positionOffset = std::array<float, 2>{1.0F, 2.0F}; }},
        {"keepGroundHeight", [](MonsterSetup& s) { s.keepGroundHeight = true; }},
        {"heightOffset", [](MonsterSetup& s) { s.heightOffset = 10.0F; }},
        {"height", [](MonsterSetup& s) { s.height = 20.0F; }},
        {"tileOffset", [](MonsterSetup& s) { s.tileOffset = std::array<std::int32_t, 2>{1, -1}; }},
        {"boundingBox", [](MonsterSetup& s) { s.boundingBoxMax = std::array<float, 3>{1.0F, 1.0F, 1.0F}; }},
        {"startAction", [](MonsterSetup& s) { s.startAction = 7; }},
        {"startFrame", [](MonsterSetup& s) { s.startFrame = 2.0F; }},
        {"deathEffect", [](MonsterSetup& s) { s.deathEffect = 1; }},
        {"live", [](MonsterSetup& s) { s.live = false; }},
        {"noTurnOnHit", [](MonsterSetup& s) { s.noTurnOnHit = true; }},
        {"moveSpeed", [](MonsterSetup& s) { s.moveSpeed = 12; }},
        {"noBloodPool", [](MonsterSetup& s) { s.noBloodPool = true; }},
        {"facing", [](MonsterSetup& s) { s.facing = 90.0F; }},
        {"facingStep", [](MonsterSetup& s) { s.facingStep = 45.0F; }},
        {"facingByTile", [](MonsterSetup& s) { s.facingByTile.push_back({3, std::nullopt, 90.0F}); }},
        {"appear", [](MonsterSetup& s) { s.appear = MonsterAppear(); }},
        {"teleport", [](MonsterSetup& s) { s.teleport = MonsterAppear(); }},
        {"gate", [](MonsterSetup& s) { s.gate = MonsterGate{"stop1", "attack1", "stop2", true}; }},
        {"stateVariants", [](MonsterSetup& s) { s.stateVariants.push_back({"dizovezReady", MonsterSetup()}); }},
        {"hooks", [](MonsterSetup& s) { s.hooks.push_back({"RivazivBossDrop", {}}); }},
        {"talks", [](MonsterSetup& s) { s.talks = false; }},
        {"talkLevel", [](MonsterSetup& s) { s.talkLevel = MonsterTalkLevel{150, {}}; }},
        {"repairShop", [](MonsterSetup& s) { s.repairShop = true; }},
        {"onTalk", [](MonsterSetup& s) { s.onTalk.emplace_back(); }},
        {"dizovezContract", [](MonsterSetup& s) { s.dizovezContract = true; }},
    };
    return setters;
}

TEST(MonsterSetupFieldsTest, HasTheRowsInTableOrder)
{
    const auto fields = GetMonsterSetupFields();
    ASSERT_EQ(fields.size(), 48U);
    EXPECT_EQ(fields[0].key, "scale");
    EXPECT_EQ(fields[12].key, "helperPlate");
    EXPECT_EQ(fields[13].key, "selectable");
    EXPECT_EQ(fields[14].key, "class");
    EXPECT_EQ(fields[47].key, "dizovezContract");
    std::set<std::string, std::less<>> keys;
    AddMonsterSetupKeys(keys);
    EXPECT_EQ(keys.size(), 48U);
    EXPECT_TRUE(keys.contains("boundingBox"));
}

TEST(MonsterSetupFieldsTest, EachRowSeesOnlyItsOwnField)
{
    const auto fields = GetMonsterSetupFields();
    const MonsterSetup empty;
    for (std::size_t row = 0; row < fields.size(); ++row) {
        const auto setter = Setters().find(fields[row].key);
        ASSERT_NE(setter, Setters().end()) << fields[row].key;
        MonsterSetup one;
        setter->second(one);
        EXPECT_NE(one, empty) << fields[row].key;
        for (std::size_t other = 0; other < fields.size(); ++other) {
            const bool own = other == row;
            EXPECT_EQ(fields[other].isSet(one), own) << fields[row].key << " seen by " << fields[other].key;
            EXPECT_EQ(fields[other].sameValue(one, empty), !own) << fields[row].key << " / " << fields[other].key;
        }
        MonsterSetup copy;
        fields[row].copyValue(copy, one);
        EXPECT_EQ(copy, one) << fields[row].key;
        fields[row].copyValue(copy, empty);
        EXPECT_EQ(copy, empty) << fields[row].key;
    }
}

TEST(MonsterSetupFieldsTest, DefaultSetupsAreUnsetAndTheSame)
{
    const MonsterSetup a;
    const MonsterSetup b;
    EXPECT_EQ(a, b);
    for (const auto& field : GetMonsterSetupFields()) {
        EXPECT_FALSE(field.isSet(a)) << field.key;
        EXPECT_TRUE(field.sameValue(a, b)) << field.key;
    }
}

TEST(MonsterSetupFieldsTest, UnsetFieldsLeaveTheWholeSetupAlone)
{
    MonsterSetup whole;
    whole.randomStart = true;
    whole.spawnBuffs = {"poison"};
    whole.shadow = true;
    MonsterSetup partial;
    partial.shadow = false;
    LayPartialSetup(whole, partial);
    EXPECT_TRUE(whole.randomStart);
    EXPECT_EQ(whole.spawnBuffs, (std::vector<std::string>{"poison"}));
    EXPECT_EQ(whole.shadow, false);
}

TEST(MonsterSetupFieldsTest, SetFieldsReplaceWholeValues)
{
    MonsterSetup whole;
    whole.equipment.weapons[0] = MonsterItem{0, 3, 0, 0, "", ""};
    whole.boundingBoxMin = std::array<float, 3>{-1.0F, -1.0F, -1.0F};
    whole.scale = 1.5F;
    MonsterSetup partial;
    partial.equipment.helm = MonsterItem{7, 2, 0, 0, "", ""};
    partial.boundingBoxMax = std::array<float, 3>{1.0F, 1.0F, 1.0F};
    partial.useCharacterScale = true;
    LayPartialSetup(whole, partial);
    EXPECT_TRUE(whole.equipment.helm.has_value());
    EXPECT_FALSE(whole.equipment.weapons[0].has_value());
    EXPECT_FALSE(whole.boundingBoxMin.has_value());
    EXPECT_TRUE(whole.boundingBoxMax.has_value());
    EXPECT_TRUE(whole.useCharacterScale);
    EXPECT_FALSE(whole.scale.has_value());

    MonsterSetup number;
    number.scale = 2.0F;
    LayPartialSetup(whole, number);
    EXPECT_EQ(whole.scale, 2.0F);
    EXPECT_FALSE(whole.useCharacterScale);
}

TEST(MonsterSetupFieldsTest, StateVariantsApplyInOrderWithoutTheirOwnVariants)
{
    MonsterSetup result;
    MonsterStateVariant first{"castleSiegeRunning", {}};
    first.setup.pkColor = 2;
    MonsterStateVariant second{"dizovezReady", {}};
    second.setup.pkColor = 5;
    second.setup.stateVariants.push_back(first);
    result.stateVariants = {first, second};
    const auto variants = result.stateVariants;
    for (const auto& variant : variants)
        LayPartialSetup(result, variant.setup, SetupLayering::WithoutStateVariants);
    EXPECT_EQ(result.pkColor, 5);
    EXPECT_EQ(result.stateVariants, variants);
}

TEST(MonsterSetupFieldsTest, ListOrderAndNanMatter)
{
    const auto fields = GetMonsterSetupFields();
    MonsterSetup a;
    MonsterSetup b;
    a.spawnBuffs = {"a", "b"};
    b.spawnBuffs = {"b", "a"};
    EXPECT_FALSE(fields[18].sameValue(a, b));
    MonsterSetup nan;
    nan.outline = std::nanf("");
    EXPECT_FALSE(fields[1].sameValue(nan, nan));
    EXPECT_NE(nan, nan);
}

TEST(MonsterSetupTest, EquipmentItemsAndHooks)
{
    MonsterEquipment equipment;
    EXPECT_TRUE(equipment.IsEmpty());
    equipment.boots = MonsterItem();
    EXPECT_FALSE(equipment.IsEmpty());

    EXPECT_TRUE(IsDarkHorse(MonsterItem{13, 4, 0, 0, "", ""}));
    EXPECT_FALSE(IsDarkHorse(MonsterItem{13, 4, 0, 0, "MODEL_BODY_HELM", ""}));
    EXPECT_FALSE(IsDarkHorse(MonsterItem{13, 5, 0, 0, "", ""}));

    const MonsterHook hook{"VizaroGuardianRageReset", {{"boss", "Kato"}, {"boss", "Rezev"}}};
    EXPECT_EQ(hook.Value("boss"), "Kato");
    EXPECT_EQ(hook.Value("Boss"), "");
    EXPECT_EQ(hook.Value(""), "");
}

TEST(MonsterSetupTest, SpawnEffectsAppearancesAndTalkCompareMemberByMember)
{
    const MonsterSpawnEffect effect;
    EXPECT_EQ(effect.key, -1);
    EXPECT_EQ(effect.count, 1);
    MonsterSpawnEffect other = effect;
    other.targetOffset = std::array<float, 3>{0.0F, 0.0F, 0.0F};
    EXPECT_NE(effect, other);
    other = effect;
    other.scaleRandom = 2;
    EXPECT_NE(effect, other);

    MonsterAppear appear;
    MonsterAppear withEffect;
    withEffect.effects.push_back(effect);
    EXPECT_NE(appear, withEffect);

    MonsterTalkBlock a;
    MonsterTalkBlock b;
    b.dialog.ok = MonsterTalkOk();
    EXPECT_NE(a, b);
    a.dialog.ok = MonsterTalkOk();
    EXPECT_EQ(a, b);
    b.dialog.ok->zud = 1000;
    EXPECT_NE(a, b);
}

}  // namespace
