#version 450
#extension GL_GOOGLE_include_directive : require
// Terrain and static world geometry: baked vertex light darkened by the
// ground-shadow mask, the sun shadow and the clouds, plus world point lights.

layout(location = 0) in vec2 uv;
layout(location = 1) in vec4 color;
layout(location = 2) in float fogFactor;
layout(location = 3) in float eyeDepth;
layout(location = 4) in vec3 worldPosition;
layout(location = 5) in vec3 darkening;

layout(location = 0) out vec4 outColor;

layout(set = 2, binding = 0) uniform sampler2D tex;
layout(set = 2, binding = 1) uniform sampler2D groundShadowMask;
layout(set = 2, binding = 2) uniform sampler2DShadow sunShadowMap;
layout(set = 2, binding = 3) uniform sampler2D terrainSunLight;
#include "fog_uniforms.glsl"
#include "alpha_rule.glsl"
#include "scene_lighting.glsl"
#include "dynamic_lights.glsl"
#include "sun_visibility.glsl"

vec3 WorldDynamicLight(vec3 p)
{
    vec3 sum = vec3(0.0);
    uint count = min(min(dynamicWorldLightCount, dynamicLightCount), 32u);
    for (uint i = 0u; i < count; ++i) {
        vec4 light = dynamicLightPositionAndRadius[i];
        sum += dynamicLightColor[i].rgb * PointLightFalloff(light.xyz - p, light.w);
    }
    return sum;
}

void main()
{
    vec4 texel = texture(tex, uv);
    vec2 maskValue = texture(groundShadowMask, gl_FragCoord.xy / vec2(textureSize(groundShadowMask, 0))).rg;
    vec2 shadow = vec2(1.0) - (vec2(1.0) - maskValue) * groundShadowOpacity;

    float sunVisible = 1.0;
    float cloud = 1.0;
    if (sunShadowParameters.x > 0.0) {
        sunVisible = SunVisibility(worldPosition, vec3(0.0, 0.0, 1.0));
        cloud = CloudLight(worldPosition.xy);
    }
    shadow.x *= 1.0 - sunShadowParameters.x * (1.0 - sunVisible);

    vec3 ground = color.rgb * shadow.x;
    if (cloud < 1.0 && lightingParameters.y > 0.0) {
        // A terrain cell is 100 units and the grid 256 cells.
        vec3 direct = textureLod(terrainSunLight, (worldPosition.xy / 100.0 + 0.5) / 256.0, 0.0).rgb;
        ground = max(ground - direct * sunVisible * (1.0 - cloud), vec3(0.0));
    }
    vec3 skyShade = mix(vec3(1.0), skyFill.rgb, skyFill.a * (1.0 - sunVisible * cloud));
    // Clamped before the ground light joins, so a negative offset only cancels point light.
    vec3 pointLight = max(WorldDynamicLight(worldPosition) * shadow.y + darkening, vec3(0.0));
    vec3 light = clamp(ground * skyShade + pointLight, 0.0, 1.0);

    vec4 c = vec4(texel.rgb * light, texel.a * color.a);
    c.a = ApplyAlphaRule(c.a);
    c.rgb = ApplyEnhancedFog(c.rgb, eyeDepth);
    outColor = c;
}
