#pragma once
// The state of MiniAudioBackend, shared by its sound and music sources.
// Includes miniaudio: only the back end's own .cpp files include this.

#include "Audio/Backend/MiniAudioBackend.h"

#include <miniaudio.h>

#include <array>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace vaar {

inline constexpr int kMaxChannels = 4;

/// One sound id's channels and mixing state. Slots live in a deque so that
/// growing never moves an initialised ma_sound (the engine links it by
/// address).
struct SoundSlot {
    std::array<ma_sound, kMaxChannels> sounds{};
    bool loaded = false;
    int nextChannel = 0;
    int channelCount = 0;
    float mixGain = 1.0f;
    int mixTag = 0;
    std::array<float, kMaxChannels> channelVolume{};
    std::array<float, kMaxChannels> channelLevel{};
    std::array<float, kMaxChannels> channelMixGain{};
    std::array<int, kMaxChannels> channelMixTag{};
    std::array<bool, kMaxChannels> channelIsEffect{};
    std::uint32_t effectStarts = 0;
};

/// A streamed music track: a resource-manager data stream and a sound over it.
struct MusicTrack {
    ma_resource_manager_data_stream stream{};
    ma_sound sound{};
};

struct MiniAudioBackend::Impl {
    AudioDevice device = AudioDevice::Default;
    ma_context context{};
    bool contextReady = false;
    ma_engine engine{};
    std::deque<SoundSlot> slots;
    float musicMixGain = 1.0f;
    std::uint32_t musicStarts = 0;
    float bgmVolume = 1.0f;
    float sfxVolume = 1.0f;
    std::unique_ptr<MusicTrack> musicTrack;
    bool musicOpen = false;
    std::string currentTrack;
    std::vector<std::string> failedTracks;
    bool ready = false;
    std::uint64_t soundStarts = 0;

    void CloseMusicTrack();
    [[nodiscard]] bool OpenMusicTrack(const std::string& path);
    void StopAndCloseMusic();
    void ReleaseSlot(SoundSlot& slot);
};

}  // namespace vaar
