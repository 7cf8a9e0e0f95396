#version 450
// A quad placed in clip space by the uniform block; the unit texture
// coordinate of the vertex picks the corner.
layout(location = 2) in vec2 inTexCoord;
layout(location = 0) out vec4 outColor;
layout(location = 1) out vec2 outTexCoord;

layout(std140, set = 1, binding = 0) uniform UniformBlockQuad {
    vec4 QuadPosition;
    vec4 QuadTexCoord;
};

void main()
{
    outColor = vec4(1.0);
    outTexCoord = QuadTexCoord.xy + inTexCoord * QuadTexCoord.zw;
    gl_Position = vec4(mix(QuadPosition.xy, QuadPosition.zw, inTexCoord), 0.0, 1.0);
}
