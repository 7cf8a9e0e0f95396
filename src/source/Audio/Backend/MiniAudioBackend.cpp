#include "Audio/Backend/MiniAudioBackend.h"

#include "Audio/Backend/ContentAudioFiles.h"
#include "Audio/Backend/Internal/BackendState.h"
#include "Core/Platform/DesktopPlatform.h"
#include "Core/Platform/TextConversion.h"
#include "Core/Utilities/Log/Log.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

vaar::IPlatformAudio* g_platformAudio = nullptr;

namespace vaar {
namespace {

constexpr int kFirstNumber = 977;
constexpr int kLastNumber = 17360;
constexpr ma_uint32 kLoadFlags = MA_SOUND_FLAG_DECODE | MA_SOUND_FLAG_NO_SPATIALIZATION;  // 0x4002

float Clamp01(float value)
{
    if (!(value > 0.0f)) {  // negative and NaN
        return 0.0f;
    }
    return std::min(value, 1.0f);
}

/// UTF-8 of a wide file name; empty when any character is no Unicode scalar value.
std::string FileNameUtf8(const wchar_t* name)
{
    const std::wstring_view text(name);
    for (const wchar_t c : text) {
        const auto code = static_cast<std::uint32_t>(c);
        if ((code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) {
            return {};
        }
    }
    return Core::Platform::WideToUtf8(text);
}

/// miniaudio 0.11.22 leaks the data source record of a sound whose file
/// cannot be opened or decoded (ma_sound_init_from_file_internal returns
/// before freeing it); free it here. Later versions free it themselves and
/// leave the pointer null.
void ForgetFailedDataSource(ma_sound& sound)
{
    if (sound.pResourceManagerDataSource != nullptr) {
        ma_free(sound.pResourceManagerDataSource, nullptr);
        sound.pResourceManagerDataSource = nullptr;
    }
}


// A sound is decoded whole when it loads. A file whose header claims far
// more audio than any sound of the game holds (a broken or hostile length
// field) is refused before miniaudio allocates room for all of it.
constexpr double kMaxDecodedBytes = 256.0 * 1024.0 * 1024.0;

bool ClaimsPlausibleLength(ma_engine& engine, const char* path)
{
    ma_resource_manager* manager = ma_engine_get_resource_manager(&engine);
    if (manager == nullptr) {
        return true;
    }
    ma_decoder_config config = ma_decoder_config_init(ma_format_f32, 0, 0);
    ma_decoder decoder;
    if (ma_decoder_init_vfs(manager->config.pVFS, path, &config, &decoder) != MA_SUCCESS) {
        return true;  // the load itself reports the file
    }
    ma_uint64 frames = 0;
    const bool known = ma_decoder_get_length_in_pcm_frames(&decoder, &frames) == MA_SUCCESS;
    const double rate = decoder.outputSampleRate;
    const double channels = decoder.outputChannels;
    ma_decoder_uninit(&decoder);
    if (!known || frames == 0) {
        return true;  // decoded as far as the data goes
    }
    if (rate <= 0.0) {
        return false;
    }
    const double engineRate = ma_engine_get_sample_rate(&engine);
    const double engineChannels = ma_engine_get_channels(&engine);
    const double bytes = static_cast<double>(frames) * std::max(1.0, engineRate / rate) *
                         std::max(channels, engineChannels) * sizeof(float);
    return bytes <= kMaxDecodedBytes;
}

}  // namespace

MiniAudioBackend::MiniAudioBackend(AudioDevice device)
    : impl_(std::make_unique<Impl>())
{
    impl_->device = device;
    impl_->slots.resize(Audio::kBuiltInSoundCount);
}

MiniAudioBackend::~MiniAudioBackend()
{
    if (impl_->ready) {
        Shutdown();
    }
}

float MiniAudioBackend::DbToLinear(long volume)
{
    if (volume > 0) {
        return 1.0f;
    }
    return static_cast<float>(std::pow(10.0, static_cast<double>(volume) / 2000.0));
}

bool MiniAudioBackend::Initialize()
{
    Impl& s = *impl_;
    if (s.ready) {
        return true;
    }
    ma_engine_config config = ma_engine_config_init();
    config.periodSizeInFrames = static_cast<ma_uint32>(Core::Platform::BrowserAudioPeriodFrames());
    config.pResourceManagerVFS = static_cast<ma_vfs*>(ContentAudioFiles());
    if (s.device == AudioDevice::Null) {
        const ma_backend backends[] = {ma_backend_null};
        const ma_result contextResult = ma_context_init(backends, 1, nullptr, &s.context);
        if (contextResult != MA_SUCCESS) {
            SPDLOG_LOGGER_ERROR(vaar::log::Get("audio"), "AUDIO: MiniAudioBackend::Initialize -- ma_engine_init failed ({})",
                                static_cast<int>(contextResult));
            return false;
        }
        s.contextReady = true;
        config.pContext = &s.context;
    }
    const ma_result result = ma_engine_init(&config, &s.engine);
    if (result != MA_SUCCESS) {
        SPDLOG_LOGGER_ERROR(vaar::log::Get("audio"), "AUDIO: MiniAudioBackend::Initialize -- ma_engine_init failed ({})",
                            static_cast<int>(result));
        if (s.contextReady) {
            ma_context_uninit(&s.context);
            s.contextReady = false;
        }
        return false;
    }
    s.ready = true;
    return true;
}

void MiniAudioBackend::Impl::ReleaseSlot(SoundSlot& slot)
{
    for (int c = 0; c < slot.channelCount; ++c) {
        ma_sound_uninit(&slot.sounds[static_cast<std::size_t>(c)]);
    }
    slot.loaded = false;
    slot.nextChannel = 0;
    slot.channelCount = 0;
}

void MiniAudioBackend::Shutdown()
{
    Impl& s = *impl_;
    if (!s.ready) {
        return;
    }
    for (SoundSlot& slot : s.slots) {
        if (slot.loaded) {
            s.ReleaseSlot(slot);
        }
    }
    s.StopAndCloseMusic();
    s.failedTracks.clear();
    ma_engine_uninit(&s.engine);
    if (s.contextReady) {
        ma_context_uninit(&s.context);
        s.contextReady = false;
    }
    s.ready = false;
}

std::uint32_t MiniAudioBackend::GetSlotCount() const
{
    return static_cast<std::uint32_t>(impl_->slots.size());
}

bool MiniAudioBackend::HasSlot(int id) const
{
    return id >= 0 && static_cast<std::size_t>(id) < impl_->slots.size();
}

bool MiniAudioBackend::AddSlotsUpTo(int id)
{
    if (id < kFirstNumber || id > kLastNumber) {
        return false;
    }
    while (impl_->slots.size() <= static_cast<std::size_t>(id)) {
        impl_->slots.emplace_back();
    }
    return true;
}

void MiniAudioBackend::LoadSound(ESound id, const wchar_t* fileName, int channels, bool /*spatial: sounds play unpositioned*/)
{
    Impl& s = *impl_;
    if (!s.ready || fileName == nullptr) {
        return;
    }
    if (!HasSlot(id) && !AddSlotsUpTo(id)) {
        return;
    }
    SoundSlot& slot = s.slots[static_cast<std::size_t>(id)];
    slot.nextChannel = 0;
    if (slot.loaded) {
        s.ReleaseSlot(slot);
    }
    const std::string received = FileNameUtf8(fileName);
    std::string path = received;
    std::replace(path.begin(), path.end(), '\\', '/');
    const int count = (channels >= 1 && channels <= kMaxChannels) ? channels : kMaxChannels;
    if (!ClaimsPlausibleLength(s.engine, path.c_str())) {
        SPDLOG_LOGGER_ERROR(vaar::log::Get("audio"),
                            "AUDIO: MiniAudioBackend::LoadSound -- '{}' claims a length too long to decode", received);
        return;
    }
    for (int c = 0; c < count; ++c) {
        const ma_result result =
            ma_sound_init_from_file(&s.engine, path.c_str(), kLoadFlags, nullptr, nullptr, &slot.sounds[static_cast<std::size_t>(c)]);
        if (result != MA_SUCCESS) {
            ForgetFailedDataSource(slot.sounds[static_cast<std::size_t>(c)]);
            SPDLOG_LOGGER_ERROR(vaar::log::Get("audio"),
                                "AUDIO: MiniAudioBackend::LoadSound -- ma_sound_init_from_file failed for '{}' channel {} ({})",
                                received, c, static_cast<int>(result));
            for (int k = 0; k < c; ++k) {
                ma_sound_uninit(&slot.sounds[static_cast<std::size_t>(k)]);
            }
            return;
        }
    }
    slot.loaded = true;
    slot.nextChannel = 0;
    slot.channelCount = count;
}

namespace {

void ApplyChannelVolume(SoundSlot& slot, int c, float volume, bool effect)
{
    const auto k = static_cast<std::size_t>(c);
    slot.channelVolume[k] = volume;
    slot.channelIsEffect[k] = effect;
    ma_sound_set_volume(&slot.sounds[k], effect ? volume * slot.channelMixGain[k] : volume);
}

void StartChannelVolume(SoundSlot& slot, int c, float level, bool effect, float sfxVolume)
{
    const auto k = static_cast<std::size_t>(c);
    slot.channelLevel[k] = level;
    slot.channelMixGain[k] = slot.mixGain;
    slot.channelMixTag[k] = slot.mixTag;
    ApplyChannelVolume(slot, c, effect ? level * sfxVolume : level, effect);
}

bool AnyChannelPlaying(SoundSlot& slot)
{
    for (int c = 0; c < slot.channelCount; ++c) {
        if (ma_sound_is_playing(&slot.sounds[static_cast<std::size_t>(c)])) {
            return true;
        }
    }
    return false;
}

/// The loaded slot of `id`, or null.
SoundSlot* LoadedSlot(MiniAudioBackend::Impl& s, int id)
{
    if (!s.ready || id < 0 || static_cast<std::size_t>(id) >= s.slots.size()) {
        return nullptr;
    }
    SoundSlot& slot = s.slots[static_cast<std::size_t>(id)];
    return slot.loaded ? &slot : nullptr;
}

bool StartSound(MiniAudioBackend::Impl& s, int id, const void* object, bool loop, float level, bool effect)
{
    SoundSlot* slot = LoadedSlot(s, id);
    if (slot == nullptr) {
        return false;
    }
    if ((slot->channelCount == 1 || object != nullptr || loop) && AnyChannelPlaying(*slot)) {
        return true;  // one instance at most: dropped while it sounds
    }
    const int c = slot->nextChannel;
    slot->nextChannel = (c + 1) % slot->channelCount;
    ma_sound& sound = slot->sounds[static_cast<std::size_t>(c)];
    if (ma_sound_is_playing(&sound)) {
        return true;  // busy channel: dropped, the rotation still advanced
    }
    ma_sound_stop(&sound);
    ma_sound_seek_to_pcm_frame(&sound, 0);
    ma_sound_set_looping(&sound, loop ? MA_TRUE : MA_FALSE);
    StartChannelVolume(*slot, c, level, effect, s.sfxVolume);
    ma_sound_start(&sound);
    ++s.soundStarts;
    if (effect) {
        ++slot->effectStarts;
    }
    return true;
}

}  // namespace

bool MiniAudioBackend::PlaySound(ESound id, const void* object, bool loop)
{
    return StartSound(*impl_, id, object, loop, 1.0f, true);
}

bool MiniAudioBackend::PlaySoundAtLevel(ESound id, float level)
{
    return StartSound(*impl_, id, nullptr, false, Clamp01(level), false);
}

bool MiniAudioBackend::PlaySoundOnFreeChannel(ESound id, float level)
{
    Impl& s = *impl_;
    SoundSlot* slot = LoadedSlot(s, id);
    if (slot == nullptr) {
        return false;
    }
    const int c = slot->nextChannel;
    slot->nextChannel = (c + 1) % slot->channelCount;
    ma_sound& sound = slot->sounds[static_cast<std::size_t>(c)];
    if (ma_sound_is_playing(&sound)) {
        return true;
    }
    ma_sound_seek_to_pcm_frame(&sound, 0);
    ma_sound_set_looping(&sound, MA_FALSE);
    StartChannelVolume(*slot, c, Clamp01(level), true, s.sfxVolume);
    ma_sound_start(&sound);
    ++s.soundStarts;
    ++slot->effectStarts;
    return true;
}

void MiniAudioBackend::StopSound(ESound id, bool reset)
{
    SoundSlot* slot = LoadedSlot(*impl_, id);
    if (slot == nullptr) {
        return;
    }
    for (int c = 0; c < slot->channelCount; ++c) {
        ma_sound& sound = slot->sounds[static_cast<std::size_t>(c)];
        ma_sound_stop(&sound);
        if (reset) {
            ma_sound_seek_to_pcm_frame(&sound, 0);
        }
    }
}

void MiniAudioBackend::AllStopSound()
{
    if (!impl_->ready) {
        return;
    }
    for (SoundSlot& slot : impl_->slots) {
        if (!slot.loaded) {
            continue;
        }
        for (int c = 0; c < slot.channelCount; ++c) {
            ma_sound_stop(&slot.sounds[static_cast<std::size_t>(c)]);
        }
    }
}

void MiniAudioBackend::ReleaseSound(ESound id)
{
    SoundSlot* slot = LoadedSlot(*impl_, id);
    if (slot != nullptr) {
        impl_->ReleaseSlot(*slot);
    }
}

void MiniAudioBackend::Set3DSoundPosition() {}

void MiniAudioBackend::SetVolume(ESound id, long volume)
{
    SoundSlot* slot = LoadedSlot(*impl_, id);
    if (slot == nullptr) {
        return;
    }
    const float x = DbToLinear(volume);
    for (int c = 0; c < slot->channelCount; ++c) {
        ApplyChannelVolume(*slot, c, x, slot->channelIsEffect[static_cast<std::size_t>(c)]);
    }
}

void MiniAudioBackend::SetMasterVolume(long volume)
{
    if (impl_->ready) {
        ma_engine_set_volume(&impl_->engine, DbToLinear(volume));
    }
}

void MiniAudioBackend::SetSoundMixGain(ESound id, int tag, float gain)
{
    if (!HasSlot(id)) {
        return;
    }
    SoundSlot& slot = impl_->slots[static_cast<std::size_t>(id)];
    slot.mixGain = Clamp01(gain);
    slot.mixTag = tag;
    if (!impl_->ready || !slot.loaded) {
        return;
    }
    for (int c = 0; c < slot.channelCount; ++c) {
        const auto k = static_cast<std::size_t>(c);
        if (slot.channelIsEffect[k] && slot.channelMixTag[k] == tag) {
            slot.channelMixGain[k] = slot.mixGain;
            ma_sound_set_volume(&slot.sounds[k], slot.channelVolume[k] * slot.mixGain);
        }
    }
}

std::uint32_t MiniAudioBackend::GetSoundStarts(ESound id) const
{
    return HasSlot(id) ? impl_->slots[static_cast<std::size_t>(id)].effectStarts : 0;
}

bool MiniAudioBackend::IsSoundPlaying(ESound id) const
{
    SoundSlot* slot = LoadedSlot(*impl_, id);
    if (slot == nullptr) {
        return false;
    }
    for (int c = 0; c < slot->channelCount; ++c) {
        const auto k = static_cast<std::size_t>(c);
        if (slot->channelIsEffect[k] && ma_sound_is_playing(&slot->sounds[k])) {
            return true;
        }
    }
    return false;
}

float MiniAudioBackend::GetSoundLength(ESound id) const
{
    SoundSlot* slot = LoadedSlot(*impl_, id);
    float seconds = 0.0f;
    if (slot == nullptr || ma_sound_get_length_in_seconds(&slot->sounds[0], &seconds) != MA_SUCCESS) {
        return 0.0f;
    }
    return seconds;
}

void MiniAudioBackend::SetSFXVolume(float volume)
{
    Impl& s = *impl_;
    s.sfxVolume = Clamp01(volume);
    if (!s.ready) {
        return;
    }
    for (SoundSlot& slot : s.slots) {
        if (!slot.loaded) {
            continue;
        }
        for (int c = 0; c < slot.channelCount; ++c) {
            const auto k = static_cast<std::size_t>(c);
            if (slot.channelIsEffect[k]) {
                ApplyChannelVolume(slot, c, s.sfxVolume * slot.channelLevel[k], true);
            }
        }
    }
}

float MiniAudioBackend::GetBGMVolume() const
{
    return impl_->bgmVolume;
}

float MiniAudioBackend::GetSFXVolume() const
{
    return impl_->sfxVolume;
}

int MiniAudioBackend::GetChannelCount(ESound id) const
{
    SoundSlot* slot = LoadedSlot(*impl_, id);
    return slot == nullptr ? 0 : slot->channelCount;
}

bool MiniAudioBackend::IsChannelPlaying(ESound id, int channel) const
{
    SoundSlot* slot = LoadedSlot(*impl_, id);
    if (slot == nullptr || channel < 0 || channel >= slot->channelCount) {
        return false;
    }
    return ma_sound_is_playing(&slot->sounds[static_cast<std::size_t>(channel)]) != MA_FALSE;
}

float MiniAudioBackend::GetChannelVolume(ESound id, int channel) const
{
    SoundSlot* slot = LoadedSlot(*impl_, id);
    if (slot == nullptr || channel < 0 || channel >= slot->channelCount) {
        return 0.0f;
    }
    return ma_sound_get_volume(&slot->sounds[static_cast<std::size_t>(channel)]);
}

float MiniAudioBackend::GetMasterVolume() const
{
    return impl_->ready ? ma_engine_get_volume(&impl_->engine) : 0.0f;
}

bool StartPlatformAudio()
{
    if (g_platformAudio != nullptr) {
        return true;
    }
    auto backend = std::make_unique<MiniAudioBackend>();
    if (!backend->Initialize()) {
        SPDLOG_LOGGER_ERROR(vaar::log::Get("audio"), "MiniAudioBackend::Initialize failed; game will run without audio");
        return false;
    }
    g_platformAudio = backend.release();
    return true;
}

void StopPlatformAudio()
{
    if (g_platformAudio == nullptr) {
        return;
    }
    g_platformAudio->Shutdown();
    delete g_platformAudio;
    g_platformAudio = nullptr;
}

}  // namespace vaar
