#include "Core/Platform/PathResolve.h"

#include <cstdio>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "Core/Platform/Folders.h"
#include "Core/Platform/WindowsCompat.h"
#include "Support/TempFolder.h"

namespace {

class PathResolveTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_previous = std::filesystem::current_path();
        m_folder.Write("Data/Local/Credit.bmd", "credits");
        m_folder.Write("Data/Interface/RmlUi/base.rcss", "base");
        std::filesystem::current_path(m_folder.Path());
    }
    void TearDown() override { std::filesystem::current_path(m_previous); }

    std::filesystem::path m_previous;
    vaar::test::TempFolder m_folder{"vaar-resolve"};
};

struct Case {
    const char* name;
    const char* path;
    const char* expected;
};

class PathResolveCaseTest : public PathResolveTest, public ::testing::WithParamInterface<Case> {};

TEST_P(PathResolveCaseTest, Resolves)
{
    const Case& c = GetParam();
    EXPECT_EQ(VaarResolvePath(c.path), c.expected) << c.path;
}

INSTANTIATE_TEST_SUITE_P(
    Paths, PathResolveCaseTest,
    ::testing::Values(Case{"Existing", "Data/Local/Credit.bmd", "Data/Local/Credit.bmd"},
                      Case{"Backslashes", "Data\\Local\\Credit.bmd", "Data/Local/Credit.bmd"},
                      Case{"AnyCase", "data\\LOCAL\\credit.BMD", "Data/Local/Credit.bmd"},
                      Case{"MissingFileKeepsItsName", "DATA\\local\\New.txt", "Data/Local/New.txt"},
                      Case{"MissingFolderKeepsTheRest", "data\\Nope\\Credit.bmd", "Data/Nope/Credit.bmd"},
                      Case{"DotsInside", "Data\\Local\\..\\local\\credit.bmd", "Data/Local/../Local/Credit.bmd"},
                      Case{"ClimbingOutIsRefused", "..\\etc\\passwd", ""},
                      Case{"ClimbingOutLaterIsRefused", "Data\\..\\..\\x", ""},
                      Case{"Empty", "", ""}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(PathResolveTest, NullGivesEmpty)
{
    EXPECT_EQ(VaarResolvePath(nullptr), "");
}

TEST_F(PathResolveTest, AbsolutePathsAreResolvedToo)
{
    const std::string wanted = (m_folder.Path() / "Data/Local/Credit.bmd").string();
    std::string asked = (m_folder.Path() / "DATA/local/CREDIT.bmd").string();
    EXPECT_EQ(VaarResolvePath(asked.c_str()), wanted);
}

// Absolute paths, with "{data}" and "{user}" standing for the two folders
// they may lie in.
struct AbsoluteCase {
    const char* name;
    const char* path;
    const char* expected;
};

class AbsolutePathTest : public PathResolveTest, public ::testing::WithParamInterface<AbsoluteCase> {
protected:
    std::string Fill(std::string text) const
    {
        for (const auto& [key, folder] : {std::pair{"{data}", DataRoot()}, std::pair{"{user}", UserRoot()}}) {
            const std::string value = folder.string();
            for (auto at = text.find(key); at != std::string::npos; at = text.find(key))
                text.replace(at, std::string_view(key).size(), value);
        }
        return text;
    }
    std::filesystem::path DataRoot() const { return m_folder.Path() / "root"; }
    std::filesystem::path UserRoot() const { return m_folder.Path() / "user"; }
};

TEST_P(AbsolutePathTest, ResolvesOnlyInsideTheDataRootAndTheUserFolder)
{
    m_folder.Write("root/Data/Local/Credit.bmd", "credits");
    m_folder.Write("user/config.ini", "[UI]");
    m_folder.Write("root-other/secret.txt", "no");
    const std::filesystem::path roots[] = {DataRoot(), UserRoot()};
    const AbsoluteCase& c = GetParam();
    const std::string path = Fill(c.path);
    EXPECT_EQ(Core::Platform::ResolveLegacyPath(path.c_str(), roots), Fill(c.expected)) << path;
}

INSTANTIATE_TEST_SUITE_P(
    Paths, AbsolutePathTest,
    ::testing::Values(
        AbsoluteCase{"InsideTheDataRoot", "{data}/DATA/local/CREDIT.bmd", "{data}/Data/Local/Credit.bmd"},
        AbsoluteCase{"TheDataRootItself", "{data}", "{data}"},
        AbsoluteCase{"NewFileInTheUserFolder", "{user}/Screens/Shot.png", "{user}/Screens/Shot.png"},
        AbsoluteCase{"InsideTheUserFolderAnyCase", "{user}/CONFIG.INI", "{user}/config.ini"},
        AbsoluteCase{"SystemFile", "/etc/passwd", ""},
        AbsoluteCase{"BackslashRootedSystemFile", "\\etc\\passwd", ""},
        AbsoluteCase{"DoubleBackslashShare", "\\\\server\\share\\x", ""},
        AbsoluteCase{"FileSystemRoot", "/", ""},
        AbsoluteCase{"ClimbsOutOfTheDataRoot", "{data}/Data/../../root-other/secret.txt", ""},
        AbsoluteCase{"SiblingSharingTheRootsName", "{data}-other/secret.txt", ""}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(PathResolveTest, WithoutFoldersNoAbsolutePathResolves)
{
    const std::string inside = (m_folder.Path() / "Data/Local/Credit.bmd").string();
    EXPECT_EQ(Core::Platform::ResolveLegacyPath(inside.c_str(), {}), "");
    const std::filesystem::path empty[] = {std::filesystem::path()};
    EXPECT_EQ(Core::Platform::ResolveLegacyPath(inside.c_str(), empty), "");
    EXPECT_EQ(Core::Platform::ResolveLegacyPath("data\\local\\credit.bmd", {}), "Data/Local/Credit.bmd");
}

TEST_F(PathResolveTest, UserFolderPathsResolveAndSystemPathsDoNot)
{
    // The test run points VAAR_USER_FOLDER at a folder of its own.
    const std::filesystem::path& user = Core::Platform::UserFolder();
    ASSERT_FALSE(user.empty()) << Core::Platform::UserFolderError();
    const std::string inUser = (user / "VaarError.log").string();
    EXPECT_EQ(VaarResolvePath(inUser.c_str()), inUser);
    EXPECT_EQ(VaarResolvePath("/etc/passwd"), "");
    EXPECT_EQ(VaarResolvePath("\\etc\\passwd"), "");
    EXPECT_EQ(_wfopen(L"\\etc\\passwd", L"rb"), nullptr);
    EXPECT_EQ(_wfopen(L"/etc/passwd", L"rb"), nullptr);
}

TEST_F(PathResolveTest, WideOpenReadsAndCreatesThroughTheResolver)
{
    std::FILE* file = _wfopen(L"data\\local\\CREDIT.BMD", L"rb");
    ASSERT_NE(file, nullptr);
    char text[8] = {};
    EXPECT_EQ(std::fread(text, 1, 7, file), 7u);
    std::fclose(file);
    EXPECT_STREQ(text, "credits");

    std::FILE* created = _wfopen(L"DATA\\Local\\Written.txt", L"wb");
    ASSERT_NE(created, nullptr);
    std::fclose(created);
    EXPECT_TRUE(std::filesystem::exists(m_folder.Path() / "Data/Local/Written.txt"));

    EXPECT_EQ(_wfopen(L"..\\outside.txt", L"wb"), nullptr);
    EXPECT_EQ(_wfopen(nullptr, L"rb"), nullptr);
}

}  // namespace
