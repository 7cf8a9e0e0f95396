#include "Render/Renderer/Gles3/Gles3Skinning.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

using namespace vaar;

SkinningParameters SampleParameters()
{
    SkinningParameters p;
    p.bonePaletteFloats = 36;
    p.bodyOrigin[0] = 1;
    p.bodyOrigin[1] = 2;
    p.bodyOrigin[2] = 3;
    p.bodyScale = 1.5f;
    p.boneScale = 0.5f;
    p.restPoseScale = 2.0f;
    p.lightDirection[0] = 0.25f;
    p.lightDirection[3] = 0.75f;
    p.textureCoordinateParameters[0] = 4;
    p.textureCoordinateParameters[1] = 5;
    p.textureCoordinateParameter2 = 6;
    p.chromeParameters[2] = 7;
    p.textureCoordinateMode = 3;
    p.applyBodyTransform = 1;
    p.lit = 1;
    p.specular = 9;
    return p;
}

TEST(Gles3SkinningTest, TheBlockCarriesTheDrawsParameters)
{
    Matrix4 transform = IdentityMatrix();
    transform[12] = 42;
    const Gles3SkinningUniforms block = BuildGles3SkinningUniforms(transform, SampleParameters(), 30, 100, 900);
    EXPECT_EQ(std::memcmp(block.mvp, transform.data(), sizeof block.mvp), 0);
    EXPECT_EQ(block.bodyOriginAndScale[0], 1.0f);
    EXPECT_EQ(block.bodyOriginAndScale[3], 1.5f);
    EXPECT_EQ(block.boneScaleAndRestPoseScale[0], 0.5f);
    EXPECT_EQ(block.boneScaleAndRestPoseScale[1], 2.0f);
    EXPECT_EQ(block.boneScaleAndRestPoseScale[2], 0.0f);
    EXPECT_EQ(block.palette[0], 30u);
    EXPECT_EQ(block.palette[1], 3u);
    EXPECT_EQ(block.palette[2], 1u);
    EXPECT_EQ(block.palette[3], 1u);
    EXPECT_EQ(block.lightDirection[3], 0.75f);
    EXPECT_EQ(block.fogParameters[0], 100.0f);
    EXPECT_EQ(block.fogParameters[1], 900.0f);
    EXPECT_EQ(block.textureCoordinateMode[0], 3u);
    EXPECT_EQ(block.textureCoordinateMode[2], 0u);
    EXPECT_EQ(block.chromeParameters[2], 7.0f);
    EXPECT_EQ(block.textureCoordinateParameters[0], 4.0f);
    EXPECT_EQ(block.textureCoordinateParameters[1], 5.0f);
    EXPECT_EQ(block.textureCoordinateParameters[2], 6.0f);
    EXPECT_EQ(block.eyePositionAndSpecular[3], 0.0f);  // the specular value waits for enhanced lighting
    EXPECT_EQ(block.vertexToWorldRows[2][3], 0.0f);
}

TEST(Gles3SkinningTest, KeptColourAndShadowProjection)
{
    const Gles3SkinningUniforms base = BuildGles3SkinningUniforms(IdentityMatrix(), SampleParameters(), 0, 0, 0);
    const Gles3SkinningUniforms kept = Gles3WithKeptColour(base, 0x80FF0010u);
    EXPECT_EQ(kept.textureCoordinateMode[0], 3u);
    EXPECT_EQ(kept.textureCoordinateMode[1], 0x80FF0010u);
    EXPECT_EQ(kept.textureCoordinateMode[2], 1u);

    ShadowProjection projection;
    projection.origin[0] = 10;
    projection.origin[1] = 20;
    projection.origin[2] = 30;
    projection.alongOffset = 4;
    projection.lightHeight = 500;
    projection.angle = 1.0f;
    projection.fallbackHeight = 77;
    projection.followTerrain = true;
    const Gles3SkinningUniforms shadow = Gles3WithShadowProjection(base, projection);
    EXPECT_EQ(shadow.eyePositionAndSpecular[0], 10.0f);
    EXPECT_EQ(shadow.eyePositionAndSpecular[2], 30.0f);
    EXPECT_EQ(shadow.eyePositionAndSpecular[3], 77.0f);
    EXPECT_EQ(shadow.vertexToWorldRows[0][0], 4.0f);
    EXPECT_EQ(shadow.vertexToWorldRows[0][1], 500.0f);
    EXPECT_EQ(shadow.vertexToWorldRows[0][2], 1.0f);
    EXPECT_EQ(shadow.vertexToWorldRows[0][3], 0.0f);
    projection.followTerrain = false;
    EXPECT_EQ(Gles3WithShadowProjection(base, projection).vertexToWorldRows[0][2], 0.0f);
}

TEST(Gles3SkinningTest, EnhancedLightingPlacesTheEyeInVertexSpace)
{
    const Gles3SkinningUniforms base = BuildGles3SkinningUniforms(IdentityMatrix(), SampleParameters(), 0, 0, 0);
    // Model-view: scale 2, then move by (10, 20, 30); the eye at the view's
    // origin lies at (-5, -10, -15) in vertex space.
    Matrix4 modelView = IdentityMatrix();
    modelView[0] = modelView[5] = modelView[10] = 2.0f;
    modelView[12] = 10;
    modelView[13] = 20;
    modelView[14] = 30;
    Matrix4 inverseView = IdentityMatrix();
    inverseView[12] = 1.0f;
    const Gles3SkinningUniforms lit = Gles3WithEnhancedLighting(base, 2, modelView, inverseView, 0.5f);
    EXPECT_EQ(lit.palette[3], 2u);
    EXPECT_FLOAT_EQ(lit.eyePositionAndSpecular[0], -5.0f);
    EXPECT_FLOAT_EQ(lit.eyePositionAndSpecular[1], -10.0f);
    EXPECT_FLOAT_EQ(lit.eyePositionAndSpecular[2], -15.0f);
    EXPECT_EQ(lit.eyePositionAndSpecular[3], 0.5f);
    // Rows of inverseView x modelView.
    EXPECT_FLOAT_EQ(lit.vertexToWorldRows[0][0], 2.0f);
    EXPECT_FLOAT_EQ(lit.vertexToWorldRows[0][3], 11.0f);
    EXPECT_FLOAT_EQ(lit.vertexToWorldRows[1][1], 2.0f);
    EXPECT_FLOAT_EQ(lit.vertexToWorldRows[1][3], 20.0f);
    EXPECT_FLOAT_EQ(lit.vertexToWorldRows[2][3], 30.0f);

    const Matrix4 singular{};
    const Gles3SkinningUniforms flat = Gles3WithEnhancedLighting(base, 1, singular, inverseView, 0.5f);
    EXPECT_EQ(flat.eyePositionAndSpecular[0], 0.0f);
}

TEST(Gles3SkinningTest, TheShadowShaderIsGlslEs300WithItsInterface)
{
    const std::string source(Gles3ShadowVertexShaderSource());
    EXPECT_EQ(source.rfind("#version 300 es\n", 0), 0u);
    for (const char* name : {"uniform Skinning", "layout(row_major) mat4 mvp", "uvec4 palette",
                             "vec4 vertexToWorldRows[3]", "u_boneRows", "u_terrainTexels",
                             "layout(location = 0) in vec3 input_pos",
                             "layout(location = 4) in float input_positionBoneIndex", "out vec2 v_uv",
                             "out vec4 v_color", "out float v_fogFactor", "out float v_clipDistance",
                             "clip.z = 2.0 * clip.z - clip.w"})
        EXPECT_NE(source.find(name), std::string::npos) << name;
}

}  // namespace
