#include "Render/Renderer/Gles3/Gles3FrameRecorder.h"

#include <cstring>

#include "Render/Renderer/Gles3/Gles3DrawRules.h"
#include "Render/Renderer/Gles3/Gles3Vertices.h"

namespace vaar {
namespace {

constexpr std::size_t kPackedStride = 24;

void PackVertex(const Vertex3D& vertex, std::byte* out)
{
    std::memcpy(out, &vertex.x, 12);
    std::memcpy(out + 12, &vertex.u, 8);
    std::memcpy(out + 20, &vertex.color, 4);
}

std::size_t ArenaIndex(Gles3BatchLayout layout)
{
    switch (layout) {
    case Gles3BatchLayout::Screen: return 0;
    case Gles3BatchLayout::Skinned: return 2;
    default: return 1;
    }
}

}  // namespace

std::vector<std::byte>& Gles3FrameRecorder::Arena(Gles3BatchLayout layout)
{
    return m_arenas[ArenaIndex(layout)];
}

std::span<const std::byte> Gles3FrameRecorder::Vertices(Gles3BatchLayout layout) const
{
    return m_arenas[ArenaIndex(layout)];
}

void Gles3FrameRecorder::Record(const Gles3BatchKey& key, std::span<const Vertex2D> vertices, Gles3Primitive primitive)
{
    if (vertices.empty() || key.layout != Gles3BatchLayout::Screen)
        return;
    std::vector<std::byte>& arena = Arena(key.layout);
    const auto firstVertex = static_cast<std::uint32_t>(arena.size() / sizeof(Vertex2D));
    const auto* bytes = reinterpret_cast<const std::byte*>(vertices.data());
    arena.insert(arena.end(), bytes, bytes + vertices.size_bytes());
    AddDraw(key, firstVertex, static_cast<std::uint32_t>(vertices.size()), primitive);
}

void Gles3FrameRecorder::Record(const Gles3BatchKey& key, std::span<const Vertex3D> vertices, Gles3Primitive primitive)
{
    if (vertices.empty() || key.layout != Gles3BatchLayout::Packed)
        return;
    std::vector<std::byte>& arena = Arena(key.layout);
    const auto firstVertex = static_cast<std::uint32_t>(arena.size() / kPackedStride);
    std::size_t offset = arena.size();
    arena.resize(offset + vertices.size() * kPackedStride);
    for (const Vertex3D& vertex : vertices) {
        PackVertex(vertex, arena.data() + offset);
        offset += kPackedStride;
    }
    AddDraw(key, firstVertex, static_cast<std::uint32_t>(vertices.size()), primitive);
}

void Gles3FrameRecorder::AddDraw(const Gles3BatchKey& key, std::uint32_t firstVertex, std::uint32_t count,
                                 Gles3Primitive primitive)
{
    if (!m_batches.empty()) {
        Gles3Batch& last = m_batches.back();
        if (last.key.layout == key.layout && Gles3SameBatch(last.key, key)) {
            ++last.draws;
            if (!last.indexed && primitive == Gles3Primitive::TriangleList) {
                last.count += count;
                return;
            }
            if (!last.indexed) {
                const auto indexStart = static_cast<std::uint32_t>(m_indices.size());
                AppendIndices(last.first, last.count, Gles3Primitive::TriangleList);
                last.indexed = 1;
                last.first = indexStart;
            }
            AppendIndices(firstVertex, count, primitive);
            last.count = static_cast<std::uint32_t>(m_indices.size()) - last.first;
            return;
        }
    }
    Gles3Batch batch;
    batch.key = key;
    batch.draws = 1;
    if (primitive == Gles3Primitive::TriangleList) {
        batch.first = firstVertex;
        batch.count = count;
    } else {
        const auto indexStart = static_cast<std::uint32_t>(m_indices.size());
        AppendIndices(firstVertex, count, primitive);
        batch.indexed = 1;
        batch.first = indexStart;
        batch.count = static_cast<std::uint32_t>(m_indices.size()) - indexStart;
    }
    m_batches.push_back(batch);
}

void Gles3FrameRecorder::AppendIndices(std::uint32_t base, std::uint32_t count, Gles3Primitive primitive)
{
    switch (primitive) {
    case Gles3Primitive::TriangleList:
        for (std::uint32_t i = 0; i < count; ++i)
            m_indices.push_back(base + i);
        break;
    case Gles3Primitive::QuadList:
        for (std::uint32_t q = 0; q < count / 4; ++q) {
            const std::uint32_t e = base + 4 * q;
            m_indices.insert(m_indices.end(), {e, e + 1, e + 2, e, e + 2, e + 3});
        }
        break;
    case Gles3Primitive::QuadStrip:
        BuildGles3QuadStripIndices(count, m_stripScratch);
        for (const std::uint16_t index : m_stripScratch)
            m_indices.push_back(base + index);
        break;
    default: break;
    }
}

void Gles3FrameRecorder::RecordSkinned(const Gles3BatchKey& key, const Gles3SkinningUniforms& uniforms,
                                       std::span<const SkinnedVertex3D> vertices)
{
    if (vertices.empty())
        return;
    std::vector<std::byte>& arena = Arena(Gles3BatchLayout::Skinned);
    const auto firstVertex = static_cast<std::uint32_t>(arena.size() / sizeof(SkinnedVertex3D));
    const std::size_t offset = arena.size();
    arena.resize(offset + vertices.size_bytes());
    const bool written = Gles3WriteSkinnedVertexBytes(vertices, std::span(arena).subspan(offset));
    (void)written;  // the arena was sized for them
    RecordKeptSkinned(key, uniforms, firstVertex, static_cast<std::uint32_t>(vertices.size()));
}

void Gles3FrameRecorder::RecordKeptSkinned(const Gles3BatchKey& key, const Gles3SkinningUniforms& uniforms,
                                           std::uint32_t first, std::uint32_t count)
{
    if (count == 0)
        return;
    Gles3Batch batch;
    batch.key = key;
    batch.key.layout = Gles3BatchLayout::Skinned;
    batch.skinning = uniforms;
    batch.first = first;
    batch.count = count;
    batch.draws = 1;
    m_batches.push_back(batch);
}

void Gles3FrameRecorder::Clear()
{
    m_batches.clear();
    for (std::vector<std::byte>& arena : m_arenas)
        arena.clear();
    m_indices.clear();
}

}  // namespace vaar
