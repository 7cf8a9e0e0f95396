#include "Engine/Object/WorldFrame.h"

float EarthQuake = 0.0f;
CPhysicsManager g_PhysicsManager;

void CPhysicsManager::Move(float /*step*/)
{
    ++m_moves;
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
