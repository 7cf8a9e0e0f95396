#version 450
// Untextured 2D geometry in pixels, upper-left origin.

layout(location = 0) in vec2 pos;
layout(location = 1) in vec4 color;

layout(location = 0) out vec4 outColor;

layout(set = 1, binding = 0) uniform ScreenSize {
    vec2 screenSize;
    vec2 pad;
};

void main()
{
    gl_Position = vec4(pos / screenSize * vec2(2.0, -2.0) + vec2(-1.0, 1.0), 0.0, 1.0);
    outColor = color;
}
