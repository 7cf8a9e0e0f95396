#version 450
// EASU, the edge-adaptive upscaler of AMD FidelityFX Super Resolution 1, in
// its full-precision form: twelve taps around the input position, weighted
// by a lobe stretched along the local edge direction and clipped, the result
// kept within the four nearest input texels.

layout(location = 0) out vec4 outColor;

layout(set = 2, binding = 0) uniform sampler2D source;

layout(set = 3, binding = 0) uniform EasuUniforms {
    vec4 con0;
    vec4 con1;
    vec4 con2;
    vec4 con3;
};

// A reciprocal that stays finite where the analysis finds no contrast; the
// value it multiplies is 0 there.
float SafeRcp(float x)
{
    return 1.0 / max(x, 1.0e-30);
}

// Accumulates the direction and length of one of the four bilinear corners.
void SetDirection(inout vec2 dir, inout float len, float w, float lA, float lB, float lC, float lD, float lE)
{
    //    a
    //  b c d
    //    e
    float dc = lD - lC;
    float cb = lC - lB;
    float dirX = lD - lB;
    float lenX = clamp(abs(dirX) * SafeRcp(max(abs(dc), abs(cb))), 0.0, 1.0);
    dir.x += dirX * w;
    len += lenX * lenX * w;

    float ec = lE - lC;
    float ca = lC - lA;
    float dirY = lE - lA;
    float lenY = clamp(abs(dirY) * SafeRcp(max(abs(ec), abs(ca))), 0.0, 1.0);
    dir.y += dirY * w;
    len += lenY * lenY * w;
}

void Tap(inout vec3 aC, inout float aW, vec2 off, vec2 dir, vec2 len, float lob, float clp, vec3 c)
{
    vec2 v = vec2(off.x * dir.x + off.y * dir.y, off.x * -dir.y + off.y * dir.x);
    v *= len;
    float d2 = min(v.x * v.x + v.y * v.y, clp);
    float wB = 2.0 / 5.0 * d2 - 1.0;
    float wA = lob * d2 - 1.0;
    wB *= wB;
    wA *= wA;
    wB = 25.0 / 16.0 * wB - (25.0 / 16.0 - 1.0);
    float w = wB * wA;
    aC += c * w;
    aW += w;
}

