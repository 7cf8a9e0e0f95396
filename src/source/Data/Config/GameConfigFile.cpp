// Loading and saving config.ini: seeding, the key tables, and validation of
// each value as it is read.

#include <charconv>
#include <limits>
#include <system_error>

#include <spdlog/spdlog.h>

#include "Core/Platform/AsciiText.h"
#include "Core/Platform/Ini/IniDocument.h"
#include "Core/Utilities/Log/Log.h"
#include "Data/Config/GameConfig.h"
#include "Data/Config/Internal/TuningText.h"
#include "Core/Platform/TextConversion.h"
#include "Data/Files/TextFile.h"

using Core::Platform::IniDocument;
using Core::Platform::WideToUtf8;
using Core::Platform::Utf8ToWide;

namespace {

constexpr const char* kConnection = "CONNECTION SETTINGS";
constexpr const char* kWindow = "Window";
constexpr const char* kRender = "Render";
constexpr const char* kUi = "UI";
constexpr const char* kAudio = "Audio";
constexpr const char* kCamera = "Camera";
constexpr const char* kLogin = "Login";
constexpr const char* kChatCommands = "ChatCommands";
constexpr std::size_t kMaxListEntries = 1000;

struct BoolKey {
    const char* section;
    const char* key;
    bool GameConfigValues::*member;
};

// Written on every save; the defaults are those of GameConfigValues.
constexpr BoolKey kBoolKeys[] = {
    {kRender, "EnhancedLighting", &GameConfigValues::enhancedLighting},
    {kRender, "DynamicLights", &GameConfigValues::dynamicLights},
    {kRender, "Sunlight", &GameConfigValues::sunlight},
    {kRender, "LightMood", &GameConfigValues::lightMood},
    {kRender, "PostProcessing", &GameConfigValues::postProcessing},
    {kRender, "SortParticleDraws", &GameConfigValues::sortParticleDraws},
    {kRender, "UseE6PlayerModels", &GameConfigValues::useE6PlayerModels},
    {kRender, "EnhancedMovement", &GameConfigValues::enhancedMovement},
    {kRender, "VSync", &GameConfigValues::vsync},
    {kRender, "DisableEffects", &GameConfigValues::disableEffects},
    {kRender, "DisableParticles", &GameConfigValues::disableParticles},
    {kRender, "DisableSkillEffectModels", &GameConfigValues::disableSkillEffectModels},
    {kRender, "DisableBoids", &GameConfigValues::disableBoids},
    {kRender, "DisableWingShadow", &GameConfigValues::disableWingShadow},
    {kRender, "DisableBodyShadows", &GameConfigValues::disableBodyShadows},
    {kRender, "RenderAllEffects", &GameConfigValues::renderAllEffects},
    {kRender, "EdgeSmoothing", &GameConfigValues::edgeSmoothing},
    {kUi, "EnableAnimationTaskPool", &GameConfigValues::enableAnimationTaskPool},
    {kUi, "AlwaysShowNames", &GameConfigValues::alwaysShowNames},
    {kUi, "TranslateItemNames", &GameConfigValues::translateItemNames},
    {kUi, "HudMinimapHidden", &GameConfigValues::hudMinimapHidden},
    {kLogin, "RememberMe", &GameConfigValues::rememberMe},
    {kLogin, "SavePassword", &GameConfigValues::savePassword},
};

int Clamp(int value, int lowest, int highest)
{
    return value < lowest ? lowest : (value > highest ? highest : value);
}

struct IntKey {
    const char* section;
    const char* key;
    std::int32_t GameConfigValues::*member;
    int (*validate)(int value, int defaultValue);
};

constexpr IntKey kIntKeys[] = {
    {kWindow, "Width", &GameConfigValues::windowWidth, [](int v, int d) { return v >= 1 ? v : d; }},
    {kWindow, "Height", &GameConfigValues::windowHeight, [](int v, int d) { return v >= 1 ? v : d; }},
    {kRender, "Anisotropy", &GameConfigValues::anisotropy,
     [](int v, int) { return GameConfigValidation::ValidateAnisotropy(v); }},
    {kRender, "Antialiasing", &GameConfigValues::antialiasing,
     [](int v, int) { return GameConfigValidation::ValidateAntialiasing(v); }},
    {kRender, "RenderScale", &GameConfigValues::renderScale,
     [](int v, int) { return GameConfigValidation::ValidateRenderScale(v); }},
    {kRender, "Sharpness", &GameConfigValues::sharpness,
     [](int v, int) { return GameConfigValidation::ValidateSharpness(v); }},
    {kRender, "FpsCap", &GameConfigValues::fpsCap, [](int v, int) { return v < 0 ? -1 : v; }},
    {kUi, "UIScalePercent", &GameConfigValues::uiScalePercent, [](int v, int) { return Clamp(v, 75, 150); }},
    {kUi, "MonsterHealthBar", &GameConfigValues::monsterHealthBar,
     [](int v, int d) { return v >= 0 && v <= 2 ? v : d; }},
    {kAudio, "MusicVolume", &GameConfigValues::musicVolume, [](int v, int) { return Clamp(v, 0, 10); }},
    {kAudio, "SoundVolume", &GameConfigValues::soundVolume, [](int v, int) { return Clamp(v, 0, 10); }},
    {kCamera, "Zoom", &GameConfigValues::zoom, [](int v, int d) { return v > 0 ? v : d; }},
};

struct TextKey {
    const char* section;
    const char* key;
    std::wstring GameConfigValues::*member;
};

// Free texts with no rule of their own; the other texts are handled by hand.
constexpr TextKey kTextKeys[] = {
    {kConnection, "AuthApiBase", &GameConfigValues::authApiBase},
    {kConnection, "GoogleLoginWebBase", &GameConfigValues::googleLoginWebBase},
    {kRender, "TexturePack", &GameConfigValues::texturePack},
    {kUi, "Font", &GameConfigValues::font},
    {kUi, "RmlTheme", &GameConfigValues::rmlTheme},
    {kUi, "Locale", &GameConfigValues::uiLocale},
    {kUi, "DataLanguage", &GameConfigValues::dataLanguage},
    {kLogin, "Account", &GameConfigValues::storedAccount},
    {kLogin, "Password", &GameConfigValues::storedPassword},
};

std::optional<int> ParseWholeNumber(std::string_view text)
{
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::optional<bool> ParseFlag(std::string_view text)
{
    if (const auto number = ParseWholeNumber(text))
        return *number != 0;
    for (const char* word : {"true", "yes", "on"}) {
        if (Core::Platform::EqualsIgnoringAsciiCase(text, word))
            return true;
    }
    for (const char* word : {"false", "no", "off"}) {
        if (Core::Platform::EqualsIgnoringAsciiCase(text, word))
            return false;
    }
    return std::nullopt;
}

std::wstring ReadText(const IniDocument& ini, const char* section, const char* key, const std::wstring& fallback)
{
    const auto value = ini.Get(section, key);
    return value ? Core::Platform::Utf8ToWide(*value) : fallback;
}

std::vector<std::wstring> ReadStringList(const IniDocument& ini, const char* section, const std::string& keyBase)
{
    std::vector<std::wstring> list;
    const int count = ParseWholeNumber(ini.Get(section, keyBase + "Count").value_or("0")).value_or(0);
    if (count < 1)
        return list;
    const auto entries = static_cast<std::size_t>(count) < kMaxListEntries ? static_cast<std::size_t>(count)
                                                                           : kMaxListEntries;
    for (std::size_t i = 0; i < entries; ++i) {
        const auto value = ini.Get(section, keyBase + std::to_string(i));
        if (value && !value->empty())
            list.push_back(Core::Platform::Utf8ToWide(*value));
    }
    return list;
}

void WriteStringList(IniDocument& ini, const char* section, const std::string& keyBase,
                     const std::vector<std::wstring>& list)
{
    ini.Set(section, keyBase + "Count", std::to_string(list.size()));
    for (std::size_t i = 0; i < list.size(); ++i)
        ini.Set(section, keyBase + std::to_string(i), Core::Platform::WideToUtf8(list[i]));
    // Entries of a longer list saved before would otherwise linger unseen.
    for (std::size_t i = list.size(); i < kMaxListEntries && ini.Remove(section, keyBase + std::to_string(i)); ++i) {
    }
}

bool IsUtf16(std::string_view text)
{
    return text.size() > 1 && ((text[0] == '\xFF' && text[1] == '\xFE') || (text[0] == '\xFE' && text[1] == '\xFF'));
}

}  // namespace

struct GameConfig::Reader {
    static void Read(const IniDocument& ini, const GameConfigSetup& setup, GameConfigValues& v)
    {
        v = GameConfigValues{};
        for (const BoolKey& k : kBoolKeys) {
            if (const auto text = ini.Get(k.section, k.key))
                v.*k.member = ParseFlag(*text).value_or(v.*k.member);
        }
        for (const IntKey& k : kIntKeys) {
            const int fallback = v.*k.member;
            const auto text = ini.Get(k.section, k.key);
            const auto number = text ? ParseWholeNumber(*text) : std::nullopt;
            v.*k.member = number ? k.validate(*number, fallback) : fallback;
        }
        for (const TextKey& k : kTextKeys)
            v.*k.member = ReadText(ini, k.section, k.key, v.*k.member);
        if (v.rmlTheme.empty())
            v.rmlTheme = L"modern";
        if (v.dataLanguage.empty() || v.dataLanguage.size() > 3)
            v.dataLanguage = L"Eng";

        v.serverIP = GameConfigValidation::ValidateServerIP(ReadText(ini, kConnection, "ServerIP", L""),
                                                            setup.defaultServerIP);
        const auto port = ParseWholeNumber(ini.Get(kConnection, "ServerPort").value_or(""));
        v.serverPort = GameConfigValidation::ValidateServerPort(port.value_or(setup.defaultServerPort),
                                                                setup.defaultServerPort);
        v.assetBaseUrl = GameConfigValidation::ValidateAssetBaseUrl(ReadText(ini, kConnection, "AssetBaseUrl", L""),
                                                                    setup.defaultAssetBaseUrl);
        v.renderBackend = GameConfigValidation::ValidateRenderBackend(ReadText(ini, kRender, "Backend", L""),
                                                                      CfgDefaults::CfgDefaultRenderBackend);
        // The legacy reader took at most 31 characters of the look name.
        v.look = GameConfigValidation::ValidateLook(ReadText(ini, kRender, "Look", L"").substr(0, 31));

        std::optional<bool> legacyWindowed;
        if (const auto windowed = ini.Get(kWindow, "Windowed"); windowed && !windowed->empty())
            legacyWindowed = ParseFlag(*windowed).value_or(true);
        v.windowMode = GameConfigValidation::ResolveWindowMode(ReadText(ini, kWindow, "Mode", L""), legacyWindowed);

        v.chatCommandFavourites = ReadStringList(ini, kChatCommands, "Favourite");
        v.chatCommandTemplates = ReadStringList(ini, kChatCommands, "Template");
    }

