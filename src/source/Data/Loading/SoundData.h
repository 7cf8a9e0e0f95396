#pragma once
// The start-up's sound loading step: the sound file table and the sound
// events from the game data, then every sound the table names.
//
// Both files are read through the content store, every issue is logged
// ("Sound files" / "Sound events" on the data channel), and the tables are
// built only when neither file has a fatal issue; then the start-up stops
// with "Sound data error". Main thread.

#include <string>

namespace Data::Loading {

/// Reads, validates and builds both tables. False, with the dialog text in
/// `error`, when a file is missing or has a fatal issue (nothing is built).
[[nodiscard]] bool LoadSoundTables(std::string& error);

/// The step: LoadSoundTables, then LoadGameSound for every record of the
/// table; on failure StopOnDataError("Sound data error", ...).
void OpenSoundData();

}  // namespace Data::Loading
