#pragma once
// Names and built-in defaults of the configuration.

#include <cstdint>

namespace CfgDefaults {

inline constexpr const wchar_t* CfgDefaultLook = L"Classic";
inline constexpr const wchar_t* CfgDefaultWindowMode = L"Windowed";
inline constexpr const wchar_t* CfgDefaultRenderBackend = L"default";
// The local machine; a deployment names its own servers in its deployment
// configuration, which GameConfig uses instead when present.
inline constexpr const wchar_t* CfgDefaultServerIP = L"localhost";
inline constexpr std::int32_t CfgDefaultServerPort = 44406;
inline constexpr const wchar_t* CfgDefaultAssetBaseUrl = L"http://localhost:8765/";

}  // namespace CfgDefaults

namespace CfgFiles {

inline constexpr const wchar_t* CfgFileName = L"config.ini";
inline constexpr const char* CfgTemplateFileName = "config.ini.template";

}  // namespace CfgFiles
