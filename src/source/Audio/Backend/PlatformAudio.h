#pragma once
// The platform audio interface: the one object all sound output goes through.
//
// Workflow: the client's audio start-up step calls vaar::StartPlatformAudio,
// which sets g_platformAudio to a started vaar::MiniAudioBackend (or leaves it
// null, after one error line, when no playback device opens). The legacy
// sound API (Audio/DSPlaySound.h) forwards every game call to it; the
// teardown step calls vaar::StopPlatformAudio. All calls come from the main
// thread; the back end takes no lock (miniaudio synchronises its sounds with
// its own mixing and job threads).
//
// Volumes given as `long` are in hundredths of a decibel (0 and above: full
// level); float volumes and levels are linear, 0 to 1.

#include "Audio/Ids/ESound.h"

#include <cstdint>

namespace vaar {

class IPlatformAudio {
public:
    IPlatformAudio() = default;
    IPlatformAudio(const IPlatformAudio&) = delete;
    IPlatformAudio& operator=(const IPlatformAudio&) = delete;
    virtual ~IPlatformAudio() = default;

    /// Brings device and engine up; true when ready (also when already ready).
    virtual bool Initialize() = 0;
    /// Releases every sound, the music track and the engine.
    virtual void Shutdown() = 0;
    /// Loads a file (relative to the data root, '\' or '/' between names)
    /// into the id's slot with 1 to 4 channels (other counts give 4). The
    /// spatial flag is accepted and ignored.
    virtual void LoadSound(ESound id, const wchar_t* fileName, int channels, bool spatial) = 0;
    /// Plays as a sound effect at full level. With an object or a loop the
    /// sound has at most one instance. True when started or dropped because
    /// the channel is busy; false when not loaded.
    virtual bool PlaySound(ESound id, const void* object, bool loop) = 0;
    /// Plays once at an absolute level that the sound-effect volume does not
    /// scale. The default ignores the level and plays as PlaySound.
    virtual bool PlaySoundAtLevel(ESound id, float /*level*/) { return PlaySound(id, nullptr, false); }
    /// Plays once on the next channel at a level scaled like a sound effect.
    /// The default ignores the level and plays as PlaySound.
    virtual bool PlaySoundOnFreeChannel(ESound id, float /*level*/) { return PlaySound(id, nullptr, false); }
    virtual void StopSound(ESound id, bool reset) = 0;
    virtual void AllStopSound() = 0;
    virtual void ReleaseSound(ESound id) = 0;
    virtual void Set3DSoundPosition() = 0;
    virtual void SetVolume(ESound id, long volume) = 0;
    virtual void SetMasterVolume(long volume) = 0;
    /// Music (narrow track names relative to the data root).
    virtual void PlayMusic(const char* name, bool force) = 0;
    virtual void StopMusic(const char* name, bool force) = 0;
    [[nodiscard]] virtual bool IsEndMusic() = 0;
    [[nodiscard]] virtual int GetMusicPosition() = 0;
    virtual void ForgetMissingMusic() = 0;
    /// The slot's mix gain (0 to 1) for effect channels started under `tag`.
    virtual void SetSoundMixGain(ESound id, int tag, float gain) = 0;
    virtual void SetMusicMixGain(float gain) = 0;
    /// How often the sound was started as a sound effect.
    [[nodiscard]] virtual std::uint32_t GetSoundStarts(ESound id) const = 0;
    /// True while a channel started as a sound effect plays.
    [[nodiscard]] virtual bool IsSoundPlaying(ESound id) const = 0;
    /// Length of the loaded sound in seconds; 0 when unknown.
    [[nodiscard]] virtual float GetSoundLength(ESound id) const = 0;
    [[nodiscard]] virtual std::uint32_t GetMusicStarts() const = 0;
    virtual void SetBGMVolume(float volume) = 0;
    virtual void SetSFXVolume(float volume) = 0;
    [[nodiscard]] virtual float GetBGMVolume() const = 0;
    [[nodiscard]] virtual float GetSFXVolume() const = 0;
};

/// Creates and initialises the back end on the default playback device
/// unless one is set. False (after an error line on the "audio" channel)
/// when it cannot start; g_platformAudio then stays null.
bool StartPlatformAudio();

/// Shuts the back end down (after the caller stopped the music through
/// AudioPlayer::Shutdown), deletes it and sets
/// g_platformAudio to null. Nothing when there is none.
void StopPlatformAudio();

}  // namespace vaar

/// The one audio back end; null before start-up, after teardown and when
/// audio did not start. Owned by the start-up and teardown steps (and by
/// tests that install one of their own).
extern vaar::IPlatformAudio* g_platformAudio;
