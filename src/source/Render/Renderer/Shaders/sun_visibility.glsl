// Needs scene_lighting.glsl and a comparison sampler named sunShadowMap.

float GradientNoise(vec2 p)
{
    return fract(52.982918 * fract(dot(p, vec2(0.06711056, 0.00583715))));
}

float SunVisibility(vec3 p, vec3 n)
{
    if (sunShadowParameters.x <= 0.0)
        return 1.0;
    float slope = 1.0 - clamp(dot(n, normalize(sunTowards.xyz)), 0.0, 1.0);
    vec3 lifted = p + n * (1.5 + 2.0 * slope) * sunShadowParameters.w;
    vec4 clip = sunViewProjection * vec4(lifted, 1.0);
    vec3 ndc = clip.xyz / clip.w;
    vec2 uv = vec2(ndc.x * 0.5 + 0.5, 0.5 - ndc.y * 0.5);
    if (uv.x < 0.0 || uv.x > 1.0 || uv.y < 0.0 || uv.y > 1.0 || ndc.z >= 1.0)
        return 1.0;
    const vec2 taps[12] = vec2[12](vec2(-0.326, -0.406), vec2(-0.840, -0.074), vec2(-0.696, 0.457),
                                   vec2(-0.203, 0.621), vec2(0.962, -0.195), vec2(0.473, -0.480),
                                   vec2(0.519, 0.767), vec2(0.185, -0.893), vec2(0.507, 0.064),
                                   vec2(0.896, 0.412), vec2(-0.322, -0.933), vec2(-0.792, -0.598));
    float angle = 6.28318530718 * GradientNoise(p.xy);
    mat2 rotation = mat2(cos(angle), sin(angle), -sin(angle), cos(angle));
    float radius = sunShadowParameters.z * max(sunShadowParameters.y, 0.25) * 1.5;
    float lit = 0.0;
    float total = 0.0;
    for (int i = 0; i < 12; ++i) {
        vec2 o = rotation * taps[i];
        float w = exp(-2.0 * dot(o, o));
        lit += w * textureLod(sunShadowMap, vec3(uv + o * radius, ndc.z), 0.0);
        total += w;
    }
    return lit / total;
}

float CornerHash(vec2 q)
{
    return fract(sin(dot(q, vec2(127.1, 311.7))) * 43758.5469);
}

float ValueNoise(vec2 p)
{
    vec2 i = floor(p);
    vec2 f = fract(p);
    vec2 w = f * f * (3.0 - 2.0 * f);
    float a = CornerHash(i);
    float b = CornerHash(i + vec2(1.0, 0.0));
    float c = CornerHash(i + vec2(0.0, 1.0));
    float d = CornerHash(i + vec2(1.0, 1.0));
    return mix(mix(a, b, w.x), mix(c, d, w.x), w.y);
}

float CloudLight(vec2 xy)
{
    if (cloudParameters.x <= 0.0)
        return 1.0;
    vec2 p = (xy + cloudOffset.xy) * cloudParameters.y;
    float cover = 0.55 * ValueNoise(p) + 0.30 * ValueNoise(2.03 * p + 17.1) + 0.15 * ValueNoise(4.07 * p + 31.7);
    float t = 1.0 - cloudParameters.z;
    return 1.0 - cloudParameters.x * smoothstep(t - 0.12, t + 0.12, cover);
}
