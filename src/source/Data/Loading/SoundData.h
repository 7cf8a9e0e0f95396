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

/// Loads both tables once per run (steps 0 and 10 both ask): a failure
/// stops the start-up through StopOnDataError("Sound data error", ...) and
/// leaves them to be tried again. During an asset census it records both
/// files and loads them only when both exist, with no fatal stop.
void OpenSoundData();

/// LoadGameSound for every record of the sound file table.
void LoadEveryTableSound();

/// Forgets that the tables were loaded: for tests.
void ResetSoundDataForTests();

}  // namespace Data::Loading
