#include "Core/Platform/Folders.h"

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "Support/TempFolder.h"

namespace {

struct DataRootCase {
    const char* name;
    const char* xdgDataHome;
    const char* home;
    const char* expected;  // null: no data root
};

class ChooseDataRootTest : public ::testing::TestWithParam<DataRootCase> {};

TEST_P(ChooseDataRootTest, PicksTheFolder)
{
    const DataRootCase& c = GetParam();
    const auto root = Core::Platform::ChooseDataRoot(c.xdgDataHome, c.home);
    if (c.expected == nullptr) {
        EXPECT_FALSE(root.has_value()) << root->string();
    } else {
        ASSERT_TRUE(root.has_value());
        EXPECT_EQ(root->string(), c.expected);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Environment, ChooseDataRootTest,
    ::testing::Values(DataRootCase{"XdgAbsolute", "/data/xdg", "/home/p", "/data/xdg/VaarCindral"},
                      DataRootCase{"XdgRelativeFallsBackToHome", "xdg", "/home/p", "/home/p/.local/share/VaarCindral"},
                      DataRootCase{"XdgEmptyFallsBackToHome", "", "/home/p", "/home/p/.local/share/VaarCindral"},
                      DataRootCase{"XdgUnset", nullptr, "/home/p", "/home/p/.local/share/VaarCindral"},
                      DataRootCase{"NeitherAbsolute", "xdg", "home", nullptr},
                      DataRootCase{"NeitherSet", nullptr, nullptr, nullptr}),
    [](const auto& test) { return std::string(test.param.name); });

class EnterDataRootTest : public ::testing::Test {
protected:
    void SetUp() override { m_previous = std::filesystem::current_path(); }
    void TearDown() override { std::filesystem::current_path(m_previous); }

    std::filesystem::path m_previous;
    vaar::test::TempFolder m_folder{"vaar-root"};
};

TEST_F(EnterDataRootTest, CreatesMissingFoldersAndEntersThem)
{
    const auto root = m_folder.Path() / "share" / "VaarCindral";
    std::string error;
    ASSERT_TRUE(Core::Platform::EnterDataRoot(root, error)) << error;
    EXPECT_TRUE(std::filesystem::is_directory(root));
    EXPECT_EQ(std::filesystem::current_path(), std::filesystem::canonical(root));
}

TEST_F(EnterDataRootTest, ReportsAFolderThatCannotBeMade)
{
    m_folder.Write("blocker", "a file where a folder should be");
    std::string error;
    EXPECT_FALSE(Core::Platform::EnterDataRoot(m_folder.Path() / "blocker" / "VaarCindral", error));
    EXPECT_NE(error.find("cannot create the data folder"), std::string::npos) << error;
    EXPECT_NE(error.find("blocker"), std::string::npos) << error;
    EXPECT_EQ(std::filesystem::current_path(), m_previous);
}

struct UserFolderCase {
    const char* name;
    const char* override;
    const char* preference;
    const char* expected;
};

class ChooseUserFolderTest : public ::testing::TestWithParam<UserFolderCase> {};

TEST_P(ChooseUserFolderTest, PrefersTheOverride)
{
    const UserFolderCase& c = GetParam();
    EXPECT_EQ(Core::Platform::ChooseUserFolder(c.override, c.preference).string(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Environment, ChooseUserFolderTest,
    ::testing::Values(UserFolderCase{"Override", "/tmp/u", "/home/p/.local/share/Vaar/VaarCindral/", "/tmp/u"},
                      UserFolderCase{"EmptyOverride", "", "/pref/", "/pref/"},
                      UserFolderCase{"NoOverride", nullptr, "/pref/", "/pref/"},
                      UserFolderCase{"Nothing", nullptr, nullptr, ""}),
    [](const auto& test) { return std::string(test.param.name); });

class SeedUserFileTest : public ::testing::Test {
protected:
    vaar::test::TempFolder m_folder{"vaar-seed"};
};

TEST_F(SeedUserFileTest, CopiesTheTemplateIntoANewFolder)
{
    m_folder.Write("config.ini.template", "[Window]\nWidth=1024\n");
    const auto target = m_folder.Path() / "user" / "deep" / "config.ini";
    EXPECT_TRUE(Core::Platform::SeedUserFile(target, m_folder.Path() / "config.ini.template", "ignored"));
    EXPECT_EQ(m_folder.Read("user/deep/config.ini"), "[Window]\nWidth=1024\n");
}

TEST_F(SeedUserFileTest, WritesTheTextWhenThereIsNoTemplate)
{
    const auto target = m_folder.Path() / "macro.txt";
    EXPECT_TRUE(Core::Platform::SeedUserFile(target, m_folder.Path() / "missing.template", std::string("hi")));
    EXPECT_EQ(m_folder.Read("macro.txt"), "hi");
    // A folder is not a template either.
    EXPECT_TRUE(Core::Platform::SeedUserFile(m_folder.Path() / "b.txt", m_folder.Path(), std::string("text")));
    EXPECT_EQ(m_folder.Read("b.txt"), "text");
}

TEST_F(SeedUserFileTest, LeavesAnExistingFileAlone)
{
    m_folder.Write("config.ini", "mine");
    m_folder.Write("config.ini.template", "template");
    EXPECT_TRUE(Core::Platform::SeedUserFile(m_folder.Path() / "config.ini", m_folder.Path() / "config.ini.template",
                                             std::string("text")));
    EXPECT_EQ(m_folder.Read("config.ini"), "mine");
}

TEST_F(SeedUserFileTest, NothingToSeedWritesNothing)
{
    EXPECT_TRUE(Core::Platform::SeedUserFile(m_folder.Path() / "x" / "macro.txt", {}, std::nullopt));
    EXPECT_FALSE(std::filesystem::exists(m_folder.Path() / "x"));
}

TEST_F(SeedUserFileTest, ReportsAFolderThatCannotBeMade)
{
    m_folder.Write("blocker", "file");
    EXPECT_FALSE(Core::Platform::SeedUserFile(m_folder.Path() / "blocker" / "config.ini", {}, std::string("x")));
}

}  // namespace
