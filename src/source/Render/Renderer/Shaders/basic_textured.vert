#version 450
// Every 2D and 3D draw: transform, linear fog factor and the near clip at w = 1.
// A 2D vertex supplies only x and y; its z reads 0.

layout(location = 0) in vec3 pos;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;

layout(location = 0) out vec2 outUv;
layout(location = 1) out vec4 outColor;
layout(location = 2) out float outFogFactor;
layout(location = 3) out float outEyeDepth;

layout(set = 1, binding = 0) uniform Transform {
    mat4 mvp;
    float fogStart;
    float fogEnd;
    vec2 fogPad;
};

out gl_PerVertex {
    vec4 gl_Position;
    float gl_ClipDistance[1];
};

void main()
{
    vec4 clip = mvp * vec4(pos, 1.0);
    gl_Position = clip;
    gl_ClipDistance[0] = clip.w - 1.0;
    outUv = uv;
    outColor = color;
    float eyeDepth = abs(clip.w);
    float range = fogEnd - fogStart;
    outFogFactor = range > 0.001 ? clamp((fogEnd - eyeDepth) / range, 0.0, 1.0) : 1.0;
    outEyeDepth = eyeDepth;
}
