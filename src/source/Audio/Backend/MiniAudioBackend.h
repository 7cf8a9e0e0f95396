#pragma once
// vaar::MiniAudioBackend: the platform audio interface over miniaudio's
// engine (one playback device, its node graph and resource manager).
//
// One slot per sound id holds up to four channels, independent miniaudio
// sounds made from one fully decoded file; play requests take them in turn
// and a busy channel drops the request. Slots 0 to 976 exist from the start;
// sound numbers (977 to 17360) get theirs on first load, and slots never
// move or shrink. Files are read through the content store (ContentAudioFiles).
// One music track streams from its file, looped, at the music volume.
//
// Main thread only. miniaudio stays inside MiniAudioBackend.cpp.

#include "Audio/Backend/AudioDiagnostics.h"
#include "Audio/Backend/PlatformAudio.h"

#include <memory>
#include <string>

namespace vaar {

/// Which playback device the engine opens.
enum class AudioDevice : std::uint8_t {
    Default,  ///< the system's default playback device
    Null,     ///< miniaudio's null device: mixes in real time into nothing (tests)
};

class MiniAudioBackend final : public IPlatformAudio {
public:
    explicit MiniAudioBackend(AudioDevice device = AudioDevice::Default);
    ~MiniAudioBackend() override;

    bool Initialize() override;
    void Shutdown() override;
    void LoadSound(ESound id, const wchar_t* fileName, int channels, bool spatial) override;
    bool PlaySound(ESound id, const void* object, bool loop) override;
    bool PlaySoundAtLevel(ESound id, float level) override;
    bool PlaySoundOnFreeChannel(ESound id, float level) override;
    void StopSound(ESound id, bool reset) override;
    void AllStopSound() override;
    void ReleaseSound(ESound id) override;
    void Set3DSoundPosition() override;
    void SetVolume(ESound id, long volume) override;
    void SetMasterVolume(long volume) override;
    void PlayMusic(const char* name, bool force) override;
    void StopMusic(const char* name, bool force) override;
    [[nodiscard]] bool IsEndMusic() override;
    [[nodiscard]] int GetMusicPosition() override;
    void ForgetMissingMusic() override;
    void SetSoundMixGain(ESound id, int tag, float gain) override;
    void SetMusicMixGain(float gain) override;
    [[nodiscard]] std::uint32_t GetSoundStarts(ESound id) const override;
    [[nodiscard]] bool IsSoundPlaying(ESound id) const override;
    [[nodiscard]] float GetSoundLength(ESound id) const override;
    [[nodiscard]] std::uint32_t GetMusicStarts() const override;
    void SetBGMVolume(float volume) override;
    void SetSFXVolume(float volume) override;
    [[nodiscard]] float GetBGMVolume() const override;
    [[nodiscard]] float GetSFXVolume() const override;

    /// 1.0 for volumes above 0, else 10^(volume / 2000): 0 gives 1.0, -2000
    /// gives 0.1.
    [[nodiscard]] static float DbToLinear(long volume);

    [[nodiscard]] std::uint32_t GetSlotCount() const;
    [[nodiscard]] bool HasSlot(int id) const;
    /// Grows the slots so that `id` has one; only for 977 to 17360.
    bool AddSlotsUpTo(int id);

    /// The loaded channel count of a slot (0 when not loaded).
    [[nodiscard]] int GetChannelCount(ESound id) const;
    /// Whether one channel plays (any start kind); false for a bad channel.
    [[nodiscard]] bool IsChannelPlaying(ESound id, int channel) const;
    /// The volume miniaudio applies to one channel (before the master
    /// volume); 0 for a bad channel or an unloaded slot.
    [[nodiscard]] float GetChannelVolume(ESound id, int channel) const;
    /// The engine's master volume; 0 when not ready.
    [[nodiscard]] float GetMasterVolume() const;

    /// Whether an unforced PlayMusic of this name skips it as failed.
    [[nodiscard]] bool HasFailedMusicTrack(const char* name) const;
    /// The name of the open track ('/' between names); empty when none.
    [[nodiscard]] const std::string& GetCurrentTrack() const;
    /// The open track's volume as miniaudio applies it; 0 when none.
    [[nodiscard]] float GetMusicTrackVolume() const;
    /// Moves the open track's cursor (for tests and tools); false when none.
    bool SeekMusic(double seconds);
    [[nodiscard]] AudioDiagnostics Diagnostics() const;

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace vaar
