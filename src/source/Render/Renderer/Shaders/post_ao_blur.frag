#version 450
#extension GL_GOOGLE_include_directive : require
// The occlusion blurred over 4 x 4 of its texels, each weighted by how close
// it lies to the centre's tangent plane, so that creases stay sharp.

layout(location = 0) in vec2 uv;
layout(location = 0) out vec4 outColor;

#include "ambient_occlusion.glsl"

layout(set = 2, binding = 1) uniform sampler2D occlusionTexture;

void main()
{
    vec3 centre = ViewPosition(uv);
    vec3 n = SurfaceNormal(uv, centre);
    vec2 texel = 2.0 * depthTexelSize;
    float tolerance = 0.25 * radius;
    float sum = 0.0;
    float weightSum = 0.0;
    for (int y = -2; y <= 1; ++y) {
        for (int x = -2; x <= 1; ++x) {
            vec2 q = uv + vec2(float(x), float(y)) * texel;
            float w = clamp(1.0 - abs(dot(ViewPosition(q) - centre, n)) / tolerance, 0.0, 1.0) + 0.001;
            sum += textureLod(occlusionTexture, q, 0.0).r * w;
            weightSum += w;
        }
    }
    outColor = vec4(sum / weightSum);
}
