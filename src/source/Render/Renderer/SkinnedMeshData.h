#pragma once
// The CPU side of GPU-skinned meshes: the range allocator of the mesh
// blocks, the cache of meshes handed over once and drawn many times, and the
// frame's bone rows.
//
// Meshes live in large GPU vertex buffers ("blocks") carved up in units of
// 8 bytes; a released mesh keeps its range for three submitted frames, so
// frames still in flight never read a range that was handed out again. The
// vertices of newly cached meshes wait in a staging array until the frame's
// copy pass uploads them. Bone rows are the frame's palettes, 12 floats a
// bone, in one array that the frame stages into the bone storage buffer.
// Main thread only; GPU buffers are created and released by the caller.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "Render/Renderer/RendererTypes.h"

struct SDL_GPUBuffer;

namespace Render {

/// First-fit allocator over the units of one block; free neighbours merge.
class RangeAllocator {
public:
    explicit RangeAllocator(std::uint32_t capacity);
    /// The start of `units` free units at the lowest address; none for 0 or
    /// when no free range is long enough.
    [[nodiscard]] std::optional<std::uint32_t> Allocate(std::uint32_t units);
    void Free(std::uint32_t start, std::uint32_t units);
    /// Free ranges, start to length, in ascending start order.
    [[nodiscard]] const std::map<std::uint32_t, std::uint32_t>& FreeRanges() const { return m_free; }

private:
    std::map<std::uint32_t, std::uint32_t> m_free;
};

/// Bones that plain skinned vertices need: the highest position or normal
/// bone index (signed) plus one; 0 for none.
[[nodiscard]] std::uint32_t BonesNeeded(std::span<const vaar::SkinnedVertex3D> vertices);
/// Bones that weighted vertices need: a vertex with a zero first weight
/// counts its position and normal bones, any other its weighted joints.
[[nodiscard]] std::uint32_t BonesIndexed(std::span<const vaar::SkinnedWeightedVertex3D> vertices);

}  // namespace Render

namespace vaar {

inline constexpr std::uint32_t kSkinnedVertexStride = 40;
inline constexpr std::uint32_t kSkinnedWeightedVertexStride = 56;

/// One cached mesh: where its vertices lie and how to read them.
struct CachedSkinnedMesh {
    std::uint32_t block = 0;
    std::uint32_t firstUnit = 0;  // units of 8 bytes
    std::uint32_t unitCount = 0;
    std::uint32_t vertexCount = 0;
    std::uint32_t vertexStride = 0;  // 40 or 56
    std::uint32_t boneCount = 0;
};

struct SkinnedMeshBlock {
    SDL_GPUBuffer* buffer = nullptr;
    Render::RangeAllocator allocator{0};
};

struct PendingSkinnedMeshUpload {
    CachedSkinnedMesh mesh;
    std::uint64_t stagingOffset = 0;
};

struct DeferredSkinnedMeshFree {
    CachedSkinnedMesh mesh;
    std::uint64_t releasedAtFrame = 0;
};

/// The meshes cached under their callers' keys (never dereferenced).
class SkinnedMeshCache {
public:
    static constexpr std::uint32_t kUnitBytes = 8;
    static constexpr std::uint32_t kMinBlockUnits = 524288;  // 4 MiB
    static constexpr std::uint64_t kFramesBeforeReuse = 3;
    /// Makes a block's vertex buffer of this many bytes; null on failure.
    using CreateBlockBuffer = std::function<SDL_GPUBuffer*(std::uint32_t bytes)>;

    [[nodiscard]] const CachedSkinnedMesh* Find(const void* key) const;
    /// Copies the vertices and gives them a range; false for a key already
    /// cached, a vertex count of 0 or past 32-bit bytes, a stride other than
    /// 40 or 56, or a block that could not be made.
    [[nodiscard]] bool Cache(const void* key, std::span<const std::uint8_t> vertexBytes, std::uint32_t stride,
                             std::uint32_t boneCount, const CreateBlockBuffer& createBlock);
    /// Forgets the key now; its range is freed by FreeDue three frames later.
    void Release(const void* key, std::uint64_t submittedFrames);
    /// Frees the ranges whose three frames have passed, keeping the order of
    /// the others.
    void FreeDue(std::uint64_t submittedFrames);

    [[nodiscard]] std::span<const SkinnedMeshBlock> Blocks() const { return m_blocks; }
    [[nodiscard]] const std::vector<std::uint8_t>& Staging() const { return m_staging; }
    [[nodiscard]] std::span<const PendingSkinnedMeshUpload> PendingUploads() const { return m_pending; }
    [[nodiscard]] std::size_t DeferredFrees() const { return m_deferred.size(); }
    /// After a successful staging: the pending vertices are on their way.
    void ClearPending();
    /// Forgets everything; hands every block buffer to `release` first.
    void Clear(const std::function<void(SDL_GPUBuffer*)>& release);

private:
    std::vector<SkinnedMeshBlock> m_blocks;
    std::unordered_map<const void*, CachedSkinnedMesh> m_meshes;
    std::vector<std::uint8_t> m_staging;
    std::vector<PendingSkinnedMeshUpload> m_pending;
    std::vector<DeferredSkinnedMeshFree> m_deferred;
};

/// Where a draw finds its bones in the frame's rows.
struct BonePaletteRows {
    std::uint32_t firstRow = 0;  // rows of 4 floats
    std::uint32_t boneCount = 0;
};

/// The frame's bone rows and the one-entry cache of the last palette.
class BonePaletteRecorder {
public:
    static constexpr std::size_t kMaxFloats = (std::size_t{1} << 30) - 1;

    /// Appends the palette's bones (or finds them among the last recorded);
    /// none for a palette that is empty or not whole bones, or when the
    /// frame's rows would overflow.
    [[nodiscard]] std::optional<BonePaletteRows> Record(const SkinningParameters& parameters, std::uint32_t needed);
    [[nodiscard]] std::span<const float> Rows() const { return m_rows; }
    /// Empties the rows and forgets the last palette (frame start).
    void Reset();

private:
    std::vector<float> m_rows;
    const float* m_lastPalette = nullptr;
    std::size_t m_lastFloats = 0;
    std::uint32_t m_lastVersion = 0;
    BonePaletteRows m_lastRows;
    bool m_lastValid = false;
};

/// The terrain height buffer's layout: 65536 float heights, then one bit per
/// cell whose attribute has bit 0x40.
inline constexpr std::size_t kTerrainCells = 65536;
inline constexpr std::size_t kTerrainHeightBufferBytes = 0x42000;
/// Writes the buffer; false (nothing written) unless both spans hold one
/// entry per cell and `out` holds the whole buffer.
[[nodiscard]] bool PackTerrainHeights(std::span<const float> heights, std::span<const std::uint16_t> attributes,
                                      std::span<std::uint8_t> out);

}  // namespace vaar
