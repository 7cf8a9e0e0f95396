#version 450
// The full-screen triangle of every post-processing pass, from the vertex
// index alone: vertices 0, 1, 2 at (-1, 1), (3, 1), (-1, -3), uv running
// from (0, 0) at the upper-left corner to (1, 1) at the lower-right one.

layout(location = 0) out vec2 uv;

void main()
{
    uv = vec2(float((gl_VertexIndex << 1) & 2), float(gl_VertexIndex & 2));
    gl_Position = vec4(uv.x * 2.0 - 1.0, 1.0 - uv.y * 2.0, 0.0, 1.0);
}
