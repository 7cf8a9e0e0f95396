#include "Render/Lighting/FrameSun.h"

namespace Render::Lighting {

void UpdateFrameSun() {}

void FollowFrameSun(float /*vector*/[3]) {}

}  // namespace Render::Lighting
