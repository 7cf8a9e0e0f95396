#include "Render/Renderer/ReplayBindCache.h"

#include <cstring>

namespace Render {
namespace {

template <typename Cache>
bool SelectBytes(Cache& cache, std::span<const std::byte> bytes, std::size_t limit)
{
    if (bytes.size() > limit) {
        cache.valid = false;
        return true;
    }
    if (cache.valid && cache.size == bytes.size() && std::memcmp(cache.bytes.data(), bytes.data(), bytes.size()) == 0)
        return false;
    std::memcpy(cache.bytes.data(), bytes.data(), bytes.size());
    cache.size = bytes.size();
    cache.valid = true;
    return true;
}

}  // namespace

bool SdlGpuReplayState::SelectPipeline(SDL_GPUGraphicsPipeline* pipeline)
{
    if (m_pipelineValid && m_pipeline == pipeline)
        return false;
    m_pipeline = pipeline;
    m_pipelineValid = true;
    for (auto& sampler : m_samplers)
        sampler.valid = false;
    for (auto& uniforms : m_vertexUniforms)
        uniforms.valid = false;
    m_fragmentUniforms.valid = false;
    return true;
}

bool SdlGpuReplayState::SelectVertexUniforms(std::uint32_t slot, std::span<const std::byte> bytes)
{
    if (slot >= m_vertexUniforms.size())
        return true;
    return SelectBytes(m_vertexUniforms[slot], bytes, kMaxCachedVertexUniformBytes);
}

bool SdlGpuReplayState::SelectFragmentUniforms(std::span<const std::byte> bytes)
{
    return SelectBytes(m_fragmentUniforms, bytes, kMaxCachedFragmentUniformBytes);
}

bool SdlGpuReplayState::SelectFragmentSampler(std::uint32_t slot, SDL_GPUTexture* texture, SDL_GPUSampler* sampler)
{
    if (slot >= m_samplers.size())
        return true;
    Sampler& cached = m_samplers[slot];
    if (cached.valid && cached.texture == texture && cached.sampler == sampler)
        return false;
    cached = {texture, sampler, true};
    return true;
}

bool SdlGpuReplayState::SelectVertexBuffer(SDL_GPUBuffer* buffer, std::uint32_t pitch, std::uint32_t offset)
{
    if (m_vertexValid && m_vertexBuffer == buffer && m_vertexPitch == pitch && pitch != 0 &&
        offset >= m_vertexOffset && (offset - m_vertexOffset) % pitch == 0)
        return false;
    m_vertexBuffer = buffer;
    m_vertexPitch = pitch;
    m_vertexOffset = offset;
    m_vertexValid = true;
    return true;
}

bool SdlGpuReplayState::SelectIndexBuffer(SDL_GPUBuffer* buffer, std::uint32_t offset, std::uint32_t elementSize)
{
    if (m_indexValid && m_indexBuffer == buffer && m_indexOffset == offset && m_indexElementSize == elementSize)
        return false;
    m_indexBuffer = buffer;
    m_indexOffset = offset;
    m_indexElementSize = elementSize;
    m_indexValid = true;
    return true;
}

bool SdlGpuReplayState::SelectViewport(const float (&viewport)[6])
{
    bool same = m_viewportValid;
    for (int i = 0; i < 6 && same; ++i)
        same = m_viewport[i] == viewport[i];  // a NaN never compares equal
    if (same)
        return false;
    std::memcpy(m_viewport, viewport, sizeof m_viewport);
    m_viewportValid = true;
    return true;
}

bool SdlGpuReplayState::SelectScissor(const std::int32_t (&scissor)[4])
{
    if (m_scissorValid && std::memcmp(m_scissor, scissor, sizeof m_scissor) == 0)
        return false;
    std::memcpy(m_scissor, scissor, sizeof m_scissor);
    m_scissorValid = true;
    return true;
}

void SdlGpuReplayState::Invalidate()
{
    *this = SdlGpuReplayState{};
}

}  // namespace Render
