#version 450
#extension GL_GOOGLE_include_directive : require
// Texture times vertex colour, the alpha rule and the exponential scene fog
// of the enhanced look (by eye depth; the linear factor is not used).

layout(location = 0) in vec2 uv;
layout(location = 1) in vec4 color;
layout(location = 2) in float fogFactor;
layout(location = 3) in float eyeDepth;

layout(location = 0) out vec4 outColor;

layout(set = 2, binding = 0) uniform sampler2D tex;
#include "fog_uniforms.glsl"
#include "alpha_rule.glsl"

layout(set = 3, binding = 1) uniform SceneLighting {
    vec4 sceneLightDirection;
    vec4 sceneLightColor;
    vec4 diffuseCurve;
    vec4 rimParameters;
    vec4 specularParameters;
    vec4 sceneFogColor;
    vec4 sceneFogParameters;
    vec4 cameraPosition;
    mat4 sunViewProjection;
    vec4 sunShadowParameters;
    vec4 lightingParameters;
    vec4 cloudParameters;
    vec4 cloudOffset;
    vec4 skyFill;
    vec4 sunTowards;
    vec4 sunColor;
};

void main()
{
    vec4 c = texture(tex, uv) * color;
    c.a = ApplyAlphaRule(c.a);
    if (fogEnabled != 0u && sceneFogColor.a > 0.0) {
        float d = max(eyeDepth - sceneFogParameters.x, 0.0) * sceneFogParameters.z;
        float amount = clamp(1.0 - exp(-d * d), 0.0, 1.0);
        c.rgb = mix(c.rgb, sceneFogColor.rgb, amount);
    }
    outColor = c;
}
