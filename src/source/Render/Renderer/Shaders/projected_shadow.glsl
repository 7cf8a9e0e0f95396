// Shared part of skinned_shadow.vert and skinned_weighted_shadow.vert: shear
// the skinned position away from the light and lay it on the ground.

layout(set = 1, binding = 1) uniform Shadow {
    vec4 shadowOrigin;
    vec4 shadowProjection;
};

// Heights of the 256 x 256 terrain grid as float bits, then one bit per cell
// marking heights that must not be used.
layout(std430, set = 0, binding = 1) readonly buffer TerrainWords {
    uint terrainWords[];
};

layout(location = 0) out vec2 outUv;
layout(location = 1) out vec4 outColor;
layout(location = 2) out float outFogFactor;

out gl_PerVertex {
    vec4 gl_Position;
    float gl_ClipDistance[1];
};

float GridHeight(int x, int y)
{
    return uintBitsToFloat(terrainWords[(y & 255) * 256 + (x & 255)]);
}

float GroundHeight(vec2 p)
{
    if (shadowProjection.z == 0.0 || p.x < 0.0 || p.y < 0.0)
        return 0.0;
    vec2 g = p / 100.0;
    vec2 cell = floor(g);
    // Past the grid's edge in either direction the fallback applies, not a
    // cell of the next row.
    if (cell.x >= 256.0 || cell.y >= 256.0)
        return shadowOrigin.w;
    int ix = int(cell.x);
    int iy = int(cell.y);
    int index = iy * 256 + ix;
    if ((terrainWords[65536 + index / 32] & (1u << uint(index % 32))) != 0u)
        return shadowOrigin.w;
    vec2 f = g - cell;
    float low = mix(GridHeight(ix, iy), GridHeight(ix + 1, iy), f.x);
    float high = mix(GridHeight(ix, iy + 1), GridHeight(ix + 1, iy + 1), f.x);
    return mix(low, high, f.y);
}

void WriteProjectedShadow(vec3 p, vec4 instanceColor)
{
    vec3 r = p - shadowOrigin.xyz;
    vec2 a = vec2(cos(shadowProjection.w), sin(shadowProjection.w));
    float along = dot(r.xy, a);
    r.xy += a * r.z * (along + shadowProjection.x) / (r.z - shadowProjection.y);
    p = r + shadowOrigin.xyz;
    p.z = GroundHeight(p.xy) + 5.0;

    vec4 clip = mvp * vec4(p, 1.0);
    gl_Position = clip;
    gl_ClipDistance[0] = clip.w - 1.0;
    outUv = vec2(0.0);
    outColor = instanceColor;
    outFogFactor = LinearFogFactor(abs(clip.w));
}
