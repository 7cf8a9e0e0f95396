#pragma once
// The GLES3 back end's frame: draws turned into GL batches, one GL draw
// call each.
//
// A draw joins the last batch when their keys are equal (Gles3SameBatch);
// otherwise it starts a batch of its own. Triangle lists stay plain vertex
// ranges while they can; quads and strips, and anything joining an indexed
// batch, go through the 32-bit index array. Skinned draws always get a batch
// of their own with their uniform block. Each layout has its own vertex
// arena. Empty it at each frame start (Clear). Single owner; not thread-safe.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "Render/Renderer/Gles3/Gles3Types.h"

namespace vaar {

struct Gles3Batch {
    Gles3BatchKey key;
    Gles3SkinningUniforms skinning{};  // skinned batches only
    std::uint8_t indexed = 0;
    std::uint32_t first = 0;  // first vertex, or first index when indexed
    std::uint32_t count = 0;  // vertices, or indices when indexed
    std::uint32_t draws = 0;  // draws merged into the batch
};

class Gles3FrameRecorder {
public:
    /// Records screen vertices; nothing unless the key's layout is Screen
    /// and there are vertices.
    void Record(const Gles3BatchKey& key, std::span<const Vertex2D> vertices, Gles3Primitive primitive);
    /// Records world vertices, packed without their normals; nothing unless
    /// the key's layout is Packed and there are vertices.
    void Record(const Gles3BatchKey& key, std::span<const Vertex3D> vertices, Gles3Primitive primitive);
    /// Appends the vertices to the skinned arena as a batch of their own.
    void RecordSkinned(const Gles3BatchKey& key, const Gles3SkinningUniforms& uniforms,
                       std::span<const SkinnedVertex3D> vertices);
    /// A skinned batch over vertices already in the skinned arena (kept rest
    /// poses), from `first`; nothing for a count of 0.
    void RecordKeptSkinned(const Gles3BatchKey& key, const Gles3SkinningUniforms& uniforms, std::uint32_t first,
                           std::uint32_t count);
    /// Empties the batches, the arenas and the indices.
    void Clear();

    [[nodiscard]] const std::vector<Gles3Batch>& Batches() const { return m_batches; }
    /// The arena of layout 0 or 2, or of layout 1 for any other value.
    [[nodiscard]] std::span<const std::byte> Vertices(Gles3BatchLayout layout) const;
    [[nodiscard]] const std::vector<std::uint32_t>& Indices() const { return m_indices; }

private:
    [[nodiscard]] std::vector<std::byte>& Arena(Gles3BatchLayout layout);
    void AppendIndices(std::uint32_t base, std::uint32_t count, Gles3Primitive primitive);
    void AddDraw(const Gles3BatchKey& key, std::uint32_t firstVertex, std::uint32_t count, Gles3Primitive primitive);

    std::vector<Gles3Batch> m_batches;
    std::vector<std::byte> m_arenas[3];
    std::vector<std::uint32_t> m_indices;
    std::vector<std::uint16_t> m_stripScratch;
};

}  // namespace vaar
