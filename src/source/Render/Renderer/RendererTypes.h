#pragma once
// Value types that cross the renderer interface.
//
// Vertex records are copied byte for byte into GPU vertex buffers, so their
// layouts and sizes are fixed and checked below. Colours are packed with red
// in the lowest byte (bytes R, G, B, A in memory, the value 0xAABBGGRR).

#include <cstddef>
#include <cstdint>
#include <vector>

struct SDL_GPUCommandBuffer;
struct SDL_GPUTexture;

namespace vaar {

/// One vertex of a screen-space draw: window pixels, origin bottom-left, y up.
struct Vertex2D {
    float x, y;
    float u, v;
    std::uint32_t color;
};

/// One vertex of a world draw; the normal is zero where the caller has none.
struct Vertex3D {
    float x, y, z;
    float nx, ny, nz;
    float u, v;
    std::uint32_t color;
};

/// One vertex of a GPU-skinned mesh; out-of-range bone indices leave it as given.
struct SkinnedVertex3D {
    float x, y, z;
    float nx, ny, nz;
    float u, v;
    std::int32_t positionBoneIndex;
    std::int32_t normalBoneIndex;
};

/// A skinned vertex with up to four weighted joints (weights 255 = 1.0).
struct SkinnedWeightedVertex3D {
    float x, y, z;
    float nx, ny, nz;
    float u, v;
    std::int32_t positionBoneIndex;
    std::int32_t normalBoneIndex;
    std::uint8_t joints[4];
    std::uint8_t weights[4];
    std::int16_t tangent[4];
};

static_assert(sizeof(Vertex2D) == 20);
static_assert(sizeof(Vertex3D) == 36);
static_assert(sizeof(SkinnedVertex3D) == 40);
static_assert(sizeof(SkinnedWeightedVertex3D) == 56);
static_assert(offsetof(SkinnedWeightedVertex3D, tangent) == 48);

/// GL-style blend pairs of the legacy drawing code; unknown values draw as Alpha.
enum class BlendMode : std::uint8_t {
    Alpha = 0,          // source alpha, one minus source alpha
    AlphaAdd = 1,       // source alpha, one
    Minus = 2,          // zero, one minus source colour
    Invert = 3,         // one minus destination colour, zero
    Premultiplied = 4,  // one, one minus source alpha
    Modulate = 5,       // zero, source colour
    Add = 6,            // one, one
    Screen = 7,         // one minus source colour, one
};

/// Legacy fog setting; mode 0 switches fog off (callers pass 9729, linear).
struct FogParams {
    std::int32_t mode = 0;
    float start = 0.0f;
    float end = 0.0f;
    float density = 0.0f;
    float color[4] = {0.0f, 0.0f, 0.0f, 0.0f};
};

/// A frame read back from the GPU: rows from the top, 3 bytes R, G, B a pixel.
struct FramePixels {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::vector<std::uint8_t> rgb;
};

/// Look values of the current map that steer post-processing.
struct PostProcessingLook {
    float bloomStrength = 0.0f;
    float bloomLevelFalloff = 0.0f;
    float gradingStrength = 0.0f;
    float aoStrength = 0.0f;
    float aoRadius = 0.0f;
};

/// What the composite pass shows.
enum class PostProcessingView : std::uint8_t { Scene = 0, BloomSource = 1, Bloom = 2 };

/// What casts a projected ground shadow.
enum class GroundShadowSource : std::uint8_t { Body = 0, Light = 1 };

/// Per-draw input of a skinned draw; the palette is 3 x 4 floats per bone.
struct SkinningParameters {
    const float* bonePalette = nullptr;
    std::size_t bonePaletteFloats = 0;
    std::uint32_t paletteVersion = 0;
    float bodyOrigin[3] = {0.0f, 0.0f, 0.0f};
    float bodyScale = 1.0f;
    float boneScale = 1.0f;
    float restPoseScale = 1.0f;
    float lightDirection[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    float textureCoordinateParameters[2] = {0.0f, 0.0f};
    float chromeParameters[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    float textureCoordinateParameter2 = 0.0f;
    std::int32_t textureCoordinateMode = 0;
    std::uint8_t applyBodyTransform = 0;
    std::uint8_t lit = 0;
    float specular = 0.0f;
    std::uint32_t normalMapTextureId = 0;
    float normalMapStrength = 0.0f;
};

/// How a model's triangles are sheared onto the ground as its shadow.
struct ShadowProjection {
    float origin[3] = {0.0f, 0.0f, 0.0f};
    float alongOffset = 0.0f;
    float lightHeight = 0.0f;
    float angle = 0.0f;  // radians, in the ground plane
    float fallbackHeight = 0.0f;
    bool followTerrain = false;
};

/// The scene's light for one frame.
struct SceneLighting {
    float lightDirection[3] = {0.0f, 1.0f, 0.0f};
    float lightColor[3] = {1.0f, 1.0f, 1.0f};
    float diffuseScale = 0.8f;
    float diffuseAmbient = 0.4f;
    float diffuseFloor = 0.2f;
    float highlightKnee = 1.0f;
    float rimStrength = 0.35f;
    float rimPower = 3.0f;
    float specularScale = 1.0f;
    float specularPower = 32.0f;
    float cameraPosition[3] = {0.0f, 0.0f, 0.0f};
    float sunTowards[3] = {0.0f, 0.0f, 1.0f};
    float sunShadowStrength = 0.0f;
    float sunShadowSoftness = 1.0f;
    std::uint32_t sunShadowResolution = 2048;
    float sunShadowDepthMin = 0.0f;
    float sunShadowDepthMax = 0.0f;
    float cloudStrength = 0.0f;
    float cloudScale = 3000.0f;
    float cloudCover = 0.45f;
    float cloudOffset[2] = {0.0f, 0.0f};
    float skyFill = 0.0f;
    float rimSunFollow = 0.0f;
    float sunColor[3] = {1.0f, 1.0f, 1.0f};
};

/// Dynamic lights of the frame, copied verbatim into the lit shaders' block.
struct DynamicLightsUniform {
    std::uint32_t dynamicLightCount = 0;  // at most 32
    float dynamicLightWrap = 0.0f;
    std::uint32_t dynamicWorldLightCount = 0;
    float groundShadowOpacity = 0.0f;
    float dynamicLightPositionAndRadius[32][4] = {};
    float dynamicLightColor[32][4] = {};
};
static_assert(sizeof(DynamicLightsUniform) == 1040);
static_assert(offsetof(DynamicLightsUniform, dynamicLightColor) == 528);

/// Counters and times (milliseconds) of the last finished frame.
struct FrameStats {
    std::uint32_t drawCalls = 0;
    std::uint32_t gpuDrawCalls = 0;
    std::uint32_t mergedDraws = 0;
    std::uint32_t merged2DDraws = 0;
    std::uint32_t renderCommands = 0;
    std::uint32_t vertexBytes = 0;
    std::uint32_t textureUploads = 0;
    std::uint32_t textureCreates = 0;
    std::uint32_t textureReleases = 0;
    std::uint32_t pipelineBinds = 0;
    std::uint32_t samplerBinds = 0;
    std::uint32_t vertexUniformPushes = 0;
    std::uint32_t fragmentUniformPushes = 0;
    double totalMs = 0.0;
    double replayMs = 0.0;
    double submitMs = 0.0;
};

/// What another GPU client needs to draw into the current frame.
struct FrameGpuContext {
    SDL_GPUCommandBuffer* commandBuffer = nullptr;  // null outside a frame
    SDL_GPUTexture* target = nullptr;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    bool targetIsMainColor = false;
};

}  // namespace vaar
