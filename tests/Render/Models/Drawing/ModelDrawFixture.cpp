#include "ModelDrawFixture.h"

#include <cstring>
#include <span>

#include "Core/FrameProfiler/FrameProfiler.h"
#include "Render/Drawing/LegacyRenderState.h"
#include "Render/Renderer/RendererAccess.h"
#include "Render/Textures/GlobalBitmap.h"

namespace vaar::test {

MeshSpec QuadMesh(float size, float z, std::int16_t slot)
{
    MeshSpec mesh;
    mesh.texture = "quad.jpg";
    mesh.textureSlot = slot;
    const float corners[4][2] = {{-size, -size}, {size, -size}, {size, size}, {-size, size}};
    for (int i = 0; i < 4; ++i) {
        Vertex_t vertex;
        vertex.Node = static_cast<std::int16_t>(i < 2 ? 0 : 1);
        vertex.Position[0] = corners[i][0];
        vertex.Position[1] = corners[i][1];
        vertex.Position[2] = z;
        mesh.vertices.push_back(vertex);
        Normal_t normal;
        normal.Node = vertex.Node;
        normal.Normal[2] = 1.0f;
        normal.BindVertex = static_cast<std::int16_t>(i);
        mesh.normals.push_back(normal);
        mesh.texCoords.push_back({i == 1 || i == 2 ? 1.0f : 0.0f, i >= 2 ? 1.0f : 0.0f});
    }
    mesh.triangles.push_back(MakeTriangle(0, 1, 2));
    mesh.triangles.push_back(MakeTriangle(0, 2, 3));
    return mesh;
}

ModelRecipe QuadModel(std::vector<MeshSpec> meshes)
{
    ModelRecipe recipe;
    recipe.name = "QuadModel";
    recipe.meshes = std::move(meshes);
    recipe.actions.push_back({1, false, {}});
    recipe.bones.push_back({"Root", -1, false, {{KeySpec{}}}});
    recipe.bones.push_back({"Tip", 0, false, {{KeySpec{}}}});
    return recipe;
}

std::uint32_t SmallBitmap(bool rgba)
{
    const std::vector<std::uint8_t> pixels(16, 200);
    return Bitmaps.LoadImagePixels(rgba ? L"Test\\rgba" : L"Test\\rgb", pixels, 2, 2, rgba, 9729, 10497);
}

void ModelDrawTest::SetUp()
{
    SetRendererOverride(&m_renderer);
    Render::Drawing::ResetLegacyStateCacheForTests();
    Render::ModelDrawing::SetModelDrawer(nullptr);
    FrameProfiler::ResetForTests();
    for (BoneMatrix34& bone : m_bones) {
        std::memset(bone, 0, sizeof bone);
        bone[0][0] = bone[1][1] = bone[2][2] = 1.0f;
    }
    m_bitmap = SmallBitmap(false);
}

void ModelDrawTest::TearDown()
{
    Render::ModelDrawing::SetModelDrawer(nullptr);
    SetRendererOverride(nullptr);
    FrameProfiler::ResetForTests();
    Bitmaps.UnloadImage(m_bitmap, true);
}

void ModelDrawTest::Build(const ModelRecipe& recipe)
{
    BuildModel(recipe, m_model);
    for (int m = 0; m < m_model.NumMeshes; ++m)
        m_model.TextureBitmaps[m_model.Meshes[m].Texture >= 0 ? m_model.Meshes[m].Texture : 0] =
            static_cast<std::int32_t>(m_bitmap);
    m_model.Scale = 1.0f;
    m_model.LightColor[0] = m_model.LightColor[1] = m_model.LightColor[2] = 1.0f;
    m_model.ScrolledMesh = 255;
    Pose();
}

void ModelDrawTest::Pose()
{
    m_model.TransformCheap(m_bones.data());
}

}  // namespace vaar::test
