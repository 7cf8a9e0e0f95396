#include "SampleServerList.h"

#include <string>

#include <gtest/gtest.h>

#include "Data/ServerList/ServerListReader.h"
#include "Support/TempFolder.h"
#include "Text/I18N/Locales.h"

namespace {

using namespace Data::ServerList;  // NOLINT(google-build-using-namespace)

TEST(SampleServerListTest, WritesAListThatReadsBackWithoutAnyIssue)
{
    vaar::test::TempFolder root{"vaar-sample-serverlist"};
    std::string error;
    ASSERT_TRUE(Tools::SampleData::WriteSampleServerList(root.Path(), error)) << error;

    const ServerListFile file = LoadServerListFile(root.Path() / ServerListPath, I18N::GetAvailableLocales());
    EXPECT_TRUE(file.ok);
    for (const Data::Items::ItemDataIssue& issue : file.issues)
        ADD_FAILURE() << issue.ToString();
    EXPECT_EQ(file.data, Tools::SampleData::MakeSampleServerList());
}

TEST(SampleServerListTest, ShowsWhatTheListCanDo)
{
    const ServerListData data = Tools::SampleData::MakeSampleServerList();
    ASSERT_EQ(data.groups.size(), 2u);
    EXPECT_FALSE(data.groups[0].testServer);
    EXPECT_TRUE(data.groups[1].testServer);
    ASSERT_EQ(data.vipTypes.size(), 1u);
    ASSERT_EQ(data.colors.size(), 1u);
    EXPECT_GE(data.colors[0].shades.size(), 2u);
    EXPECT_NE(data.names.templates[0], GetDefaultChannelNames().templates[0]);
}

}  // namespace
