#version 450
#extension GL_GOOGLE_include_directive : require
// Projected ground shadow of a weighted skinned mesh.
#define SKINNING_SHADOW_ONLY

layout(location = 0) in vec3 pos;
layout(location = 3) in vec4 color;
layout(location = 4) in int positionBoneIndex;
layout(location = 6) in uvec4 joints;
layout(location = 7) in vec4 weights;

#include "skinning.glsl"
#include "projected_shadow.glsl"

void main()
{
    vec3 p = weights.x > 0.0 ? SkinWeightedPosition(pos, joints, weights) : SkinPositionOrKeep(pos, positionBoneIndex);
    WriteProjectedShadow(p, color);
}
