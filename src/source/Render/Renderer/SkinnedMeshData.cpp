#include "Render/Renderer/SkinnedMeshData.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "Core/FrameProfiler/FrameProfiler.h"

namespace Render {

RangeAllocator::RangeAllocator(std::uint32_t capacity)
{
    if (capacity != 0)
        m_free.emplace(0, capacity);
}

std::optional<std::uint32_t> RangeAllocator::Allocate(std::uint32_t units)
{
    if (units == 0)
        return std::nullopt;
    for (auto it = m_free.begin(); it != m_free.end(); ++it) {
        if (it->second < units)
            continue;
        const std::uint32_t start = it->first;
        const std::uint32_t rest = it->second - units;
        m_free.erase(it);
        if (rest != 0)
            m_free.emplace(start + units, rest);
        return start;
    }
    return std::nullopt;
}

void RangeAllocator::Free(std::uint32_t start, std::uint32_t units)
{
    if (units == 0)
        return;
    auto [it, inserted] = m_free.emplace(start, units);
    (void)inserted;  // a range already free at this start keeps its length
    const auto next = std::next(it);
    if (next != m_free.end() && std::uint64_t{it->first} + it->second == next->first) {
        it->second += next->second;
        m_free.erase(next);
    }
    if (it != m_free.begin()) {
        const auto previous = std::prev(it);
        if (std::uint64_t{previous->first} + previous->second == it->first) {
            previous->second += it->second;
            m_free.erase(it);
        }
    }
}

std::uint32_t BonesNeeded(std::span<const vaar::SkinnedVertex3D> vertices)
{
    std::int64_t highest = -1;
    for (const vaar::SkinnedVertex3D& vertex : vertices)
        highest = std::max<std::int64_t>({highest, vertex.positionBoneIndex, vertex.normalBoneIndex});
    return static_cast<std::uint32_t>(highest + 1);
}

std::uint32_t BonesIndexed(std::span<const vaar::SkinnedWeightedVertex3D> vertices)
{
    std::int64_t highest = -1;
    for (const vaar::SkinnedWeightedVertex3D& vertex : vertices) {
        if (vertex.weights[0] == 0) {
            highest = std::max<std::int64_t>({highest, vertex.positionBoneIndex, vertex.normalBoneIndex});
            continue;
        }
        highest = std::max<std::int64_t>(highest, vertex.joints[0]);
        for (std::size_t i = 1; i < 4; ++i) {
            if (vertex.weights[i] != 0)
                highest = std::max<std::int64_t>(highest, vertex.joints[i]);
        }
    }
    return static_cast<std::uint32_t>(highest + 1);
}

}  // namespace Render

