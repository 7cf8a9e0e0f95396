// Outputs and the shared second half of skinned_textured.vert and
// skinned_weighted.vert: clip position, texture coordinates, vertex lighting
// and the vectors skinned_lit.frag needs.
#include "highlight_rolloff.glsl"

layout(location = 0) out vec2 outUv;
layout(location = 1) out vec4 outColor;
layout(location = 2) out float outFogFactor;
layout(location = 3) out float outEyeDepth;
layout(location = 4) out vec3 outNormal;
layout(location = 5) out vec3 outViewVector;
layout(location = 6) flat out vec4 outLightDirectionAndSpecular;
layout(location = 7) out vec4 outWorldPositionAndDynamicLights;
layout(location = 8) out vec3 outWorldNormal;
layout(location = 9) out vec4 outTangent;
layout(location = 10) out vec4 outWorldTangentAndNormalMapScale;

out gl_PerVertex {
    vec4 gl_Position;
    float gl_ClipDistance[1];
};

vec2 TextureCoordinates(vec3 n, vec2 uv)
{
    vec4 c = chromeParameters;
    vec4 t = textureCoordinateParameters;
    switch (textureCoordinateMode.x) {
    case 1u:
        return vec2(n.z * 0.5 + c.x, n.y * 0.5 + 2.0 * c.x);
    case 2u:
        return vec2((n.z + n.x) * 0.8 + 2.0 * c.y, n.y + n.x + 3.0 * c.y);
    case 3u: {
        float d = dot(n, vec3(0.0, -0.1, -0.8));
        return vec2(d, 1.0 - d);
    }
    case 4u: {
        float d = dot(n, vec3(c.z, c.w, 1.0));
        return vec2(d + 0.5 * n.y + 3.0 * c.w + t.x, 1.0 - d - 0.5 * n.z - 3.0 * c.x + t.y);
    }
    case 5u: {
        float d = dot(n, vec3(c.z, c.w, 1.0));
        return vec2(d + 3.0 * n.y + 5.0 * c.w + t.x, 1.0 - d - 2.5 * n.z - c.x + t.y);
    }
    case 6u:
        return vec2((n.z + n.x) * 0.8 + 2.0 * c.y);
    case 7u:
        return vec2((n.z + n.x) * 0.8 + t.z);
    case 8u:
        return vec2(n.x * uv.x + t.x, n.y * uv.y + t.y);
    case 9u:
        return vec2(n.z * 0.5 + 0.2, n.y * 0.5 + 0.5);
    default:
        return uv;
    }
}

vec3 ToWorld(vec4 p)
{
    return vec3(dot(vertexToWorldRows[0], p), dot(vertexToWorldRows[1], p), dot(vertexToWorldRows[2], p));
}

void WriteSkinnedOutputs(vec3 p, vec3 n, vec2 uv, vec4 instanceColor)
{
    vec4 clip = mvp * vec4(p, 1.0);
    gl_Position = clip;
    gl_ClipDistance[0] = clip.w - 1.0;
    float eyeDepth = abs(clip.w);
    outFogFactor = LinearFogFactor(eyeDepth);
    outEyeDepth = eyeDepth;
    outUv = TextureCoordinates(n, uv);

    vec4 colour = instanceColor;
    if (palette.w == 1u) {
        float k = max(dot(n, lightDirection.xyz) * 0.8 + 0.4, 0.2);
        colour.rgb = clamp(colour.rgb * k, 0.0, 1.0);
        if (lightDirection.w > 0.0 && lightDirection.w < 1.0)
            colour.rgb = HighlightRollOff(instanceColor.rgb * k, lightDirection.w);
    }
    outColor = colour;

    outNormal = n;
    outViewVector = eyePositionAndSpecular.xyz - p;
    outLightDirectionAndSpecular = vec4(lightDirection.xyz, eyePositionAndSpecular.w);
    outWorldPositionAndDynamicLights = vec4(ToWorld(vec4(p, 1.0)), palette.w == 3u ? 1.0 : 0.0);
    outWorldNormal = ToWorld(vec4(n, 0.0));
    outTangent = vec4(0.0);
    outWorldTangentAndNormalMapScale = vec4(0.0);
}
