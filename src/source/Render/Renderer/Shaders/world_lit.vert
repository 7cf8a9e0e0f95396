#version 450
// World geometry recorded in world coordinates; the normal attribute carries
// a colour offset, (0, 0, 1) meaning none.

layout(location = 0) in vec3 pos;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec3 normal;

layout(location = 0) out vec2 outUv;
layout(location = 1) out vec4 outColor;
layout(location = 2) out float outFogFactor;
layout(location = 3) out float outEyeDepth;
layout(location = 4) out vec3 outWorldPosition;
layout(location = 5) out vec3 outDarkening;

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
    outWorldPosition = pos;
    outDarkening = normal - vec3(0.0, 0.0, 1.0);
}
