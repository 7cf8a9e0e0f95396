#version 450

layout(location = 0) in vec3 pos;

layout(set = 1, binding = 0) uniform MVP {
    mat4 mvp;
};

void main()
{
    gl_Position = mvp * vec4(pos, 1.0);
}
