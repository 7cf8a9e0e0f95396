// Shared by the occlusion pass and its blur: the uniform block (144 bytes),
// view positions rebuilt from the full-resolution depth, and the surface
// normal from the neighbouring positions.

layout(set = 2, binding = 0) uniform sampler2D depthTexture;

layout(set = 3, binding = 0) uniform AmbientOcclusion {
    mat4 projection;
    mat4 inverseProjection;
    vec2 depthTexelSize;  // of the full-resolution depth texture
    float radius;         // view-space units
    float padding;
};

float DepthAt(vec2 p)
{
    return textureLod(depthTexture, p, 0.0).r;
}

// The view-space position seen at p, taken at the centre of its depth texel.
vec3 ViewPosition(vec2 p)
{
    vec2 centre = (floor(p / depthTexelSize + 0.25) + 0.5) * depthTexelSize;
    vec4 v = inverseProjection * vec4(centre.x * 2.0 - 1.0, 1.0 - centre.y * 2.0, DepthAt(centre), 1.0);
    return v.xyz / v.w;
}

// The normal at p from whichever neighbour on each axis lies closer in
// depth, so that an edge does not bend it.
vec3 SurfaceNormal(vec2 p, vec3 position)
{
    vec3 right = ViewPosition(p + vec2(depthTexelSize.x, 0.0)) - position;
    vec3 left = position - ViewPosition(p - vec2(depthTexelSize.x, 0.0));
    vec3 down = ViewPosition(p + vec2(0.0, depthTexelSize.y)) - position;
    vec3 up = position - ViewPosition(p - vec2(0.0, depthTexelSize.y));
    vec3 alongX = abs(right.z) < abs(left.z) ? right : left;
    vec3 alongY = abs(down.z) < abs(up.z) ? down : up;
    return normalize(cross(alongX, alongY));
}
