#include "Render/Lighting/LightMood.h"

namespace Render::Lighting {
namespace {

LightMood& Current()
{
    static LightMood mood;
    return mood;
}

}  // namespace

const LightMood& LightMood::Active()
{
    return Current();
}

void LightMood::SetActive(const LightMood& mood)
{
    Current() = mood;
}

}  // namespace Render::Lighting
