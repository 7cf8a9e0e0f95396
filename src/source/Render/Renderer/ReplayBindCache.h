#pragma once
// The bind cache of one replay: keeps redundant GPU state changes out of it.
//
// Every Select call compares its arguments with what it accepted last and
// answers true when the caller must really bind (the value changed or was
// never set), after storing it; false means the GPU already has it. Binding
// another pipeline makes the GPU forget samplers, uniforms and storage
// buffers, so SelectPipeline forgets them too.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

struct SDL_GPUBuffer;
struct SDL_GPUGraphicsPipeline;
struct SDL_GPUSampler;
struct SDL_GPUTexture;

namespace Render {

class SdlGpuReplayState {
public:
    static constexpr std::size_t kMaxCachedVertexUniformBytes = 192;
    static constexpr std::size_t kMaxCachedFragmentUniformBytes = 48;

    [[nodiscard]] bool SelectPipeline(SDL_GPUGraphicsPipeline* pipeline);
    [[nodiscard]] bool SelectVertexUniforms(std::uint32_t slot, std::span<const std::byte> bytes);
    [[nodiscard]] bool SelectFragmentUniforms(std::span<const std::byte> bytes);
    [[nodiscard]] bool SelectFragmentSampler(std::uint32_t slot, SDL_GPUTexture* texture, SDL_GPUSampler* sampler);
    /// False also when the same buffer and pitch are bound at a lower offset
    /// a whole number of vertices below: the draw then reaches its vertices
    /// through the first-vertex number. `boundOffset` tells where it is bound.
    [[nodiscard]] bool SelectVertexBuffer(SDL_GPUBuffer* buffer, std::uint32_t pitch, std::uint32_t offset);
    [[nodiscard]] std::uint32_t BoundVertexOffset() const { return m_vertexOffset; }
    [[nodiscard]] bool SelectIndexBuffer(SDL_GPUBuffer* buffer, std::uint32_t offset, std::uint32_t elementSize);
    [[nodiscard]] bool SelectViewport(const float (&viewport)[6]);
    [[nodiscard]] bool SelectScissor(const std::int32_t (&scissor)[4]);
    void Invalidate();

private:
    struct Uniforms {
        std::array<std::byte, kMaxCachedVertexUniformBytes> bytes{};
        std::size_t size = 0;
        bool valid = false;
    };
    struct Sampler {
        SDL_GPUTexture* texture = nullptr;
        SDL_GPUSampler* sampler = nullptr;
        bool valid = false;
    };

    SDL_GPUGraphicsPipeline* m_pipeline = nullptr;
    bool m_pipelineValid = false;
    std::array<Uniforms, 2> m_vertexUniforms{};
    Uniforms m_fragmentUniforms{};
    std::array<Sampler, 2> m_samplers{};
    SDL_GPUBuffer* m_vertexBuffer = nullptr;
    std::uint32_t m_vertexPitch = 0;
    std::uint32_t m_vertexOffset = 0;
    bool m_vertexValid = false;
    SDL_GPUBuffer* m_indexBuffer = nullptr;
    std::uint32_t m_indexOffset = 0;
    std::uint32_t m_indexElementSize = 0;
    bool m_indexValid = false;
    float m_viewport[6] = {};
    bool m_viewportValid = false;
    std::int32_t m_scissor[4] = {};
    bool m_scissorValid = false;
};

}  // namespace Render
