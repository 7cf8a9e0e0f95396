#include "Data/Config/GameConfig.h"

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Data/Config/GameConfigDeployment.h"
#include "Data/Config/ProtectedSettings.h"
#include "Data/Deployment/DeploymentConfig.h"
#include "Support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Protects by wrapping; refuses anything it did not wrap itself.
class FakeProtectedSettings : public IProtectedSettings {
public:
    bool Available() const override { return available; }
    std::string Protect(std::string_view plain) override
    {
        if (failProtect)
            return "";
        std::string wrapped(plain.rbegin(), plain.rend());
        return "sealed:" + wrapped;
    }
    std::optional<std::string> Unprotect(std::string_view stored) override
    {
        if (!stored.starts_with("sealed:"))
            return std::nullopt;
        stored.remove_prefix(7);
        return std::string(stored.rbegin(), stored.rend());
    }
    bool available = true;
    bool failProtect = false;
};

class GameConfigTest : public ::testing::Test {
protected:
    GameConfigSetup MakeSetup()
    {
        GameConfigSetup setup;
        setup.userFolder = m_user.Path();
        setup.programFolder = m_program.Path();
        setup.dataRoot = m_data.Path();
        setup.protectedSettings = &m_store;
        setup.defaultServerIP = L"connect.example.net";
        setup.defaultServerPort = 44405;
        setup.report = [this](const std::string& line) { m_reports.push_back(line); };
        return setup;
    }

    std::unique_ptr<GameConfig> Loaded()
    {
        auto config = std::make_unique<GameConfig>(MakeSetup());
        config->Load();
        return config;
    }

    std::string File() const { return m_user.Read("config.ini"); }

    vaar::test::TempFolder m_user{"vaar-user"};
    vaar::test::TempFolder m_program{"vaar-program"};
    vaar::test::TempFolder m_data{"vaar-data"};
    FakeProtectedSettings m_store;
    std::vector<std::string> m_reports;
};

std::string Narrow(const std::wstring& text)
{
    std::string out;
    for (wchar_t c : text)
        out += c < 0x80 ? static_cast<char>(c) : '?';
    return out;
}

std::string Join(const std::vector<std::wstring>& list)
{
    std::string out;
    for (const auto& item : list)
        out += (out.empty() ? "" : "|") + Narrow(item);
    return out;
}

struct ValueCase {
    const char* name;
    std::string file;
    std::string (*get)(const GameConfigValues&);
    const char* expected;
};

void PrintTo(const ValueCase& c, std::ostream* os) { *os << c.name; }

class GameConfigValueTest : public GameConfigTest, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(GameConfigValueTest, LoadsAcceptsNormalisesOrDefaults)
{
    const ValueCase& c = GetParam();
    m_user.Write("config.ini", c.file);
    auto config = Loaded();
    EXPECT_EQ(c.get(config->Values()), c.expected) << "file:\n" << c.file;
}

std::string Sound(const GameConfigValues& v) { return std::to_string(v.soundVolume); }
std::string Port(const GameConfigValues& v) { return std::to_string(v.serverPort); }
std::string Address(const GameConfigValues& v) { return Narrow(v.serverIP); }
std::string Url(const GameConfigValues& v) { return Narrow(v.assetBaseUrl); }
std::string Backend(const GameConfigValues& v) { return Narrow(v.renderBackend); }
std::string Antialiasing(const GameConfigValues& v) { return std::to_string(v.antialiasing); }
std::string Scale(const GameConfigValues& v) { return std::to_string(v.renderScale); }
std::string UiScale(const GameConfigValues& v) { return std::to_string(v.uiScalePercent); }
std::string VSync(const GameConfigValues& v) { return v.vsync ? "on" : "off"; }
std::string Look(const GameConfigValues& v) { return v.look == LookPreset::Enhanced ? "Enhanced" : "Classic"; }
std::string Mode(const GameConfigValues& v) { return Narrow(GameConfigValidation::FormatWindowMode(v.windowMode)); }
std::string Width(const GameConfigValues& v) { return std::to_string(v.windowWidth); }
std::string HealthBar(const GameConfigValues& v) { return std::to_string(v.monsterHealthBar); }
std::string Font(const GameConfigValues& v) { return Narrow(v.font); }
std::string FontCodes(const GameConfigValues& v)
{
    std::string out;
    for (wchar_t c : v.font)
        out += std::to_string(static_cast<unsigned>(c)) + " ";
    return out;
}
std::string Favourites(const GameConfigValues& v) { return Join(v.chatCommandFavourites); }
std::string Language(const GameConfigValues& v) { return Narrow(v.dataLanguage); }
std::string FpsCap(const GameConfigValues& v) { return std::to_string(v.fpsCap); }
std::string Zoom(const GameConfigValues& v) { return std::to_string(v.zoom); }