void main()
{
    vec2 pp = floor(gl_FragCoord.xy) * con0.xy + con0.zw;
    vec2 fp = floor(pp);
    pp -= fp;
    // The twelve taps, gathered per channel:
    //    b c
    //  e f g h
    //  i j k l
    //    n o
    vec2 p0 = fp * con1.xy + con1.zw;
    vec2 p1 = p0 + con2.xy;
    vec2 p2 = p0 + con2.zw;
    vec2 p3 = p0 + con3.xy;
    vec4 bczzR = textureGather(source, p0, 0);
    vec4 bczzG = textureGather(source, p0, 1);
    vec4 bczzB = textureGather(source, p0, 2);
    vec4 ijfeR = textureGather(source, p1, 0);
    vec4 ijfeG = textureGather(source, p1, 1);
    vec4 ijfeB = textureGather(source, p1, 2);
    vec4 klhgR = textureGather(source, p2, 0);
    vec4 klhgG = textureGather(source, p2, 1);
    vec4 klhgB = textureGather(source, p2, 2);
    vec4 zzonR = textureGather(source, p3, 0);
    vec4 zzonG = textureGather(source, p3, 1);
    vec4 zzonB = textureGather(source, p3, 2);

    vec4 bczzL = bczzB * 0.5 + (bczzR * 0.5 + bczzG);
    vec4 ijfeL = ijfeB * 0.5 + (ijfeR * 0.5 + ijfeG);
    vec4 klhgL = klhgB * 0.5 + (klhgR * 0.5 + klhgG);
    vec4 zzonL = zzonB * 0.5 + (zzonR * 0.5 + zzonG);
    float bL = bczzL.x;
    float cL = bczzL.y;
    float iL = ijfeL.x;
    float jL = ijfeL.y;
    float fL = ijfeL.z;
    float eL = ijfeL.w;
    float kL = klhgL.x;
    float lL = klhgL.y;
    float hL = klhgL.z;
    float gL = klhgL.w;
    float oL = zzonL.z;
    float nL = zzonL.w;

    vec2 dir = vec2(0.0);
    float len = 0.0;
    SetDirection(dir, len, (1.0 - pp.x) * (1.0 - pp.y), bL, eL, fL, gL, jL);
    SetDirection(dir, len, pp.x * (1.0 - pp.y), cL, fL, gL, hL, kL);
    SetDirection(dir, len, (1.0 - pp.x) * pp.y, fL, iL, jL, kL, nL);
    SetDirection(dir, len, pp.x * pp.y, gL, jL, kL, lL, oL);

    vec2 dir2 = dir * dir;
    float dirR = dir2.x + dir2.y;
    bool zero = dirR < 1.0 / 32768.0;
    dirR = zero ? 1.0 : inversesqrt(dirR);
    dir.x = zero ? 1.0 : dir.x;
    dir *= dirR;
    len = len * 0.5;
    len *= len;
    float stretch = (dir.x * dir.x + dir.y * dir.y) / max(abs(dir.x), abs(dir.y));
    vec2 len2 = vec2(1.0 + (stretch - 1.0) * len, 1.0 - 0.5 * len);
    float lob = 0.5 + ((1.0 / 4.0 - 0.04) - 0.5) * len;
    float clp = 1.0 / lob;

    vec3 min4 = min(min(vec3(ijfeR.z, ijfeG.z, ijfeB.z), vec3(klhgR.w, klhgG.w, klhgB.w)),
                    min(vec3(ijfeR.y, ijfeG.y, ijfeB.y), vec3(klhgR.x, klhgG.x, klhgB.x)));
    vec3 max4 = max(max(vec3(ijfeR.z, ijfeG.z, ijfeB.z), vec3(klhgR.w, klhgG.w, klhgB.w)),
                    max(vec3(ijfeR.y, ijfeG.y, ijfeB.y), vec3(klhgR.x, klhgG.x, klhgB.x)));

    vec3 aC = vec3(0.0);
    float aW = 0.0;
    Tap(aC, aW, vec2(0.0, -1.0) - pp, dir, len2, lob, clp, vec3(bczzR.x, bczzG.x, bczzB.x));
    Tap(aC, aW, vec2(1.0, -1.0) - pp, dir, len2, lob, clp, vec3(bczzR.y, bczzG.y, bczzB.y));
    Tap(aC, aW, vec2(-1.0, 1.0) - pp, dir, len2, lob, clp, vec3(ijfeR.x, ijfeG.x, ijfeB.x));
    Tap(aC, aW, vec2(0.0, 1.0) - pp, dir, len2, lob, clp, vec3(ijfeR.y, ijfeG.y, ijfeB.y));
    Tap(aC, aW, vec2(0.0, 0.0) - pp, dir, len2, lob, clp, vec3(ijfeR.z, ijfeG.z, ijfeB.z));
    Tap(aC, aW, vec2(-1.0, 0.0) - pp, dir, len2, lob, clp, vec3(ijfeR.w, ijfeG.w, ijfeB.w));
    Tap(aC, aW, vec2(1.0, 1.0) - pp, dir, len2, lob, clp, vec3(klhgR.x, klhgG.x, klhgB.x));
    Tap(aC, aW, vec2(2.0, 1.0) - pp, dir, len2, lob, clp, vec3(klhgR.y, klhgG.y, klhgB.y));
    Tap(aC, aW, vec2(2.0, 0.0) - pp, dir, len2, lob, clp, vec3(klhgR.z, klhgG.z, klhgB.z));
    Tap(aC, aW, vec2(1.0, 0.0) - pp, dir, len2, lob, clp, vec3(klhgR.w, klhgG.w, klhgB.w));
    Tap(aC, aW, vec2(1.0, 2.0) - pp, dir, len2, lob, clp, vec3(zzonR.z, zzonG.z, zzonB.z));
    Tap(aC, aW, vec2(0.0, 2.0) - pp, dir, len2, lob, clp, vec3(zzonR.w, zzonG.w, zzonB.w));

    outColor = vec4(min(max4, max(min4, aC / aW)), 1.0);
}
