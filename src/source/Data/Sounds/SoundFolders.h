#pragma once
// Sound folders (Data/Audio/SoundFolders.json): a tree of named folders
// sorting sound keys, for tools that sort the game's sounds. Playback never
// reads them. In a list the reader made, names and keys are not empty, the
// folders of one list have distinct names, and a key occurs once in the
// whole tree. No shared state: any thread.

#include "Data/Issues/ItemDataIssue.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Data::Sounds {

/// The data path of the file below the data root.
inline constexpr std::string_view kSoundFoldersPath = "Data/Audio/SoundFolders.json";

struct SoundFolder {
    std::string name;
    std::vector<SoundFolder> folders;
    std::vector<std::string> sounds;

    friend bool operator==(const SoundFolder&, const SoundFolder&) = default;
};

/// The names of the folders down to the first folder (depth first, own
/// sounds before sub-folders) listing `key`, top-level folder first; none
/// when no folder lists it.
[[nodiscard]] std::optional<std::vector<std::string>> FindSoundFolder(std::span<const SoundFolder> folders, std::string_view key);

/// Reads the file's text; replaces `folders` only when its whole folder list
/// read without a fatal issue (a file without "folders" leaves it alone).
/// Issues name `file` and their place, such as folders[0].sounds[3].
void ReadSoundFoldersJson(std::string_view text, const std::string& file, std::vector<SoundFolder>& folders,
                          std::vector<Items::ItemDataIssue>& issues);

/// The file's complete text for `folders`, ending in a newline.
[[nodiscard]] std::string WriteSoundFoldersJson(std::span<const SoundFolder> folders);

}  // namespace Data::Sounds
