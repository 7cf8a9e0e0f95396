#version 450
// Linear, radial and conic gradients of up to sixteen stops, each also
// repeating; colours are premultiplied.
layout(location = 0) in vec4 inColor;
layout(location = 1) in vec2 inTexCoord;
layout(location = 0) out vec4 outColor;
layout(std140, set = 3, binding = 0) uniform UniformBlockGradient {
    vec2 P;
    vec2 V;
    int Func;
    int NumStops;
    vec4 StopColors[16];
    vec4 StopPositions[4];
};

const float kPi = 3.14159265358979;

float StopPosition(int i)
{
    return StopPositions[i / 4][i % 4];
}

// Hermite easing between two stops; a zero-length step is a hard edge.
float Ease(float a, float b, float t)
{
    if (b <= a)
        return t >= a ? 1.0 : 0.0;
    const float s = clamp((t - a) / (b - a), 0.0, 1.0);
    return s * s * (3.0 - 2.0 * s);
}

void main()
{
    const vec2 x = inTexCoord;
    float t = 0.0;
    if (Func == 0 || Func == 3) {
        t = dot(V, x - P) / dot(V, V);
    } else if (Func == 1 || Func == 4) {
        t = length(V * (x - P));
    } else if (Func == 2 || Func == 5) {
        const vec2 d = x - P;
        const vec2 e = vec2(V.x * d.x + V.y * d.y, -V.y * d.x + V.x * d.y);
        t = 0.5 + atan(-e.x, e.y) / (2.0 * kPi);
    }
    if (Func >= 3 && Func <= 5 && NumStops > 0) {
        const float first = StopPosition(0);
        const float last = StopPosition(NumStops - 1);
        const float span = last - first;
        if (span != 0.0)
            t = first + ((t - first) - span * floor((t - first) / span));
    }
    vec4 color = StopColors[0];
    for (int i = 1; i < NumStops; ++i)
        color = mix(color, StopColors[i], Ease(StopPosition(i - 1), StopPosition(i), t));
    outColor = inColor * color;
}
