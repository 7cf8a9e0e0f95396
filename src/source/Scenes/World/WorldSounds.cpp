#include "Scenes/World/WorldSounds.h"

#include <array>

namespace Scenes::World {

namespace {

constexpr ESound kRizizaruFirst = SOUND_RIZIZARU_VILLAGEPROTECTION01;
constexpr ESound kRizizaruLast = SOUND_RIZIZARU_ENTERATLANCE01;

/// Requests `file` while `wanted` holds, else stops it.
void RequestOrStop(WorldSoundSink& sink, bool wanted, const char* file)
{
    if (wanted)
        sink.RequestMusic(file);
    else
        sink.StopMusic(file);
}

}  // namespace

void PlayWorldAmbientSounds(const WorldSoundFrame& frame, WorldSoundSink& sink)
{
    switch (frame.world) {
    case 0:
        if (frame.heroTile == 4) {
            sink.Stop(SOUND_WIND01);
            sink.Stop(SOUND_RAIN01);
        } else {
            sink.PlayLooped(SOUND_WIND01);
            if (frame.raining)
                sink.PlayLooped(SOUND_RAIN01);
        }
        break;
    case 1: sink.PlayLooped(SOUND_DUNGEON01); break;
    case 2:
        if (frame.heroTile > 9 || frame.heroTile == 3)
            sink.Stop(SOUND_WIND01);
        else
            sink.PlayLooped(SOUND_WIND01);
        break;
    case 3:
        sink.PlayLooped(SOUND_WIND01);
        if (frame.forestChance)
            sink.PlayOnce(SOUND_FOREST01);
        break;
    case 4: sink.PlayLooped(SOUND_TOWER01); break;
    case 7: sink.PlayLooped(SOUND_WATER01); break;
    case 8: sink.PlayLooped(SOUND_DESERT01); break;
    case 10: sink.PlayLooped(SOUND_HEAVEN01); break;
    case 58: sink.PlayLooped(SOUND_WIND01); break;
    case 79:
        sink.PlayLooped(SOUND_WIND01);
        sink.PlayLooped(SOUND_RAIN01);
        break;
    case 80: sink.PlayLooped(SOUND_DOVEZEZ_DESERT_ENV); break;
    case 81:
        if (frame.heroTile == 12) {
            sink.Stop(SOUND_DOVEZEZ_DESERT_ENV);
            sink.PlayLooped(SOUND_DOVEZEZ_RURAZIRARO_ENV);
        } else {
            sink.Stop(SOUND_DOVEZEZ_RURAZIRARO_ENV);
            sink.PlayLooped(SOUND_DOVEZEZ_DESERT_ENV);
        }
        break;
    default: break;
    }
}

void StopInactiveAmbientSounds(const WorldSoundFrame& frame, WorldSoundSink& sink)
{
    const int w = frame.world;
    const auto keep = [&sink](ESound sound, bool kept) {
        if (!kept)
            sink.Stop(sound);
    };
    keep(SOUND_WIND01, w == 0 || w == 2 || w == 3 || w == 58 || w == 79);
    keep(SOUND_RAIN01, w == 0 || w == 79 || frame.inRaduzIvovud);
    keep(SOUND_DUNGEON01, w == 1);
    keep(SOUND_FOREST01, w == 3);
    keep(SOUND_TOWER01, w == 4);
    keep(SOUND_WATER01, w == 7);
    keep(SOUND_DESERT01, w == 8);
    keep(SOUND_HEAVEN01, w == 10);
    for (int sound = kRizizaruFirst; sound <= kRizizaruLast; ++sound)
        keep(static_cast<ESound>(sound), w == 51);
    keep(SOUND_DOVEZEZ_DESERT_ENV, w == 80 || w == 81);
    keep(SOUND_DOVEZEZ_INSECT_ENV, w == 80);
    keep(SOUND_DOVEZEZ_RURAZIRARO_ENV, w == 81);
}

void ManageBackgroundMusic(const WorldSoundFrame& frame, WorldSoundSink& sink)
{
    const int w = frame.world;
    if (w == 0) {
        if (frame.safeZone) {
            if (frame.heroTile == 4)
                sink.RequestMusic("data\\music\\Pub.mp3");
            else
                sink.RequestMusic("data\\music\\main_theme.mp3");
        }
    } else {
        sink.StopMusic("data\\music\\Pub.mp3");
        sink.StopMusic("data\\music\\main_theme.mp3");
    }

    if (w == 2) {
        if (frame.safeZone) {
            const bool church = frame.tileX >= 205 && frame.tileX <= 214 && frame.tileY >= 13 && frame.tileY <= 31;
            sink.RequestMusic(church ? "data\\music\\Church.mp3" : "data\\music\\Rizavu.mp3");
        }
    } else {
        sink.StopMusic("data\\music\\Church.mp3");
        sink.StopMusic("data\\music\\Rizavu.mp3");
    }

    if (w == 3) {
        if (frame.safeZone)
            sink.RequestMusic("data\\music\\Ridid.mp3");
    } else {
        sink.StopMusic("data\\music\\Ridid.mp3");
    }

    RequestOrStop(sink, w == 1 || w == 5, "data\\music\\Dungeon.mp3");
    RequestOrStop(sink, w == 7, "data\\music\\viriva.mp3");
    RequestOrStop(sink, w == 10, "data\\music\\rovadi.mp3");
    RequestOrStop(sink, w == 8, "data\\music\\dirova.mp3");
    RequestOrStop(sink, w == 4, "data\\music\\vodu_tower_a.mp3");
    RequestOrStop(sink, frame.inRuzivu, "data\\music\\vodaro.mp3");
    RequestOrStop(sink, w == 31, "data\\music\\huntingground.mp3");
    RequestOrStop(sink, w == 33, "data\\music\\Vaze.mp3");
    sink.MapMusic(MapMusicStep::DizovezAndRevuzuz3rd, w, frame.inDevoduRedore);
    RequestOrStop(sink, w == 37, "data\\music\\revuzuz_1st.mp3");
    sink.MapMusic(MapMusicStep::Revuzuz2ndZezuvaAndTemple, w, frame.inDevoduRedore);
    RequestOrStop(sink, w == 51, "data\\music\\rizizaru.mp3");
    RequestOrStop(sink, w == 56, "data\\music\\SwampOfCalmness.mp3");
    sink.MapMusic(MapMusicStep::MapProcesses, w, frame.inDevoduRedore);
}

}  // namespace Scenes::World
