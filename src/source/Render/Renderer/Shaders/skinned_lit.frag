#version 450
#extension GL_GOOGLE_include_directive : require
// Lit skinned meshes: curved diffuse, rim and specular light, normal maps,
// sun shadow and clouds in the world, and dynamic lights.

layout(location = 0) in vec2 uv;
layout(location = 1) in vec4 color;
layout(location = 2) in float fogFactor;
layout(location = 3) in float eyeDepth;
layout(location = 4) in vec3 normal;
layout(location = 5) in vec3 viewVector;
layout(location = 6) flat in vec4 lightDirectionAndSpecular;
layout(location = 7) in vec4 worldPositionAndDynamicLights;
layout(location = 8) in vec3 worldNormal;
layout(location = 9) in vec4 tangent;
layout(location = 10) in vec4 worldTangentAndNormalMapScale;

layout(location = 0) out vec4 outColor;

layout(set = 2, binding = 0) uniform sampler2D tex;
layout(set = 2, binding = 1) uniform sampler2D normalMap;
layout(set = 2, binding = 2) uniform sampler2DShadow sunShadowMap;
#include "fog_uniforms.glsl"
#include "alpha_rule.glsl"
#include "scene_lighting.glsl"
#include "dynamic_lights.glsl"
#include "sun_visibility.glsl"
#include "highlight_rolloff.glsl"

vec3 DynamicLight(vec3 p, vec3 n)
{
    vec3 sum = vec3(0.0);
    uint count = min(dynamicLightCount, 32u);
    for (uint i = 0u; i < count; ++i) {
        vec4 light = dynamicLightPositionAndRadius[i];
        vec3 toLight = light.xyz - p;
        float falloff = PointLightFalloff(toLight, light.w);
        if (falloff > 0.0) {
            float wrapped = clamp(dot(n, SafeNormalize(toLight)) * (1.0 - dynamicLightWrap) + dynamicLightWrap, 0.0, 1.0);
            sum += dynamicLightColor[i].rgb * falloff * wrapped;
        }
    }
    return sum;
}

vec3 Perturb(vec3 n, vec3 t, float handedness, vec3 m)
{
    vec3 baseN = SafeNormalize(n);
    vec3 baseT = SafeNormalize(t);
    vec3 b = cross(baseN, baseT) * handedness;
    return SafeNormalize(baseT * m.x + b * m.y + baseN * m.z);
}

void main()
{
    vec4 texel = texture(tex, uv);
    vec3 modelNormal = normal;
    vec3 worldN = worldNormal;
    if (worldTangentAndNormalMapScale.w > 0.0 && tangent.w != 0.0) {
        vec3 m = textureGrad(normalMap, uv, dFdx(uv), dFdy(uv)).xyz * 2.0 - 1.0;
        m.xy *= worldTangentAndNormalMapScale.w;
        float h = tangent.w > 0.0 ? 1.0 : -1.0;
        // The model-space normal keeps its interpolated length: lightDot reads it unnormalised.
        modelNormal = Perturb(normal, tangent.xyz, h, m) * length(normal);
        worldN = Perturb(worldNormal, worldTangentAndNormalMapScale.xyz, h, m);
    }

    vec3 objectLight = color.rgb;
    vec3 n = SafeNormalize(modelNormal);
    vec3 v = SafeNormalize(viewVector);
    vec3 l = lightDirectionAndSpecular.xyz;
    float lightDot = dot(modelNormal, l);
    bool inWorld = worldPositionAndDynamicLights.w > 0.5;
    vec3 nw = SafeNormalize(worldN);
    vec3 worldPosition = worldPositionAndDynamicLights.xyz;

    float sunVisible = 1.0;
    if (inWorld && sunShadowParameters.x > 0.0)
        sunVisible = SunVisibility(worldPosition, nw) * CloudLight(worldPosition.xy);
    float sunLight = 1.0 - sunShadowParameters.x * (1.0 - sunVisible);
    vec3 skyShade = mix(vec3(1.0), skyFill.rgb, skyFill.a * (1.0 - sunVisible));

    float luminosity = max(lightDot * diffuseCurve.x * (lightDot > 0.0 ? sunLight : 1.0) + diffuseCurve.y, diffuseCurve.z);
    vec3 lit = objectLight * skyShade * luminosity + (inWorld ? DynamicLight(worldPosition, nw) : vec3(0.0));
    vec3 diffuse = diffuseCurve.w > 0.0 && diffuseCurve.w < 1.0 ? HighlightRollOff(lit, diffuseCurve.w) : clamp(lit, 0.0, 1.0);

    float facing = clamp(abs(dot(n, v)), 0.0, 1.0);
    vec3 rim = objectLight * rimParameters.x * pow(1.0 - facing, rimParameters.y);
    if (inWorld && sunTowards.w > 0.0) {
        float s = clamp(dot(nw, normalize(sunTowards.xyz)) * 0.75 + 0.25, 0.0, 1.0) * sunVisible;
        rim = mix(rim, rim * sunColor.rgb * 2.0 * s, sunTowards.w);
    }

    vec3 specular = vec3(0.0);
    float strength = lightDirectionAndSpecular.w * specularParameters.x;
    if (strength > 0.0 && lightDot > 0.0) {
        vec3 h = SafeNormalize(SafeNormalize(l) + v);
        specular = sceneLightColor.rgb * strength * pow(clamp(dot(n, h), 0.0, 1.0), specularParameters.y) * sunLight * objectLight;
    }

    vec4 c = vec4(texel.rgb * diffuse + rim + specular, texel.a * color.a);
    c.a = ApplyAlphaRule(c.a);
    c.rgb = ApplyEnhancedFog(c.rgb, eyeDepth);
    outColor = c;
}
