#include "Audio/DSPlaySound.h"

#include "Audio/AmbientSoundList.h"
#include "Audio/Backend/PlatformAudio.h"
#include "Audio/Ids/SoundIds.h"
#include "Core/Platform/TextConversion.h"
#include "Core/Utilities/Log/Log.h"
#include "Data/Config/GameConfig.h"
#include "Data/Paths/DataPaths.h"
#include "Data/Sounds/SoundFileDatabase.h"
#include "Platform/Assets/AssetHooks.h"

#include <spdlog/spdlog.h>

#include <cwctype>
#include <unordered_map>
#include <unordered_set>

namespace {

int g_allStops = 0;

struct LoadedSound {
    std::wstring file;
    int channels = 0;
    bool spatial = false;

    friend bool operator==(const LoadedSound&, const LoadedSound&) = default;
};

LoadedSound Describe(const wchar_t* fileName, int channels, bool spatial)
{
    LoadedSound sound;
    if (fileName != nullptr) {
        sound.file = fileName;
        for (wchar_t& c : sound.file) {
            c = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
        }
    }
    sound.channels = channels;
    sound.spatial = spatial;
    return sound;
}

std::unordered_map<std::int32_t, LoadedSound>& LoadedSounds()
{
    static std::unordered_map<std::int32_t, LoadedSound> sounds;
    return sounds;
}

/// UTF-8 of a wide name; empty when a character is no Unicode scalar value.
std::string NameUtf8(const wchar_t* name)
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

std::int32_t Result(bool ok)
{
    return ok ? 0 : kSoundFailed;
}

}  // namespace

std::int32_t PlayBuffer(ESound id, OBJECT* object, int loop)
{
    if (vaar::assets::IsAssetCensusActive()) {
        return kSoundFailed;
    }
    if (g_platformAudio == nullptr) {
        return kSoundFailed;
    }
    return Result(g_platformAudio->PlaySound(id, object, loop != 0));
}

std::int32_t PlayBufferAtLevel(ESound id, float level)
{
    if (g_platformAudio == nullptr) {
        return kSoundFailed;
    }
    return Result(g_platformAudio->PlaySoundAtLevel(id, level));
}

std::int32_t PlayBufferOnFreeChannel(ESound id, float level)
{
    if (g_platformAudio == nullptr) {
        return kSoundFailed;
    }
    return Result(g_platformAudio->PlaySoundOnFreeChannel(id, level));
}

void StopBuffer(ESound id, int reset)
{
    if (g_platformAudio != nullptr) {
        g_platformAudio->StopSound(id, reset != 0);
    }
}

void AllStopSound()
{
    ++g_allStops;
    if (g_platformAudio != nullptr) {
        g_platformAudio->AllStopSound();
    }
}

int AllStopSoundCount()
{
    return g_allStops;
}

void SetVolume(int id, long volume)
{
    if (g_platformAudio != nullptr) {
        g_platformAudio->SetVolume(static_cast<ESound>(id), volume);
    }
}

void SetMasterVolume(long volume)
{
    if (g_platformAudio != nullptr) {
        g_platformAudio->SetMasterVolume(volume);
    }
}

void Set3DSoundPosition()
{
    if (g_platformAudio != nullptr) {
        g_platformAudio->Set3DSoundPosition();
    }
}

void LoadWaveFile(ESound id, const wchar_t* fileName, int channels, bool spatial)
{
    if (fileName == nullptr || vaar::audio::ShouldSkipSoundLoad(fileName)) {
        return;
    }
    if (vaar::assets::IsAssetCensusActive()) {
        if (g_platformAudio != nullptr) {
            vaar::assets::RecordAssetCensusFile(NameUtf8(fileName));
        }
        return;
    }
    if (g_platformAudio == nullptr) {
        return;
    }
    const std::wstring name(fileName);
    if (vaar::assets::DeferLoad([id, name, channels, spatial] { LoadWaveFile(id, name.c_str(), channels, spatial); })) {
        return;
    }
    g_platformAudio->LoadSound(id, fileName, channels, spatial);
    LoadedSounds()[id] = Describe(fileName, channels, spatial);
}

void LoadGameSound(ESound id)
{
    if (const auto* record = Data::Sounds::SoundFileDatabase::GetInstance().Find(id)) {
        const std::wstring path = Data::Paths::ToLoaderPath(record->file);
        LoadWaveFile(id, path.c_str(), record->channels, record->spatial);
        return;
    }
    static std::unordered_set<std::int32_t> reported;
    if (reported.insert(id).second) {
        SPDLOG_LOGGER_ERROR(vaar::log::Get("audio"), "{} ({}) is not in Data/Audio/SoundFiles.json: it is silent",
                            Audio::SoundIds::NameOf(id), static_cast<int>(id));
    }
}

bool IsSoundLoaded(ESound id, const wchar_t* fileName, int channels, bool spatial)
{
    const auto& sounds = LoadedSounds();
    const auto found = sounds.find(id);
    return found != sounds.end() && found->second == Describe(fileName, channels, spatial);
}

void ReleaseBuffer(int id)
{
    if (g_platformAudio != nullptr) {
        g_platformAudio->ReleaseSound(static_cast<ESound>(id));
    }
    LoadedSounds().erase(id);
}

void ForgetLoadedSounds()
{
    LoadedSounds().clear();
}

std::wstring GetLoadedSoundFile(ESound id)
{
    const auto& sounds = LoadedSounds();
    const auto found = sounds.find(id);
    return found == sounds.end() ? std::wstring{} : found->second.file;
}

void PlayMp3(const char* /*name*/, int /*flag*/) {}
void StopMp3(const char* /*name*/, int /*flag*/) {}
void StopMusic() {}

int IsEndMp3()
{
    return 1;
}

int GetMp3PlayPosition()
{
    return 0;
}

void SetEffectVolumeLevel(int level)
{
    if (g_platformAudio == nullptr)
        return;
    const int clamped = level < 0 ? 0 : (level > 10 ? 10 : level);
    g_platformAudio->SetSFXVolume(static_cast<float>(clamped) / 10.0f);
}

namespace AudioPlayer {

int ClampVolume(int volume)
{
    return (volume >= 0 && volume <= 10) ? volume : 5;
}

void SetMusicVolume(int volume)
{
    if (g_platformAudio != nullptr) {
        g_platformAudio->SetBGMVolume(static_cast<float>(ClampVolume(volume)) / 10.0f);
    }
}

void Initialize()
{
    SetMusicVolume(GameConfig::GetInstance().Values().musicVolume);
}

void Shutdown()
{
    if (g_platformAudio != nullptr) {
        g_platformAudio->StopMusic(nullptr, true);
    }
}

}  // namespace AudioPlayer
