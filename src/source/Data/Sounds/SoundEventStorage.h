#pragma once
// Between Data/Audio/SoundEvents.json and the sound event database: reading,
// the start-up load (issues logged under "Sound events"), and the editing
// side (checked file text, save through a temporary file, revert). Same
// rules as the sound file storage. Main thread; no lock.

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Data/Issues/ItemDataIssue.h"
#include "Data/Sounds/SoundEvents.h"

namespace Data::Sounds {

struct SoundEventLoadResult {
    std::vector<SoundEvent> events;
    std::vector<Items::ItemDataIssue> issues;
};

/// "Data/Audio/SoundEvents.json", relative to the data root.
[[nodiscard]] std::filesystem::path GetSoundEventsFile();

/// Reads `path` (a leading byte-order mark is dropped).
[[nodiscard]] SoundEventLoadResult LoadSoundEventsFile(const std::filesystem::path& path);

/// The start-up load: on a fatal issue sets `error` and returns false
/// (database untouched); otherwise builds the database, logs
/// "Loaded N sound events from ..." and leaves `error` alone.
[[nodiscard]] bool LoadSoundEvents(std::string& error);

/// The file text for `events`, or none when it does not read back without a
/// fatal issue; the read-back issues are appended.
[[nodiscard]] std::optional<std::string> MakeSoundEventsFileText(const std::filesystem::path& path,
                                                                 std::span<const SoundEvent> events,
                                                                 std::vector<Items::ItemDataIssue>& issues);

/// Writes what the database holds over the file.
[[nodiscard]] bool SaveSoundEvents(std::vector<Items::ItemDataIssue>& issues);

/// Rebuilds the database from the file; false (unchanged) on a fatal issue.
[[nodiscard]] bool RevertSoundEvents(std::vector<Items::ItemDataIssue>& issues);

}  // namespace Data::Sounds
