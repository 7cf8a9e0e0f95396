#include "Render/Renderer/Gles3/Gles3Skinning.h"

namespace vaar {
namespace {

// Skinned ground shadows: skin the rest pose with the bone rows, shear the
// body along the light away from the shadow origin, lay it on the terrain
// 5 units up, and map GL's depth range onto 0..1 as the other back end does.
constexpr std::string_view kShadowVertexShader = R"GLSL(#version 300 es
precision highp float;
precision highp int;
precision highp sampler2D;

layout(std140) uniform Skinning {
    layout(row_major) mat4 mvp;
    vec4 bodyOriginAndScale;
    vec4 boneScaleAndRestPoseScale;
    uvec4 palette;
    vec4 lightDirection;
    vec4 fogParameters;
    uvec4 textureCoordinateMode;
    vec4 chromeParameters;
    vec4 textureCoordinateParameters;
    vec4 eyePositionAndSpecular;
    vec4 vertexToWorldRows[3];
};

uniform sampler2D u_boneRows;
uniform sampler2D u_terrainTexels;

layout(location = 0) in vec3 input_pos;
layout(location = 4) in float input_positionBoneIndex;

out vec2 v_uv;
out vec4 v_color;
out float v_fogFactor;
out float v_clipDistance;

vec4 BoneRow(int index) {
    int height = textureSize(u_boneRows, 0).y;
    return texelFetch(u_boneRows, ivec2(index % 256, min(index / 256, height - 1)), 0);
}

float TerrainCellHeight(int column, int row) {
    return texelFetch(u_terrainTexels, ivec2(column % 256, row % 256), 0).x;
}

float TerrainHeight(vec2 p, float fallback) {
    if (p.x < 0.0 || p.y < 0.0) {
        return 0.0;
    }
    int gx = int(p.x / 100.0);
    int gy = int(p.y / 100.0);
    int cell = gy * 256 + gx;
    if (cell > 65535) {
        return fallback;
    }
    if (texelFetch(u_terrainTexels, ivec2(cell % 256, cell / 256), 0).y != 0.0) {
        return fallback;
    }
    float fx = p.x / 100.0 - float(gx);
    float fy = p.y / 100.0 - float(gy);
    float h00 = TerrainCellHeight(gx, gy);
    float h10 = TerrainCellHeight(gx, gy + 1);
    float h01 = TerrainCellHeight(gx + 1, gy);
    float h11 = TerrainCellHeight(gx + 1, gy + 1);
    float a = h00 + (h10 - h00) * fy;
    float b = h01 + (h11 - h01) * fy;
    return a + (b - a) * fx;
}

void main() {
    vec3 position = input_pos;
    int bone = int(floor(input_positionBoneIndex + 0.5));
    if (bone >= 0 && bone < int(palette.y)) {
        int row = int(palette.x) + 3 * bone;
        vec4 r0 = BoneRow(row);
        vec4 r1 = BoneRow(row + 1);
        vec4 r2 = BoneRow(row + 2);
        if (boneScaleAndRestPoseScale.x == 1.0) {
            float restPoseScale = boneScaleAndRestPoseScale.y == 0.0 ? 1.0 : boneScaleAndRestPoseScale.y;
            vec4 p = vec4(position * restPoseScale, 1.0);
            position = vec3(dot(r0, p), dot(r1, p), dot(r2, p));
        } else {
            position = vec3(dot(r0.xyz, position), dot(r1.xyz, position), dot(r2.xyz, position))
                * boneScaleAndRestPoseScale.x + vec3(r0.w, r1.w, r2.w);
        }
        if (palette.z != 0u) {
            position = bodyOriginAndScale.xyz + position * bodyOriginAndScale.w;
        }
    }

    vec3 origin = eyePositionAndSpecular.xyz;
    vec4 projection = vertexToWorldRows[0];
    vec3 r = position - origin;
    r.x += r.z * (r.x + projection.x) / (r.z - projection.y);
    position = r + origin;

    float ground = projection.z == 0.0 ? 0.0 : TerrainHeight(position.xy, eyePositionAndSpecular.w);
    position.z = ground + 5.0;

    vec4 clip = vec4(position, 1.0) * mvp;
    v_uv = vec2(0.0);
    if (textureCoordinateMode.z != 0u) {
        uint c = textureCoordinateMode.y;
        v_color = vec4(float(c & 255u), float((c >> 8) & 255u), float((c >> 16) & 255u), float(c >> 24)) / 255.0;
    } else {
        v_color = vec4(1.0);
    }
    float fogRange = fogParameters.y - fogParameters.x;
    v_fogFactor = fogRange > 0.001 ? clamp((fogParameters.y - abs(clip.w)) / fogRange, 0.0, 1.0) : 1.0;
    v_clipDistance = clip.w - 1.0;
    clip.z = 2.0 * clip.z - clip.w;
    gl_Position = clip;
}
)GLSL";

}  // namespace

std::string_view Gles3ShadowVertexShaderSource()
{
    return kShadowVertexShader;
}

}  // namespace vaar
