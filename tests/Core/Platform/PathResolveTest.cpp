#include "Core/Platform/PathResolve.h"

#include <cstdio>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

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
