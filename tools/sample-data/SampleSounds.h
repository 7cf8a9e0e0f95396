#pragma once
// The sound data of the bundled sample data: the sound file table, the
// sound events and the sound folders, written through the client's own writers, and a short
// generated tone (a WAV file) for each sound they name: the interface
// sounds the login and HUD windows play, the click among them.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "Data/Sounds/SoundEvents.h"
#include "Data/Sounds/SoundFile.h"
#include "Data/Sounds/SoundFolders.h"
#include "SampleTextures.h"

namespace Tools::SampleData {

/// The records of Data/Audio/SoundFiles.json.
[[nodiscard]] std::vector<Data::Sounds::SoundFile> MakeSampleSoundFiles();
/// The events of Data/Audio/SoundEvents.json: interface clicks by the click
/// kinds of the themes (confirm, cancel, select, menu, any other kind) and
/// the character selection.
[[nodiscard]] std::vector<Data::Sounds::SoundEvent> MakeSampleSoundEvents();
/// The folders of Data/Audio/SoundFolders.json: every sample sound sorted
/// under "Interface".
[[nodiscard]] std::vector<Data::Sounds::SoundFolder> MakeSampleSoundFolders();
/// A mono 16-bit PCM WAV file of `seconds` of a `frequency` Hz tone at
/// 22,050 samples a second, faded in and out.
[[nodiscard]] std::string MakeToneWav(double seconds, double frequency);

/// Writes the two tables, the folders and the tones below `dataRoot`, leaving files
/// written at or after `upToDateSince` alone.
[[nodiscard]] WriteSummary WriteSampleSounds(const std::filesystem::path& dataRoot,
                                             std::optional<std::filesystem::file_time_type> upToDateSince = std::nullopt);

}  // namespace Tools::SampleData
