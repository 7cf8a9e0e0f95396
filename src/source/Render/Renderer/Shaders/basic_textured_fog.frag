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

#include "scene_lighting.glsl"

void main()
{
    vec4 c = texture(tex, uv) * color;
    c.a = ApplyAlphaRule(c.a);
    c.rgb = ApplyEnhancedFog(c.rgb, eyeDepth);
    outColor = c;
}
