#include "Engine/Object/WorldFrame.h"

#include <algorithm>

#include "Core/Random/LegacyRandom.h"
#include "Core/Shell/FrameTiming.h"

float EarthQuake = 0.0f;
CPhysicsManager g_PhysicsManager;

float CPhysicsManager::s_fWind = 0.0f;

void CPhysicsManager::Move(float /*step*/)
{
    ++m_moves;
    s_fWind += static_cast<float>(Rand() % 200 - 100) * 0.001f * FPS_ANIMATION_FACTOR;
    s_fWind = std::clamp(s_fWind, kMinWind, kMaxWind);
}

void CPhysicsManager::Render()
{
    ++m_renders;
}

void CPhysicsManager::ResetCountsForTests()
{
    m_moves = 0;
    m_renders = 0;
}
