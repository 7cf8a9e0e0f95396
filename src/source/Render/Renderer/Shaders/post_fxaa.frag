#version 450
// FXAA: finds the edge through the pixel from the luma of its neighbours,
// walks along it to both ends, and moves the read across the edge by how
// near the closer end lies, or by the sub-pixel blend where that is larger.

layout(location = 0) in vec2 uv;
layout(location = 0) out vec4 outColor;

layout(set = 2, binding = 0) uniform sampler2D image;

layout(set = 3, binding = 0) uniform FxaaUniforms {
    vec2 texelSize;  // of the image read
    float subpixelStrength;
    float padding;
};

const float kSteps[10] = float[10](1.0, 1.0, 1.0, 1.0, 1.5, 2.0, 2.0, 2.0, 4.0, 8.0);

float Luma(vec2 p)
{
    return dot(textureLod(image, p, 0.0).rgb, vec3(0.299, 0.587, 0.114));
}

void main()
{
    vec2 t = texelSize;
    vec4 centre = textureLod(image, uv, 0.0);
    float lC = dot(centre.rgb, vec3(0.299, 0.587, 0.114));
    float lN = Luma(uv + vec2(0.0, -t.y));
    float lS = Luma(uv + vec2(0.0, t.y));
    float lW = Luma(uv + vec2(-t.x, 0.0));
    float lE = Luma(uv + vec2(t.x, 0.0));
    float lMax = max(max(max(lN, lS), max(lW, lE)), lC);
    float lMin = min(min(min(lN, lS), min(lW, lE)), lC);
    float range = lMax - lMin;
    if (range < max(0.0312, 0.125 * lMax)) {
        outColor = centre;
        return;
    }

    float lNW = Luma(uv + vec2(-t.x, -t.y));
    float lNE = Luma(uv + vec2(t.x, -t.y));
    float lSW = Luma(uv + vec2(-t.x, t.y));
    float lSE = Luma(uv + vec2(t.x, t.y));
    float edgeH = abs(lNW + lSW - 2.0 * lW) + 2.0 * abs(lN + lS - 2.0 * lC) + abs(lNE + lSE - 2.0 * lE);
    float edgeV = abs(lNW + lNE - 2.0 * lN) + 2.0 * abs(lW + lE - 2.0 * lC) + abs(lSW + lSE - 2.0 * lS);
    bool horizontal = edgeH >= edgeV;

    float l1 = horizontal ? lN : lW;
    float l2 = horizontal ? lS : lE;
    float g1 = abs(l1 - lC);
    float g2 = abs(l2 - lC);
    bool firstSteeper = g1 >= g2;
    float gradientScaled = 0.25 * max(g1, g2);
    float stepLength = horizontal ? t.y : t.x;
    float localAverage;
    if (firstSteeper) {
        stepLength = -stepLength;
        localAverage = 0.5 * (lC + l1);
    } else {
        localAverage = 0.5 * (lC + l2);
    }

    vec2 e = uv;
    if (horizontal)
        e.y += stepLength * 0.5;
    else
        e.x += stepLength * 0.5;
    vec2 o = horizontal ? vec2(t.x, 0.0) : vec2(0.0, t.y);

    vec2 p1 = e;
    vec2 p2 = e;
    float end1 = 0.0;
    float end2 = 0.0;
    bool open1 = true;
    bool open2 = true;
    for (int i = 0; i < 10; ++i) {
        if (open1) {
            p1 -= o * kSteps[i];
            end1 = Luma(p1) - localAverage;
            open1 = abs(end1) < gradientScaled;
        }
        if (open2) {
            p2 += o * kSteps[i];
            end2 = Luma(p2) - localAverage;
            open2 = abs(end2) < gradientScaled;
        }
    }

    float d1 = horizontal ? uv.x - p1.x : uv.y - p1.y;
    float d2 = horizontal ? p2.x - uv.x : p2.y - uv.y;
    float dMin = min(d1, d2);
    float thickness = d1 + d2;
    float endCloser = d1 < d2 ? end1 : end2;
    float edgeOffset = (endCloser < 0.0) != (lC < localAverage) ? 0.5 - dMin / thickness : 0.0;

    float average = (2.0 * (lN + lS + lW + lE) + lNW + lNE + lSW + lSE) / 12.0;
    float s = smoothstep(0.0, 1.0, clamp(abs(average - lC) / range, 0.0, 1.0));
    float subpixelOffset = s * s * subpixelStrength;

    float offset = max(edgeOffset, subpixelOffset);
    vec2 final = uv;
    if (horizontal)
        final.y += offset * stepLength;
    else
        final.x += offset * stepLength;
    outColor = vec4(textureLod(image, final, 0.0).rgb, centre.a);
}
