#include "Data/MonsterData/MonsterDataFiles.h"

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "Data/Content/Content.h"
#include "Support/TempFolder.h"

namespace {

using namespace Data::Monsters;
using Data::Items::ItemDataIssue;
using Data::Items::ItemDataIssueSeverity;

class MonsterDataFilesTest : public ::testing::Test {
protected:
    // The data root is the working folder, as in the game: saves write there.
    void SetUp() override
    {
        m_previous = std::filesystem::current_path();
        std::filesystem::current_path(m_root.Path());
        Content::Mount(m_root.Path());
    }
    void TearDown() override
    {
        Content::Unmount();
        std::filesystem::current_path(m_previous);
    }

    void Write(const std::string& relative, const std::string& text)
    {
        m_root.Write(relative, text);
        Content::Refresh();
    }
    std::string ReadBack(const std::string& relative) const
    {
        std::ifstream in(m_root.Path() / relative, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    bool Exists(const std::string& relative) const { return std::filesystem::exists(m_root.Path() / relative); }

    vaar::test::TempFolder m_root;
    std::filesystem::path m_previous;
};

MonsterModelDefinition Model(std::string slot)
{
    MonsterModelDefinition definition;
    definition.slot = std::move(slot);
    definition.load.file = "Data/Monster/Hound.bmd";
    definition.load.textureFolders = {"Monster"};
    return definition;
}

TEST_F(MonsterDataFilesTest, MissingFilesGiveOneFatalIssueEach)
{
    const auto monsters = LoadMonstersFile(GetMonstersFile());
    const auto models = LoadMonsterModelsFile(GetMonsterModelsFile());
    const auto sounds = LoadMonsterSoundsFile(GetMonsterSoundsFile());
    const std::pair<const std::vector<ItemDataIssue>*, std::string> cases[] = {
        {&monsters.issues, "Data/Monsters/Monsters.json"},
        {&models.issues, "Data/Monsters/Models.json"},
        {&sounds.issues, "Data/Monsters/Sounds.json"}};
    for (const auto& [issues, file] : cases) {
        ASSERT_EQ(issues->size(), 1U) << file;
        EXPECT_EQ((*issues)[0].severity, ItemDataIssueSeverity::Fatal);
        EXPECT_EQ((*issues)[0].file, file);
        EXPECT_EQ((*issues)[0].field, "");
        EXPECT_EQ((*issues)[0].message, "could not be read");
    }
    EXPECT_TRUE(models.definitions.empty());
    EXPECT_EQ(monsters.unknownLook.model, "MONSTER_MODEL_GHOST");
}

TEST_F(MonsterDataFilesTest, LoadingModelsRunsTheChecksAfterTheReader)
{
    Write("Data/Monsters/Models.json", "\xEF\xBB\xBF" R"({"formatVersion": 2, "models": [
        {"slot": "MONSTER_MODEL_HOUND", "file": "Data/Monster/Hound.bmd", "textureFolders": ["Monster"],
         "bitmaps": [{"file": "a.tga", "slot": "NOPE"}]}]})");
    const auto result = LoadMonsterModelsFile(GetMonsterModelsFile());
    ASSERT_EQ(result.definitions.size(), 1U);
    ASSERT_EQ(result.issues.size(), 2U);
    EXPECT_EQ(result.issues[0].field, "model MONSTER_MODEL_HOUND bitmaps[0].slot");
    EXPECT_EQ(result.issues[1].field, "model MONSTER_MODEL_HOUND file");
}

TEST_F(MonsterDataFilesTest, NameIssueSourceRewritesFromFirstOn)
{
    std::vector<ItemDataIssue> issues(3);
    NameIssueSource(issues, 3, "Data/x.json");
    for (const auto& issue : issues) {
        EXPECT_EQ(issue.file, "");
    }
    NameIssueSource(issues, 1, "Data/x.json");
    EXPECT_EQ(issues[0].file, "");
    EXPECT_EQ(issues[2].file, "Data/x.json");
}

TEST_F(MonsterDataFilesTest, SaveModelsWritesThroughATemporaryFileIntoNewFolders)
{
    std::vector<ItemDataIssue> issues;
    ASSERT_TRUE(SaveMonsterModelsFile("Data/New/Models.json", std::vector{Model("MONSTER_MODEL_HOUND")}, issues));
    EXPECT_FALSE(Exists("Data/New/Models.json.tmp"));
    const auto loaded = LoadMonsterModelsFile("Data/New/Models.json");
    ASSERT_EQ(loaded.definitions.size(), 1U);
    EXPECT_EQ(loaded.definitions[0], Model("MONSTER_MODEL_HOUND"));
}

TEST_F(MonsterDataFilesTest, AModelSaveThatReadsBackFatalWritesNothing)
{
    Write("Data/Monsters/Models.json", "old");
    auto bad = Model("MONSTER_MODEL_HOUND");
    bad.load.file = "Data/Monster/Hound.glb";
    std::vector<ItemDataIssue> issues;
    EXPECT_FALSE(MakeMonsterModelsFileText(GetMonsterModelsFile(), std::vector{bad}, issues).has_value());
    EXPECT_FALSE(SaveMonsterModelsFile(GetMonsterModelsFile(), std::vector{bad}, issues));
    EXPECT_EQ(ReadBack("Data/Monsters/Models.json"), "old");
    EXPECT_FALSE(Exists("Data/Monsters/Models.json.tmp"));
    ASSERT_FALSE(issues.empty());
    EXPECT_EQ(issues[0].message, "must be a .bmd file");
}

TEST_F(MonsterDataFilesTest, AnEarlierFatalIssueStopsOnlyTheMonstersSave)
{
    ItemDataIssue earlier;
    earlier.severity = ItemDataIssueSeverity::Fatal;
    std::vector<ItemDataIssue> issues{earlier};
    EXPECT_FALSE(SaveMonstersFile("Data/Monsters/Monsters.json", {}, UnknownMonsterLook{}, {}, issues));
    EXPECT_FALSE(Exists("Data/Monsters/Monsters.json"));
    EXPECT_TRUE(SaveMonsterModelsFile("Data/Monsters/Models.json", std::vector{Model("MODEL_SMITH")}, issues));
    EXPECT_TRUE(Exists("Data/Monsters/Models.json"));
}

TEST_F(MonsterDataFilesTest, SoundTextIsRefusedWhenItReadsBackFatal)
{
    MonsterSoundSet set;
    set.name = "zud";
    set.sounds = {MonsterSound{"Sound/a.wav", "SOUND_NOT_ONE", 4, false, ""}};
    std::vector<ItemDataIssue> issues;
    EXPECT_FALSE(MakeMonsterSoundsFileText(GetMonsterSoundsFile(), std::vector{set}, issues).has_value());
    ASSERT_EQ(issues.size(), 1U);
    EXPECT_EQ(issues[0].field, "sound set zud sounds[0].id");
    set.sounds[0].id.clear();
    issues.clear();
    const auto text = MakeMonsterSoundsFileText(GetMonsterSoundsFile(), std::vector{set}, issues);
    ASSERT_TRUE(text.has_value());
    EXPECT_NE(text->find("Sound/a.wav"), std::string::npos);
}

}  // namespace
