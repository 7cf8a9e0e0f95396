#pragma once
// The particle pool, in least form: CreateParticle takes a free slot of the
// 3000 and records what was asked (type, position, angles, light, sub-type,
// scale, owner); nothing moves or draws the particles yet, and a slot stays
// taken until the pool is cleared. Ground target markers likewise draw
// nothing yet. Main thread only.

#include <cstdint>
#include <span>

struct OBJECT;

inline constexpr int kMaxParticles = 3000;
/// A water spot on the ground.
inline constexpr int BITMAP_SPOT_WATER = 32153;

struct PARTICLE {
    bool Live = false;
    std::int32_t Type = 0;
    float Position[3] = {};
    float Angle[3] = {};
    float Light[3] = {};
    std::int32_t SubType = 0;
    float Scale = 1.0f;
    OBJECT* Owner = nullptr;
};

/// Takes a free slot; nothing when all 3000 are in use.
void CreateParticle(int type, const float position[3], const float angle[3], const float light[3], int subType = 0,
                    float scale = 1.0f, OBJECT* owner = nullptr);
/// Draws the ground target markers.
void RenderPointers();

namespace Render::EffectPools {

[[nodiscard]] std::span<const PARTICLE> Particles();
/// Every slot free again (world change, tests).
void ClearParticles();

}  // namespace Render::EffectPools
