#include "Data/Monsters/ModelFile/MonsterModelsJson.h"

#include <gtest/gtest.h>

#include "Data/Content/Content.h"
#include "Support/TempFolder.h"

namespace {

using namespace Data::Monsters;
using Data::Items::ItemDataIssue;
using Data::Items::ItemDataIssueSeverity;

const std::string kFile = "Data/Monsters/Models.json";

MonsterModelDefinition Model(std::string slot)
{
    MonsterModelDefinition definition;
    definition.slot = std::move(slot);
    definition.load.file = "Data/Monster/Hound.bmd";
    definition.load.textureFolders = {"Monster"};
    return definition;
}

MonsterModelPart Part(std::string slot, std::string effect = {})
{
    MonsterModelPart part;
    part.slot = std::move(slot);
    part.effect = std::move(effect);
    part.load.file = "Data/Npc/Part.bmd";
    return part;
}

std::vector<ItemDataIssue> Names(const std::vector<MonsterModelDefinition>& definitions)
{
    std::vector<ItemDataIssue> issues;
    ValidateMonsterModelNames(definitions, kFile, issues);
    return issues;
}

TEST(MonsterModelChecksTest, CleanDefinitionsGiveNoNameIssue)
{
    auto d = Model("MONSTER_MODEL_HOUND");
    d.bitmaps = {{"a.tga", "BITMAP_ROBE+5", false, false}, {"b.tga", "BITMAP_MONSTER_SKIN+1", false, false}};
    d.parts = {Part("MODEL_MERCHANT_FEMALE_HEAD"), Part("", "MODEL_ICE")};
    EXPECT_TRUE(Names({}).empty());
    EXPECT_TRUE(Names({d}).empty());
}

struct NameCase {
    const char* name;
    MonsterModelDefinition definition;
    ItemDataIssueSeverity severity;
    std::string field;
    std::string message;
};

std::vector<NameCase> NameCases()
{
    auto bitmap = Model("MONSTER_MODEL_BULL_FIGHTER");
    bitmap.bitmaps = {{"a.tga", "BITMAP_MONSTER_SKIN+2", false, false}};
    auto monsterPart = Model("MONSTER_MODEL_HOUND");
    monsterPart.parts = {Part("MONSTER_MODEL_HOUND")};
    auto emptyPart = Model("MONSTER_MODEL_HOUND");
    emptyPart.parts = {Part("")};
    auto zodi = Model("MONSTER_MODEL_ZODI_RAVU");
    zodi.timers = {{"tail swing", 2, 100}};
    return {
        {"BitmapSlot", bitmap, ItemDataIssueSeverity::Fatal, "model MONSTER_MODEL_BULL_FIGHTER bitmaps[0].slot",
         "\"BITMAP_MONSTER_SKIN+2\" is not a bitmap slot of monster models"},
        {"MonsterSlotPart", monsterPart, ItemDataIssueSeverity::Fatal, "model MONSTER_MODEL_HOUND parts[0].slot",
         "\"MONSTER_MODEL_HOUND\" is not an NPC slot"},
        {"EmptyPart", emptyPart, ItemDataIssueSeverity::Fatal, "model MONSTER_MODEL_HOUND parts[0].effect",
         "\"\" is not an effect type of Data/Effects/EffectTypes.json"},
        {"MissingCodeTimer", zodi, ItemDataIssueSeverity::Error, "model MONSTER_MODEL_ZODI_RAVU timers",
         "the game's code asks for the timer \"hair swing\", which the model lacks: Zodiravu's hair does not swing "
         "and its walk sound stops"},
    };
}

class MonsterModelNameCheckTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(MonsterModelNameCheckTest, GivesOneIssue)
{
    const auto& c = GetParam();
    const auto issues = Names({c.definition});
    ASSERT_EQ(issues.size(), 1U);
    EXPECT_EQ(issues[0].severity, c.severity);
    EXPECT_EQ(issues[0].file, kFile);
    EXPECT_EQ(issues[0].field, c.field);
    EXPECT_EQ(issues[0].message, c.message);
}

INSTANTIATE_TEST_SUITE_P(Cases, MonsterModelNameCheckTest, ::testing::ValuesIn(NameCases()),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(MonsterModelChecksTest, TheHairSwingTimerInAnyAnimationSatisfiesTheCode)
{
    auto zodi = Model("MONSTER_MODEL_ZODI_RAVU");
    zodi.timers = {{"hair swing", 9, 100}};
    EXPECT_TRUE(Names({zodi}).empty());
    EXPECT_TRUE(Names({Model("MONSTER_MODEL_HOUND")}).empty());
}

class MonsterModelFileCheckTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_root.Write("Data/Monster/Hound.bmd", "x");
        Content::Mount(m_root.Path());
    }
    void TearDown() override { Content::Unmount(); }

    vaar::test::TempFolder m_root;
};

TEST_F(MonsterModelFileCheckTest, WarnsForEveryMissingFileInOrder)
{
    auto present = Model("MONSTER_MODEL_HOUND");
    auto missing = Model("MODEL_SMITH");
    missing.load.file = "Data/Npc/Smith.bmd";
    missing.parts = {Part("MODEL_MERCHANT_FEMALE_HEAD"), Part("MODEL_MERCHANT_FEMALE_HEAD")};
    std::vector<ItemDataIssue> issues;
    ValidateMonsterModelFiles(std::vector{present, missing}, kFile, issues);
    ASSERT_EQ(issues.size(), 3U);
    EXPECT_EQ(issues[0].field, "model MODEL_SMITH file");
    EXPECT_EQ(issues[0].message, "Data/Npc/Smith.bmd is not in the client folder; the model has no body");
    EXPECT_EQ(issues[0].severity, ItemDataIssueSeverity::Warning);
    EXPECT_EQ(issues[1].field, "model MODEL_SMITH parts[0].file");
    EXPECT_EQ(issues[1].message, "Data/Npc/Part.bmd is not in the client folder");
    EXPECT_EQ(issues[2].field, "model MODEL_SMITH parts[1].file");
}

TEST_F(MonsterModelFileCheckTest, IsInClientFolderTellsFilesFromFolders)
{
    EXPECT_TRUE(IsInClientFolder("Data/Monster/Hound.bmd", false));
    EXPECT_TRUE(IsInClientFolder("data/monster/hound.bmd", false));
    EXPECT_FALSE(IsInClientFolder("Data/Monster/Hound.bmd", true));
    EXPECT_TRUE(IsInClientFolder("Data/Monster", true));
    EXPECT_FALSE(IsInClientFolder("Data/Monster", false));
    EXPECT_FALSE(IsInClientFolder("Data/Nothing.bmd", false));
}

}  // namespace
