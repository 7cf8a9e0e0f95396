#pragma once
// Every value of config.ini as the client holds it in memory.
//
// Sections and keys (the file's names in brackets):
// [CONNECTION SETTINGS] ServerIP, ServerPort, AssetBaseUrl, AuthApiBase,
//   GoogleLoginWebBase
// [Window] Mode, Width, Height (the legacy key Windowed is read, then removed)
// [Render] Anisotropy, Antialiasing, RenderScale, Sharpness, Backend, Look,
//   EnhancedLighting, DynamicLights, Sunlight, LightMood, PostProcessing,
//   SortParticleDraws, UseE6PlayerModels, EnhancedMovement, VSync, FpsCap,
//   DisableEffects, DisableParticles, DisableSkillEffectModels, DisableBoids,
//   DisableWingShadow, DisableBodyShadows, RenderAllEffects, TexturePack,
//   EdgeSmoothing
// [UI] Font, RmlTheme, UIScalePercent, EnableAnimationTaskPool,
//   AlwaysShowNames, MonsterHealthBar, TranslateItemNames, Locale,
//   HudMinimapHidden, DataLanguage
// [Audio] MusicVolume, SoundVolume
// [Camera] Zoom
// [Login] RememberMe, SavePassword, Account, Password (both protected)
// [ChatCommands] FavouriteCount, Favourite0.., TemplateCount, Template0..
// [EnhancedTuning] belongs to the personal tuning and is never written here.

#include <cstdint>
#include <string>
#include <vector>

#include "Data/Config/GameConfigValidation.h"

struct GameConfigValues {
    // CONNECTION SETTINGS
    std::wstring serverIP;
    std::int32_t serverPort = 0;
    std::wstring assetBaseUrl;
    std::wstring authApiBase;
    std::wstring googleLoginWebBase;

    // Window
    WindowMode windowMode = WindowMode::Windowed;
    std::int32_t windowWidth = 1024;
    std::int32_t windowHeight = 768;

    // Render
    std::int32_t anisotropy = 8;
    std::int32_t antialiasing = 4;
    std::int32_t renderScale = 100;
    std::int32_t sharpness = 0;
    std::wstring renderBackend;
    LookPreset look = LookPreset::Classic;
    bool enhancedLighting = true;
    bool dynamicLights = true;
    bool sunlight = true;
    bool lightMood = true;
    bool postProcessing = true;
    bool sortParticleDraws = false;
    bool useE6PlayerModels = true;
    bool enhancedMovement = false;
    bool vsync = true;
    std::int32_t fpsCap = -1;  // -1: no cap
    bool disableEffects = false;
    bool disableParticles = false;
    bool disableSkillEffectModels = false;
    bool disableBoids = false;
    bool disableWingShadow = false;
    bool disableBodyShadows = false;
    bool renderAllEffects = false;
    std::wstring texturePack;
    bool edgeSmoothing = false;

    // UI
    std::wstring font;
    std::wstring rmlTheme;
    std::int32_t uiScalePercent = 100;
    bool enableAnimationTaskPool = false;
    bool alwaysShowNames = false;
    std::int32_t monsterHealthBar = 1;
    bool translateItemNames = true;
    std::wstring uiLocale;
    bool hudMinimapHidden = false;
    std::wstring dataLanguage;

    // Audio, 0..10
    std::int32_t musicVolume = 5;
    std::int32_t soundVolume = 5;

    // Camera: the orbital camera's distance; a missing, zero or negative key
    // reads as the default (the camera clamps it to 600..3000 when it starts)
    std::int32_t zoom = 1735;

    // Login: account and password hold protected texts, never the secrets.
    bool rememberMe = false;
    bool savePassword = false;
    std::wstring storedAccount;
    std::wstring storedPassword;

    // ChatCommands
    std::vector<std::wstring> chatCommandFavourites;
    std::vector<std::wstring> chatCommandTemplates;
};
