#version 450
#extension GL_GOOGLE_include_directive : require
// Skinned meshes with one bone per vertex.

layout(location = 0) in vec3 pos;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in int positionBoneIndex;
layout(location = 5) in int normalBoneIndex;

#include "skinning.glsl"
#include "skinned_outputs.glsl"

void main()
{
    // Unlike the shadow shaders, an out-of-range bone still scales and moves
    // the vertex: the identity rows stand in for it.
    vec4 r0 = vec4(1.0, 0.0, 0.0, 0.0);
    vec4 r1 = vec4(0.0, 1.0, 0.0, 0.0);
    vec4 r2 = vec4(0.0, 0.0, 1.0, 0.0);
    if (BoneInRange(positionBoneIndex))
        BoneRowsOf(positionBoneIndex, r0, r1, r2);
    vec3 p = SkinWithRows(pos, r0, r1, r2);
    vec3 n = RotateByBone(normal, normalBoneIndex);

    vec4 instanceColor = color;
    if (textureCoordinateMode.z != 0u)
        instanceColor = unpackUnorm4x8(textureCoordinateMode.y);
    WriteSkinnedOutputs(p, n, uv, instanceColor);
}