const std::string kAudio = "[Audio]\n";
const std::string kRender = "[Render]\n";

const ValueCase kValueCases[] = {
    {"Valid", kAudio + "SoundVolume=7\n", Sound, "7"},
    {"Missing", kAudio + "MusicVolume=7\n", Sound, "5"},
    {"AboveRangeClamped", kAudio + "SoundVolume=11\n", Sound, "10"},
    {"BelowRangeClamped", kAudio + "SoundVolume=-4\n", Sound, "0"},
    {"WrongType", kAudio + "SoundVolume=loud\n", Sound, "5"},
    {"TrailingLetters", kAudio + "SoundVolume=7abc\n", Sound, "5"},
    {"Fraction", kAudio + "SoundVolume=7.5\n", Sound, "5"},
    {"Overflow", kAudio + "SoundVolume=99999999999999999999\n", Sound, "5"},
    {"DuplicateKeyFirstWins", kAudio + "SoundVolume=3\nSoundVolume=9\n", Sound, "3"},
    {"DuplicateSectionFirstWins", kAudio + "SoundVolume=3\n" + kAudio + "SoundVolume=9\n", Sound, "3"},
    {"NamesIgnoreCase", "[AUDIO]\nsoundvolume = 8\n", Sound, "8"},
    {"WrongSection", kRender + "SoundVolume=8\n", Sound, "5"},
    {"PortOutOfRange", "[CONNECTION SETTINGS]\nServerPort=70000\n", Port, "44405"},
    {"PortWrongType", "[CONNECTION SETTINGS]\nServerPort=http\n", Port, "44405"},
    {"PortValid", "[CONNECTION SETTINGS]\nServerPort=55901\n", Port, "55901"},
    {"AddressTrimmed", "[CONNECTION SETTINGS]\nServerIP=  10.0.0.2  \n", Address, "10.0.0.2"},
    {"AddressBlankIsDeploymentDefault", "[CONNECTION SETTINGS]\nServerIP=\n", Address, "connect.example.net"},
    {"UrlBadScheme", "[CONNECTION SETTINGS]\nAssetBaseUrl=ftp://a/\n", Url, "http://localhost:8765/"},
    {"UrlSlashAdded", "[CONNECTION SETTINGS]\nAssetBaseUrl=https://cdn.example/v\n", Url, "https://cdn.example/v/"},
    {"BackendAlias", kRender + "Backend= D3D12 \n", Backend, "direct3d12"},
    {"BackendMissing", kRender, Backend, "default"},
    {"AntialiasingRoundedDown", kRender + "Antialiasing=3\n", Antialiasing, "2"},
    {"RenderScaleClamped", kRender + "RenderScale=10\n", Scale, "50"},
    {"UiScaleClamped", "[UI]\nUIScalePercent=400\n", UiScale, "150"},
    {"FlagZero", kRender + "VSync=0\n", VSync, "off"},
    {"FlagWord", kRender + "VSync=Off\n", VSync, "off"},
    {"FlagWrongType", kRender + "VSync=maybe\n", VSync, "on"},
    {"FpsCapNegative", kRender + "FpsCap=-30\n", FpsCap, "-1"},
    {"ZoomZeroIsTheDefault", "[Camera]\nZoom=0\n", Zoom, "1735"},
    {"ZoomMissingIsTheDefault", "[Camera]\n", Zoom, "1735"},
    {"ZoomNegativeIsTheDefault", "[Camera]\nZoom=-40\n", Zoom, "1735"},
    {"ZoomOutOfRangeKeptForTheCamera", "[Camera]\nZoom=9000\n", Zoom, "9000"},
    {"LookBlanksAndCase", kRender + "Look= enhanced\t\n", Look, "Enhanced"},
    {"LookUnknown", kRender + "Look=Shiny\n", Look, "Classic"},
    {"ModeByName", "[Window]\nMode=borderless\nWindowed=0\n", Mode, "Borderless"},
    {"LegacyWindowedFlag", "[Window]\nWindowed=0\n", Mode, "Fullscreen"},
    {"LegacyFlagEmpty", "[Window]\nWindowed=\n", Mode, "Windowed"},
    {"WidthZero", "[Window]\nWidth=0\n", Width, "1024"},
    {"HealthBarOutOfRange", "[UI]\nMonsterHealthBar=5\n", HealthBar, "1"},
    {"TextKept", "[UI]\nFont=DejaVu Sans\n", Font, "DejaVu Sans"},
    {"TextNotUtf8", "[UI]\nFont=A\xff\xc3(B\n", FontCodes, "65 65533 65533 40 66 "},
    {"ListKeepsNonEmptyEntries", "[ChatCommands]\nFavouriteCount=3\nFavourite0=/a\nFavourite1=\nFavourite2=/c\n",
     Favourites, "/a|/c"},
    {"ListNegativeCount", "[ChatCommands]\nFavouriteCount=-2\nFavourite0=/a\n", Favourites, ""},
    {"DataLanguageTooLong", "[UI]\nDataLanguage=English\n", Language, "Eng"},
    {"WholeFileNotUtf8", "\x80\xff\xfd\n[Audio]\nSoundVolume=2\n\x80\x81=\x82\n", Sound, "2"},
};

