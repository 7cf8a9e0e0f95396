#version 450
layout(location = 1) in vec2 inTexCoord;
layout(location = 0) out vec4 outColor;
layout(set = 2, binding = 0) uniform sampler2D Texture;
layout(std140, set = 3, binding = 0) uniform UniformBlockDropShadow {
    vec2 TexCoordMin;
    vec2 TexCoordMax;
    vec4 Color;
};

void main()
{
    const bool inside = all(greaterThanEqual(inTexCoord, TexCoordMin)) && all(lessThanEqual(inTexCoord, TexCoordMax));
    outColor = Color * texture(Texture, inTexCoord).a * (inside ? 1.0 : 0.0);
}
