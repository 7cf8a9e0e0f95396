#version 450
// The passthrough quad with the seven tap coordinates of one blur pass.
layout(location = 2) in vec2 inTexCoord;
layout(location = 0) out vec4 outColor;
layout(location = 1) out vec2 outTaps[7];

layout(std140, set = 1, binding = 0) uniform UniformBlockBlur {
    vec4 QuadPosition;
    vec4 QuadTexCoord;
    vec2 TexelOffset;
};

void main()
{
    outColor = vec4(1.0);
    const vec2 centre = QuadTexCoord.xy + inTexCoord * QuadTexCoord.zw;
    for (int k = 0; k < 7; ++k)
        outTaps[k] = centre - TexelOffset * float(k - 3);
    gl_Position = vec4(mix(QuadPosition.xy, QuadPosition.zw, inTexCoord), 0.0, 1.0);
}
