#version 450
layout(location = 1) in vec2 inTexCoord;
layout(location = 0) out vec4 outColor;
layout(set = 2, binding = 0) uniform sampler2D Texture;
layout(set = 2, binding = 1) uniform sampler2D Mask;

void main()
{
    outColor = texture(Texture, inTexCoord) * texture(Mask, inTexCoord).a;
}
