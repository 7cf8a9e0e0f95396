#include "Data/Loading/BasicScripts.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Core/Platform/Dialogs.h"
#include "Core/Platform/Quit.h"
#include "Data/Content/Content.h"
#include "Network/ServerList/ServerListManager.h"
#include "Support/TempFolder.h"

namespace {

class BasicScriptsTest : public testing::Test {
protected:
    BasicScriptsTest()
    {
        Content::Mount(m_root.Path());
        Core::Platform::ResetQuitRequestForTests();
        Core::Platform::ResetDialogsForTests();
        Core::Platform::SetDialogPresenter([this](const Core::Platform::ErrorDialogRequest& request) {
            m_shown.push_back(request);
            return Core::Platform::ErrorDialogChoice::Quit;
        });
    }
    ~BasicScriptsTest() override
    {
        Core::Platform::SetDialogPresenter(nullptr);
        Core::Platform::ResetDialogsForTests();
        Core::Platform::ResetQuitRequestForTests();
        Content::Unmount();
    }

    vaar::test::TempFolder m_root{"vaar-basic-scripts"};
    std::vector<Core::Platform::ErrorDialogRequest> m_shown;
};

TEST_F(BasicScriptsTest, ReadsTheServerListFromTheDataRoot)
{
    m_root.Write("Data/Local/ServerList.json", R"({"formatVersion": 2, "groups": [{"id": 0, "name": "Main"}]})");
    OpenBasicScripts();
    EXPECT_TRUE(m_shown.empty());
    EXPECT_FALSE(Core::Platform::QuitRequested());
    ASSERT_EQ(CServerListManager::GetInstance()->GetListData().groups.size(), 1u);
    EXPECT_EQ(CServerListManager::GetInstance()->GetListData().groups[0].name, "Main");
}

TEST_F(BasicScriptsTest, WarningsAloneDoNotStopTheRun)
{
    m_root.Write("Data/Local/ServerList.json",
                 R"({"formatVersion": 2, "note": 1, "groups": [{"id": 0, "name": "Main"}, {"id": 1, "name": "Side",
                     "testServer": true}, {"id": 2, "name": "Other", "testServer": true}]})");
    OpenBasicScripts();
    EXPECT_TRUE(m_shown.empty());
    EXPECT_FALSE(Core::Platform::QuitRequested());
    EXPECT_EQ(CServerListManager::GetInstance()->GetListData().groups.size(), 3u);
}

TEST_F(BasicScriptsTest, AFatalIssueStopsTheRunWithTheServerListError)
{
    m_root.Write("data/local/serverlist.json", R"({"formatVersion": 2, "groups": [{"id": 0}]})");
    OpenBasicScripts();
    ASSERT_EQ(m_shown.size(), 1u);
    EXPECT_EQ(m_shown[0].title, "Server list error");
    EXPECT_FALSE(m_shown[0].withContinue);
    EXPECT_NE(m_shown[0].message.find("The server list in Data/Local/ServerList.json cannot be used"), std::string::npos)
        << m_shown[0].message;
    EXPECT_NE(m_shown[0].message.find("groups[0].name: missing or empty"), std::string::npos) << m_shown[0].message;
    EXPECT_TRUE(Core::Platform::QuitRequested());
}

TEST_F(BasicScriptsTest, AMissingFileStopsTheRun)
{
    OpenBasicScripts();
    ASSERT_EQ(m_shown.size(), 1u);
    EXPECT_EQ(m_shown[0].title, "Server list error");
    EXPECT_NE(m_shown[0].message.find("could not be read"), std::string::npos) << m_shown[0].message;
}

}  // namespace
