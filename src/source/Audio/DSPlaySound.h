#pragma once
// The legacy sound API: how game code loads, plays and stops sounds by id.
//
// Each call forwards to the platform audio back end (g_platformAudio,
// Audio/Backend/PlatformAudio.h) and turns its answer into the legacy result
// codes: 0 for success, kSoundFailed (E_FAIL) for failure. With no back end
// every call is harmless and plays nothing. Around the forwarding the layer
// keeps which file each id was last loaded from (IsSoundLoaded) and reports
// ids missing from the sound file table once each. The game's music calls
// do nothing: the game plays no music. Main thread only.

#include "Audio/Ids/ESound.h"

#include <cstdint>
#include <string>

struct OBJECT;

/// The failure result of the play functions (E_FAIL).
inline constexpr std::int32_t kSoundFailed = static_cast<std::int32_t>(0x80004005u);

/// Plays a sound as a sound effect. `object` (the world object making it,
/// or null) is only tested for null: with one, or with `loop` non-zero, the
/// sound has one instance at most. 0, or kSoundFailed without a back end,
/// during an asset census, or for a sound not loaded.
std::int32_t PlayBuffer(ESound id, OBJECT* object = nullptr, int loop = 0);
/// Plays once at an absolute level (0 to 1) the effect volume does not scale.
std::int32_t PlayBufferAtLevel(ESound id, float level);
/// Plays once on the sound's next channel at a level the effect volume scales.
std::int32_t PlayBufferOnFreeChannel(ESound id, float level);
/// Stops every channel of the sound; a non-zero `reset` also rewinds them.
void StopBuffer(ESound id, int reset);
/// Stops every channel of every sound (log-out, return to the login scene).
void AllStopSound();
/// How often AllStopSound ran since the start of the process.
[[nodiscard]] int AllStopSoundCount();
/// Volumes in hundredths of a decibel; 0 and above is full level.
void SetVolume(int id, long volume);
void SetMasterVolume(long volume);
/// The per-frame position update; nothing to do (sounds play unpositioned).
void Set3DSoundPosition();

/// Loads `fileName` (relative to the data root, '\' or '/' between names)
/// for `id` with 1 to 4 channels, unless it is a listed ambient file. The
/// load is recorded whether or not the back end could decode the file.
void LoadWaveFile(ESound id, const wchar_t* fileName, int channels = 1, bool spatial = false);
/// Loads `id` from its record in the sound file table; an id without one is
/// logged once per run and stays silent.
void LoadGameSound(ESound id);
/// True when `id` was last loaded with exactly these arguments (the file
/// name compared without letter case, separators as given).
[[nodiscard]] bool IsSoundLoaded(ESound id, const wchar_t* fileName, int channels = 1, bool spatial = false);
/// Releases the sound in the back end and forgets its load record.
void ReleaseBuffer(int id);
/// Forgets every load record; the back end keeps its sounds.
void ForgetLoadedSounds();
/// The recorded (lower-cased) file name of `id`; empty without a record.
[[nodiscard]] std::wstring GetLoadedSoundFile(ESound id);

/// The legacy music calls: they do nothing.
void PlayMp3(const char* name, int flag = 0);
void StopMp3(const char* name, int flag = 0);
void StopMusic();
/// Always 1: no music plays.
[[nodiscard]] int IsEndMp3();
/// Always 0.
[[nodiscard]] int GetMp3PlayPosition();

/// Sets the sound-effect volume of the back end to `level` clamped to 0..10,
/// over 10; nothing without a back end. Start-up and the options window.
void SetEffectVolumeLevel(int level);

/// Applies the configured music volume to the back end.
namespace AudioPlayer {

/// `volume` when it is 0 to 10, else 5.
[[nodiscard]] int ClampVolume(int volume);
/// The back end's music volume becomes ClampVolume(volume) / 10.
void SetMusicVolume(int volume);
/// SetMusicVolume with the configured "MusicVolume".
void Initialize();
/// Stops any music track (forced) before the back end shuts down.
void Shutdown();

}  // namespace AudioPlayer
