layout(set = 3, binding = 2) uniform DynamicLights {
    uint dynamicLightCount;
    float dynamicLightWrap;
    uint dynamicWorldLightCount;
    float groundShadowOpacity;
    vec4 dynamicLightPositionAndRadius[32];
    vec4 dynamicLightColor[32];
};

// Lights reach by horizontal distance only, so tall objects are lit evenly.
float PointLightFalloff(vec3 toLight, float radius)
{
    float h = length(toLight.xy);
    return h < radius ? (radius - h) / radius : 0.0;
}

vec3 SafeNormalize(vec3 v)
{
    float lengthSquared = dot(v, v);
    return lengthSquared <= 1e-12 ? vec3(0.0) : v * inversesqrt(lengthSquared);
}
