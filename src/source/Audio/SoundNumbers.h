#pragma once
// Sound numbers: sound ids handed out at run time to sound files that the
// data names by path (monster sounds, map object sounds, one class skill).
//
// The caller asks for a file's number, loads the file under it with
// LoadWaveFile when IsSoundLoaded answers false, and plays it with
// PlayBuffer. A number stays bound to its file for the whole run. Main
// thread only.

#include "Audio/Ids/ESound.h"

#include <string_view>

namespace Audio::SoundNumbers {

/// The file's number from 977 on, handed out on first use; the file key
/// ignores letter case and treats '\' as '/'. Audio::kNoSoundNumber (17361)
/// once all 16,384 numbers are taken.
[[nodiscard]] ESound ForFile(std::wstring_view path);

/// Releases every handed-out number's sound (ReleaseBuffer, in ascending
/// order). The numbers stay bound to their files.
void ReleaseAll();

/// Forgets every binding (tests only: the game never does).
void ResetForTests();

}  // namespace Audio::SoundNumbers
