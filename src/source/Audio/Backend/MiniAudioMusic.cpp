// The back end's music track, diagnostics and device list.
#include "Audio/Backend/AudioDiagnostics.h"
#include "Audio/Backend/Internal/BackendState.h"
#include "Core/Utilities/Log/Log.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

namespace vaar {
namespace {

float Clamp01(float value)
{
    if (!(value > 0.0f)) {
        return 0.0f;
    }
    return std::min(value, 1.0f);
}

std::string TrackPath(const char* name)
{
    std::string path(name);
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

void RememberFailure(std::vector<std::string>& failed, const std::string& path)
{
    if (std::find(failed.begin(), failed.end(), path) == failed.end()) {
        failed.push_back(path);
    }
}

}  // namespace

void MiniAudioBackend::Impl::CloseMusicTrack()
{
    if (!musicTrack) {
        return;
    }
    ma_sound_uninit(&musicTrack->sound);
    ma_resource_manager_data_stream_uninit(&musicTrack->stream);
    musicTrack.reset();
}

void MiniAudioBackend::Impl::StopAndCloseMusic()
{
    if (musicTrack) {
        ma_sound_stop(&musicTrack->sound);
    }
    CloseMusicTrack();
    musicOpen = false;
    currentTrack.clear();
}

bool MiniAudioBackend::Impl::OpenMusicTrack(const std::string& path)
{
    auto track = std::make_unique<MusicTrack>();
    ma_resource_manager* manager = ma_engine_get_resource_manager(&engine);
    ma_result result = ma_resource_manager_data_stream_init(manager, path.c_str(), 0, nullptr, &track->stream);
    if (result != MA_SUCCESS) {
        SPDLOG_LOGGER_ERROR(vaar::log::Get("audio"), "AUDIO: MiniAudioBackend::OpenMusicTrack -- stream '{}' failed ({})", path,
                            static_cast<int>(result));
        return false;
    }
    result = ma_sound_init_from_data_source(&engine, &track->stream, 0, nullptr, &track->sound);
    if (result != MA_SUCCESS) {
        ma_resource_manager_data_stream_uninit(&track->stream);
        SPDLOG_LOGGER_ERROR(vaar::log::Get("audio"), "AUDIO: MiniAudioBackend::OpenMusicTrack -- sound for '{}' failed ({})", path,
                            static_cast<int>(result));
        return false;
    }
    musicTrack = std::move(track);
    return true;
}

void MiniAudioBackend::PlayMusic(const char* name, bool force)
{
    Impl& s = *impl_;
    if (!s.ready || name == nullptr) {
        return;
    }
    const std::string path = TrackPath(name);
    if (!force) {
        if (!s.currentTrack.empty() && path == s.currentTrack) {
            return;
        }
        if (std::find(s.failedTracks.begin(), s.failedTracks.end(), path) != s.failedTracks.end()) {
            s.StopAndCloseMusic();
            return;
        }
    }
    s.StopAndCloseMusic();
    if (!s.OpenMusicTrack(path)) {
        RememberFailure(s.failedTracks, path);
        return;
    }
    ma_sound_set_looping(&s.musicTrack->sound, MA_TRUE);
    ma_sound_set_volume(&s.musicTrack->sound, s.bgmVolume * s.musicMixGain);
    const ma_result result = ma_sound_start(&s.musicTrack->sound);
    if (result != MA_SUCCESS) {
        SPDLOG_LOGGER_ERROR(vaar::log::Get("audio"), "AUDIO: MiniAudioBackend::PlayMusic -- failed to start stream '{}' ({})", path,
                            static_cast<int>(result));
        s.CloseMusicTrack();
        RememberFailure(s.failedTracks, path);
        return;
    }
    std::erase(s.failedTracks, path);
    s.musicOpen = true;
    s.currentTrack = path;
    ++s.musicStarts;
}

void MiniAudioBackend::StopMusic(const char* name, bool force)
{
    Impl& s = *impl_;
    if (!s.ready || !s.musicOpen) {
        return;
    }
    if (!force && name != nullptr && !s.currentTrack.empty()) {
        if (name[0] == '\0' || TrackPath(name) != s.currentTrack) {
            return;
        }
    }
    s.StopAndCloseMusic();
}

bool MiniAudioBackend::IsEndMusic()
{
    Impl& s = *impl_;
    if (!s.ready || !s.musicOpen || !s.musicTrack) {
        return true;
    }
    return ma_sound_is_playing(&s.musicTrack->sound) == MA_FALSE;
}

int MiniAudioBackend::GetMusicPosition()
{
    Impl& s = *impl_;
    if (!s.ready || !s.musicOpen || !s.musicTrack) {
        return 0;
    }
    float cursor = 0.0f;
    float length = 0.0f;
    if (ma_sound_get_cursor_in_seconds(&s.musicTrack->sound, &cursor) != MA_SUCCESS) {
        cursor = 0.0f;
    }
    if (ma_sound_get_length_in_seconds(&s.musicTrack->sound, &length) != MA_SUCCESS) {
        length = 0.0f;
    }
    if (!(length > 0.0f)) {
        return 0;
    }
    const double percent = std::trunc(static_cast<double>(cursor) / static_cast<double>(length) * 100.0);
    return static_cast<int>(std::clamp(percent, 0.0, 100.0));
}

void MiniAudioBackend::ForgetMissingMusic()
{
    impl_->failedTracks.clear();
}

void MiniAudioBackend::SetMusicMixGain(float gain)
{
    Impl& s = *impl_;
    s.musicMixGain = Clamp01(gain);
    if (s.ready && s.musicTrack) {
        ma_sound_set_volume(&s.musicTrack->sound, s.bgmVolume * s.musicMixGain);
    }
}

void MiniAudioBackend::SetBGMVolume(float volume)
{
    Impl& s = *impl_;
    s.bgmVolume = Clamp01(volume);
    if (s.ready && s.musicTrack) {
        ma_sound_set_volume(&s.musicTrack->sound, s.bgmVolume * s.musicMixGain);
    }
}

std::uint32_t MiniAudioBackend::GetMusicStarts() const
{
    return impl_->musicStarts;
}

bool MiniAudioBackend::HasFailedMusicTrack(const char* name) const
{
    if (name == nullptr) {
        return false;
    }
    const auto& failed = impl_->failedTracks;
    return std::find(failed.begin(), failed.end(), TrackPath(name)) != failed.end();
}

const std::string& MiniAudioBackend::GetCurrentTrack() const
{
    return impl_->currentTrack;
}

float MiniAudioBackend::GetMusicTrackVolume() const
{
    return impl_->musicTrack ? ma_sound_get_volume(&impl_->musicTrack->sound) : 0.0f;
}

bool MiniAudioBackend::SeekMusic(double seconds)
{
    Impl& s = *impl_;
    if (!s.ready || !s.musicTrack) {
        return false;
    }
    const ma_uint32 rate = ma_engine_get_sample_rate(&s.engine);
    ma_uint32 trackRate = 0;
    if (ma_data_source_get_data_format(&s.musicTrack->stream, nullptr, nullptr, &trackRate, nullptr, 0) != MA_SUCCESS || trackRate == 0) {
        trackRate = rate;
    }
    const auto frame = static_cast<ma_uint64>(std::max(0.0, seconds) * trackRate);
    return ma_sound_seek_to_pcm_frame(&s.musicTrack->sound, frame) == MA_SUCCESS;
}

AudioDiagnostics MiniAudioBackend::Diagnostics() const
{
    Impl& s = *impl_;
    AudioDiagnostics d;
    d.soundStarts = s.soundStarts;
    if (s.ready && s.musicOpen && s.musicTrack) {
        d.musicPlaying = ma_sound_is_playing(&s.musicTrack->sound) != MA_FALSE;
        float cursor = 0.0f;
        if (ma_sound_get_cursor_in_seconds(&s.musicTrack->sound, &cursor) == MA_SUCCESS) {
            d.musicSeconds = cursor;
        }
    }
    return d;
}

AudioDiagnostics GetAudioDiagnostics()
{
    if (const auto* backend = dynamic_cast<const MiniAudioBackend*>(g_platformAudio)) {
        return backend->Diagnostics();
    }
    return {};
}

std::vector<std::string> GetAudioDeviceNames()
{
    ma_context context;
    if (ma_context_init(nullptr, 0, nullptr, &context) != MA_SUCCESS) {
        return {};
    }
    ma_device_info* playback = nullptr;
    ma_uint32 playbackCount = 0;
    std::vector<std::string> names;
    if (ma_context_get_devices(&context, &playback, &playbackCount, nullptr, nullptr) == MA_SUCCESS) {
        for (ma_uint32 i = 0; i < playbackCount; ++i) {
            names.emplace_back(playback[i].name);
        }
    }
    ma_context_uninit(&context);
    return names;
}

}  // namespace vaar
