#pragma once
// Where the GLES3 back end keeps skinned meshes' rest-pose vertices: one
// vertex region, filled from the front, remembered per mesh identity.
//
// When a mesh no longer fits, the region is replaced by a larger one (twice
// the size, up to the maximum, at least the mesh) and every placement is
// forgotten; the caller then uploads the mesh again into the new region.
// Advance the generation once per replayed frame (NoteReplayed) and Reset
// with the GPU region. Single owner; not thread-safe.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>

namespace vaar {

/// Both a non-zero identity and a mesh pointer make a valid key.
struct SkinnedRestPoseKey {
    std::uint64_t identity = 0;
    const void* mesh = nullptr;

    [[nodiscard]] bool Valid() const { return identity != 0 && mesh != nullptr; }
};

struct Gles3SkinnedMeshUse {
    std::uint32_t first = 0;
    std::uint32_t count = 0;
    std::uint32_t tag = 0;
};

struct Gles3SkinnedMeshPlacement {
    std::uint32_t first = 0;
    std::uint32_t count = 0;
    std::uint32_t tag = 0;
    bool regionReset = false;  // the region was replaced: upload anew
    /// Placed again in the generation it was already used in, or a previous
    /// region was thrown away: draws of this generation may see the change.
    bool hazard = false;
    bool valid = false;
};

class Gles3SkinnedMeshCache {
public:
    struct Slot {
        std::uint32_t first = 0;
        std::uint32_t count = 0;
        std::uint32_t tag = 0;
        const void* mesh = nullptr;
        std::uint64_t lastUse = 0;
    };

    /// Capacities in vertices; a maximum of 0 counts as 1, and the initial
    /// capacity is at most the maximum (and at least 1).
    Gles3SkinnedMeshCache(std::uint32_t initialCapacity, std::uint32_t maximumCapacity);

    /// A valid key whose identity holds this mesh.
    [[nodiscard]] bool Holds(const SkinnedRestPoseKey& key) const;
    /// Marks a held mesh used in this generation and tells where it lies.
    [[nodiscard]] std::optional<Gles3SkinnedMeshUse> Use(const SkinnedRestPoseKey& key);
    /// Finds room for `count` vertices of the key's mesh; invalid for an
    /// invalid key, a count of 0 or one above the maximum capacity.
    [[nodiscard]] Gles3SkinnedMeshPlacement Place(const SkinnedRestPoseKey& key, std::uint32_t count,
                                                  std::uint32_t tag);
    void Forget(std::uint64_t identity);
    void NoteReplayed() { ++m_generation; }
    /// Forgets every placement and the region.
    void Reset();

    [[nodiscard]] std::uint32_t Capacity() const { return m_capacity; }
    [[nodiscard]] std::uint32_t Fill() const { return m_fill; }
    [[nodiscard]] std::uint32_t InitialCapacity() const { return m_initialCapacity; }
    [[nodiscard]] std::uint32_t MaximumCapacity() const { return m_maximumCapacity; }
    [[nodiscard]] std::uint64_t Generation() const { return m_generation; }
    [[nodiscard]] std::uint64_t Resets() const { return m_resets; }
    [[nodiscard]] std::size_t SlotCount() const { return m_slots.size(); }

private:
    std::unordered_map<std::uint64_t, Slot> m_slots;
    std::uint32_t m_initialCapacity = 1;
    std::uint32_t m_maximumCapacity = 1;
    std::uint32_t m_capacity = 0;
    std::uint32_t m_fill = 0;
    std::uint64_t m_generation = 1;
    std::uint64_t m_resets = 0;
};

}  // namespace vaar
