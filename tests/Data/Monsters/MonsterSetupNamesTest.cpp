#include "Data/Monsters/MonsterSetupNames.h"

#include <gtest/gtest.h>

#include "Data/Monsters/MonsterTalk.h"

namespace {

using namespace Data::Monsters;

TEST(MonsterSetupNamesTest, TalkNames)
{
    EXPECT_EQ(GetTalkRequests().size(), 2U);
    EXPECT_EQ(GetTalkQuests().size(), 7U);
    EXPECT_EQ(GetTalkQuestStates().size(), 6U);
    EXPECT_EQ(FindTalkName(GetTalkQuestStates(), "done"), 2);
    EXPECT_EQ(FindTalkName(GetTalkQuests(), "thirdChangeUp3"), 6);
    EXPECT_EQ(FindTalkName(GetTalkRequests(), "enterBarracks"), 1);
    for (const auto table : {GetTalkRequests(), GetTalkQuests(), GetTalkQuestStates()})
        EXPECT_FALSE(FindTalkName(table, "").has_value());
    EXPECT_FALSE(FindTalkName(GetTalkQuestStates(), "Done").has_value());
}

TEST(MonsterSetupNamesTest, AltarContractTextsFollowTheKeys)
{
    const auto keys = GetAltarContractTextKeys();
    ASSERT_EQ(keys.size(), 6U);
    EXPECT_STREQ(keys[0], "canContract");
    EXPECT_STREQ(keys[5], "ongoing");
    MonsterAltarContract contract;
    const auto texts = AltarContractTexts(contract);
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i]->Set("en", keys[i]);
    EXPECT_EQ(contract.canContract.text, "canContract");
    EXPECT_EQ(contract.needGuardian.text, "needGuardian");
    const MonsterAltarContract& constant = contract;
    EXPECT_EQ(AltarContractTexts(constant)[1]->text, "proceed");
}

TEST(MonsterSetupNamesTest, States)
{
    EXPECT_EQ(GetMonsterStates().size(), 6U);
    EXPECT_TRUE(IsMonsterState("dizovezElfTime"));
    EXPECT_FALSE(IsMonsterState("DizovezElfTime"));
    EXPECT_FALSE(IsMonsterState(""));
}

TEST(MonsterSetupNamesTest, BodyPartSlots)
{
    struct Case {
        const char* name;
        std::optional<int> slot;
    };
    const Case cases[] = {
        {"MODEL_BODY_HELM", 9424},     {"MODEL_BODY_HELM+0", 9424},   {"MODEL_BODY_HELM+-0", 9424},
        {"MODEL_BODY_HELM+23", 9447},  {"MODEL_BODY_ARMOR+3", 9451},  {"MODEL_BODY_ARMOR", 9448},
        {"MODEL_BODY_BOOTS+23", 9543}, {"MODEL_BODY_ARMOR+24", {}},   {"MODEL_BODY_HELM+-1", {}},
        {"MODEL_BODY_HELM+", {}},      {"MODEL_BODY_HELM-1", {}},     {"MODEL_BODY_HELM+1x", {}},
        {"MODEL_BODY_HELM+99999999999", {}}, {"MODEL_SMITH", 1084},   {"MONSTER_MODEL_HOUND", 681},
        {"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FindMonsterBodyPartSlot(c.name), c.slot) << c.name;

    EXPECT_EQ(GetMonsterBodyPartSymbol(9451), "MODEL_BODY_ARMOR+3");
    EXPECT_EQ(GetMonsterBodyPartSymbol(9448), "MODEL_BODY_ARMOR");
    EXPECT_EQ(GetMonsterBodyPartSymbol(9544), "");
    EXPECT_EQ(GetMonsterBodyPartSymbol(1084), "MODEL_SMITH");
    for (int slot = 9424; slot < 9544; ++slot)
        EXPECT_EQ(FindMonsterBodyPartSlot(GetMonsterBodyPartSymbol(slot)), slot);
}

TEST(MonsterSetupNamesTest, SkinModelsAndMountLooks)
{
    EXPECT_EQ(FindMonsterSkinModel("MODEL_PANDA"), 538);
    EXPECT_EQ(GetMonsterSkinModelSymbol(538), "MODEL_PANDA");
    EXPECT_EQ(GetMonsterSkinModelSymbol(250), "");
    EXPECT_FALSE(FindMonsterSkinModel("model_panda").has_value());
    EXPECT_EQ(FindMountLook(""), 0);
    EXPECT_EQ(FindMountLook("zivudezevizo"), 1);
    EXPECT_FALSE(FindMountLook("normal").has_value());
}

TEST(MonsterSetupNamesTest, HookKindsBuffsAndPkColors)
{
    EXPECT_EQ(GetMonsterHookKinds().size(), 4U);
    EXPECT_EQ(FindMonsterHookKind("rivazivBossDrop"), nullptr);
    const auto* rage = FindMonsterHookKind("VizaroGuardianRageReset");
    ASSERT_NE(rage, nullptr);
    EXPECT_EQ(rage->valueKey, "boss");
    EXPECT_EQ(rage->values.size(), 8U);
    const auto* drop = FindMonsterHookKind("RivazivBossDrop");
    ASSERT_NE(drop, nullptr);
    EXPECT_TRUE(drop->valueKey.empty());
    EXPECT_TRUE(drop->values.empty());

    EXPECT_EQ(FindMonsterBuff("poison"), 55);
    EXPECT_EQ(GetMonsterBuffName(55), "poison");
    EXPECT_EQ(GetMonsterBuffName(54), "");
    EXPECT_EQ(GetMonsterBuffNames(), (std::vector<std::string>{"poison"}));

    EXPECT_FALSE(FindPkColor("Hero1").has_value());
    EXPECT_EQ(FindPkColor("hero1"), 2);
    EXPECT_EQ(GetPkColorName(6), "murderer2");
    EXPECT_EQ(GetPkColorName(0), "");
    EXPECT_EQ(GetPkColorName(7), "");
}

}  // namespace
