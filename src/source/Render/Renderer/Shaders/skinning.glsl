// Skinning block and bone rows shared by the skinned vertex shaders. The
// projected-shadow shaders define SKINNING_SHADOW_ONLY: they declare only the
// first 192 bytes of the block.

layout(set = 1, binding = 0) uniform Skinning {
    mat4 mvp;
    vec4 bodyOriginAndScale;
    vec4 boneScaleAndRestPoseScale;
    uvec4 palette;
    vec4 lightDirection;
    vec4 fogParameters;
    uvec4 textureCoordinateMode;
    vec4 chromeParameters;
    vec4 textureCoordinateParameters;
#ifndef SKINNING_SHADOW_ONLY
    vec4 eyePositionAndSpecular;
    vec4 vertexToWorldRows[3];
#endif
};

// Three rows per bone (a 3x4 affine matrix, translation in w); one buffer
// serves every skinned draw of a frame, palette.x being the draw's first row.
layout(std430, set = 0, binding = 0) readonly buffer BoneRows {
    vec4 boneRows[];
};

bool BoneInRange(int bone)
{
    return bone >= 0 && bone < int(palette.y);
}

void BoneRowsOf(int bone, out vec4 r0, out vec4 r1, out vec4 r2)
{
    uint first = palette.x + 3u * uint(bone);
    r0 = boneRows[first];
    r1 = boneRows[first + 1u];
    r2 = boneRows[first + 2u];
}

vec3 ApplyBodyOrigin(vec3 p)
{
    return palette.z != 0u ? bodyOriginAndScale.xyz + p * bodyOriginAndScale.w : p;
}

// Single-bone skinning with the bone or identity rows.
vec3 SkinWithRows(vec3 p, vec4 r0, vec4 r1, vec4 r2)
{
    vec3 result;
    if (boneScaleAndRestPoseScale.x == 1.0) {
        float s = boneScaleAndRestPoseScale.y != 0.0 ? boneScaleAndRestPoseScale.y : 1.0;
        vec4 q = vec4(p * s, 1.0);
        result = vec3(dot(r0, q), dot(r1, q), dot(r2, q));
    } else {
        result = vec3(dot(r0.xyz, p), dot(r1.xyz, p), dot(r2.xyz, p)) * boneScaleAndRestPoseScale.x +
                 vec3(r0.w, r1.w, r2.w);
    }
    return ApplyBodyOrigin(result);
}

// An out-of-range bone leaves the position as it is (no body origin).
vec3 SkinPositionOrKeep(vec3 p, int bone)
{
    if (!BoneInRange(bone))
        return p;
    vec4 r0, r1, r2;
    BoneRowsOf(bone, r0, r1, r2);
    return SkinWithRows(p, r0, r1, r2);
}

vec3 RotateByBone(vec3 n, int bone)
{
    if (!BoneInRange(bone))
        return n;
    vec4 r0, r1, r2;
    BoneRowsOf(bone, r0, r1, r2);
    return vec3(dot(r0.xyz, n), dot(r1.xyz, n), dot(r2.xyz, n));
}

// Blend of up to four bones, without bone or rest scale; joints past the
// palette and zero weights are skipped.
vec3 SkinWeightedPosition(vec3 p, uvec4 joints, vec4 weights)
{
    vec3 sum = vec3(0.0);
    for (int k = 0; k < 4; ++k) {
        if (weights[k] > 0.0 && joints[k] < palette.y) {
            vec4 r0, r1, r2;
            BoneRowsOf(int(joints[k]), r0, r1, r2);
            vec4 q = vec4(p, 1.0);
            sum += weights[k] * vec3(dot(r0, q), dot(r1, q), dot(r2, q));
        }
    }
    return ApplyBodyOrigin(sum);
}

float LinearFogFactor(float eyeDepth)
{
    float range = fogParameters.y - fogParameters.x;
    return range > 0.001 ? clamp((fogParameters.y - eyeDepth) / range, 0.0, 1.0) : 1.0;
}
