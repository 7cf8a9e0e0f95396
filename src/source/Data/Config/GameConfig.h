#pragma once
// The configuration singleton over config.ini in the user folder.
//
// Workflow: the client shell calls GameConfig::Configure with its folders and
// the protected settings store before anything asks for GetInstance; the
// first GetInstance creates the configuration and loads it. Load seeds a
// missing config.ini from the copy next to the program, else from
// config.ini.template (next to the program, then in the data root), else
// from the built-in defaults. Every value is validated as it is read; an
// unusable value becomes its default and the next Save writes the accepted
// value back. Save updates the file key by key, so comments, unknown keys and
// the personal tuning section stay as they were, and replaces the file
// through a temporary file.
//
// Main thread only. Setters change memory only, except the chat command
// lists and the credential functions, which save at once.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Data/Config/GameConfigConstants.h"
#include "Data/Config/GameConfigValidation.h"
#include "Data/Config/GameConfigValues.h"

class IProtectedSettings;

struct GameConfigSetup {
    std::filesystem::path userFolder;     // holds config.ini
    std::filesystem::path programFolder;  // may hold a config.ini or a template to seed from
    std::filesystem::path dataRoot;       // may hold config.ini.template
    IProtectedSettings* protectedSettings = nullptr;  // borrowed; null: saved logins unavailable
    // Defaults the deployment chooses; the built-in ones otherwise.
    std::wstring defaultServerIP = CfgDefaults::CfgDefaultServerIP;
    std::int32_t defaultServerPort = CfgDefaults::CfgDefaultServerPort;
    std::wstring defaultAssetBaseUrl = CfgDefaults::CfgDefaultAssetBaseUrl;
    // Receives the lines meant for the error report (with their "\r\n");
    // null: they go to the `core` log channel.
    std::function<void(const std::string&)> report;
};

class GameConfig {
public:
    /// A configuration larger than this is not one a player wrote; it is set
    /// aside as config.ini.bad and a fresh one is seeded.
    static constexpr std::uintmax_t kMaxFileBytes = 1024 * 1024;

    /// Sets what the singleton is created with. Call before the first
    /// GetInstance; later calls have no effect on an existing instance.
    static void Configure(GameConfigSetup setup);

    /// The process-wide configuration, created and loaded on first use.
    static GameConfig& GetInstance();

    /// A configuration that has not been loaded yet (for tests and tools).
    explicit GameConfig(GameConfigSetup setup);
    ~GameConfig();
    GameConfig(const GameConfig&) = delete;
    GameConfig& operator=(const GameConfig&) = delete;

    /// Reads every value from the file, seeding the file first when missing.
    void Load();

    /// Writes every value into the file. False when the file could not be
    /// written; the old file is then left as it was.
    bool Save();

    [[nodiscard]] const std::filesystem::path& GetConfigPath() const { return m_path; }
    [[nodiscard]] const GameConfigValues& Values() const { return m_values; }

    // Connection
    void SetServerIP(const std::wstring& address);
    void SetServerPort(int port);

    // Window
    void SetWindowMode(WindowMode mode);
    void SetWindowSize(int width, int height);

    // Render
    void SetAnisotropy(int level);
    void SetAntialiasing(int samples);
    void SetRenderScale(int percent);
    void SetSharpness(int percent);
    void SetLook(LookPreset look);
    void SetVSyncEnabled(bool enabled);
    void SetUseE6PlayerModels(bool enabled);
    void SetFpsCap(int cap);
    void SetDisableEffects(bool disabled);
    void SetDisableParticles(bool disabled);
    void SetDisableSkillEffectModels(bool disabled);
    void SetDisableBoids(bool disabled);
    void SetDisableWingShadow(bool disabled);
    void SetDisableBodyShadows(bool disabled);
    void SetTexturePack(std::wstring name);
    void SetEdgeSmoothing(bool enabled);

    // UI
    void SetRmlTheme(std::wstring theme);
    void SetFontSelection(std::wstring font);
    void SetUIScalePercent(int percent);
    void SetMonsterHealthBarMode(int mode);
    void SetAlwaysShowNames(bool enabled);
    void SetTranslateItemNames(bool enabled);
    void SetUILocale(std::wstring locale);
    void SetHudMinimapHidden(bool hidden);

    // Audio and camera
    void SetSoundVolume(int volume);
    void SetMusicVolume(int volume);
    void SetZoom(int zoom);

    /// Replace a chat command list and save at once.
    void SetChatCommandFavourites(std::vector<std::wstring> favourites);
    void SetChatCommandTemplates(std::vector<std::wstring> templates);

    // Remembered login, kept only in protected form.
    void SetRememberMe(bool enabled);
    void SetSavePassword(bool enabled);
    void SetEncryptedPassword(std::wstring stored);
    /// Fills `name` and `pass` (rooms in characters, terminator included)
    /// from the remembered login; the password only while SavePassword is
    /// set. Anything that does not decrypt comes back empty.
    void DecryptCredentials(wchar_t* name, wchar_t* pass, int nameRoom, int passRoom);
    /// Remembers the account (and the password while SavePassword is set)
    /// in protected form and saves.
    void EncryptAndSaveCredentials(const wchar_t* name, const wchar_t* pass);
    /// Forgets the remembered login and saves.
    void ClearCredentials();

private:
    struct Reader;

    void Report(const std::string& line) const;
    bool SeedFile();
    bool SetAsideUnusableFile(const std::string& why);

    GameConfigSetup m_setup;
    std::filesystem::path m_path;
    GameConfigValues m_values;
    bool m_loginUnavailableReported = false;
};
