#pragma once
// The client's two folders.
//
// The data root holds the game data and becomes the working directory, so
// relative paths written later (captures, benchmark runs, small state files)
// land below it. The user folder holds what belongs to the player:
// config.ini, VaarError.log, remembered devices and diagnostics.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Core::Platform {

inline constexpr std::string_view kDataFolderName = "VaarCindral";
inline constexpr std::string_view kPreferenceOrganisation = "Vaar";
inline constexpr std::string_view kPreferenceApplication = "VaarCindral";

/// Picks the data root: `xdgDataHome`/VaarCindral when that is an absolute
/// path, else `home`/.local/share/VaarCindral when `home` is absolute, else
/// none (the client then stays in its working directory). Null means unset.
[[nodiscard]] std::optional<std::filesystem::path> ChooseDataRoot(const char* xdgDataHome, const char* home);

/// Creates `root` with its parents when missing and makes it the working
/// directory. On failure fills `error` with what went wrong and returns false.
[[nodiscard]] bool EnterDataRoot(const std::filesystem::path& root, std::string& error);

/// Picks the user folder: `override` (VAAR_USER_FOLDER) when set and not
/// empty, else `preferenceFolder`. Neither → empty path.
[[nodiscard]] std::filesystem::path ChooseUserFolder(const char* override, const char* preferenceFolder);

/// The user folder, resolved and created on the first call from
/// VAAR_USER_FOLDER or SDL's preference folder for the client; the same path
/// afterwards. Empty when neither can be had or created (see
/// UserFolderError). Main thread first; later calls from any thread.
[[nodiscard]] const std::filesystem::path& UserFolder();

/// Why UserFolder() is empty; empty text otherwise.
[[nodiscard]] const std::string& UserFolderError();

/// Gives a user file its first contents: nothing when `target` exists;
/// otherwise creates its folder and copies `templatePath` when that names a
/// regular file, else writes `text` when given. Returns false only when a
/// needed folder or file could not be written.
bool SeedUserFile(const std::filesystem::path& target, const std::filesystem::path& templatePath,
                  const std::optional<std::string>& text);

}  // namespace Core::Platform
