#include "Render/Renderer/Gles3/Gles3Vertices.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <initializer_list>

#include "Render/Renderer/LineQuad.h"

namespace vaar {
namespace {

constexpr std::uint32_t kSkinnedStride = 40;
static_assert(sizeof(SkinnedVertex3D) == kSkinnedStride);

Gles3VertexAttributeLayout MakeLayout(std::uint64_t stride, std::initializer_list<Gles3VertexAttribute> attributes)
{
    Gles3VertexAttributeLayout layout;
    layout.stride = stride;
    for (const Gles3VertexAttribute& attribute : attributes)
        layout.attributes[layout.attributeCount++] = attribute;
    return layout;
}

}  // namespace

std::uint32_t Gles3LayoutVertexStride(Gles3BatchLayout layout)
{
    switch (layout) {
    case Gles3BatchLayout::Screen: return 20;
    case Gles3BatchLayout::Packed: return 24;
    case Gles3BatchLayout::Skinned: return 40;
    default: return 0;
    }
}

Gles3VertexAttributeLayout Gles3Vertex3DAttributeLayout()
{
    return MakeLayout(36, {{0, 3, 0}, {1, 2, 24}, {2, 4, 32}});
}

Gles3VertexAttributeLayout Gles3PackedVertex3DAttributeLayout()
{
    return MakeLayout(24, {{0, 3, 0}, {1, 2, 12}, {2, 4, 20}});
}

Gles3VertexAttributeLayout Gles3SkinnedVertexAttributeLayout()
{
    return MakeLayout(40, {{0, 3, 0, 0}, {1, 3, 12, 0}, {2, 2, 24, 0}, {4, 1, 32, 0}, {5, 1, 36, 0}});
}

std::uint32_t Gles3BoneIndexBits(std::int32_t index)
{
    return std::bit_cast<std::uint32_t>(static_cast<float>(index));
}

bool Gles3WriteSkinnedVertexBytes(std::span<const SkinnedVertex3D> vertices, std::span<std::byte> destination)
{
    if (destination.size() / kSkinnedStride < vertices.size())
        return false;
    std::byte* out = destination.data();
    for (const SkinnedVertex3D& vertex : vertices) {
        std::memcpy(out, &vertex, kSkinnedStride);
        const std::uint32_t position = Gles3BoneIndexBits(vertex.positionBoneIndex);
        const std::uint32_t normal = Gles3BoneIndexBits(vertex.normalBoneIndex);
        std::memcpy(out + offsetof(SkinnedVertex3D, positionBoneIndex), &position, sizeof position);
        std::memcpy(out + offsetof(SkinnedVertex3D, normalBoneIndex), &normal, sizeof normal);
        out += kSkinnedStride;
    }
    return true;
}

std::uint32_t Gles3BonesReferenced(std::span<const SkinnedVertex3D> vertices, std::uint32_t paletteBoneCount)
{
    std::int64_t largest = -1;
    for (const SkinnedVertex3D& vertex : vertices)
        largest = std::max<std::int64_t>({largest, vertex.positionBoneIndex, vertex.normalBoneIndex});
    if (largest < 0)
        return 1;
    const std::int64_t cap = std::max<std::uint32_t>(paletteBoneCount, 1);
    return static_cast<std::uint32_t>(std::min(largest + 1, cap));
}

SkinningParameters Gles3TrimPalette(const SkinningParameters& parameters, std::uint32_t boneCount)
{
    SkinningParameters trimmed = parameters;
    const std::uint64_t limit = static_cast<std::uint64_t>(boneCount) * 12;
    if (trimmed.bonePaletteFloats > limit)
        trimmed.bonePaletteFloats = static_cast<std::size_t>(limit);
    return trimmed;
}

std::uint32_t Gles3QuadStripQuadCount(std::uint32_t vertexCount)
{
    return vertexCount < 4 ? 0 : (vertexCount - 2) / 2;
}

void BuildGles3QuadStripIndices(std::uint32_t vertexCount, std::vector<std::uint16_t>& indices)
{
    // A 16-bit index reaches vertex 65535: quad i needs vertex 2i + 3.
    constexpr std::uint32_t kLastQuad = (65535 - 3) / 2;
    const std::uint32_t quads = std::min(Gles3QuadStripQuadCount(vertexCount), kLastQuad + 1);
    indices.clear();
    indices.reserve(static_cast<std::size_t>(quads) * 6);
    for (std::uint32_t i = 0; i < quads; ++i) {
        const auto e = static_cast<std::uint16_t>(2 * i);
        for (const std::uint16_t offset : {0, 1, 2, 1, 3, 2})
            indices.push_back(static_cast<std::uint16_t>(e + offset));
    }
}

void ExtrudeGles3Lines(std::span<const Vertex3D> pairs, std::vector<Vertex3D>& quads)
{
    quads.clear();
    std::array<Vertex3D, 4> quad;
    for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) {
        if (BuildLineQuad(pairs[i], pairs[i + 1], quad))
            quads.insert(quads.end(), quad.begin(), quad.end());
    }
}

void BuildGles3CheckerboardTexels(std::span<std::uint32_t> texels, std::int32_t size, std::int32_t cellSize,
                                  std::uint32_t colorA, std::uint32_t colorB)
{
    if (size <= 0 || cellSize <= 0)
        return;
    const auto n = static_cast<std::uint64_t>(size);
    if (texels.size() < n * n)
        return;
    for (std::int32_t row = 0; row < size; ++row) {
        for (std::int32_t column = 0; column < size; ++column) {
            const bool odd = ((row / cellSize + column / cellSize) & 1) != 0;
            texels[static_cast<std::size_t>(row) * n + static_cast<std::size_t>(column)] = odd ? colorB : colorA;
        }
    }
}

}  // namespace vaar
