#include "Core/Platform/EmbeddedFiles.h"

#include <string>

#include <gtest/gtest.h>

namespace {

const unsigned char kShader[] = {1, 2, 3};
const unsigned char kShaderShadow[] = {9};
const unsigned char kIcon[] = {4, 5};

const vaar::platform::EmbeddedFileRecord kTable[] = {
    {"world_lit.frag.spv", kShader, sizeof kShader},
    {"WORLD_LIT.FRAG.SPV", kShaderShadow, sizeof kShaderShadow},
    {"vaar_icon.bmp", kIcon, sizeof kIcon},
};

std::string Bytes(std::span<const std::byte> span)
{
    std::string text;
    for (std::byte b : span)
        text += std::to_string(static_cast<int>(b)) + ",";
    return text;
}

struct Case {
    const char* name;
    const char* lookup;
    const char* expected;
};

class EmbeddedFilesLookupTest : public ::testing::TestWithParam<Case> {};

TEST_P(EmbeddedFilesLookupTest, FindsByCaseFoldedName)
{
    const Case& c = GetParam();
    EXPECT_EQ(Bytes(vaar::platform::FindInTable(kTable, c.lookup)), c.expected) << c.lookup;
}

INSTANTIATE_TEST_SUITE_P(
    Names, EmbeddedFilesLookupTest,
    ::testing::Values(Case{"Exact", "vaar_icon.bmp", "4,5,"},
                      Case{"UpperCaseFindsFirstInTableOrder", "World_Lit.Frag.Spv", "1,2,3,"},
                      Case{"LongerNameMisses", "vaar_icon.bmp2", ""},
                      Case{"ShorterNameMisses", "vaar_icon.bm", ""},
                      Case{"EmptyNameMisses", "", ""},
                      Case{"OnlyAsciiIsFolded", "v\xc3\x80" "ar_icon.bmp", ""}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
