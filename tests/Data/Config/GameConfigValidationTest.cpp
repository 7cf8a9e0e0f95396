#include "Data/Config/GameConfigValidation.h"

#include <ostream>
#include <string>

#include <gtest/gtest.h>

namespace {

using namespace GameConfigValidation;

struct IntCase {
    const char* name;
    int (*validate)(int);
    int input;
    int expected;
};

void PrintTo(const IntCase& c, std::ostream* os) { *os << c.name; }

class ConfigIntValidationTest : public ::testing::TestWithParam<IntCase> {};

TEST_P(ConfigIntValidationTest, MapsToAnAllowedValue)
{
    const IntCase& c = GetParam();
    EXPECT_EQ(c.validate(c.input), c.expected) << "input " << c.input;
}

int Port(int port)
{
    return ValidateServerPort(port, 44406);
}

const IntCase kIntCases[] = {
    {"PortZero", Port, 0, 44406},
    {"PortNegative", Port, -1, 44406},
    {"PortTooHigh", Port, 65536, 44406},
    {"PortLowest", Port, 1, 1},
    {"PortHighest", Port, 65535, 65535},
    {"AnisotropyNegative", ValidateAnisotropy, -3, 1},
    {"AnisotropyZero", ValidateAnisotropy, 0, 1},
    {"Anisotropy16", ValidateAnisotropy, 16, 16},
    {"Anisotropy64", ValidateAnisotropy, 64, 64},
    {"Antialiasing1", ValidateAntialiasing, 1, 0},
    {"Antialiasing3", ValidateAntialiasing, 3, 2},
    {"Antialiasing7", ValidateAntialiasing, 7, 4},
    {"Antialiasing9", ValidateAntialiasing, 9, 8},
    {"Antialiasing100", ValidateAntialiasing, 100, 8},
    {"AntialiasingNegative", ValidateAntialiasing, -4, 0},
    {"RenderScaleLow", ValidateRenderScale, 10, 50},
    {"RenderScaleHigh", ValidateRenderScale, 150, 100},
    {"RenderScaleInside", ValidateRenderScale, 75, 75},
    {"SharpnessLow", ValidateSharpness, -5, 0},
    {"SharpnessHigh", ValidateSharpness, 101, 100},
};

INSTANTIATE_TEST_SUITE_P(Cases, ConfigIntValidationTest, ::testing::ValuesIn(kIntCases),
                         [](const auto& p) { return std::string(p.param.name); });

struct TextCase {
    const char* name;
    std::wstring (*validate)(const std::wstring&, const std::wstring&);
    const wchar_t* input;
    const wchar_t* expected;
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class ConfigTextValidationTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(ConfigTextValidationTest, AcceptsNormalisesOrFallsBack)
{
    const TextCase& c = GetParam();
    EXPECT_EQ(c.validate(c.input, L"<default>"), c.expected);
}

const TextCase kTextCases[] = {
    {"BackendD3d12", ValidateRenderBackend, L" \tD3D12\r\n", L"direct3d12"},
    {"BackendLowered", ValidateRenderBackend, L"Vulkan", L"vulkan"},
    {"BackendOnlyExactNameReplaced", ValidateRenderBackend, L"D3D12x", L"d3d12x"},
    {"BackendBlank", ValidateRenderBackend, L" \t\r\n", L"<default>"},
    {"UrlSlashAppended", ValidateAssetBaseUrl, L"  https://assets.example/vaar \t", L"https://assets.example/vaar/"},
    {"UrlKeptWithSlash", ValidateAssetBaseUrl, L"http://127.0.0.1:8765/\n", L"http://127.0.0.1:8765/"},
    {"UrlBareScheme", ValidateAssetBaseUrl, L"https://", L"<default>"},
    {"UrlOtherScheme", ValidateAssetBaseUrl, L"ftp://host/", L"<default>"},
    {"UrlUpperCaseScheme", ValidateAssetBaseUrl, L"HTTP://host/", L"<default>"},
    {"UrlSpaceInside", ValidateAssetBaseUrl, L"http://host/a b/", L"<default>"},
    {"UrlBlank", ValidateAssetBaseUrl, L"", L"<default>"},
    {"AddressBlanksOnly", ValidateServerIP, L"\t\r\n", L"<default>"},
    {"AddressTrimmed", ValidateServerIP, L"  play.example.net \r\n", L"play.example.net"},
};

INSTANTIATE_TEST_SUITE_P(Cases, ConfigTextValidationTest, ::testing::ValuesIn(kTextCases),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(GameConfigValidationTest, SettingNamesIgnoreCaseAndBlanksButNotLineEnds)
{
    EXPECT_EQ(ParseLook(L" enhanced\t"), LookPreset::Enhanced);
    EXPECT_FALSE(ParseLook(L"Enhanced\r").has_value());
    EXPECT_FALSE(ParseLook(L"").has_value());
    EXPECT_FALSE(ParseLook(L" \t ").has_value());
    EXPECT_EQ(ValidateLook(L"nonsense"), LookPreset::Classic);
    EXPECT_EQ(ParseWindowMode(L"borderless"), WindowMode::Borderless);
    EXPECT_FALSE(ParseWindowMode(L"Full screen").has_value());
    EXPECT_STREQ(FormatWindowMode(static_cast<WindowMode>(7)), L"Windowed");
    EXPECT_STREQ(FormatLook(static_cast<LookPreset>(5)), L"Classic");
}

TEST(GameConfigValidationTest, ARecognisedModeWinsOverTheLegacyFlag)
{
    EXPECT_EQ(ResolveWindowMode(L"Full screen", std::nullopt), WindowMode::Windowed);
    EXPECT_EQ(ResolveWindowMode(L"", false), WindowMode::Fullscreen);
    EXPECT_EQ(ResolveWindowMode(L"", true), WindowMode::Windowed);
    EXPECT_EQ(ResolveWindowMode(L"unknown", false), WindowMode::Fullscreen);
    EXPECT_EQ(ResolveWindowMode(L"Borderless", false), WindowMode::Borderless);
}

TEST(GameConfigValidationTest, ConfigPathIsInTheFolderUnlessOverridden)
{
    EXPECT_EQ(ResolveConfigPath("/home/u/.vaar", nullptr), std::filesystem::path("/home/u/.vaar/config.ini"));
    EXPECT_EQ(ResolveConfigPath("/home/u/.vaar", ""), std::filesystem::path("/home/u/.vaar/config.ini"));
    EXPECT_EQ(ResolveConfigPath("/home/u/.vaar", "other.ini"), std::filesystem::path("other.ini"));
}

}  // namespace
