#version 450
#extension GL_GOOGLE_include_directive : require
// Projected ground shadow of a single-bone skinned mesh.
#define SKINNING_SHADOW_ONLY

layout(location = 0) in vec3 pos;
layout(location = 3) in vec4 color;
layout(location = 4) in int positionBoneIndex;

#include "skinning.glsl"
#include "projected_shadow.glsl"

void main()
{
    WriteProjectedShadow(SkinPositionOrKeep(pos, positionBoneIndex), color);
}
