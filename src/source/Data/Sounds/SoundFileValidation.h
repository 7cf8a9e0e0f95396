#pragma once
// Checks of the sound file table's records beyond what its reader checks.
// Both only append to `issues` (each issue names `file` and its place,
// such as sounds[4].id); the loader builds the table only when none of the
// reader's and these issues is fatal.

#include "Data/Issues/ItemDataIssue.h"
#include "Data/Sounds/SoundFile.h"

#include <span>
#include <string>
#include <vector>

namespace Data::Sounds {

/// A fatal issue for each record whose SOUND_ name an earlier record has.
void ValidateSoundFiles(std::span<const SoundFile> files, const std::string& file, std::vector<Items::ItemDataIssue>& issues);

/// A warning for each record whose file is not below the data root (letter
/// case ignored, through the content store).
void ValidateSoundFilesOnDisk(std::span<const SoundFile> files, const std::string& file,
                              std::vector<Items::ItemDataIssue>& issues);

}  // namespace Data::Sounds
