#pragma once
// Which build of the client this is.

#include <string>
#include <string_view>

namespace vaar::version {

/// The commit the program was built from ("unknown" outside a git tree).
[[nodiscard]] std::string_view CompiledBuildId();

/// The client's version text, for example "1.0.55".
[[nodiscard]] std::string_view VersionName();

/// The client's numeric version, raised with every release.
[[nodiscard]] int VersionCode();

}  // namespace vaar::version

/// The version text the login screen shows (wide, legacy form).
extern std::wstring m_ExeVersion;