INSTANTIATE_TEST_SUITE_P(Cases, GameConfigValueTest, ::testing::ValuesIn(kValueCases),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(GameConfigTest, SeedsFromTheCopyNextToTheProgramFirst)
{
    m_program.Write("config.ini", "[Audio]\nSoundVolume=1\n");
    m_program.Write("config.ini.template", "[Audio]\nSoundVolume=2\n");
    m_data.Write("config.ini.template", "[Audio]\nSoundVolume=3\n");
    EXPECT_EQ(Loaded()->Values().soundVolume, 1);
    EXPECT_EQ(File(), "[Audio]\nSoundVolume=1\n");
}

TEST_F(GameConfigTest, SeedsFromTheTemplateWhenNoCopyExists)
{
    m_data.Write("config.ini.template", "; the template\n[Audio]\nSoundVolume=3\n");
    EXPECT_EQ(Loaded()->Values().soundVolume, 3);
    EXPECT_EQ(File(), "; the template\n[Audio]\nSoundVolume=3\n");
}

TEST_F(GameConfigTest, WritesTheBuiltInDefaultsWhenNothingCanSeed)
{
    auto config = Loaded();
    const std::string file = File();
    for (const char* line : {"[CONNECTION SETTINGS]", "ServerIP=connect.example.net", "ServerPort=44405",
                             "[Window]", "Mode=Windowed", "[Render]", "Antialiasing=4", "Look=Classic", "[UI]",
                             "RmlTheme=modern", "[Audio]", "SoundVolume=5", "[Login]", "RememberMe=0",
                             "[ChatCommands]", "FavouriteCount=0"})
        EXPECT_NE(file.find(line), std::string::npos) << line << " missing from\n" << file;
    EXPECT_EQ(config->GetConfigPath(), m_user.Path() / "config.ini");
}

TEST_F(GameConfigTest, SaveKeepsEveryOtherLineAndDropsTheLegacyWindowedKey)
{
    m_user.Write("config.ini",
                 "; my notes\r\n[Window]\r\nWindowed=0\r\nWidth=1280\r\n\r\n[EnhancedTuning]\r\n"
                 "bloom.strength = 0.5 # keep me\r\nunknown=1\r\n[Mine]\r\nkey=value\r\n");
    auto config = Loaded();
    EXPECT_EQ(config->Values().windowMode, WindowMode::Fullscreen);
    config->SetSoundVolume(9);
    ASSERT_TRUE(config->Save());
    const std::string file = File();
    EXPECT_EQ(file.rfind("; my notes\r\n[Window]\r\nWidth=1280\r\nMode=Fullscreen\r\n", 0), 0u) << file;
    EXPECT_NE(file.find("\r\n[EnhancedTuning]\r\nbloom.strength = 0.5 # keep me\r\nunknown=1\r\n[Mine]\r\n"
                        "key=value\r\n"),
              std::string::npos)
        << file;
    EXPECT_EQ(file.find("Windowed"), std::string::npos);
    EXPECT_NE(file.find("[Audio]\r\nMusicVolume=5\r\nSoundVolume=9\r\n"), std::string::npos) << file;
}

TEST_F(GameConfigTest, EveryValueSurvivesASaveAndALoad)
{
    auto config = Loaded();
    config->SetServerIP(L"play.example.org");
    config->SetServerPort(55000);
    config->SetWindowMode(WindowMode::Borderless);
    config->SetWindowSize(1600, 900);
    config->SetAnisotropy(16);
    config->SetAntialiasing(8);
    config->SetRenderScale(75);
    config->SetSharpness(40);
    config->SetLook(LookPreset::Enhanced);
    config->SetVSyncEnabled(false);
    config->SetUseE6PlayerModels(false);
    config->SetFpsCap(144);
    config->SetDisableBoids(true);
    config->SetTexturePack(L"Crisp \u00e9t\u00e9");
    config->SetEdgeSmoothing(true);
    config->SetRmlTheme(L"classic");
    config->SetFontSelection(L"Noto Sans TC");
    config->SetUIScalePercent(125);
    config->SetMonsterHealthBarMode(2);
    config->SetTranslateItemNames(false);
    config->SetUILocale(L"de");
    config->SetHudMinimapHidden(true);
    config->SetMusicVolume(0);
    config->SetZoom(37);
    config->SetChatCommandTemplates({L"/post {}", L"/party"});
    ASSERT_TRUE(config->Save());

    auto back = Loaded();
    const GameConfigValues& a = config->Values();
    const GameConfigValues& b = back->Values();
    EXPECT_EQ(b.serverIP, a.serverIP);
    EXPECT_EQ(b.serverPort, 55000);
    EXPECT_EQ(b.windowMode, WindowMode::Borderless);
    EXPECT_EQ(b.windowWidth, 1600);
    EXPECT_EQ(b.windowHeight, 900);
    EXPECT_EQ(b.anisotropy, 16);
    EXPECT_EQ(b.antialiasing, 8);
    EXPECT_EQ(b.renderScale, 75);
    EXPECT_EQ(b.sharpness, 40);
    EXPECT_EQ(b.look, LookPreset::Enhanced);
    EXPECT_FALSE(b.vsync);
    EXPECT_FALSE(b.useE6PlayerModels);
    EXPECT_EQ(b.fpsCap, 144);
    EXPECT_TRUE(b.disableBoids);
    EXPECT_EQ(b.texturePack, a.texturePack);
    EXPECT_TRUE(b.edgeSmoothing);
    EXPECT_EQ(b.rmlTheme, L"classic");
    EXPECT_EQ(b.font, L"Noto Sans TC");
    EXPECT_EQ(b.uiScalePercent, 125);
    EXPECT_EQ(b.monsterHealthBar, 2);
    EXPECT_FALSE(b.translateItemNames);
    EXPECT_EQ(b.uiLocale, L"de");
    EXPECT_TRUE(b.hudMinimapHidden);
    EXPECT_EQ(b.musicVolume, 0);
    EXPECT_EQ(b.zoom, 37);
    EXPECT_EQ(b.chatCommandTemplates, a.chatCommandTemplates);
}

TEST_F(GameConfigTest, SettersValidateLikeTheLoader)
{
    auto config = Loaded();
    config->SetUIScalePercent(10);
    config->SetAntialiasing(5);
    config->SetServerPort(0);
    config->SetServerIP(L" \t");
    config->SetSoundVolume(99);
    config->SetWindowMode(static_cast<WindowMode>(9));
    EXPECT_EQ(config->Values().uiScalePercent, 75);
    EXPECT_EQ(config->Values().antialiasing, 4);
    EXPECT_EQ(config->Values().serverPort, 44405);
    EXPECT_EQ(config->Values().serverIP, L"connect.example.net");
    EXPECT_EQ(config->Values().soundVolume, 10);
    EXPECT_EQ(config->Values().windowMode, WindowMode::Windowed);
}

TEST_F(GameConfigTest, ChatCommandListsSaveAtOnceAndShrinkCleanly)
{
    auto config = Loaded();
    config->SetChatCommandFavourites({L"/a", L"/b", L"/c"});
    EXPECT_NE(File().find("Favourite2=/c"), std::string::npos);
    config->SetChatCommandFavourites({L"/z"});
    const std::string file = File();
    EXPECT_NE(file.find("FavouriteCount=1\n"), std::string::npos) << file;
    EXPECT_NE(file.find("Favourite0=/z\n"), std::string::npos) << file;
    EXPECT_EQ(file.find("Favourite1"), std::string::npos) << file;
    EXPECT_EQ(Loaded()->Values().chatCommandFavourites, std::vector<std::wstring>{L"/z"});
}

TEST_F(GameConfigTest, AHugeFileIsSetAsideAndAFreshOneSeeded)
{
    std::string huge = "[Audio]\nSoundVolume=2\n";
    while (huge.size() <= GameConfig::kMaxFileBytes)
        huge += "; padding padding padding padding padding padding padding padding\n";
    m_user.Write("config.ini", huge);
    m_data.Write("config.ini.template", "[Audio]\nSoundVolume=4\n");
    EXPECT_EQ(Loaded()->Values().soundVolume, 4);
    EXPECT_EQ(m_user.Read("config.ini.bad"), huge);
    EXPECT_EQ(File(), "[Audio]\nSoundVolume=4\n");
}

TEST_F(GameConfigTest, AFileJustUnderTheLimitIsRead)
{
    std::string large = "[Audio]\n";
    while (large.size() + 100 < GameConfig::kMaxFileBytes)
        large += "; padding padding padding padding padding padding padding padding\n";
    large += "SoundVolume=2\n";
    m_user.Write("config.ini", large);
    EXPECT_EQ(Loaded()->Values().soundVolume, 2);
}

TEST_F(GameConfigTest, AUtf16FileIsSetAside)
{
    const std::string utf16("\xFF\xFE[\0A\0u\0d\0i\0o\0]\0", 16);
    m_user.Write("config.ini", utf16);
    auto config = Loaded();
    EXPECT_EQ(config->Values().soundVolume, 5);
    EXPECT_EQ(m_user.Read("config.ini.bad"), utf16);
    EXPECT_NE(File().find("SoundVolume=5"), std::string::npos);
}

TEST_F(GameConfigTest, AnInterruptedSaveLeavesTheOldFileAndTheNextSaveSucceeds)
{
    m_user.Write("config.ini", "[Audio]\nSoundVolume=3\n");
    auto config = Loaded();
    // A save that died after writing part of its temporary file.
    m_user.Write("config.ini.tmp", "[Audio]\nSoundVol");
    EXPECT_EQ(Loaded()->Values().soundVolume, 3);
    config->SetSoundVolume(6);
    ASSERT_TRUE(config->Save());
    EXPECT_FALSE(fs::exists(m_user.Path() / "config.ini.tmp"));
    EXPECT_EQ(Loaded()->Values().soundVolume, 6);
}

TEST_F(GameConfigTest, AFailedSaveLeavesTheOldFile)
{
    m_user.Write("config.ini", "[Audio]\nSoundVolume=3\n");
    auto config = Loaded();
    fs::create_directories(m_user.Path() / "config.ini.tmp" / "in-the-way");
    config->SetSoundVolume(6);
    EXPECT_FALSE(config->Save());
    EXPECT_EQ(File(), "[Audio]\nSoundVolume=3\n");
}

TEST_F(GameConfigTest, CredentialsAreStoredOnlyInProtectedForm)
{
    auto config = Loaded();
    config->SetRememberMe(true);
    config->SetSavePassword(true);
    config->EncryptAndSaveCredentials(L"hero", L"hunter2");
    const std::string file = File();
    EXPECT_EQ(file.find("hunter2"), std::string::npos) << file;
    EXPECT_NE(file.find("Account=sealed:oreh"), std::string::npos) << file;

    auto back = Loaded();
    EXPECT_TRUE(back->Values().rememberMe);
    wchar_t name[11];
    wchar_t pass[5];
    back->DecryptCredentials(name, pass, 11, 5);
    EXPECT_STREQ(name, L"hero");
    EXPECT_STREQ(pass, L"hunt");  // cut to the room given

    back->SetSavePassword(false);
    back->DecryptCredentials(name, pass, 11, 5);
    EXPECT_STREQ(name, L"hero");
    EXPECT_STREQ(pass, L"");

    back->ClearCredentials();
    EXPECT_TRUE(Loaded()->Values().storedAccount.empty());
    EXPECT_FALSE(Loaded()->Values().savePassword);
    EXPECT_TRUE(m_reports.empty());
}

TEST_F(GameConfigTest, CredentialsThatDoNotDecryptComeBackEmpty)
{
    m_user.Write("config.ini", "[Login]\nSavePassword=1\nAccount=tampered\nPassword=sealed:ssap\n");
    auto config = Loaded();
    wchar_t name[11] = L"old";
    wchar_t pass[21] = L"old";
    config->DecryptCredentials(name, pass, 11, 21);
    EXPECT_STREQ(name, L"");
    EXPECT_STREQ(pass, L"pass");
}

TEST_F(GameConfigTest, WithoutAProtectedStoreNothingIsSavedAndTheReasonIsGivenOnce)
{
    m_store.available = false;
    auto config = Loaded();
    const std::string before = File();
    config->SetSavePassword(true);
    config->EncryptAndSaveCredentials(L"hero", L"hunter2");
    config->EncryptAndSaveCredentials(L"hero", L"hunter2");
    EXPECT_EQ(m_reports, std::vector<std::string>{"Saved logins are not available on this platform.\r\n"});
    EXPECT_EQ(File(), before);
    config->EncryptAndSaveCredentials(L"", L"x");
    EXPECT_EQ(m_reports.size(), 1u);
}

TEST_F(GameConfigTest, APasswordThatCannotBeProtectedIsNotSaved)
{
    auto config = Loaded();
    config->SetSavePassword(true);
    const std::string before = File();
    m_store.failProtect = true;
    config->EncryptAndSaveCredentials(L"hero", L"hunter2");
    EXPECT_EQ(m_reports, std::vector<std::string>{"Failed to encrypt saved credentials.\r\n"});
    EXPECT_EQ(File(), before);
}

TEST_F(GameConfigTest, WithoutSavePasswordOnlyTheAccountIsKept)
{
    auto config = Loaded();
    config->SetEncryptedPassword(L"sealed:dlo");
    config->EncryptAndSaveCredentials(L"hero", L"hunter2");
    auto back = Loaded();
    EXPECT_EQ(back->Values().storedAccount, L"sealed:oreh");
    EXPECT_TRUE(back->Values().storedPassword.empty());
}

TEST(GameConfigTemplateTest, TheBundledTemplateHoldsEveryKeyWithItsDefault)
{
    vaar::test::TempFolder user{"vaar-user"};
    GameConfigSetup setup;
    setup.userFolder = user.Path();
    setup.dataRoot = VAAR_SAMPLE_DATA_DIR;
    GameConfig config(setup);
    config.Load();
    const std::string seeded = user.Read("config.ini");
    ASSERT_FALSE(seeded.empty());
    // Saving the defaults over the template changes nothing: every key is
    // there, written as the client writes it, with its default value.
    ASSERT_TRUE(config.Save());
    EXPECT_EQ(user.Read("config.ini"), seeded);
}

TEST(GameConfigDeploymentTest, TheDeploymentChoosesTheServerDefaults)
{
    std::vector<std::string> problems;
    GameConfigSetup setup;
    ApplyDeploymentDefaults(setup, Data::Deployment::DeploymentConfig::Parse(
                                       "server.connect.address = play.example.net\nserver.connect.port = 55901\n"
                                       "server.asset.baseUrl = https://cdn.example.net/vaar\n",
                                       problems));
    EXPECT_EQ(setup.defaultServerIP, L"play.example.net");
    EXPECT_EQ(setup.defaultServerPort, 55901);
    EXPECT_EQ(setup.defaultAssetBaseUrl, L"https://cdn.example.net/vaar/");

    GameConfigSetup unusable;
    ApplyDeploymentDefaults(unusable, Data::Deployment::DeploymentConfig::Parse(
                                          "server.connect.address = \nserver.connect.port = 0\n"
                                          "server.asset.baseUrl = ftp://x/\n",
                                          problems));
    EXPECT_EQ(unusable.defaultServerIP, L"localhost");
    EXPECT_EQ(unusable.defaultServerPort, 44406);
    EXPECT_EQ(unusable.defaultAssetBaseUrl, L"http://localhost:8765/");
}

}  // namespace
