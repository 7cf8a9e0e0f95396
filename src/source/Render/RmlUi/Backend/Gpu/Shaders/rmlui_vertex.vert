#version 450
// UI geometry: context pixels through the UI transform.
layout(location = 0) in vec2 inPosition;
layout(location = 1) in vec4 inColor;
layout(location = 2) in vec2 inTexCoord;
layout(location = 0) out vec4 outColor;
layout(location = 1) out vec2 outTexCoord;

layout(std140, set = 1, binding = 0) uniform UniformBlockTransform { mat4 Transform; };
layout(std140, set = 1, binding = 1) uniform UniformBlockTranslate { vec2 Translate; };

void main()
{
    outColor = inColor;
    outTexCoord = inTexCoord;
    gl_Position = Transform * vec4(inPosition + Translate, 0.0, 1.0);
}
