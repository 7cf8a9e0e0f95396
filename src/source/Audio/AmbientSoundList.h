#pragma once
// The ambient sound list: sound files this build never loads (map ambience
// loops and backdrops, and files no code loads). The data packaging leaves
// the same files out, so the client must never ask for them.

#include <string>
#include <string_view>
#include <vector>

namespace vaar::audio {

/// Whether this build plays the listed ambient files: it does not.
inline constexpr bool AmbientSoundsEnabledInThisBuild = false;

/// The built-in list text (static storage).
[[nodiscard]] std::string_view AmbientSoundListText();
/// The entries of a list text: '#' starts a comment, blanks, tabs and CRs
/// are trimmed, empty lines skipped; each entry lower-cased (ASCII) with
/// '\' turned into '/'.
[[nodiscard]] std::vector<std::string> ParseAmbientSoundList(std::string_view text);
/// Whether `path` names one of `entries` (ASCII case and separators
/// ignored; a character outside ASCII never matches; nothing is trimmed).
[[nodiscard]] bool IsListedAmbientSound(std::wstring_view path, const std::vector<std::string>& entries);
/// IsListedAmbientSound against the built-in list.
[[nodiscard]] bool IsAmbientSoundPath(std::wstring_view path);
/// True when this build skips loading `path`.
[[nodiscard]] bool ShouldSkipSoundLoad(std::wstring_view path);

}  // namespace vaar::audio
