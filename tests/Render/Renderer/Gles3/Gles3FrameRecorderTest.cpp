#include "Render/Renderer/Gles3/Gles3FrameRecorder.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

#include "Render/Renderer/Gles3/Gles3Vertices.h"

namespace {

using namespace vaar;

Gles3BatchKey Key(Gles3BatchLayout layout, std::uint32_t texture)
{
    Gles3BatchKey key;
    key.layout = layout;
    key.texture = texture;
    key.transform.transform = IdentityMatrix();
    return key;
}

std::vector<Vertex3D> World(std::size_t count)
{
    std::vector<Vertex3D> vertices(count);
    for (std::size_t i = 0; i < count; ++i)
        vertices[i] = {static_cast<float>(i), 1, 2, 9, 9, 9, 0.5f, 0.25f, static_cast<std::uint32_t>(i)};
    return vertices;
}

TEST(Gles3FrameRecorderTest, EqualKeysMergeAndTurnIndexedForQuads)
{
    Gles3FrameRecorder recorder;
    const Gles3BatchKey key = Key(Gles3BatchLayout::Packed, 3);
    recorder.Record(key, std::span<const Vertex3D>(World(3)), Gles3Primitive::TriangleList);
    recorder.Record(key, std::span<const Vertex3D>(World(6)), Gles3Primitive::TriangleList);
    ASSERT_EQ(recorder.Batches().size(), 1u);
    EXPECT_EQ(recorder.Batches()[0].indexed, 0);
    EXPECT_EQ(recorder.Batches()[0].first, 0u);
    EXPECT_EQ(recorder.Batches()[0].count, 9u);
    EXPECT_EQ(recorder.Batches()[0].draws, 2u);

    recorder.Record(key, std::span<const Vertex3D>(World(4)), Gles3Primitive::QuadList);
    ASSERT_EQ(recorder.Batches().size(), 1u);
    const Gles3Batch& batch = recorder.Batches()[0];
    EXPECT_EQ(batch.indexed, 1);
    EXPECT_EQ(batch.first, 0u);
    EXPECT_EQ(batch.count, 9u + 6u);
    EXPECT_EQ(batch.draws, 3u);
    EXPECT_EQ(recorder.Indices(), (std::vector<std::uint32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 9, 11, 12}));
    EXPECT_EQ(recorder.Vertices(Gles3BatchLayout::Packed).size(), 13u * 24u);
}

TEST(Gles3FrameRecorderTest, WorldVerticesArePackedWithoutTheirNormals)
{
    Gles3FrameRecorder recorder;
    const std::vector<Vertex3D> vertices = World(2);
    recorder.Record(Key(Gles3BatchLayout::Packed, 0), std::span<const Vertex3D>(vertices), Gles3Primitive::TriangleList);
    const auto bytes = recorder.Vertices(Gles3BatchLayout::Packed);
    ASSERT_EQ(bytes.size(), 48u);
    float position[3];
    float uv[2];
    std::uint32_t color = 0;
    std::memcpy(position, bytes.data() + 24, sizeof position);
    std::memcpy(uv, bytes.data() + 36, sizeof uv);
    std::memcpy(&color, bytes.data() + 44, sizeof color);
    EXPECT_EQ(position[0], 1.0f);
    EXPECT_EQ(position[2], 2.0f);
    EXPECT_EQ(uv[1], 0.25f);
    EXPECT_EQ(color, 1u);
    // Any other layout reads the packed arena.
    EXPECT_EQ(recorder.Vertices(static_cast<Gles3BatchLayout>(7)).size(), 48u);
}

TEST(Gles3FrameRecorderTest, QuadsAndStripsGetIndicesOfTheirOwn)
{
    Gles3FrameRecorder recorder;
    const std::array<Vertex2D, 3> three{};
    recorder.Record(Key(Gles3BatchLayout::Screen, 1), three, Gles3Primitive::TriangleList);
    // Quads need 4 vertices: 3 add vertices but no indices.
    recorder.Record(Key(Gles3BatchLayout::Screen, 2), three, Gles3Primitive::QuadList);
    ASSERT_EQ(recorder.Batches().size(), 2u);
    EXPECT_EQ(recorder.Vertices(Gles3BatchLayout::Screen).size(), 6u * 20u);
    EXPECT_TRUE(recorder.Indices().empty());
    EXPECT_EQ(recorder.Batches()[1].indexed, 1);
    EXPECT_EQ(recorder.Batches()[1].count, 0u);

    recorder.Record(Key(Gles3BatchLayout::Packed, 2), std::span<const Vertex3D>(World(6)), Gles3Primitive::QuadStrip);
    ASSERT_EQ(recorder.Batches().size(), 3u);
    EXPECT_EQ(recorder.Batches()[2].first, 0u);
    EXPECT_EQ(recorder.Batches()[2].count, 12u);
    EXPECT_EQ(recorder.Indices(), (std::vector<std::uint32_t>{0, 1, 2, 1, 3, 2, 2, 3, 4, 3, 5, 4}));

    // A strip after earlier packed vertices counts from its first vertex.
    recorder.Record(Key(Gles3BatchLayout::Packed, 5), std::span<const Vertex3D>(World(4)), Gles3Primitive::QuadStrip);
    EXPECT_EQ(std::vector<std::uint32_t>(recorder.Indices().begin() + 12, recorder.Indices().end()),
              (std::vector<std::uint32_t>{6, 7, 8, 7, 9, 8}));
}

