#version 450
#extension GL_GOOGLE_include_directive : require
// Ambient occlusion at half the scene's resolution: how steeply the surfaces
// seen around a point rise above its tangent plane, over twelve directions
// of a hemisphere turned per pixel by a 4 x 4 Bayer pattern.

layout(location = 0) in vec2 uv;
layout(location = 0) out vec4 outColor;

#include "ambient_occlusion.glsl"

const float kBayer[16] = float[16](0.0, 0.5, 0.125, 0.625, 0.75, 0.25, 0.875, 0.375, 0.1875, 0.6875, 0.0625,
                                   0.5625, 0.9375, 0.4375, 0.8125, 0.3125);

const vec3 kKernel[12] = vec3[12](vec3(0.21, 0.05, 0.10), vec3(-0.10, 0.25, 0.15), vec3(-0.28, -0.12, 0.08),
                                  vec3(0.14, -0.30, 0.20), vec3(0.42, 0.22, 0.25), vec3(-0.35, 0.40, 0.12),
                                  vec3(-0.30, -0.45, 0.35), vec3(0.38, -0.36, 0.42), vec3(0.70, 0.10, 0.30),
                                  vec3(-0.15, 0.72, 0.45), vec3(-0.66, -0.20, 0.55), vec3(0.20, -0.62, 0.70));

void main()
{
    if (DepthAt(uv) >= 1.0) {
        outColor = vec4(1.0);
        return;
    }
    vec3 position = ViewPosition(uv);
    vec3 n = SurfaceNormal(uv, position);
    if (dot(n, position) > 0.0)
        n = -n;

    uvec2 cell = uvec2(gl_FragCoord.xy) & uvec2(3u);
    float angle = 6.28318530718 * kBayer[cell.y * 4u + cell.x];
    vec3 turn = vec3(cos(angle), sin(angle), 0.0);
    vec3 tangent = normalize(turn - n * dot(turn, n) + vec3(0.0001, 0.0, 0.0));
    vec3 bitangent = cross(n, tangent);

    float occlusion = 0.0;
    for (int i = 0; i < 12; ++i) {
        vec3 k = kKernel[i];
        vec3 s = position + (tangent * k.x + bitangent * k.y + n * k.z) * radius;
        vec4 clip = projection * vec4(s, 1.0);
        vec2 sampleUv = vec2(clip.x / clip.w * 0.5 + 0.5, 0.5 - clip.y / clip.w * 0.5);
        vec3 d = ViewPosition(sampleUv) - position;
        float rise = dot(d, n) / sqrt(max(dot(d, d), 0.000001));
        float inRange = clamp(1.0 - dot(d, d) / (radius * radius), 0.0, 1.0);
        occlusion += clamp(rise - 0.15, 0.0, 1.0) * inRange;
    }
    outColor = vec4(1.0 - occlusion / 12.0);
}
