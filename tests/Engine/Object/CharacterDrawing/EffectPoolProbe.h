#pragma once
// What the weapon and body looks left in the effect pools, and a replay of the
// legacy random stream: a test notes the stream before a call, and after it
// replays the same draws in the order the rows promise; the stream must then
// stand where the call left it (same draws, same count).

#include <cstdint>
#include <vector>

#include "Core/Random/Random.h"
#include "Render/Effects/Pools/EffectRequests.h"
#include "Render/Effects/Pools/Particles.h"
#include "Render/Effects/Pools/Sprites.h"

namespace CharacterDrawingTest {

/// Empties the sprite queue, the particle pool and the request record.
inline void ClearEffectPools()
{
    ClearSprites();
    Render::EffectPools::ClearParticles();
    Render::EffectPools::ClearEffectRequests();
}

inline std::vector<Render::EffectPools::QueuedSprite> QueuedSprites()
{
    std::vector<Render::EffectPools::QueuedSprite> out;
    for (const auto& s : Render::EffectPools::QueuedSprites())
        if (s.live)
            out.push_back(s);
    return out;
}

inline std::vector<PARTICLE> LiveParticles()
{
    std::vector<PARTICLE> out;
    for (const PARTICLE& p : Render::EffectPools::Particles())
        if (p.Live)
            out.push_back(p);
    return out;
}

inline std::vector<Render::EffectPools::EffectRequest> Requests(Render::EffectPools::RequestKind kind)
{
    std::vector<Render::EffectPools::EffectRequest> out;
    for (const auto& r : Render::EffectPools::EffectRequests())
        if (r.kind == kind)
            out.push_back(r);
    return out;
}

/// Replays the legacy stream from where a call started.
class RandReplay {
public:
    RandReplay() : m_start(Random::Seed()) {}
    /// Call after the code under test: remembers where it left the stream and
    /// rewinds to the start.
    void Rewind()
    {
        m_end = Random::Seed();
        Random::SetSeed(m_start);
    }
    int R(int n) { return Random::Rand() % n; }
    /// True when the replayed draws end where the code's draws ended.
    [[nodiscard]] bool EndsWhereTheCallEnded() const { return Random::Seed() == m_end; }

private:
    std::uint32_t m_start;
    std::uint32_t m_end = 0;
};

}  // namespace CharacterDrawingTest