TEST(Gles3FrameRecorderTest, DrawsThatCannotBeRecordedLeaveNoTrace)
{
    Gles3FrameRecorder recorder;
    const std::array<Vertex2D, 3> three{};
    recorder.Record(Key(Gles3BatchLayout::Screen, 1), std::span<const Vertex2D>{}, Gles3Primitive::TriangleList);
    recorder.Record(Key(Gles3BatchLayout::Packed, 1), three, Gles3Primitive::TriangleList);    // wrong vertex type
    recorder.Record(Key(Gles3BatchLayout::Skinned, 1), three, Gles3Primitive::TriangleList);   // skinned needs uniforms
    recorder.Record(Key(static_cast<Gles3BatchLayout>(9), 1), std::span<const Vertex3D>(World(3)),
                    Gles3Primitive::TriangleList);
    recorder.RecordSkinned(Key(Gles3BatchLayout::Skinned, 1), {}, {});
    recorder.RecordKeptSkinned(Key(Gles3BatchLayout::Skinned, 1), {}, 5, 0);
    EXPECT_TRUE(recorder.Batches().empty());
    EXPECT_TRUE(recorder.Vertices(Gles3BatchLayout::Screen).empty());
    EXPECT_TRUE(recorder.Vertices(Gles3BatchLayout::Packed).empty());
}

TEST(Gles3FrameRecorderTest, SkinnedDrawsAreNeverMerged)
{
    Gles3FrameRecorder recorder;
    const std::array<SkinnedVertex3D, 2> vertices = {{{0, 0, 0, 0, 0, 1, 0, 0, 2, 3}, {1, 0, 0, 0, 0, 1, 0, 0, 4, 5}}};
    Gles3SkinningUniforms uniforms;
    uniforms.palette[0] = 12;
    const Gles3BatchKey key = Key(Gles3BatchLayout::Packed, 4);  // forced to the skinned layout
    recorder.RecordSkinned(key, uniforms, vertices);
    recorder.RecordSkinned(key, uniforms, vertices);
    recorder.RecordKeptSkinned(key, uniforms, 0, 2);
    ASSERT_EQ(recorder.Batches().size(), 3u);
    for (const Gles3Batch& batch : recorder.Batches()) {
        EXPECT_EQ(batch.key.layout, Gles3BatchLayout::Skinned);
        EXPECT_EQ(batch.skinning.palette[0], 12u);
        EXPECT_EQ(batch.draws, 1u);
        EXPECT_EQ(batch.count, 2u);
    }
    EXPECT_EQ(recorder.Batches()[1].first, 2u);
    EXPECT_EQ(recorder.Batches()[2].first, 0u);
    const auto bytes = recorder.Vertices(Gles3BatchLayout::Skinned);
    ASSERT_EQ(bytes.size(), 160u);
    std::uint32_t bits = 0;
    std::memcpy(&bits, bytes.data() + 40 + 32, sizeof bits);
    EXPECT_EQ(bits, Gles3BoneIndexBits(4));

    recorder.Clear();
    EXPECT_TRUE(recorder.Batches().empty());
    EXPECT_TRUE(recorder.Vertices(Gles3BatchLayout::Skinned).empty());
    EXPECT_TRUE(recorder.Indices().empty());
}

TEST(Gles3FrameRecorderTest, DifferentKeysStartNewBatches)
{
    Gles3FrameRecorder recorder;
    Gles3BatchKey key = Key(Gles3BatchLayout::Packed, 1);
    recorder.Record(key, std::span<const Vertex3D>(World(3)), Gles3Primitive::TriangleList);
    key.blend.enabled = 1;
    recorder.Record(key, std::span<const Vertex3D>(World(3)), Gles3Primitive::TriangleList);
    ASSERT_EQ(recorder.Batches().size(), 2u);
    EXPECT_EQ(recorder.Batches()[1].first, 3u);
    EXPECT_EQ(recorder.Batches()[1].draws, 1u);
}

}  // namespace
