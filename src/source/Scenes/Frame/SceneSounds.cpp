#include "Scenes/Frame/SceneSounds.h"

#include "Scenes/World/WorldSounds.h"

namespace Scenes::Lighting {

void UpdateAmbientSoundsAndMusic()
{
    const World::WorldSoundFrame frame = World::CurrentWorldSoundFrame();
    World::WorldSoundSink& sink = World::ClientWorldSoundSink();
    World::PlayWorldAmbientSounds(frame, sink);
    World::StopInactiveAmbientSounds(frame, sink);
    World::ManageBackgroundMusic(frame, sink);
}

}  // namespace Scenes::Lighting
