#include "Render/Effects/Pools/Particles.h"

#include <array>

namespace {

std::array<PARTICLE, kMaxParticles> s_particles;

}  // namespace

void CreateParticle(int type, const float position[3], const float angle[3], const float light[3], int subType,
                    float scale, OBJECT* owner)
{
    for (PARTICLE& p : s_particles) {
        if (p.Live) {
            continue;
        }
        p.Live = true;
        p.Type = type;
        for (int i = 0; i < 3; ++i) {
            p.Position[i] = position[i];
            p.Angle[i] = angle[i];
            p.Light[i] = light[i];
        }
        p.SubType = subType;
        p.Scale = scale;
        p.Owner = owner;
        return;
    }
}

void RenderPointers() {}

namespace Render::EffectPools {

std::span<const PARTICLE> Particles()
{
    return s_particles;
}

void ClearParticles()
{
    s_particles.fill(PARTICLE{});
}

}  // namespace Render::EffectPools
