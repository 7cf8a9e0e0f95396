#include "Data/Paths/DataPaths.h"

#include <string>

#include <gtest/gtest.h>

namespace {

using Data::Paths::FindPathProblem;
using Data::Paths::ToLoaderPath;

struct PathCase {
    const char* name;
    std::string path;
    std::string problem;
};

const std::string Backslash = "must use / between folders";
const std::string NotRelative = "must be a relative path";
const std::string EmptyName = "must not have empty folder names or end with /";
const std::string DotDot = "must not contain \"..\"";

class FindPathProblemTest : public testing::TestWithParam<PathCase> {};

TEST_P(FindPathProblemTest, ReportsTheFirstProblem)
{
    EXPECT_EQ(FindPathProblem(GetParam().path), GetParam().problem) << "path: " << GetParam().path;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FindPathProblemTest,
    testing::Values(PathCase{"Plain", "Data/Item/Sword01.bmd", ""}, PathCase{"SingleName", "Sword.bmd", ""},
                    PathCase{"SingleDotAndThreeDots", "./a/.../b", ""}, PathCase{"Spaces", "My Models/a b.bmd", ""},
                    PathCase{"DotsInsideName", "a/..b/c..", ""}, PathCase{"Empty", "", EmptyName},
                    PathCase{"BackslashBeatsLeadingSlash", "/Data\\Item", Backslash},
                    PathCase{"BackslashDotDot", "..\\..\\etc", Backslash},
                    PathCase{"LeadingSlash", "/etc/passwd", NotRelative},
                    PathCase{"UncLike", "//server/share", NotRelative},
                    PathCase{"DriveLetter", "C:/Windows", NotRelative},
                    PathCase{"ColonLater", "Data/C:x", NotRelative}, PathCase{"DoubleSlash", "Data//Item", EmptyName},
                    PathCase{"TrailingSlash", "Data/Item/", EmptyName}, PathCase{"DotDotFirst", "../x", DotDot},
                    PathCase{"DotDotMiddle", "a/../b", DotDot}, PathCase{"DotDotLast", "a/..", DotDot},
                    PathCase{"EmptyNameBeforeDotDot", "a//../b", EmptyName},
                    PathCase{"ZeroByteCut", std::string("a/..\0x", 6), "must not contain a zero byte"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(DataPathsTest, ToLoaderPathTurnsSlashesAndDecodesUtf8Only)
{
    EXPECT_EQ(ToLoaderPath("Sword.bmd"), L"Sword.bmd");
    EXPECT_EQ(ToLoaderPath("Data/Item/Sword.bmd"), L"Data\\Item\\Sword.bmd");
    EXPECT_EQ(ToLoaderPath("\xC3\xA9/../X"), L"\u00E9\\..\\X");
}

}  // namespace
