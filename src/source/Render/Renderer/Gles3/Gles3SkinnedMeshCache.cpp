#include "Render/Renderer/Gles3/Gles3SkinnedMeshCache.h"

#include <algorithm>

namespace vaar {

Gles3SkinnedMeshCache::Gles3SkinnedMeshCache(std::uint32_t initialCapacity, std::uint32_t maximumCapacity)
    : m_initialCapacity(std::max<std::uint32_t>(std::min(initialCapacity, std::max<std::uint32_t>(maximumCapacity, 1)), 1)),
      m_maximumCapacity(std::max<std::uint32_t>(maximumCapacity, 1))
{
}

bool Gles3SkinnedMeshCache::Holds(const SkinnedRestPoseKey& key) const
{
    if (!key.Valid())
        return false;
    const auto found = m_slots.find(key.identity);
    return found != m_slots.end() && found->second.mesh == key.mesh;
}

std::optional<Gles3SkinnedMeshUse> Gles3SkinnedMeshCache::Use(const SkinnedRestPoseKey& key)
{
    if (!Holds(key))
        return std::nullopt;
    Slot& slot = m_slots.at(key.identity);
    slot.lastUse = m_generation;
    return Gles3SkinnedMeshUse{slot.first, slot.count, slot.tag};
}

Gles3SkinnedMeshPlacement Gles3SkinnedMeshCache::Place(const SkinnedRestPoseKey& key, std::uint32_t count,
                                                       std::uint32_t tag)
{
    if (!key.Valid() || count == 0 || count > m_maximumCapacity)
        return {};
    if (const auto found = m_slots.find(key.identity); found != m_slots.end() && found->second.count == count) {
        Slot& slot = found->second;
        const bool usedThisGeneration = slot.lastUse == m_generation;
        slot.tag = tag;
        slot.mesh = key.mesh;
        slot.lastUse = m_generation;
        return {slot.first, count, tag, false, usedThisGeneration, true};
    }
    Gles3SkinnedMeshPlacement placement{0, count, tag, false, false, true};
    if (m_capacity > 0 && static_cast<std::uint64_t>(m_fill) + count <= m_capacity) {
        placement.first = m_fill;
        m_fill += count;
    } else {
        const bool hadRegion = m_capacity > 0;
        const std::uint32_t grown =
            hadRegion ? static_cast<std::uint32_t>(std::min<std::uint64_t>(std::uint64_t{m_capacity} * 2, m_maximumCapacity))
                      : m_initialCapacity;
        m_capacity = std::max(grown, count);
        m_slots.clear();
        ++m_resets;
        m_fill = count;
        placement.regionReset = true;
        placement.hazard = hadRegion;
    }
    m_slots[key.identity] = Slot{placement.first, count, tag, key.mesh, m_generation};
    return placement;
}

void Gles3SkinnedMeshCache::Forget(std::uint64_t identity)
{
    m_slots.erase(identity);
}

void Gles3SkinnedMeshCache::Reset()
{
    m_slots.clear();
    m_capacity = 0;
    m_fill = 0;
}

}  // namespace vaar