    static void Write(IniDocument& ini, const GameConfigValues& v)
    {
        ini.Set(kConnection, "ServerIP", Core::Platform::WideToUtf8(v.serverIP));
        ini.Set(kConnection, "ServerPort", std::to_string(v.serverPort));
        ini.Set(kConnection, "AssetBaseUrl", Core::Platform::WideToUtf8(v.assetBaseUrl));
        ini.Set(kWindow, "Mode", Core::Platform::WideToUtf8(GameConfigValidation::FormatWindowMode(v.windowMode)));
        ini.Remove(kWindow, "Windowed");
        ini.Set(kRender, "Backend", Core::Platform::WideToUtf8(v.renderBackend));
        ini.Set(kRender, "Look", Core::Platform::WideToUtf8(GameConfigValidation::FormatLook(v.look)));
        for (const IntKey& k : kIntKeys)
            ini.Set(k.section, k.key, std::to_string(v.*k.member));
        for (const BoolKey& k : kBoolKeys)
            ini.Set(k.section, k.key, v.*k.member ? "1" : "0");
        for (const TextKey& k : kTextKeys)
            ini.Set(k.section, k.key, Core::Platform::WideToUtf8(v.*k.member));
        WriteStringList(ini, kChatCommands, "Favourite", v.chatCommandFavourites);
        WriteStringList(ini, kChatCommands, "Template", v.chatCommandTemplates);
    }
};

bool GameConfig::SetAsideUnusableFile(const std::string& why)
{
    std::filesystem::path aside = m_path;
    aside += ".bad";
    std::error_code ec;
    std::filesystem::rename(m_path, aside, ec);
    const auto logger = vaar::log::Get("data");
    if (ec) {
        SPDLOG_LOGGER_ERROR(logger, "{}: {}; could not be set aside ({}), using the defaults",
                            m_path.generic_string(), why, ec.message());
        return false;
    }
    SPDLOG_LOGGER_WARN(logger, "{}: {}; kept as {} and started afresh", m_path.generic_string(), why,
                       aside.filename().string());
    return true;
}

bool GameConfig::SeedFile()
{
    std::vector<std::filesystem::path> sources;
    if (!m_setup.programFolder.empty()) {
        sources.push_back(m_setup.programFolder / CfgFiles::CfgFileName);
        sources.push_back(m_setup.programFolder / CfgFiles::CfgTemplateFileName);
    }
    if (!m_setup.dataRoot.empty())
        sources.push_back(m_setup.dataRoot / CfgFiles::CfgTemplateFileName);
    const auto logger = vaar::log::Get("data");
    for (const auto& source : sources) {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(source, ec) || std::filesystem::equivalent(source, m_path, ec))
            continue;
        const auto text = Data::Config::Internal::ReadWholeFile(source);
        std::string error;
        if (text && Data::WriteTextFile(m_path, *text, error)) {
            SPDLOG_LOGGER_INFO(logger, "{} seeded from {}", m_path.generic_string(), source.generic_string());
            return true;
        }
        SPDLOG_LOGGER_WARN(logger, "{} could not be seeded from {}: {}", m_path.generic_string(),
                           source.generic_string(), error.empty() ? "unreadable" : error);
    }
    return false;
}

