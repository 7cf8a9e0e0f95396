#pragma once
// The value types of the GLES3 helpers: enumerations, GL state records,
// batch keys and the skinning uniform block.
//
// The helpers are the toolkit of a renderer over OpenGL ES 3.0 (WebGL 2 in a
// browser page). They restate the GPU renderer's recording rules in GL
// terms and are pure functions (Gles3DrawRules.h, Gles3Vertices.h,
// Gles3Transforms.h, Gles3TerrainTexels.h, Gles3Skinning.h, Gles3Query.h)
// and small single-owner containers (Gles3FrameRecorder.h,
// Gles3MatrixStack.h, Gles3SkinnedMeshCache.h, Gles3BoneRowTexture.h). None
// keeps global state, logs or throws. The desktop client does not use them:
// no GL back end is built yet.
//
// GL enumerants are kept as the GL headers number them (kGl* below). The
// batch key and the skinning block are compared and uploaded byte for byte,
// so their layouts are fixed and checked here.

#include <array>
#include <cstddef>
#include <cstdint>

#include "Render/Renderer/RenderCmd.h"
#include "Render/Renderer/RenderState.h"

namespace vaar {

inline constexpr std::uint32_t kGlZero = 0;
inline constexpr std::uint32_t kGlOne = 1;
inline constexpr std::uint32_t kGlLess = 0x0201;
inline constexpr std::uint32_t kGlLequal = 0x0203;
inline constexpr std::uint32_t kGlSrcColor = 0x0300;
inline constexpr std::uint32_t kGlOneMinusSrcColor = 0x0301;
inline constexpr std::uint32_t kGlSrcAlpha = 0x0302;
inline constexpr std::uint32_t kGlOneMinusSrcAlpha = 0x0303;
inline constexpr std::uint32_t kGlDstColor = 0x0306;
inline constexpr std::uint32_t kGlCcw = 0x0901;
inline constexpr std::uint32_t kGlFill = 0x1B02;
inline constexpr std::uint32_t kGlModulate = 0x2100;

/// Vertex layout of a batch; other values have no stride.
enum class Gles3BatchLayout : std::uint8_t {
    Screen = 0,  // Vertex2D as is, 20 bytes
    Packed = 1,  // Vertex3D without its normal, 24 bytes
    Skinned = 2, // SkinnedVertex3D with float bone indices, 40 bytes
};

enum class Gles3Primitive : std::uint8_t { TriangleList = 0, QuadList = 1, QuadStrip = 2 };

/// 0 screen space; any other value is world space.
enum class Gles3DrawSpace : std::uint8_t { Screen = 0, World = 1 };

/// 1 truncates toward zero; any other value takes the nearest integer.
enum class Gles3RectRounding : std::uint8_t { Nearest = 0, Truncate = 1 };

/// Kinds of GL state requests; other values are kinds without an accepted value.
enum class Gles3StateRequest : std::uint8_t { FrontFace = 1, PolygonMode = 2, ZeroOnlySwitch = 3, TextureEnvironment = 4 };

struct Gles3BlendFactors {
    std::uint32_t sourceColor = kGlSrcAlpha;
    std::uint32_t destinationColor = kGlOneMinusSrcAlpha;
    std::uint32_t sourceAlpha = kGlOne;
    std::uint32_t destinationAlpha = kGlOneMinusSrcAlpha;
};

struct Gles3BatchBlend {
    std::uint8_t enabled = 0;
    Gles3BlendFactors factors;
};

struct Gles3DepthCullFlags {
    bool depthTest = false;
    bool depthWrite = false;
    bool cullFace = false;
};

struct Gles3DrawState {
    bool depthTest = false;
    bool depthWrite = false;
    std::uint32_t depthFunction = kGlLequal;
    bool cullFace = false;
    std::uint32_t frontFace = kGlCcw;
};

/// Colour, depth and a sixth mask byte carried along unchanged.
struct Gles3WriteMasks {
    std::uint8_t red = 1;
    std::uint8_t green = 1;
    std::uint8_t blue = 1;
    std::uint8_t alpha = 1;
    std::uint8_t depth = 1;
    std::uint8_t extra = 0;
};

/// The recording gate, in order: frame active, colour writes on, stencil test on.
struct Gles3DrawGate {
    bool frameActive = false;
    bool colorWrites = false;
    bool stencilTest = false;
};

struct Gles3ScreenSpace {
    std::int32_t width = 0;
    std::int32_t height = 0;
};

/// A rectangle in pixels with a bottom-left origin.
struct Gles3Rect {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
};

struct Gles3VertexAttribute {
    std::uint32_t location = 0;
    std::uint32_t components = 0;
    std::uint64_t offset = 0;
    std::uint32_t reserved = 0;  // 0 in every entry
};

struct Gles3VertexAttributeLayout {
    std::uint64_t stride = 0;
    std::array<Gles3VertexAttribute, 5> attributes{};
    std::uint32_t attributeCount = 0;
};

/// The transform block of a batch: the vertex uniform block of the GPU
/// renderer (matrix, fog start, fog end, 8 zero bytes).
using Gles3TransformBlock = VertexUniforms;

/// What decides whether two draws may share one GL draw call.
struct Gles3BatchKey {
    Gles3BatchLayout layout = Gles3BatchLayout::Screen;
    std::uint8_t variant = 0;  // compared together with the layout
    std::uint32_t texture = 0;
    Gles3DrawState drawState;
    Gles3BatchBlend blend;
    Gles3TransformBlock transform{};
    FragmentState fragment{};
};

/// The std140 block "Skinning" of the skinned shaders (256 bytes).
struct Gles3SkinningUniforms {
    float mvp[16] = {};  // column-major, as given
    float bodyOriginAndScale[4] = {};
    float boneScaleAndRestPoseScale[4] = {};
    std::uint32_t palette[4] = {};  // first bone row, bone count, body transform, lighting selector
    float lightDirection[4] = {};
    float fogParameters[4] = {};
    std::uint32_t textureCoordinateMode[4] = {};  // mode, kept colour, kept-colour flag, 0
    float chromeParameters[4] = {};
    float textureCoordinateParameters[4] = {};
    float eyePositionAndSpecular[4] = {};  // shadows: shadow origin and fallback height
    float vertexToWorldRows[3][4] = {};    // shadows: row 0 is the shadow projection
};
static_assert(sizeof(Gles3SkinningUniforms) == 256);
static_assert(offsetof(Gles3SkinningUniforms, palette) == 96);
static_assert(offsetof(Gles3SkinningUniforms, textureCoordinateMode) == 144);
static_assert(offsetof(Gles3SkinningUniforms, vertexToWorldRows) == 208);

/// A vertically flipping blit of a resolved render target.
struct Gles3ResolvePlan {
    std::int32_t sourceX0 = 0, sourceY0 = 0, sourceX1 = 0, sourceY1 = 0;
    std::int32_t destinationX0 = 0, destinationY0 = 0, destinationX1 = 0, destinationY1 = 0;
};

/// The masks to set for a clear (sixth byte 0) and the masks to restore after it.
struct Gles3ClearPlan {
    Gles3WriteMasks clear;
    Gles3WriteMasks restore;
};

/// Masks for the clear at frame start, and whether the current masks must
/// be restored after it (a colour channel was off).
struct Gles3FrameStartPlan {
    Gles3WriteMasks clear{1, 1, 1, 1, 1, 0};
    std::uint8_t restoreAfterClear = 0;
    std::uint8_t reserved = 0;
};

/// What the canvas asks of its WebGL 2 context.
struct Gles3ContextRequest {
    std::int32_t majorVersion = 3;
    std::int32_t minorVersion = 0;
    std::int32_t depthBits = 24;
    std::int32_t stencilBits = 8;
    std::uint32_t reserved = 0;
    bool enableExtensions = true;
};

}  // namespace vaar
