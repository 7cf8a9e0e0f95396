#include "Scenes/Frame/SceneSounds.h"

namespace Scenes::Lighting {

void SubmitDynamicLights() {}

void UpdateAmbientSoundsAndMusic() {}

}  // namespace Scenes::Lighting

void CheckServerConnection() {}
