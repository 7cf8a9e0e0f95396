// The uniform block of both bloom passes (16 bytes).
layout(set = 3, binding = 0) uniform BloomUniforms {
    vec2 sourceTexelSize;  // 1 / width, 1 / height of the texture sampled
    float levelWeight;     // read by the upward pass only
    float padding;
};
