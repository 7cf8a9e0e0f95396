#include "World/MapObjectSounds/MapObjectSounds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "Audio/DSPlaySound.h"
#include "Audio/SoundNumbers.h"
#include "Data/Maps/MapObjectSoundDatabase.h"
#include "Data/Maps/MapRefs.h"
#include "Data/Paths/DataPaths.h"
#include "Engine/Object/Character.h"
#include "Engine/Object/CharacterTable.h"
#include "Engine/Object/Object.h"

namespace World::MapObjectSounds {
namespace {

struct LoadedMap {
    int Map = -1;
    int Stage = 0;
    int Revision = -1;
    std::array<ESound, kModelTypes> SoundOf{};
    std::vector<ESound> MapWide;
};

struct DrawnStart {
    ESound Sound;
    float Level;
};

LoadedMap s_loaded = [] {
    LoadedMap loaded;
    loaded.SoundOf.fill(Audio::kNoSoundNumber);
    return loaded;
}();
std::vector<DrawnStart> s_drawnStarts;
std::vector<std::pair<ESound, float>> s_loudestLevels;
bool s_mapWideNoted = false;

constexpr float kFullLevelDistance = 300.0f;
constexpr float kQuietestDistance = 1500.0f;
constexpr float kQuietestLevel = 0.25f;

float HeroDistance(const OBJECT& object)
{
    if (Hero == nullptr)
        return 0.0f;
    const float dx = object.Position[0] - Hero->Object.Position[0];
    const float dy = object.Position[1] - Hero->Object.Position[1];
    return std::sqrt(dx * dx + dy * dy);
}

}  // namespace

void LoadForMap(int map, int stage)
{
    const Data::Maps::MapObjectSoundDatabase& database = *Data::Maps::MapObjectSoundDatabase::GetInstance();
    s_loaded.Map = map;
    s_loaded.Stage = stage;
    s_loaded.Revision = database.version;
    s_loaded.SoundOf.fill(Audio::kNoSoundNumber);
    s_loaded.MapWide.clear();

    for (const Data::Maps::MapObjectSound& entry : database.sounds) {
        if (entry.file.empty() || !Data::Maps::Names(entry.maps, map, stage))
            continue;
        const std::wstring path = Data::Paths::ToLoaderPath(entry.file);
        const ESound sound = Audio::SoundNumbers::ForFile(path);
        const bool hasSound = sound != Audio::kNoSoundNumber;
        if (hasSound && !IsSoundLoaded(sound, path.c_str(), entry.channels, false))
            LoadWaveFile(sound, path.c_str(), entry.channels, false);
        if (entry.anyObject && hasSound)
            s_loaded.MapWide.push_back(sound);
        for (const std::int32_t type : entry.objects) {
            if (type >= 0 && type < kModelTypes)
                s_loaded.SoundOf[static_cast<std::size_t>(type)] = sound;
        }
    }
}

std::optional<ESound> FindSound(int modelType)
{
    if (modelType < 0 || modelType >= kModelTypes)
        return std::nullopt;
    const ESound sound = s_loaded.SoundOf[static_cast<std::size_t>(modelType)];
    if (sound == Audio::kNoSoundNumber)
        return std::nullopt;
    return sound;
}

float DistanceLevel(float distance)
{
    if (distance <= kFullLevelDistance)
        return 1.0f;
    if (distance >= kQuietestDistance)
        return kQuietestLevel;
    return 1.0f - (distance - kFullLevelDistance) / (kQuietestDistance - kFullLevelDistance) * (1.0f - kQuietestLevel);
}

void OnObjectDrawn(const OBJECT& object)
{
    const auto* database = Data::Maps::MapObjectSoundDatabase::GetInstance();
    if (s_loaded.Map >= 0 && database->version != s_loaded.Revision)
        LoadForMap(s_loaded.Map, s_loaded.Stage);
    if (const auto sound = FindSound(object.Type))
        s_drawnStarts.push_back({*sound, DistanceLevel(HeroDistance(object))});
    if (!s_mapWideNoted) {
        for (const ESound sound : s_loaded.MapWide)
            s_drawnStarts.push_back({sound, 1.0f});
        s_mapWideNoted = true;
    }
}

void PlayDrawnSounds()
{
    s_loudestLevels.clear();
    for (const DrawnStart& start : s_drawnStarts) {
        auto it = std::find_if(s_loudestLevels.begin(), s_loudestLevels.end(),
                               [&](const auto& pair) { return pair.first == start.Sound; });
        if (it == s_loudestLevels.end())
            s_loudestLevels.emplace_back(start.Sound, start.Level);
        else
            it->second = std::max(it->second, start.Level);
    }
    for (const DrawnStart& start : s_drawnStarts) {
        const auto it = std::find_if(s_loudestLevels.begin(), s_loudestLevels.end(),
                                     [&](const auto& pair) { return pair.first == start.Sound; });
        (void)PlayBufferOnFreeChannel(start.Sound, it->second);
    }
    s_drawnStarts.clear();
    s_mapWideNoted = false;
}

void ResetForTests()
{
    s_loaded = LoadedMap{};
    s_loaded.SoundOf.fill(Audio::kNoSoundNumber);
    s_drawnStarts.clear();
    s_loudestLevels.clear();
    s_mapWideNoted = false;
}

}  // namespace World::MapObjectSounds
