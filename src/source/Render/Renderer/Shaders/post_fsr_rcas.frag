#version 450
// RCAS, the sharpening of AMD FidelityFX Super Resolution 1: a negative lobe
// of the four neighbours, as strong as the neighbourhood allows without
// leaving its range, scaled by the sharpness.

layout(location = 0) in vec2 uv;
layout(location = 0) out vec4 outColor;

layout(set = 2, binding = 0) uniform sampler2D source;

layout(set = 3, binding = 0) uniform RcasUniforms {
    float sharpness;  // 0: none
    float maxX;       // the last texel column of the source
    float maxY;       // and its last row
    float padding;
};

vec3 Fetch(ivec2 q)
{
    ivec2 clamped = clamp(q, ivec2(0), ivec2(int(maxX), int(maxY)));
    return texelFetch(source, clamped, 0).rgb;
}

void main()
{
    ivec2 q = ivec2(gl_FragCoord.xy);
    vec3 n = Fetch(q + ivec2(0, -1));
    vec3 w = Fetch(q + ivec2(-1, 0));
    vec3 e = Fetch(q + ivec2(1, 0));
    vec3 s = Fetch(q + ivec2(0, 1));
    vec3 c = textureLod(source, uv, 0.0).rgb;

    vec3 mn4 = min(min(n, w), min(e, s));
    vec3 mx4 = max(max(n, w), max(e, s));
    vec3 hitMin = min(mn4, c) / max(4.0 * mx4, vec3(1.0 / 65536.0));
    vec3 hitMax = (1.0 - max(mx4, c)) / min(4.0 * mn4 - 4.0, vec3(-1.0 / 65536.0));
    vec3 lobeRgb = max(-hitMin, hitMax);
    float lobe = max(-0.1875, min(max(lobeRgb.r, max(lobeRgb.g, lobeRgb.b)), 0.0)) * sharpness;
    outColor = vec4((lobe * (n + w + e + s) + c) / (4.0 * lobe + 1.0), 1.0);
}
