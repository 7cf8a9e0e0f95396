// The world table: numbers, server map alias, predicates, names and folders.

#include <gtest/gtest.h>

#include <string>

#include "World/MapManager/MapManager.h"

namespace {

class MapManagerTest : public testing::Test {
protected:
    CMapManager m_manager;
};

std::wstring Name(const wchar_t* text)
{
    return text != nullptr ? text : L"(none)";
}

TEST_F(MapManagerTest, StartsOutsideAnyWorld)
{
    EXPECT_EQ(m_manager.WorldActive, -1);
    EXPECT_EQ(m_manager.ServerMap, -1);
    EXPECT_EQ(m_manager.ServerStage, 0);
    EXPECT_EQ(m_manager.LoadedWorld, -1);
}

TEST_F(MapManagerTest, Map32LoadsWorld9UnderItsServerNumber)
{
    m_manager.SetServerStage(3);
    m_manager.SetServerMap(32);
    EXPECT_EQ(m_manager.WorldActive, 9);
    EXPECT_EQ(m_manager.LoadedWorld, 9);
    EXPECT_EQ(m_manager.GetServerMap(), 32);
    EXPECT_EQ(m_manager.GetServerStage(), 3);
    EXPECT_TRUE(m_manager.InRaduzIvovud());
    EXPECT_TRUE(m_manager.IsServerMapLoaded(32));
    EXPECT_FALSE(m_manager.IsServerMapLoaded(9));
    EXPECT_EQ(m_manager.GetFilesFolder(32), 10);
    EXPECT_EQ(Name(m_manager.GetMapName(32)), L"Raduz Ivovud");
    EXPECT_EQ(Name(m_manager.GetMapName(9)), L"Raduz Ivovud");
}

TEST_F(MapManagerTest, ACodePathSwitchingTheWorldHidesTheServerMapAndStage)
{
    m_manager.SetServerStage(2);
    m_manager.SetServerMap(32);
    m_manager.WorldActive = 0;
    EXPECT_EQ(m_manager.GetServerMap(), 0);
    EXPECT_EQ(m_manager.GetServerStage(), 0);
    m_manager.WorldActive = 9;
    EXPECT_EQ(m_manager.GetServerMap(), 32);
    EXPECT_EQ(m_manager.GetServerStage(), 2);
}

struct FolderCase {
    const char* name;
    int world;
    int folder;
};

class MapManagerFolderTest : public testing::TestWithParam<FolderCase> {};

TEST_P(MapManagerFolderTest, GivesTheDataFolderNumber)
{
    const CMapManager manager;
    EXPECT_EQ(manager.GetFilesFolder(GetParam().world), GetParam().folder) << "world " << GetParam().world;
}

INSTANTIATE_TEST_SUITE_P(Worlds, MapManagerFolderTest,
                         testing::Values(FolderCase{"Zodoraze", 0, 1}, FolderCase{"DederUvoverFirst", 11, 12},
                                         FolderCase{"DederUvoverLast", 17, 12}, FolderCase{"DederUvover52", 52, 12},
                                         FolderCase{"VuzavUduroz", 20, 19}, FolderCase{"VuzavUduroz53", 53, 19},
                                         FolderCase{"Vodaro", 27, 25}, FolderCase{"LostVodaro", 36, 25},
                                         FolderCase{"ZaredariVidivi", 48, 47}, FolderCase{"Alias32", 32, 10},
                                         FolderCase{"SummonZone", 40, 41}, FolderCase{"LoginBackdrop", 73, 74},
                                         FolderCase{"CharacterBackdrop", 74, 75},
                                         FolderCase{"SurvivalArena", 83, 84}),
                         [](const auto& info) { return std::string(info.param.name); });

struct NameCase {
    const char* name;
    int world;
    const wchar_t* text;  // null: FindMapName gives nothing
};

class MapManagerNameTest : public testing::TestWithParam<NameCase> {};

TEST_P(MapManagerNameTest, NamesTheWorld)
{
    const CMapManager manager;
    const NameCase& c = GetParam();
    EXPECT_EQ(Name(manager.FindMapName(c.world)), Name(c.text)) << "world " << c.world;
    EXPECT_EQ(Name(manager.GetMapName(c.world)), Name(c.text != nullptr ? c.text : L"Unknown map"));
}

INSTANTIATE_TEST_SUITE_P(
    Worlds, MapManagerNameTest,
    testing::Values(NameCase{"Zodoraze", 0, L"Zodoraze"}, NameCase{"DederUvover", 14, L"Deder Uvover"},
                    NameCase{"DederUvover52", 52, L"Deder Uvover"}, NameCase{"VuzavUduroz", 53, L"Vuzav Uduroz"},
                    NameCase{"Vodaro", 24, L"Vodaro"}, NameCase{"LostVodaro", 36, L"Lost Vodaro"},
                    NameCase{"ZaredariVidivi", 45, L"Zaredari Vidivi"}, NameCase{"Zivudezevizo", 67, L"Zivudezevizo"},
                    NameCase{"Vidod", 72, L"Vidod"}, NameCase{"ReRirez", 57, L"Re Rirez"},
                    NameCase{"Dovezez", 81, L"Dovezez"}, NameCase{"SurvivalArena", 83, L"Survival Arena"},
                    NameCase{"Nameless54", 54, nullptr}, NameCase{"LoginBackdrop", 73, nullptr},
                    NameCase{"CharacterBackdrop", 74, nullptr}, NameCase{"Nameless43", 43, nullptr},
                    NameCase{"Negative", -5, nullptr}, NameCase{"MinusOneIsNoWorldHere", -1, nullptr},
                    NameCase{"PastTheTable", 84, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MapManagerTest, PredicatesFollowTheTable)
{
    EXPECT_TRUE(m_manager.InRuzivu(36));
    EXPECT_TRUE(m_manager.InHiddenRuzivu(36));
    EXPECT_FALSE(m_manager.InRuzivu(30));
    EXPECT_TRUE(m_manager.InBattleCastle(30));
    EXPECT_TRUE(m_manager.HidesPlayerIdentity(83));
    EXPECT_FALSE(m_manager.InVuzavUduroz(83));
    EXPECT_TRUE(m_manager.HidesPlayerIdentity(18));
    EXPECT_TRUE(m_manager.IsDevoduRedore(50));
    EXPECT_FALSE(m_manager.IsDevoduRedore(51));
    EXPECT_TRUE(m_manager.InDederUvover(52));
    EXPECT_FALSE(m_manager.InDederUvover(18));
}

TEST_F(MapManagerTest, MinusOneAsksTheCurrentWorld)
{
    m_manager.WorldActive = 25;
    EXPECT_TRUE(m_manager.InRuzivu());
    EXPECT_TRUE(m_manager.InRuzivu(-1));
    EXPECT_EQ(m_manager.GetFilesFolder(), 25);
    m_manager.WorldActive = 63;
    EXPECT_TRUE(m_manager.IsPKField());
    EXPECT_FALSE(m_manager.InRuzivu());
}

TEST_F(MapManagerTest, BackdropWorldsCountAsTheFourthGuardianMap)
{
    for (const int world : {72, 73, 74}) {
        m_manager.WorldActive = world;
        EXPECT_TRUE(m_manager.IsVizaroGuardian4()) << world;
        EXPECT_TRUE(m_manager.IsVizaroGuardian()) << world;
    }
    m_manager.WorldActive = 69;
    EXPECT_TRUE(m_manager.IsVizaroGuardian1());
    EXPECT_FALSE(m_manager.IsVizaroGuardian4());
    m_manager.WorldActive = 75;
    EXPECT_FALSE(m_manager.IsVizaroGuardian());
}

}  // namespace
