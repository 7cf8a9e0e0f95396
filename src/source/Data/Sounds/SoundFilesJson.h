#pragma once
// Data/Audio/SoundFiles.json: the sound file table's file.
//
// {"formatVersion": 1, "sounds": [{"id": "SOUND_CLICK01", "file":
// "Data/Sound/iButtonClick.wav", "channels": 2}, ...]}: per entry a SOUND_
// name ("id"), the file ("file", a relative path with '/'), and optionally
// "name", "channels" (1 to 4, default 1), "spatial" (default false) and
// "type" (a kind word). Every problem becomes an issue naming its place
// (sounds[3].channels); a faulty entry is dropped, an unknown key is a
// warning.

#include "Data/Issues/ItemDataIssue.h"
#include "Data/Sounds/SoundFile.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Data::Sounds {

/// The data path of the file below the data root.
inline constexpr std::string_view kSoundFilesPath = "Data/Audio/SoundFiles.json";

/// Appends a record for every entry of `text` that passes every check, in
/// file order, and an issue for every problem (`file` names the file in
/// them). Never clears `files`.
void ReadSoundFilesJson(std::string_view text, const std::string& file, std::vector<SoundFile>& files,
                        std::vector<Items::ItemDataIssue>& issues);

/// The file's complete text for `files`, one entry a line, ending in a newline.
[[nodiscard]] std::string WriteSoundFilesJson(std::span<const SoundFile> files);

}  // namespace Data::Sounds
