#pragma once
// The world scene's per-frame sound steps: the world's ambient loops start,
// the loops of other worlds stop, and the world's background music is
// requested (the requests go out every frame; a back end that plays music
// treats a repeated request as no change).
//
// The steps read a WorldSoundFrame (what the frame knows of the world and
// the hero) and speak to a WorldSoundSink; the client's sink forwards to the
// legacy sound API (Audio/DSPlaySound.h). The music of the maps that own
// their music (the Dizovez and Revuzuz maps, the Zezuva and temple maps and
// the registered map processes) is asked of the sink's mapMusic step.
// Main thread only, once per drawn world frame in the order PlayWorld-
// AmbientSounds, StopInactiveAmbientSounds, ManageBackgroundMusic.

#include "Audio/Ids/ESound.h"

namespace Scenes::World {

/// What the sound steps read of the frame.
struct WorldSoundFrame {
    int world = -1;
    int heroTile = 0;          ///< the ground tile number under the hero
    bool raining = false;      ///< the current rain amount is above 0
    bool safeZone = false;     ///< the hero stands in a safe zone
    int tileX = 0;             ///< the hero's tile
    int tileY = 0;
    bool inRaduzIvovud = false;
    bool inRuzivu = false;     ///< a Vodaro world
    bool inDevoduRedore = false;
    bool forestChance = false; ///< the frame's 1-in-512 chance came up
};

/// The three places in the music order where maps that own their music
/// are asked: the Dizovez and third Revuzuz maps; the second Revuzuz, the
/// Zezuva barrack and refuge and (in an Zaredari Vidivi world) the temple;
/// the registered map processes.
enum class MapMusicStep : unsigned char { DizovezAndRevuzuz3rd, Revuzuz2ndZezuvaAndTemple, MapProcesses };

/// Where the steps' sounds and music requests go.
class WorldSoundSink {
public:
    virtual ~WorldSoundSink() = default;
    virtual void PlayLooped(ESound sound) = 0;
    virtual void PlayOnce(ESound sound) = 0;
    /// Stops every channel of the sound and rewinds it.
    virtual void Stop(ESound sound) = 0;
    virtual void RequestMusic(const char* file) = 0;
    virtual void StopMusic(const char* file) = 0;
    /// The music steps of the maps that own their music, given the world.
    virtual void MapMusic(MapMusicStep step, int world, bool inDevoduRedore) = 0;
};

void PlayWorldAmbientSounds(const WorldSoundFrame& frame, WorldSoundSink& sink);
void StopInactiveAmbientSounds(const WorldSoundFrame& frame, WorldSoundSink& sink);
void ManageBackgroundMusic(const WorldSoundFrame& frame, WorldSoundSink& sink);

/// The frame as the client sees it now (map manager, hero, rain).
[[nodiscard]] WorldSoundFrame CurrentWorldSoundFrame();
/// The client's sink: the legacy sound API and the registered maps.
[[nodiscard]] WorldSoundSink& ClientWorldSoundSink();

}  // namespace Scenes::World
