#include "Data/Config/GameConfig.h"

#include <spdlog/spdlog.h>

#include "Core/Utilities/Log/Log.h"
#include "Core/Platform/ErrorReport.h"
#include "Core/Platform/TextConversion.h"
#include "Data/Config/ProtectedSettings.h"

using Core::Platform::WideToUtf8;
using Core::Platform::Utf8ToWide;

namespace {

GameConfigSetup& PendingSetup()
{
    static GameConfigSetup setup;
    return setup;
}

int ClampInt(int value, int lowest, int highest)
{
    return value < lowest ? lowest : (value > highest ? highest : value);
}

// Copies at most room - 1 characters and the terminator.
void CopyCut(const std::wstring& text, wchar_t* out, int room)
{
    if (out == nullptr || room <= 0)
        return;
    const std::size_t count = text.size() < static_cast<std::size_t>(room - 1) ? text.size()
                                                                                : static_cast<std::size_t>(room - 1);
    text.copy(out, count);
    out[count] = L'\0';
}

}  // namespace

void GameConfig::Configure(GameConfigSetup setup)
{
    PendingSetup() = std::move(setup);
}

GameConfig& GameConfig::GetInstance()
{
    static GameConfig instance([] {
        GameConfigSetup setup = PendingSetup();
        if (setup.userFolder.empty())
            setup.userFolder = ".";
        return setup;
    }());
    static const bool loaded = [] {
        instance.Load();
        return true;
    }();
    (void)loaded;
    return instance;
}

GameConfig::GameConfig(GameConfigSetup setup)
    : m_setup(std::move(setup)), m_path(GameConfigValidation::ResolveConfigPath(m_setup.userFolder, nullptr))
{
    m_values.serverIP = m_setup.defaultServerIP;
    m_values.serverPort = m_setup.defaultServerPort;
    m_values.assetBaseUrl = m_setup.defaultAssetBaseUrl;
    m_values.renderBackend = CfgDefaults::CfgDefaultRenderBackend;
    m_values.rmlTheme = L"modern";
    m_values.dataLanguage = L"Eng";
}

GameConfig::~GameConfig() = default;

void GameConfig::Report(const std::string& line) const
{
    if (m_setup.report) {
        m_setup.report(line);
        return;
    }
    g_ErrorReport.Write(L"%hs", line.c_str());
}

void GameConfig::SetServerIP(const std::wstring& address)
{
    m_values.serverIP = GameConfigValidation::ValidateServerIP(address, m_setup.defaultServerIP);
}

void GameConfig::SetServerPort(int port)
{
    m_values.serverPort = GameConfigValidation::ValidateServerPort(port, m_setup.defaultServerPort);
}

void GameConfig::SetWindowMode(WindowMode mode)
{
    m_values.windowMode = GameConfigValidation::ParseWindowMode(GameConfigValidation::FormatWindowMode(mode))
                              .value_or(WindowMode::Windowed);
}

void GameConfig::SetWindowSize(int width, int height)
{
    m_values.windowWidth = width;
    m_values.windowHeight = height;
}

