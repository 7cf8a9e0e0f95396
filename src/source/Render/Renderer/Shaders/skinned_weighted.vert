#version 450
#extension GL_GOOGLE_include_directive : require
// Skinned meshes with up to four weighted bones per vertex; a first weight
// of 0 falls back to the single bone index.

layout(location = 0) in vec3 pos;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in int positionBoneIndex;
layout(location = 5) in int normalBoneIndex;
layout(location = 6) in uvec4 joints;
layout(location = 7) in vec4 weights;
layout(location = 8) in vec4 tangent;

#include "skinning.glsl"
#include "skinned_outputs.glsl"

vec3 BlendDirection(vec3 v)
{
    vec3 sum = vec3(0.0);
    for (int k = 0; k < 4; ++k) {
        if (weights[k] > 0.0 && joints[k] < palette.y) {
            vec4 r0, r1, r2;
            BoneRowsOf(int(joints[k]), r0, r1, r2);
            sum += weights[k] * vec3(dot(r0.xyz, v), dot(r1.xyz, v), dot(r2.xyz, v));
        }
    }
    float s = boneScaleAndRestPoseScale.x;
    if (s == 1.0)
        s = boneScaleAndRestPoseScale.y;
    if (s == 0.0)
        s = 1.0;
    sum /= s;
    if (weights.y > 0.0 && dot(sum, sum) > 1e-24)
        sum = normalize(sum);
    return sum;
}

void main()
{
    bool weighted = weights.x > 0.0;
    vec3 p = weighted ? SkinWeightedPosition(pos, joints, weights) : SkinPositionOrKeep(pos, positionBoneIndex);
    vec3 n = weighted ? BlendDirection(normal) : RotateByBone(normal, normalBoneIndex);
    WriteSkinnedOutputs(p, n, uv, color);

    float normalMapScale = textureCoordinateParameters.w;
    if (palette.w >= 2u && weighted && tangent.w != 0.0 && normalMapScale != 0.0) {
        vec3 t = BlendDirection(tangent.xyz);
        outTangent = vec4(t, sign(tangent.w));
        outWorldTangentAndNormalMapScale = vec4(ToWorld(vec4(t, 0.0)), normalMapScale);
    }
}
