#pragma once
// The file Data/Maps/ObjectSounds.json: its reader, which turns the text into
// MapObjectSound records and data issues, and its writer, which gives the
// fixed layout (one line per entry).
//
// The reader reports every problem as an issue whose field is the place in
// the file (objectSounds[3].sound.file); an unknown key is a warning, any
// other problem is fatal and drops the entry that holds it, while the later
// entries are still read. Only a broken file frame stops the reading. The
// reader and the writer keep no state: any thread, with lists of its own.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Data/Issues/ItemDataIssue.h"
#include "Data/Maps/MapObjectSound.h"

namespace Data::Maps {

/// Appends the entries read from `text` to `sounds` and every problem to
/// `issues`, each issue naming `file`. The caller judges the outcome by the
/// issues: a fatal one means the file must not be used.
void ReadMapObjectSoundsJson(std::string_view text, const std::string& file, std::vector<MapObjectSound>& sounds,
                             std::vector<Items::ItemDataIssue>& issues);

/// The complete file text for `sounds`, as held (nothing is checked).
[[nodiscard]] std::string WriteMapObjectSoundsJson(std::span<const MapObjectSound> sounds);

/// "objectSounds[<entry>]" and, when `field` is not empty, "." and `field`.
[[nodiscard]] std::string MapObjectSoundField(std::size_t entry, std::string_view field);

}  // namespace Data::Maps
