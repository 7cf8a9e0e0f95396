#version 450
// Colour filters: the matrix acts on the premultiplied colour; alpha stays.
layout(location = 1) in vec2 inTexCoord;
layout(location = 0) out vec4 outColor;
layout(set = 2, binding = 0) uniform sampler2D Texture;
layout(std140, set = 3, binding = 0) uniform UniformBlockColorMatrix { mat4 ColorMatrix; };

void main()
{
    const vec4 source = texture(Texture, inTexCoord);
    outColor = vec4((ColorMatrix * source).rgb, source.a);
}
