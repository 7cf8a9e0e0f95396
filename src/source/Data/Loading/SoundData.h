#pragma once
// The start-up's sound loading step: the sound file table and the sound
// events from the game data, then every sound the table names.
//
// The sound files are read and built first, then the sound events; every
// issue is logged ("Sound files" / "Sound events" on the data channel), and
// a fatal one stops the start-up with "Sound data error" (the events are not
// read after the sound files failed). Main thread.

#include <string>

namespace Data::Loading {

/// Loads the sound files, then (only when that worked) the sound events.
/// False, with the dialog text in `error`, when a file is missing or has a
/// fatal issue; a table whose file failed is left as it was.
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
