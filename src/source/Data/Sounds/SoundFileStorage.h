#pragma once
// Between Data/Audio/SoundFiles.json (and the optional SoundFolders.json)
// and the sound file table: reading the file into records and issues (the
// reader, then the record and the on-disk checks), the start-up load that
// logs the issues under "Sound files" and builds the table or gives the stop
// message, and the editing side (file text read back before it may be
// written, save through a temporary file, revert).
//
// An unreadable file is one fatal issue "could not be read"; a fatal issue
// leaves the table as it was. Missing audio files are warnings only. Main
// thread; no lock.

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Data/Issues/ItemDataIssue.h"
#include "Data/Sounds/SoundFile.h"
#include "Data/Sounds/SoundFolders.h"

namespace Data::Sounds {

struct SoundFileLoadResult {
    std::vector<SoundFile> files;
    std::vector<Items::ItemDataIssue> issues;
};

struct SoundFolderLoadResult {
    std::vector<SoundFolder> folders;
    std::vector<Items::ItemDataIssue> issues;
};

/// "Data/Audio/SoundFiles.json", relative to the data root.
[[nodiscard]] std::filesystem::path GetSoundFilesFile();
/// "Data/Audio/SoundFolders.json", relative to the data root.
[[nodiscard]] std::filesystem::path GetSoundFoldersFile();

/// Reads `path` and runs both checks over what was read.
[[nodiscard]] SoundFileLoadResult LoadSoundFilesFile(const std::filesystem::path& path);

/// The folders file is optional: nothing at `path` (or something that is
/// neither file nor folder) gives no folders and no issue.
[[nodiscard]] SoundFolderLoadResult LoadSoundFoldersFile(const std::filesystem::path& path);

/// The start-up load: on a fatal issue sets `error` to the stop message and
/// returns false (table untouched); otherwise builds the table, logs
/// "Loaded N sound files from ... in x ms" and leaves `error` alone.
[[nodiscard]] bool LoadSoundFiles(std::string& error);

/// The file text for `files`, or none when it does not read back (with both
/// checks) without a fatal issue; the read-back issues are appended.
[[nodiscard]] std::optional<std::string> MakeSoundFilesFileText(const std::filesystem::path& path,
                                                                std::span<const SoundFile> files,
                                                                std::vector<Items::ItemDataIssue>& issues);

/// Writes what the table holds over the file. False, with the reasons in
/// `issues`, when nothing was written.
[[nodiscard]] bool SaveSoundFiles(std::vector<Items::ItemDataIssue>& issues);

/// Writes `folders` to `path` (no read-back check).
[[nodiscard]] bool SaveSoundFolders(const std::filesystem::path& path, std::span<const SoundFolder> folders,
                                    std::vector<Items::ItemDataIssue>& issues);

/// Rebuilds the table from the file; false (table unchanged) on a fatal
/// issue. Logs nothing.
[[nodiscard]] bool RevertSoundFiles(std::vector<Items::ItemDataIssue>& issues);

}  // namespace Data::Sounds
