#version 450
// One separable Gaussian pass of seven taps; taps outside the window of
// interest count as transparent.
layout(location = 1) in vec2 inTaps[7];
layout(location = 0) out vec4 outColor;
layout(set = 2, binding = 0) uniform sampler2D Texture;
layout(std140, set = 3, binding = 0) uniform UniformBlockBlur {
    vec4 Weights;
    vec2 TexCoordMin;
    vec2 TexCoordMax;
};

void main()
{
    vec4 sum = vec4(0.0);
    for (int k = 0; k < 7; ++k) {
        const vec2 at = inTaps[k];
        const bool inside = all(greaterThanEqual(at, TexCoordMin)) && all(lessThanEqual(at, TexCoordMax));
        sum += texture(Texture, at) * (inside ? 1.0 : 0.0) * Weights[abs(k - 3)];
    }
    outColor = sum;
}