namespace vaar {

const CachedSkinnedMesh* SkinnedMeshCache::Find(const void* key) const
{
    const auto found = m_meshes.find(key);
    return found != m_meshes.end() ? &found->second : nullptr;
}

bool SkinnedMeshCache::Cache(const void* key, std::span<const std::uint8_t> vertexBytes, std::uint32_t stride,
                             std::uint32_t boneCount, const CreateBlockBuffer& createBlock)
{
    if (stride != kSkinnedVertexStride && stride != kSkinnedWeightedVertexStride)
        return false;
    const std::size_t vertexCount = vertexBytes.size() / stride;
    if (vertexCount == 0 || vertexBytes.size() % stride != 0 ||
        vertexBytes.size() > std::numeric_limits<std::uint32_t>::max())
        return false;
    if (m_meshes.contains(key))
        return false;
    const auto units = static_cast<std::uint32_t>(vertexBytes.size() / kUnitBytes);

    CachedSkinnedMesh mesh;
    bool placed = false;
    for (std::size_t block = 0; block < m_blocks.size() && !placed; ++block) {
        if (const auto start = m_blocks[block].allocator.Allocate(units)) {
            mesh.block = static_cast<std::uint32_t>(block);
            mesh.firstUnit = *start;
            placed = true;
        }
    }
    if (!placed) {
        const std::uint32_t blockUnits = std::max(units, kMinBlockUnits);
        SDL_GPUBuffer* buffer = createBlock(blockUnits * kUnitBytes);
        if (buffer == nullptr)
            return false;
        m_blocks.push_back({buffer, Render::RangeAllocator(blockUnits)});
        mesh.block = static_cast<std::uint32_t>(m_blocks.size() - 1);
        mesh.firstUnit = *m_blocks.back().allocator.Allocate(units);
    }
    mesh.unitCount = units;
    mesh.vertexCount = static_cast<std::uint32_t>(vertexCount);
    mesh.vertexStride = stride;
    mesh.boneCount = boneCount;
    m_pending.push_back({mesh, m_staging.size()});
    m_staging.insert(m_staging.end(), vertexBytes.begin(), vertexBytes.end());
    m_meshes.emplace(key, mesh);
    return true;
}

void SkinnedMeshCache::Release(const void* key, std::uint64_t submittedFrames)
{
    const auto found = m_meshes.find(key);
    if (found == m_meshes.end())
        return;
    m_deferred.push_back({found->second, submittedFrames});
    m_meshes.erase(found);
}

void SkinnedMeshCache::FreeDue(std::uint64_t submittedFrames)
{
    std::erase_if(m_deferred, [&](const DeferredSkinnedMeshFree& entry) {
        if (submittedFrames < entry.releasedAtFrame + kFramesBeforeReuse)
            return false;
        if (entry.mesh.block < m_blocks.size())
            m_blocks[entry.mesh.block].allocator.Free(entry.mesh.firstUnit, entry.mesh.unitCount);
        return true;
    });
}

void SkinnedMeshCache::ClearPending()
{
    m_pending.clear();
    m_staging.clear();
}

void SkinnedMeshCache::Clear(const std::function<void(SDL_GPUBuffer*)>& release)
{
    for (const SkinnedMeshBlock& block : m_blocks) {
        if (block.buffer != nullptr)
            release(block.buffer);
    }
    m_blocks.clear();
    m_meshes.clear();
    m_staging.clear();
    m_pending.clear();
    m_deferred.clear();
}

std::optional<BonePaletteRows> BonePaletteRecorder::Record(const SkinningParameters& parameters, std::uint32_t needed)
{
    if (parameters.bonePalette == nullptr || parameters.bonePaletteFloats == 0 || parameters.bonePaletteFloats % 12 != 0)
        return std::nullopt;
    const std::size_t available = parameters.bonePaletteFloats / 12;
    const std::size_t bones = needed >= 1 && needed <= available ? needed : available;
    if (m_lastValid && m_lastPalette == parameters.bonePalette && m_lastFloats == parameters.bonePaletteFloats &&
        m_lastVersion == parameters.paletteVersion && m_lastRows.boneCount >= bones)
        return m_lastRows;
    if (m_rows.size() + bones * 12 > kMaxFloats)
        return std::nullopt;
    const BonePaletteRows rows{static_cast<std::uint32_t>(m_rows.size() / 4), static_cast<std::uint32_t>(bones)};
    m_rows.insert(m_rows.end(), parameters.bonePalette, parameters.bonePalette + bones * 12);
    FrameProfiler::AddToCounter(FrameProfiler::Counter::BonePaletteBytes, static_cast<std::uint32_t>(bones * 48));
    m_lastPalette = parameters.bonePalette;
    m_lastFloats = parameters.bonePaletteFloats;
    m_lastVersion = parameters.paletteVersion;
    m_lastRows = rows;
    m_lastValid = true;
    return rows;
}

void BonePaletteRecorder::Reset()
{
    m_rows.clear();
    m_lastValid = false;
    m_lastPalette = nullptr;
}

bool PackTerrainHeights(std::span<const float> heights, std::span<const std::uint16_t> attributes,
                        std::span<std::uint8_t> out)
{
    if (heights.size() != kTerrainCells || attributes.size() != kTerrainCells || out.size() < kTerrainHeightBufferBytes)
        return false;
    std::memcpy(out.data(), heights.data(), kTerrainCells * sizeof(float));
    std::uint8_t* mask = out.data() + kTerrainCells * sizeof(float);
    std::memset(mask, 0, kTerrainCells / 8);
    for (std::size_t cell = 0; cell < kTerrainCells; ++cell) {
        if ((attributes[cell] & 0x40u) == 0)
            continue;
        // Words of 32 bits in little-endian order, as the shaders read them.
        std::uint32_t word = 0;
        std::memcpy(&word, mask + (cell / 32) * 4, 4);
        word |= 1u << (cell % 32);
        std::memcpy(mask + (cell / 32) * 4, &word, 4);
    }
    return true;
}

}  // namespace vaar
