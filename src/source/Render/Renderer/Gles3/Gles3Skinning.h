#pragma once
// The "Skinning" uniform block of the GLES3 skinned shaders, and the GLSL
// ES 3.00 vertex shader of skinned ground shadows that reads it. Pure.
//
// The shadow shader reads a bone's three rows from the bone row texture
// (Gles3BoneRowTexture.h) at texel palette.x + 3 x bone (+1, +2), and the
// terrain heights from the terrain texels (Gles3TerrainTexels.h).

#include <cstdint>
#include <string_view>

#include "Render/Renderer/Gles3/Gles3Types.h"

namespace vaar {

/// The block of a skinned draw: transform, body and bone scales, palette
/// (first row, palette floats / 12, body transform, lit), light, fog,
/// texture coordinate mode and parameters, chrome; every other member 0.
[[nodiscard]] Gles3SkinningUniforms BuildGles3SkinningUniforms(const Matrix4& transform,
                                                               const SkinningParameters& parameters,
                                                               std::uint32_t firstBoneRow, float fogStart,
                                                               float fogEnd);
/// The block with a kept colour (RGBA bytes from the low byte) switched on.
[[nodiscard]] Gles3SkinningUniforms Gles3WithKeptColour(Gles3SkinningUniforms block, std::uint32_t color);
/// The block carrying a shadow projection for the shadow shader (the shear
/// angle is not carried).
[[nodiscard]] Gles3SkinningUniforms Gles3WithShadowProjection(Gles3SkinningUniforms block,
                                                              const ShadowProjection& projection);
/// The block with enhanced lighting: the selector, the eye in vertex space
/// (the translation of modelView's inverse), the specular value and the
/// vertex-to-world rows of inverseView x modelView. A modelView that cannot
/// be inverted leaves the eye at the origin.
[[nodiscard]] Gles3SkinningUniforms Gles3WithEnhancedLighting(Gles3SkinningUniforms block, std::uint32_t selector,
                                                              const Matrix4& modelView, const Matrix4& inverseView,
                                                              float specular);

/// The GLSL ES 3.00 source of the skinned ground-shadow vertex shader;
/// a view of a constant that lives as long as the program.
[[nodiscard]] std::string_view Gles3ShadowVertexShaderSource();

}  // namespace vaar
