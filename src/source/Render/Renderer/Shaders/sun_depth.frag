#version 450
// Depth-only passes (sun shadow map, scene depth). The first uniform word is
// the coverage mode: 0 keeps the alpha test; other modes stipple translucent
// casters so that they throw a partial shadow.

layout(location = 0) in vec2 uv;
layout(location = 1) in vec4 color;

layout(set = 2, binding = 0) uniform sampler2D tex;
layout(set = 3, binding = 0) uniform FogUniforms {
    int coverageMode;
    uint alphaDiscardEnabled;
    float alphaThreshold;
    uint alphaToCoverage;
    float fogStart;
    float fogEnd;
    vec2 reserved;
    vec4 fogColor;
};

float InterleavedGradientNoise(vec2 p)
{
    return fract(52.982918 * fract(dot(p, vec2(0.06711056, 0.00583715))));
}

void main()
{
    vec4 texel = texture(tex, uv) * color;
    if (coverageMode == 0) {
        if ((alphaDiscardEnabled != 0u || alphaToCoverage != 0u) && texel.a <= alphaThreshold)
            discard;
        return;
    }
    float coverage = coverageMode == 1 ? texel.a : max(texel.r, max(texel.g, texel.b)) * texel.a;
    if (coverage <= InterleavedGradientNoise(gl_FragCoord.xy))
        discard;
}
