#include "Render/Renderer/Gles3/Gles3Skinning.h"

#include <cmath>
#include <cstring>

#include <glm/glm.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace vaar {

Gles3SkinningUniforms BuildGles3SkinningUniforms(const Matrix4& transform, const SkinningParameters& parameters,
                                                 std::uint32_t firstBoneRow, float fogStart, float fogEnd)
{
    Gles3SkinningUniforms block;
    std::memcpy(block.mvp, transform.data(), sizeof block.mvp);
    block.bodyOriginAndScale[0] = parameters.bodyOrigin[0];
    block.bodyOriginAndScale[1] = parameters.bodyOrigin[1];
    block.bodyOriginAndScale[2] = parameters.bodyOrigin[2];
    block.bodyOriginAndScale[3] = parameters.bodyScale;
    block.boneScaleAndRestPoseScale[0] = parameters.boneScale;
    block.boneScaleAndRestPoseScale[1] = parameters.restPoseScale;
    block.palette[0] = firstBoneRow;
    block.palette[1] = static_cast<std::uint32_t>(parameters.bonePaletteFloats / 12);
    block.palette[2] = parameters.applyBodyTransform;
    block.palette[3] = parameters.lit;
    std::memcpy(block.lightDirection, parameters.lightDirection, sizeof block.lightDirection);
    block.fogParameters[0] = fogStart;
    block.fogParameters[1] = fogEnd;
    block.textureCoordinateMode[0] = static_cast<std::uint32_t>(parameters.textureCoordinateMode);
    std::memcpy(block.chromeParameters, parameters.chromeParameters, sizeof block.chromeParameters);
    block.textureCoordinateParameters[0] = parameters.textureCoordinateParameters[0];
    block.textureCoordinateParameters[1] = parameters.textureCoordinateParameters[1];
    block.textureCoordinateParameters[2] = parameters.textureCoordinateParameter2;
    return block;
}

Gles3SkinningUniforms Gles3WithKeptColour(Gles3SkinningUniforms block, std::uint32_t color)
{
    block.textureCoordinateMode[1] = color;
    block.textureCoordinateMode[2] = 1;
    return block;
}

Gles3SkinningUniforms Gles3WithShadowProjection(Gles3SkinningUniforms block, const ShadowProjection& projection)
{
    block.eyePositionAndSpecular[0] = projection.origin[0];
    block.eyePositionAndSpecular[1] = projection.origin[1];
    block.eyePositionAndSpecular[2] = projection.origin[2];
    block.eyePositionAndSpecular[3] = projection.fallbackHeight;
    block.vertexToWorldRows[0][0] = projection.alongOffset;
    block.vertexToWorldRows[0][1] = projection.lightHeight;
    block.vertexToWorldRows[0][2] = projection.followTerrain ? 1.0f : 0.0f;
    block.vertexToWorldRows[0][3] = 0.0f;
    return block;
}

Gles3SkinningUniforms Gles3WithEnhancedLighting(Gles3SkinningUniforms block, std::uint32_t selector,
                                                const Matrix4& modelView, const Matrix4& inverseView, float specular)
{
    block.palette[3] = selector;
    const glm::mat4 mv = glm::make_mat4(modelView.data());
    const float determinant = glm::determinant(mv);
    glm::vec3 eye(0.0f);
    if (determinant != 0.0f && std::isfinite(determinant))
        eye = glm::vec3(glm::inverse(mv)[3]);
    block.eyePositionAndSpecular[0] = eye.x;
    block.eyePositionAndSpecular[1] = eye.y;
    block.eyePositionAndSpecular[2] = eye.z;
    block.eyePositionAndSpecular[3] = specular;
    const Matrix4 vertexToWorld = Multiply(inverseView, modelView);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 4; ++column)
            block.vertexToWorldRows[row][column] = vertexToWorld[static_cast<std::size_t>(column * 4 + row)];
    }
    return block;
}

}  // namespace vaar
