// The load display of the server rows: the ten bar segments per load, the
// load text's look (italic, or slanted where the locale has no italic),
// the sizer rows, and the covered segments measured in the document.

#include <gtest/gtest.h>

#include "Core/Color/Color.h"
#include "Data/ServerList/LoadBars.h"
#include "LoginSceneFixture.h"
#include "Network/ServerList/ServerListManager.h"
#include "Text/I18N/Locales.h"
#include "UI/LoginScene/LoginScene.h"
#include "UI/LoginScene/ServerSelWin.h"

namespace {

using vaar::ui::window::CServerSelWin;

struct BarCase {
    const char* name;
    int load;
    std::vector<std::string> lit;
    bool allFull;
};

const BarCase kBars[] = {
    {"Load37", 37, {"100%", "100%", "100%", "70%", "0%", "0%", "0%", "0%", "0%", "0%"}, false},
    {"Load0", 0, std::vector<std::string>(10, "0%"), false},
    {"Negative", -5, std::vector<std::string>(10, "0%"), false},
    {"Load99", 99, {"100%", "100%", "100%", "100%", "100%", "100%", "100%", "100%", "100%", "90%"}, false},
    {"Full100", 100, std::vector<std::string>(10, "100%"), true},
    {"Overloaded255", 255, std::vector<std::string>(10, "100%"), true},
};

class LoadBarTest : public login_test::LoginSceneTest, public testing::WithParamInterface<BarCase> {
protected:
    void SetUp() override
    {
        LoginSceneTest::SetUp();
        Start();
    }
};

TEST_P(LoadBarTest, SegmentsFollowTheLoad)
{
    const BarCase& c = GetParam();
    CServerSelWin::ServerEntry row;
    vaar::ui::window::SetLoadBar(row, c.load);
    ASSERT_EQ(row.segments.size(), 10u);
    std::vector<std::string> lit;
    for (const auto& segment : row.segments)
        lit.push_back(segment.lit);
    EXPECT_EQ(lit, c.lit);
    // The theme's colours: segment i mixes base and full at i / 10.
    const Core::Color::Rgb base = *Core::Color::ParseRgb("#3c8c4a");
    const Core::Color::Rgb full = *Core::Color::ParseRgb("#b8322a");
    const auto expected = Data::ServerList::GetLoadBarSegments(base, full, c.load);
    for (std::size_t i = 0; i < 10; ++i)
        EXPECT_EQ(row.segments[i].color, Core::Color::FormatRgb(expected[i].color)) << i;
    if (c.allFull)
        EXPECT_EQ(row.segments.front().color, "#B8322A");
    else
        EXPECT_EQ(row.segments.front().color, "#3C8C4A");
    EXPECT_EQ(row.empty_style, "");  // the theme draws the empty part
}

INSTANTIATE_TEST_SUITE_P(Loads, LoadBarTest, testing::ValuesIn(kBars),
                         [](const auto& info) { return std::string(info.param.name); });

struct LookCase {
    const char* name;
    const char* locale;
    int load;
    bool italic;
    bool slant;
};

class LoadTextLookTest : public login_test::LoginSceneTest, public testing::WithParamInterface<LookCase> {
protected:
    void SetUp() override
    {
        LoginSceneTest::SetUp();
        Start();
        Data::ServerList::ServerListData data;
        data.load.full.italic = true;
        data.load.full.bold = true;
        data.load.full.color = "orange";
        CServerListManager::GetInstance()->SetServerList(data);
    }
    void TearDown() override
    {
        I18N::SetLocale("en");
        LoginSceneTest::TearDown();
    }
};

TEST_P(LoadTextLookTest, ItalicOrSlantByLocale)
{
    const LookCase& c = GetParam();
    I18N::SetLocale(c.locale);
    CServerSelWin::ServerEntry row;
    vaar::ui::window::SetLoadTextLook(row, c.load);
    EXPECT_EQ(row.load_italic, c.italic);
    EXPECT_EQ(row.load_slant, c.slant);
    if (c.load >= 100) {
        EXPECT_TRUE(row.load_bold);
        EXPECT_TRUE(row.load_color.orange);
    } else {
        EXPECT_FALSE(row.load_bold);
        EXPECT_EQ(row.load_color, CServerSelWin::ColorEntry{});
    }
}

INSTANTIATE_TEST_SUITE_P(Locales, LoadTextLookTest,
                         testing::Values(LookCase{"English", "en", 110, true, false},
                                         LookCase{"Japanese", "ja", 110, false, true},
                                         LookCase{"SimplifiedChinese", "zh-CN", 110, false, true},
                                         LookCase{"NormalLoad", "en", 50, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ServerColorEntryTest, ThemeKindsBecomeFlags)
{
    using Data::ServerList::ThemeColor;
    EXPECT_TRUE(vaar::ui::window::MakeColorEntry({ThemeColor::Gray, ""}).gray);
    EXPECT_TRUE(vaar::ui::window::MakeColorEntry({ThemeColor::Orange, ""}).orange);
    EXPECT_TRUE(vaar::ui::window::MakeColorEntry({ThemeColor::Silver, ""}).silver);
    const auto custom = vaar::ui::window::MakeColorEntry({ThemeColor::Default, "#102030"});
    EXPECT_FALSE(custom.gray || custom.orange || custom.silver);
    EXPECT_EQ(custom.style, "#102030");
}

class LoadFitTest : public login_test::LoginSceneTest {
protected:
    void SetUp() override
    {
        LoginSceneTest::SetUp();
        Start();
    }
};

TEST_F(LoadFitTest, SizersHoldEachNameOnceAndLoadTextsAreMeasured)
{
    ServerList({{1, "Amber", false}, {2, "Birch", false}}, {{20, 120}, {21, 10}, {40, 200}});
    g_ServerSelWin.SelectGroup(1);
    UI::LoginScene::ServerListReceived();
    const auto& names = g_ServerSelWin.Model().sizer_names;
    for (std::size_t i = 0; i < names.size(); ++i)
        for (std::size_t j = i + 1; j < names.size(); ++j)
            EXPECT_NE(names[i], names[j]);
    EXPECT_FALSE(g_ServerSelWin.Model().sizer_loads.empty());
    EXPECT_TRUE(g_ServerSelWin.LoadFitPending());
    for (int frame = 0; frame < 6; ++frame)
        Frame();
    EXPECT_FALSE(g_ServerSelWin.LoadFitPending());
    const auto& full = g_ServerSelWin.Model().servers.at(0);
    ASSERT_FALSE(full.load_text.empty());
    EXPECT_LE(full.text_from, full.text_to);
    EXPECT_LE(full.text_to, 10);
    // A rebuilt row with the same text takes the measured range at once.
    const CServerSelWin::ServerEntry again = g_ServerSelWin.MakeServerEntry(
        *CServerListManager::GetInstance()->GetServerGroupByBtnPos(1)->GetServerInfo(0), 0);
    EXPECT_EQ(again.text_from, full.text_from);
    EXPECT_EQ(again.text_to, full.text_to);
}

}  // namespace
