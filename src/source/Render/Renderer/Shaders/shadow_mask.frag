#version 450
// Ground-shadow masks: the pipelines blend with MIN, so each texel keeps the
// darkest value drawn into it.

layout(location = 0) in vec2 uv;
layout(location = 1) in vec4 color;

layout(location = 0) out vec4 outColor;

void main()
{
    outColor = vec4(1.0 - color.a);
}
