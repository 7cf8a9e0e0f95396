#version 450
// The animated "creation" shader.
layout(location = 0) in vec4 inColor;
layout(location = 1) in vec2 inTexCoord;
layout(location = 0) out vec4 outColor;
layout(std140, set = 3, binding = 0) uniform UniformBlockCreation {
    vec2 Dimensions;
    float Value;
};

void main()
{
    vec3 channels;
    float l = 0.0;
    for (int i = 0; i < 3; ++i) {
        vec2 q = inTexCoord - 0.5;
        q.x *= Dimensions.x / Dimensions.y;
        const float z = Value + 0.07 * float(i);
        l = length(q);
        const vec2 w = inTexCoord + (q / l) * (sin(z) + 1.0) * abs(sin(l * 9.0 - z * 2.0));
        channels[i] = 0.01 / length(fract(w) - 0.5);
    }
    outColor = vec4(channels / l, inColor.a);
}