void GameConfig::SetAnisotropy(int level) { m_values.anisotropy = GameConfigValidation::ValidateAnisotropy(level); }
void GameConfig::SetAntialiasing(int samples) { m_values.antialiasing = GameConfigValidation::ValidateAntialiasing(samples); }
void GameConfig::SetRenderScale(int percent) { m_values.renderScale = GameConfigValidation::ValidateRenderScale(percent); }
void GameConfig::SetSharpness(int percent) { m_values.sharpness = GameConfigValidation::ValidateSharpness(percent); }
void GameConfig::SetLook(LookPreset look) { m_values.look = look == LookPreset::Enhanced ? look : LookPreset::Classic; }
void GameConfig::SetVSyncEnabled(bool enabled) { m_values.vsync = enabled; }
void GameConfig::SetUseE6PlayerModels(bool enabled) { m_values.useE6PlayerModels = enabled; }
void GameConfig::SetFpsCap(int cap) { m_values.fpsCap = cap < 0 ? -1 : cap; }
void GameConfig::SetDisableEffects(bool disabled) { m_values.disableEffects = disabled; }
void GameConfig::SetDisableParticles(bool disabled) { m_values.disableParticles = disabled; }
void GameConfig::SetDisableSkillEffectModels(bool disabled) { m_values.disableSkillEffectModels = disabled; }
void GameConfig::SetDisableBoids(bool disabled) { m_values.disableBoids = disabled; }
void GameConfig::SetDisableWingShadow(bool disabled) { m_values.disableWingShadow = disabled; }
void GameConfig::SetDisableBodyShadows(bool disabled) { m_values.disableBodyShadows = disabled; }
void GameConfig::SetTexturePack(std::wstring name) { m_values.texturePack = std::move(name); }
void GameConfig::SetEdgeSmoothing(bool enabled) { m_values.edgeSmoothing = enabled; }
void GameConfig::SetRmlTheme(std::wstring theme) { m_values.rmlTheme = std::move(theme); }
void GameConfig::SetFontSelection(std::wstring font) { m_values.font = std::move(font); }
void GameConfig::SetUIScalePercent(int percent) { m_values.uiScalePercent = ClampInt(percent, 75, 150); }
// Not validated here: the health bar's owner knows its modes.
void GameConfig::SetMonsterHealthBarMode(int mode) { m_values.monsterHealthBar = mode; }
void GameConfig::SetAlwaysShowNames(bool enabled) { m_values.alwaysShowNames = enabled; }
void GameConfig::SetTranslateItemNames(bool enabled) { m_values.translateItemNames = enabled; }
void GameConfig::SetUILocale(std::wstring locale) { m_values.uiLocale = std::move(locale); }
void GameConfig::SetHudMinimapHidden(bool hidden) { m_values.hudMinimapHidden = hidden; }
void GameConfig::SetSoundVolume(int volume) { m_values.soundVolume = ClampInt(volume, 0, 10); }
void GameConfig::SetMusicVolume(int volume) { m_values.musicVolume = ClampInt(volume, 0, 10); }
void GameConfig::SetZoom(int zoom) { m_values.zoom = zoom; }

void GameConfig::SetChatCommandFavourites(std::vector<std::wstring> favourites)
{
    m_values.chatCommandFavourites = std::move(favourites);
    Save();
}

void GameConfig::SetChatCommandTemplates(std::vector<std::wstring> templates)
{
    m_values.chatCommandTemplates = std::move(templates);
    Save();
}

void GameConfig::SetRememberMe(bool enabled) { m_values.rememberMe = enabled; }
void GameConfig::SetSavePassword(bool enabled) { m_values.savePassword = enabled; }
void GameConfig::SetEncryptedPassword(std::wstring stored) { m_values.storedPassword = std::move(stored); }

void GameConfig::DecryptCredentials(wchar_t* name, wchar_t* pass, int nameRoom, int passRoom)
{
    CopyCut(L"", name, nameRoom);
    CopyCut(L"", pass, passRoom);
    IProtectedSettings* store = m_setup.protectedSettings;
    if (store == nullptr || !store->Available())
        return;
    bool unreadable = false;
    if (!m_values.storedAccount.empty()) {
        if (const auto account = store->Unprotect(Core::Platform::WideToUtf8(m_values.storedAccount)))
            CopyCut(Core::Platform::Utf8ToWide(*account), name, nameRoom);
        else
            unreadable = true;
    }
    if (m_values.savePassword && !m_values.storedPassword.empty()) {
        if (const auto password = store->Unprotect(Core::Platform::WideToUtf8(m_values.storedPassword)))
            CopyCut(Core::Platform::Utf8ToWide(*password), pass, passRoom);
        else
            unreadable = true;
    }
    // One line, never the stored value: the login fields just stay empty.
    if (unreadable)
        Report("The saved login could not be read on this computer; it is left empty.\r\n");
}

void GameConfig::EncryptAndSaveCredentials(const wchar_t* name, const wchar_t* pass)
{
    if (name == nullptr || name[0] == L'\0')
        return;
    IProtectedSettings* store = m_setup.protectedSettings;
    if (store == nullptr || !store->Available()) {
        if (!m_loginUnavailableReported)
            Report("Saved logins are not available on this platform.\r\n");
        m_loginUnavailableReported = true;
        return;
    }
    const std::string account = store->Protect(Core::Platform::WideToUtf8(name));
    if (!account.empty())
        m_values.storedAccount = Core::Platform::Utf8ToWide(account);
    if (!m_values.savePassword) {
        m_values.storedPassword.clear();
        Save();
        return;
    }
    const std::string password = store->Protect(Core::Platform::WideToUtf8(pass != nullptr ? pass : L""));
    if (password.empty()) {
        Report("Failed to encrypt saved credentials.\r\n");
        return;
    }
    m_values.storedPassword = Core::Platform::Utf8ToWide(password);
    Save();
}

void GameConfig::ClearCredentials()
{
    m_values.storedAccount.clear();
    m_values.storedPassword.clear();
    m_values.savePassword = false;
    Save();
}
