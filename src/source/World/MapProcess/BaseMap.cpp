#include "World/MapProcess/BaseMap.h"

#include <algorithm>

void BaseMap::AddWorld(ENUM_WORLD world)
{
    if (!ServesWorld(world))
        m_worlds.push_back(world);
}

bool BaseMap::ServesWorld(ENUM_WORLD world) const
{
    return std::find(m_worlds.begin(), m_worlds.end(), world) != m_worlds.end();
}
