#pragma once
// The ten chat macros the chat input offers, kept in Macro.txt in the user
// folder: one macro per line, UTF-8, each line ended by a line feed. A
// macro may hold blanks and may be empty; both survive a save and a read.
// The first use seeds the user file from the game data's Data/Macro.txt.
// Main thread only.

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

namespace Data::Macros {

inline constexpr int kMacroCount = 10;
inline constexpr int kMacroLength = 256;  ///< 255 characters and a terminator

}  // namespace Data::Macros

/// The macros, shared with the chat input; each entry is terminated.
extern wchar_t MacroText[Data::Macros::kMacroCount][Data::Macros::kMacroLength];

namespace Data::Macros {

using MacroEntries = wchar_t[kMacroCount][kMacroLength];

/// Reads up to ten lines of `text` into `macros` in order: an empty line
/// empties its entry, a line longer than 255 characters is cut, bytes that
/// are not UTF-8 become U+FFFD; carriage returns before the line feed are
/// dropped. Entries beyond the file's lines keep their contents.
void ReadMacroLines(std::string_view text, MacroEntries& macros);

/// The file text of `macros`: ten lines, each ended by a line feed.
[[nodiscard]] std::string WriteMacroLines(const MacroEntries& macros);

/// Macro.txt in the user folder (worked out and seeded once per run); empty
/// when the user folder cannot be had.
[[nodiscard]] const std::filesystem::path& MacroFile();

/// Reads the macro file into MacroText; a file that cannot be read leaves
/// the macros as they are.
void OpenMacro();

/// Writes MacroText to the macro file through a temporary file, so a failed
/// save keeps the old file (and logs a warning).
void SaveMacro();

}  // namespace Data::Macros
