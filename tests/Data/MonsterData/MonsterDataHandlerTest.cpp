#include "Data/MonsterData/MonsterDataHandler.h"

#include <gtest/gtest.h>

#include "Data/Content/Content.h"
#include "Data/Monsters/MonsterDatabase.h"
#include "Data/Monsters/MonsterFile/MonstersJson.h"
#include "Data/Monsters/MonsterModelDatabase.h"
#include "Data/Monsters/MonsterSoundSetDatabase.h"
#include "Support/LogCapture.h"
#include "Support/TempFolder.h"
#include "Text/I18N/Locales.h"

namespace {

using namespace Data::Monsters;

const char* kModels = R"({"formatVersion": 2, "models": [
    {"slot": "MONSTER_MODEL_HOUND", "file": "Data/Monster/Hound.bmd", "textureFolders": ["Monster"]}]})";
const char* kSounds = R"({"formatVersion": 1, "soundSets": [
    {"name": "zud", "sounds": [{"file": "Data/Sound/zud.wav"}]}]})";

std::string MonstersText(const char* soundSet)
{
    MonsterDefinition zud;
    zud.number = 3;
    zud.name = Data::LocalizedString("Zud");
    zud.name.Set("de", "Zudde");
    zud.model = "MONSTER_MODEL_HOUND";
    zud.soundSet = soundSet;
    return WriteMonstersJson(std::vector{zud});
}

int g_refreshCalls = 0;
int g_refreshNumber = 0;

void CountRefresh(std::int32_t number)
{
    ++g_refreshCalls;
    g_refreshNumber = number;
}

class MonsterDataHandlerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Content::Mount(m_root.Path());
        MonsterModelDatabase::GetInstance().Build({});
        MonsterSoundSetDatabase::GetInstance().Build({});
    }
    void TearDown() override
    {
        I18N::SetLocale("en");
        MonsterDataHandler::GetInstance().refreshShownNames = nullptr;
        Content::Unmount();
    }

    void Write(const std::string& relative, const std::string& text)
    {
        m_root.Write(relative, text);
        Content::Refresh();
    }

    void WriteAll(const char* soundSet = "zud")
    {
        Write("Data/Monsters/Monsters.json", MonstersText(soundSet));
        Write("Data/Monsters/Models.json", kModels);
        Write("Data/Monsters/Sounds.json", kSounds);
        Write("Data/Monster/Hound.bmd", "x");
    }

    vaar::test::TempFolder m_root;
    MonsterDataHandler& m_handler = MonsterDataHandler::GetInstance();
};

TEST_F(MonsterDataHandlerTest, LoadsTheThreeFilesAndLogsOneLineEach)
{
    WriteAll();
    vaar::test::LogCapture data("data");
    std::string error = "untouched";
    ASSERT_TRUE(m_handler.Load(error));
    ASSERT_TRUE(m_handler.LoadModels(error));
    ASSERT_TRUE(m_handler.LoadSounds(error));
    EXPECT_EQ(error, "untouched");
    EXPECT_EQ(data.Count("info", "Loaded 1 monsters from Data/Monsters/Monsters.json in "), 1U) << data.Text();
    EXPECT_EQ(data.Count("info", "Loaded 1 monster models from Data/Monsters/Models.json in "), 1U) << data.Text();
    EXPECT_EQ(data.Count("info", "Loaded 1 monster sound sets from Data/Monsters/Sounds.json in "), 1U) << data.Text();
    EXPECT_TRUE(MonsterDatabase::GetInstance().defined.test(3));
    EXPECT_NE(MonsterModelDatabase::GetInstance().Find(681), nullptr);
    EXPECT_EQ(SoundSetLinks::FindSet(3, 681), MonsterSoundSetDatabase::GetInstance().Find("zud"));
    EXPECT_EQ(SoundSetLinks::FindSetsOfSlot(681).size(), 1U);
}

TEST_F(MonsterDataHandlerTest, AFatalModelIssueStopsWithItsDescriptionAndKeepsTheDatabase)
{
    WriteAll();
    std::string error;
    ASSERT_TRUE(m_handler.Load(error));
    ASSERT_TRUE(m_handler.LoadModels(error));
    Write("Data/Monsters/Models.json", R"({"formatVersion": 2, "models": [{"slot": "MODEL_SMITH"}]})");
    vaar::test::LogCapture data("data");
    EXPECT_FALSE(m_handler.LoadModels(error));
    EXPECT_NE(error.find("monster model list"), std::string::npos) << error;
    EXPECT_NE(error.find("model MODEL_SMITH file"), std::string::npos) << error;
    EXPECT_NE(MonsterModelDatabase::GetInstance().Find(681), nullptr) << "the database keeps what it held";
    EXPECT_GE(data.Count("error", "Monster models"), 1U) << data.Text();
}

TEST_F(MonsterDataHandlerTest, AnUnreadableSoundFileSkipsTheLinkCheck)
{
    WriteAll("no such set");
    std::string error;
    ASSERT_TRUE(m_handler.Load(error));
    ASSERT_TRUE(m_handler.LoadModels(error));
    std::filesystem::remove(m_root.Path() / "Data/Monsters/Sounds.json");
    Content::Refresh();
    vaar::test::LogCapture data("data");
    EXPECT_FALSE(m_handler.LoadSounds(error));
    EXPECT_NE(error.find("monster sound sets"), std::string::npos) << error;
    EXPECT_NE(error.find("Data/Monsters/Sounds.json"), std::string::npos) << error;
    EXPECT_EQ(data.Count("error", "could not be read"), 1U) << data.Text();
    EXPECT_EQ(data.Count("error", "no sound set"), 0U) << "no link check after a fatal read";
}

TEST_F(MonsterDataHandlerTest, LinkIssuesAreLoggedButDoNotStop)
{
    WriteAll("no such set");
    std::string error;
    ASSERT_TRUE(m_handler.Load(error));
    ASSERT_TRUE(m_handler.LoadModels(error));
    vaar::test::LogCapture data("data");
    EXPECT_TRUE(m_handler.LoadSounds(error));
    EXPECT_EQ(data.Count("error", "monster 3 soundSet"), 1U) << data.Text();
}

TEST_F(MonsterDataHandlerTest, AMissingMonsterFileStopsWithTheMonsterDataDescription)
{
    std::string error;
    EXPECT_FALSE(m_handler.Load(error));
    EXPECT_NE(error.find("monster data"), std::string::npos) << error;
}

TEST_F(MonsterDataHandlerTest, ALocaleSwitchRefillsNamesAndRefreshesOnceForAll)
{
    WriteAll();
    std::string error;
    ASSERT_TRUE(m_handler.Load(error));
    ASSERT_TRUE(m_handler.Load(error));
    EXPECT_TRUE(m_handler.localeObserverRegistered);
    m_handler.refreshShownNames = &CountRefresh;
    g_refreshCalls = 0;
    I18N::SetLocale("de");
    EXPECT_EQ(g_refreshCalls, 1) << "registered once, called once";
    EXPECT_EQ(g_refreshNumber, -1);
    EXPECT_EQ(std::wstring(MonsterDatabase::GetInstance().FindDisplayName(3)), L"Zudde");
}

}  // namespace
