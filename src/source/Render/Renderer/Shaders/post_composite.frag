#version 450
// The composite: the scene darkened by ambient occlusion, tone mapped above
// the knee, bloom added as a screen blend, graded through the map's colour
// cube and dithered. Each step is skipped when its uniform turns it off, so
// with all of them off the scene texel passes unchanged.

layout(location = 0) in vec2 uv;  // declared for the shared vertex stage; unused
layout(location = 0) out vec4 outColor;

layout(set = 2, binding = 0) uniform sampler2D scene;
layout(set = 2, binding = 1) uniform sampler2D bloom;
layout(set = 2, binding = 2) uniform sampler2D grading;
layout(set = 2, binding = 3) uniform sampler2D ambientOcclusion;
layout(set = 2, binding = 4) uniform sampler2D bloomSource;

layout(set = 3, binding = 0) uniform CompositeUniforms {
    vec2 inverseTargetSize;
    float bloomScale;
    float gradingStrength;
    float toneMapKnee;
    float ditherAmount;
    float ambientOcclusionStrength;
    float ambientOcclusionEffects;
};

// The 1024 x 32 strip holds 32 slices of red (column) by green (row), one
// per blue step; red and green interpolate inside a slice through the
// bilinear filter, blue between two slices.
vec3 Grade(vec3 colour)
{
    vec3 c = clamp(colour, 0.0, 1.0);
    float blue = c.b * 31.0;
    float lower = floor(blue);
    float upper = min(lower + 1.0, 31.0);
    float t = blue - lower;
    float x = (c.r * 31.0 + 0.5) / 1024.0;
    float y = (c.g * 31.0 + 0.5) / 32.0;
    vec3 a = texture(grading, vec2(x + lower / 32.0, y)).rgb;
    vec3 b = texture(grading, vec2(x + upper / 32.0, y)).rgb;
    return mix(a, b, t);
}

float ToneMap(float x, float k)
{
    return x <= k ? x : k + (1.0 - k) * (1.0 - exp(-(x - k) / (1.0 - k)));
}

void main()
{
    vec2 at = gl_FragCoord.xy * inverseTargetSize;
    vec4 c = texture(scene, at);

    if (ambientOcclusionStrength > 0.0) {
        float v = texture(ambientOcclusion, at).r;
        if (ambientOcclusionEffects > 0.0) {
            float glow = dot(texture(bloomSource, at).rgb, vec3(0.2126, 0.7152, 0.0722));
            v = mix(v, 1.0, clamp(4.0 * glow, 0.0, 1.0));
        }
        c.rgb *= max(1.0 - (1.0 - v) * ambientOcclusionStrength, 0.0);
    }
    if (toneMapKnee < 1.0) {
        c.rgb = max(c.rgb, vec3(0.0));
        c.rgb = vec3(ToneMap(c.r, toneMapKnee), ToneMap(c.g, toneMapKnee), ToneMap(c.b, toneMapKnee));
    }
    if (bloomScale > 0.0) {
        vec3 g = clamp(texture(bloom, at).rgb * bloomScale, 0.0, 1.0);
        c.rgb = 1.0 - (1.0 - c.rgb) * (1.0 - g);
    }
    if (gradingStrength > 0.0)
        c.rgb = mix(c.rgb, Grade(c.rgb), gradingStrength);
    if (ditherAmount > 0.0) {
        float n = fract(52.982918 * fract(dot(gl_FragCoord.xy, vec2(0.06711056, 0.00583715))));
        c.rgb += (n - 0.5) * ditherAmount;
    }
    outColor = c;
}
