#include "Render/Drawing/Primitives3D.h"

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DrawingFixture.h"

namespace {

using Strings = std::vector<std::string>;

class Primitives3DTest : public vaar::test::DrawingFixture {};

constexpr float kIdentity[3][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}};

TEST_F(Primitives3DTest, TheSpriteBracketGivesAnIdentityModelView)
{
    BeginSprite();
    EndSprite();
    EXPECT_EQ(renderer.calls, (Strings{"PushMatrix", "LoadIdentity", "PopMatrix"}));
}

TEST_F(Primitives3DTest, PlanesStandInTheirFramesDiagonal)
{
    const float moved[3][4] = {{1, 0, 0, 100}, {0, 1, 0, 200}, {0, 0, 1, 300}};
    RenderPlane3D(5.0f, 8.0f, moved);
    ASSERT_EQ(renderer.quads3D.size(), 1u);
    const auto& quad = renderer.quads3D[0];
    EXPECT_EQ(quad.texture, 0u);
    const float expected[4][5] = {
        {95, 195, 292, 0, 1}, {105, 205, 292, 1, 1}, {105, 205, 308, 1, 0}, {95, 195, 308, 0, 0}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(quad.vertices[i].x, expected[i][0]) << i;
        EXPECT_FLOAT_EQ(quad.vertices[i].y, expected[i][1]) << i;
        EXPECT_FLOAT_EQ(quad.vertices[i].z, expected[i][2]) << i;
        EXPECT_FLOAT_EQ(quad.vertices[i].u, expected[i][3]) << i;
        EXPECT_FLOAT_EQ(quad.vertices[i].v, expected[i][4]) << i;
        EXPECT_FLOAT_EQ(quad.vertices[i].nz, 1.0f);
        EXPECT_EQ(quad.vertices[i].color, 0xFFFFFFFFu);
    }
}

TEST_F(Primitives3DTest, TheDebugBoxIsOneDrawOfSixShadedFaces)
{
    RenderBox(kIdentity);
    ASSERT_EQ(renderer.quads3D.size(), 1u);
    const auto& vertices = renderer.quads3D[0].vertices;
    ASSERT_EQ(vertices.size(), 24u);
    for (std::size_t face = 0; face < 6; ++face) {
        // Every corner of a face lies on the face's plane.
        const auto& first = vertices[face * 4];
        const float plane[3] = {first.x, first.y, first.z};
        const std::size_t axis = face / 2;
        for (std::size_t corner = 0; corner < 4; ++corner) {
            const auto& v = vertices[face * 4 + corner];
            const float at[3] = {v.x, v.y, v.z};
            EXPECT_FLOAT_EQ(at[axis], plane[axis]);
            EXPECT_EQ(v.color, axis == 0 ? 0xFF333333u : axis == 1 ? 0xFF999999u : 0xFF666666u);
        }
    }
    std::set<float> ys;
    for (const auto& v : vertices)
        ys.insert(v.y);
    EXPECT_EQ(ys, (std::set<float>{-30.0f, 0.0f}));
}

}  // namespace
