#pragma once
// One recorded command of a frame: a viewport or scissor change, or a draw
// with everything the replay needs (pipeline key, texture, vertex range and
// the two uniform blocks that the shaders read byte for byte).

#include <cstdint>

#include "Render/Renderer/RenderState.h"

struct SDL_GPUBuffer;
struct SDL_GPUSampler;
struct SDL_GPUTexture;

namespace vaar {

enum class RenderCmdKind : std::uint8_t {
    Viewport = 0,
    Scissor = 1,
    TriangleList = 2,
    SkinnedMesh = 3,
    QuadList = 4,
    QuadStrip = 5,
    TextTriangles = 6,
};

/// The vertex-stage uniform block (80 bytes).
struct VertexUniforms {
    Matrix4 transform;
    float fogStart;
    float fogEnd;
    float pad[2];
};
static_assert(sizeof(VertexUniforms) == 80);

/// A command that names no pipeline.
inline constexpr std::uint16_t kNoPipelineKey = 0xFFFF;

struct RenderCmd {
    RenderCmdKind kind = RenderCmdKind::Viewport;
    /// What the draw needs of its pipeline (family and variant, packed); the
    /// replay builds or finds the pipeline for the target it draws into.
    std::uint16_t pipelineKey = kNoPipelineKey;
    SDL_GPUTexture* texture = nullptr;
    SDL_GPUSampler* sampler = nullptr;
    SDL_GPUTexture* normalTexture = nullptr;
    SDL_GPUSampler* normalSampler = nullptr;
    SDL_GPUBuffer* vertexBuffer = nullptr;  // null: the frame's vertex buffer
    std::uint32_t vertexOffset = 0;
    std::uint32_t vertexStride = 0;
    std::uint32_t firstInstance = 0;
    std::uint32_t vertexCount = 0;
    std::uint32_t indexCount = 0;
    std::uint32_t firstIndexByteOffset = 0;
    bool indexed = false;
    VertexUniforms vertexUniforms{};
    std::uint32_t skinningUniformIndex = 0;
    std::int32_t shadowUniformIndex = -1;
    FragmentState fragmentUniforms{};
    float viewport[6] = {0, 0, 0, 0, 0, 0};
    std::int32_t scissor[4] = {0, 0, 0, 0};
    std::uint8_t blendMode = 0;
    bool blendEnabled = false;
    bool depthTest = false;
    bool depthWrite = false;
    bool cullFace = false;
    bool bloomExcluded = false;
    bool groundShadow = false;
    bool worldLit = false;
    bool lightShadow = false;
    bool characterDraw = false;
    bool noSunCaster = false;
    std::uint8_t vertexAlpha = 0;
    bool replayedOffscreen = false;

    [[nodiscard]] bool IsDraw() const { return kind > RenderCmdKind::Scissor; }
};

}  // namespace vaar
