layout(set = 3, binding = 0) uniform FogUniforms {
    uint fogEnabled;
    uint alphaDiscardEnabled;
    float alphaThreshold;
    uint alphaToCoverage;
    float fogStart;
    float fogEnd;
    vec2 reserved;
    vec4 fogColor;
};