void GameConfig::Load()
{
    std::error_code ec;
    bool exists = std::filesystem::exists(m_path, ec);
    if (exists) {
        const auto size = std::filesystem::file_size(m_path, ec);
        if (!ec && size > kMaxFileBytes)
            exists = !SetAsideUnusableFile("larger than a configuration file can be");
    }
    std::optional<std::string> text = exists ? Data::Config::Internal::ReadWholeFile(m_path) : std::nullopt;
    if (text && IsUtf16(*text)) {
        exists = !SetAsideUnusableFile("saved as UTF-16, which cannot be read");
        text.reset();
    }
    bool seeded = false;
    if (!exists) {
        seeded = SeedFile();
        if (seeded)
            text = Data::Config::Internal::ReadWholeFile(m_path);
    }
    const IniDocument ini = IniDocument::Parse(text.value_or(""));
    Reader::Read(ini, m_setup, m_values);
    if (!exists && !seeded)
        Save();
}

bool GameConfig::Save()
{
    std::string old;
    std::error_code ec;
    if (std::filesystem::exists(m_path, ec)) {
        const auto size = std::filesystem::file_size(m_path, ec);
        auto text = (!ec && size <= kMaxFileBytes) ? Data::Config::Internal::ReadWholeFile(m_path) : std::nullopt;
        if (text && !IsUtf16(*text))
            old = std::move(*text);
    }
    IniDocument ini = IniDocument::Parse(old);
    Reader::Write(ini, m_values);
    std::string error;
    if (!Data::WriteTextFile(m_path, ini.Text(), error)) {
        SPDLOG_LOGGER_ERROR(vaar::log::Get("data"), "{} not saved: {}; the file was left as it was",
                            m_path.generic_string(), error);
        return false;
    }
    return true;
}
