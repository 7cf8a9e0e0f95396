#pragma once
// An IPlatformAudio that records the calls it gets, for tests of the code
// above the back end. Installs itself as g_platformAudio while it lives.

#include "Audio/Backend/PlatformAudio.h"

#include <string>
#include <vector>

namespace vaar::test {

class RecordingAudio : public IPlatformAudio {
public:
    RecordingAudio() { g_platformAudio = this; }
    ~RecordingAudio() override { g_platformAudio = nullptr; }

    std::vector<std::string> calls;
    bool playResult = true;

    bool Initialize() override { return true; }
    void Shutdown() override { Note("Shutdown"); }
    void LoadSound(ESound id, const wchar_t* /*file*/, int channels, bool spatial) override
    {
        Note("LoadSound " + std::to_string(id) + " " + std::to_string(channels) + (spatial ? " spatial" : ""));
    }
    bool PlaySound(ESound id, const void* object, bool loop) override
    {
        Note("PlaySound " + std::to_string(id) + (object ? " object" : "") + (loop ? " loop" : ""));
        return playResult;
    }
    void StopSound(ESound id, bool reset) override { Note("StopSound " + std::to_string(id) + (reset ? " reset" : "")); }
    void AllStopSound() override { Note("AllStopSound"); }
    void ReleaseSound(ESound id) override { Note("ReleaseSound " + std::to_string(id)); }
    void Set3DSoundPosition() override { Note("Set3DSoundPosition"); }
    void SetVolume(ESound id, long volume) override { Note("SetVolume " + std::to_string(id) + " " + std::to_string(volume)); }
    void SetMasterVolume(long volume) override { Note("SetMasterVolume " + std::to_string(volume)); }
    void PlayMusic(const char*, bool) override { Note("PlayMusic"); }
    void StopMusic(const char* name, bool force) override
    {
        Note(std::string("StopMusic ") + (name ? name : "null") + (force ? " force" : ""));
    }
    bool IsEndMusic() override { return true; }
    int GetMusicPosition() override { return 0; }
    void ForgetMissingMusic() override {}
    void SetSoundMixGain(ESound, int, float) override {}
    void SetMusicMixGain(float) override {}
    std::uint32_t GetSoundStarts(ESound) const override { return 0; }
    bool IsSoundPlaying(ESound) const override { return false; }
    float GetSoundLength(ESound) const override { return 0.0f; }
    std::uint32_t GetMusicStarts() const override { return 0; }
    void SetBGMVolume(float volume) override { bgm = volume; }
    void SetSFXVolume(float volume) override { sfx = volume; }
    float GetBGMVolume() const override { return bgm; }
    float GetSFXVolume() const override { return sfx; }

    float bgm = 1.0f;
    float sfx = 1.0f;

private:
    void Note(std::string call) { calls.push_back(std::move(call)); }
};

}  // namespace vaar::test
