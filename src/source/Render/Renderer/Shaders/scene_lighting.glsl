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

// Exponential scene fog by eye depth; only when fog is on and the scene gives
// it a colour.
vec3 ApplyEnhancedFog(vec3 rgb, float eyeDepth)
{
    if (fogEnabled == 0u || sceneFogColor.a <= 0.0)
        return rgb;
    float d = max(eyeDepth - sceneFogParameters.x, 0.0) * sceneFogParameters.z;
    float amount = clamp(1.0 - exp(-d * d), 0.0, 1.0);
    return mix(rgb, sceneFogColor.rgb, amount);
}
