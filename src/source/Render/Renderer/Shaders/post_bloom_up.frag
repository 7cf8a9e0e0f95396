#version 450
#extension GL_GOOGLE_include_directive : require
// Bloom, upward: a tent of eight taps, weighted; the pipeline adds it onto
// the larger level.

layout(location = 0) in vec2 uv;
layout(location = 0) out vec4 outColor;

layout(set = 2, binding = 0) uniform sampler2D source;
#include "bloom_uniforms.glsl"

void main()
{
    vec2 h = sourceTexelSize * 0.5;
    vec3 sum = texture(source, uv + vec2(-2.0 * h.x, 0.0)).rgb;
    sum += texture(source, uv + vec2(2.0 * h.x, 0.0)).rgb;
    sum += texture(source, uv + vec2(0.0, -2.0 * h.y)).rgb;
    sum += texture(source, uv + vec2(0.0, 2.0 * h.y)).rgb;
    sum += 2.0 * (texture(source, uv + vec2(-h.x, -h.y)).rgb + texture(source, uv + vec2(h.x, -h.y)).rgb +
                  texture(source, uv + vec2(-h.x, h.y)).rgb + texture(source, uv + vec2(h.x, h.y)).rgb);
    outColor = vec4(sum / 12.0 * levelWeight, 1.0);
}
