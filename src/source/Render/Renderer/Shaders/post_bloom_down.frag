#version 450
#extension GL_GOOGLE_include_directive : require
// Bloom, downward: a weighted five-tap average around the texel.

layout(location = 0) in vec2 uv;
layout(location = 0) out vec4 outColor;

layout(set = 2, binding = 0) uniform sampler2D source;
#include "bloom_uniforms.glsl"

void main()
{
    vec2 h = sourceTexelSize * 0.5;
    vec3 sum = 4.0 * texture(source, uv).rgb;
    sum += texture(source, uv - h).rgb;
    sum += texture(source, uv + h).rgb;
    sum += texture(source, uv + vec2(h.x, -h.y)).rgb;
    sum += texture(source, uv - vec2(h.x, -h.y)).rgb;
    outColor = vec4(sum / 8.0, 1.0);
}
