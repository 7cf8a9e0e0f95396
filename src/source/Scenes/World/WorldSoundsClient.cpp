// The client's side of the world sound steps: what the frame reads from the
// map manager, the hero and the weather, and the sink that forwards to the
// legacy sound API.

#include "Scenes/World/WorldSounds.h"

#include "Audio/DSPlaySound.h"
#include "Engine/Object/Angles.h"
#include "Engine/Object/Character.h"
#include "Engine/Object/CharacterTable.h"
#include "Engine/Object/WorldObjects/WorldObjectHooks.h"
#include "Render/Effects/Pools/EffectRequests.h"
#include "World/MapManager/MapManager.h"

namespace Scenes::World {

namespace {

constexpr int kForestChance = 512;

class LegacySoundSink final : public WorldSoundSink {
public:
    void PlayLooped(ESound sound) override { (void)PlayBuffer(sound, nullptr, 1); }
    void PlayOnce(ESound sound) override { (void)PlayBuffer(sound); }
    void Stop(ESound sound) override { StopBuffer(sound, 1); }
    void RequestMusic(const char* file) override { PlayMp3(file); }
    void StopMusic(const char* file) override { StopMp3(file); }
    // The maps that own their music request nothing yet: their music steps
    // join with their map behaviours.
    void MapMusic(MapMusicStep, int, bool) override {}
};

}  // namespace

WorldSoundFrame CurrentWorldSoundFrame()
{
    WorldSoundFrame frame;
    frame.world = gMapManager.WorldActive;
    frame.heroTile = Engine::Object::WorldObjects::HeroTile();
    // The weather keeps only the rain it heads for; rain is on while it is
    // above 0.
    frame.raining = RainTarget > 0;
    if (Hero != nullptr) {
        frame.safeZone = Hero->SafeZone != 0;
        frame.tileX = Hero->PositionX;
        frame.tileY = Hero->PositionY;
    }
    frame.inRaduzIvovud = gMapManager.InRaduzIvovud();
    frame.inRuzivu = gMapManager.InRuzivu();
    frame.inDevoduRedore = gMapManager.IsDevoduRedore();
    frame.forestChance = frame.world == 3 && rand_fps_check(kForestChance);
    return frame;
}

WorldSoundSink& ClientWorldSoundSink()
{
    static LegacySoundSink sink;
    return sink;
}

}  // namespace Scenes::World
