#pragma once
// A small model for the model drawing tests: one quad mesh (two triangles)
// over two bones, its texture a small RGB bitmap in the bitmap table, posed
// with identity bones and drawn into a RecordingRenderer installed as the
// renderer override.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "Render/Models/Drawing/ModelDrawer.h"
#include "Render/Models/ModelFixture.h"
#include "RecordingRenderer.h"

namespace vaar::test {

/// A quad of side `size` in the xy plane at height `z`, vertices 0 and 1 on
/// bone 0, 2 and 3 on bone 1, with texture slot `slot`.
[[nodiscard]] MeshSpec QuadMesh(float size, float z, std::int16_t slot = 0);

/// A model named `name` with the given meshes and two bones.
[[nodiscard]] ModelRecipe QuadModel(std::vector<MeshSpec> meshes);

/// A bitmap of 2 x 2 pixels, RGBA (alpha kept) or RGB; its index.
[[nodiscard]] std::uint32_t SmallBitmap(bool rgba);

class ModelDrawTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Builds the model, points every mesh's texture at m_bitmap and poses it
    /// with m_bones.
    void Build(const ModelRecipe& recipe);
    /// Poses the model again (a new skin stamp and bone version).
    void Pose();

    RecordingRenderer m_renderer;
    BMD m_model;
    std::array<BoneMatrix34, kMaxBones> m_bones{};
    std::uint32_t m_bitmap = 0;
};

}  // namespace vaar::test
