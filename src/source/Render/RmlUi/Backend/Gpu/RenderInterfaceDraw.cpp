// RenderInterface_SDL_GPU: shader objects, pipelines and the one draw call
// every drawing operation ends in.
#include <SDL3/SDL_error.h>
#include <SDL3/SDL_gpu.h>

#include <cstring>

#include "Render/RmlUi/Backend/Gpu/RenderInterfaceSdlGpu.h"
#include "Render/RmlUi/Backend/Gpu/ShaderCode.h"
#include "RmlUi/Core/Log.h"

using RmlGpu::Blending;
using RmlGpu::ShaderId;
using RmlGpu::StencilMode;

namespace {

constexpr std::uint32_t kFragmentCopyBytes = 352;

}  // namespace

SDL_GPUShader* RenderInterface_SDL_GPU::GetShader(ShaderId id)
{
    const auto index = static_cast<std::size_t>(id);
    if (m_shaders[index] != nullptr)
        return m_shaders[index];
    if (m_shaderFailed[index] || m_device == nullptr)
        return nullptr;
    // Only SPIR-V is built for this platform; a device without it gets no
    // shaders and draws nothing.
    const std::span<const std::byte> code = RmlGpu::FindShaderSpirv(id);
    if ((SDL_GetGPUShaderFormats(m_device) & SDL_GPU_SHADERFORMAT_SPIRV) == 0 || code.empty()) {
        m_shaderFailed[index] = true;
        return nullptr;
    }
    const RmlGpu::ShaderStageInfo& stage = RmlGpu::GetShaderStageInfo(id);
    SDL_GPUShaderCreateInfo info{};
    info.code_size = code.size();
    info.code = reinterpret_cast<const Uint8*>(code.data());
    info.entrypoint = "main";
    info.format = SDL_GPU_SHADERFORMAT_SPIRV;
    info.stage = stage.vertex ? SDL_GPU_SHADERSTAGE_VERTEX : SDL_GPU_SHADERSTAGE_FRAGMENT;
    info.num_samplers = stage.samplers;
    info.num_uniform_buffers = stage.uniformBuffers;
    m_shaders[index] = SDL_CreateGPUShader(m_device, &info);
    if (m_shaders[index] == nullptr) {
        Rml::Log::Message(Rml::Log::Type::Error, "Failed to create shader: %s", SDL_GetError());
        m_shaderFailed[index] = true;
    }
    return m_shaders[index];
}

void RenderInterface_SDL_GPU::ReleaseShaders()
{
    for (SDL_GPUShader*& shader : m_shaders) {
        if (shader != nullptr && m_device != nullptr)
            SDL_ReleaseGPUShader(m_device, shader);
        shader = nullptr;
    }
    m_shaderFailed.fill(false);
}

void RenderInterface_SDL_GPU::ReleasePipelines()
{
    m_pipelines.Release([this](SDL_GPUGraphicsPipeline* pipeline) {
        if (m_device != nullptr)
            SDL_ReleaseGPUGraphicsPipeline(m_device, pipeline);
    });
    m_boundPipeline = nullptr;
    m_pipelineDepthStencilFormat = 0;
}

RmlGpu::PipelineCache::BuildResult RenderInterface_SDL_GPU::BuildPipeline(const RmlGpu::PipelineKey& key)
{
    SDL_GPUShader* vertex = GetShader(RmlGpu::VertexStage(key.program));
    SDL_GPUShader* fragment = GetShader(RmlGpu::FragmentStage(key.program));
    if (vertex == nullptr || fragment == nullptr)
        return {nullptr, true};
    const bool writesStencil = RmlGpu::WritesStencil(key.stencil);

    SDL_GPUVertexBufferDescription buffer{};
    buffer.slot = 0;
    buffer.pitch = sizeof(Rml::Vertex);
    buffer.input_rate = SDL_GPU_VERTEXINPUTRATE_VERTEX;
    const std::array<SDL_GPUVertexAttribute, 3> attributes{{
        {0, 0, SDL_GPU_VERTEXELEMENTFORMAT_FLOAT2, 0},
        {1, 0, SDL_GPU_VERTEXELEMENTFORMAT_UBYTE4_NORM, 8},
        {2, 0, SDL_GPU_VERTEXELEMENTFORMAT_FLOAT2, 12},
    }};
    SDL_GPUColorTargetDescription color{};
    color.format = static_cast<SDL_GPUTextureFormat>(m_layers.ColorFormat());
    RmlGpu::FillBlendState(key.blending, writesStencil, color.blend_state);

    SDL_GPUGraphicsPipelineCreateInfo info{};
    info.vertex_shader = vertex;
    info.fragment_shader = fragment;
    info.vertex_input_state.vertex_buffer_descriptions = &buffer;
    info.vertex_input_state.num_vertex_buffers = 1;
    info.vertex_input_state.vertex_attributes = attributes.data();
    info.vertex_input_state.num_vertex_attributes = static_cast<Uint32>(attributes.size());
    info.primitive_type = SDL_GPU_PRIMITIVETYPE_TRIANGLELIST;
    info.rasterizer_state.fill_mode = SDL_GPU_FILLMODE_FILL;
    info.rasterizer_state.cull_mode = SDL_GPU_CULLMODE_NONE;
    info.rasterizer_state.front_face = SDL_GPU_FRONTFACE_COUNTER_CLOCKWISE;
    info.multisample_state.sample_count = static_cast<SDL_GPUSampleCount>(key.sampleCount);
    RmlGpu::FillDepthStencilState(key.stencil, writesStencil, info.depth_stencil_state);
    info.target_info.color_target_descriptions = &color;
    info.target_info.num_color_targets = 1;
    const std::uint32_t depthFormat = m_layers.DepthStencilFormat();
    if (key.stencilAttached && depthFormat != RmlGpu::RenderLayerStack::kFormatInvalid) {
        info.target_info.has_depth_stencil_target = true;
        info.target_info.depth_stencil_format = static_cast<SDL_GPUTextureFormat>(depthFormat);
    }
    SDL_GPUGraphicsPipeline* pipeline = SDL_CreateGPUGraphicsPipeline(m_device, &info);
    if (pipeline == nullptr)
        Rml::Log::Message(Rml::Log::Type::Error, "Failed to create graphics pipeline: %s", SDL_GetError());
    return {pipeline, false};
}

void RenderInterface_SDL_GPU::InvalidateRenderPassState()
{
    m_boundPipeline = nullptr;
    m_boundTexture = nullptr;
    m_boundSecondTexture = nullptr;
    m_boundSampler = nullptr;
    m_boundVertexBuffer = nullptr;
    m_boundIndexBuffer = nullptr;
    m_lastTranslation = {};
    m_lastFragmentBytes = 0;
    m_transformDirty = true;
    m_translationDirty = true;
    m_scissorDirty = true;
    m_stencilReferenceDirty = true;
    m_blendConstantDirty = true;
    m_appliedScissor = {-1, -1, -1, -1};
}

bool RenderInterface_SDL_GPU::DrawGeometry(const GeometryView& view, const DrawState& state)
{
    if (m_pass == nullptr || view.vertices.block == nullptr || view.indices.block == nullptr)
        return false;
    SDL_GPUGraphicsPipeline* pipeline =
        m_pipelines.GetPipeline(state.program, state.blending, state.stencil, m_passSampleCount, m_passHasStencil);
    if (pipeline == nullptr)
        return false;
    if (pipeline != m_boundPipeline) {
        SDL_BindGPUGraphicsPipeline(m_pass, pipeline);
        m_boundPipeline = pipeline;
        m_boundTexture = nullptr;
        m_boundSecondTexture = nullptr;
        m_boundSampler = nullptr;
    }
    SDL_GPUSampler* sampler = state.sampler != nullptr ? state.sampler : Sampler(SamplerSlot::RepeatRepeat);
    if (state.texture != nullptr && (state.texture != m_boundTexture ||
                                     state.secondTexture != m_boundSecondTexture || sampler != m_boundSampler)) {
        const std::array<SDL_GPUTextureSamplerBinding, 2> bindings{{{state.texture, sampler},
                                                                    {state.secondTexture, sampler}}};
        SDL_BindGPUFragmentSamplers(m_pass, 0, bindings.data(), state.secondTexture != nullptr ? 2 : 1);
        m_boundTexture = state.texture;
        m_boundSecondTexture = state.secondTexture;
        m_boundSampler = sampler;
    }
    if (view.vertices.block->buffer != m_boundVertexBuffer) {
        const SDL_GPUBufferBinding binding{view.vertices.block->buffer, 0};
        SDL_BindGPUVertexBuffers(m_pass, 0, &binding, 1);
        m_boundVertexBuffer = view.vertices.block->buffer;
    }
    if (view.indices.block->buffer != m_boundIndexBuffer) {
        const SDL_GPUBufferBinding binding{view.indices.block->buffer, 0};
        SDL_BindGPUIndexBuffer(m_pass, &binding, SDL_GPU_INDEXELEMENTSIZE_32BIT);
        m_boundIndexBuffer = view.indices.block->buffer;
    }
    if (m_scissorDirty)
        ApplyScissor();
    const Rect active = GetActiveScissor();
    if (active.Width() <= 0 || active.Height() <= 0)
        return true;  // an empty scissor lets nothing through
    if (state.stencil != StencilMode::None &&
        (m_stencilReferenceDirty || state.stencilReference != m_lastStencilReference)) {
        SDL_SetGPUStencilReference(m_pass, state.stencilReference);
        m_lastStencilReference = state.stencilReference;
        m_stencilReferenceDirty = false;
    }
    if (state.blending == Blending::BlendConstant &&
        (m_blendConstantDirty || state.blendConstant != m_lastBlendConstant)) {
        const float c = state.blendConstant;
        SDL_SetGPUBlendConstants(m_pass, SDL_FColor{c, c, c, c});
        m_lastBlendConstant = c;
        m_blendConstantDirty = false;
    }
    if (RmlGpu::VertexStage(state.program) != ShaderId::Vertex) {
        if (state.vertexData != nullptr) {
            SDL_PushGPUVertexUniformData(m_commandBuffer, 0, state.vertexData, state.vertexBytes);
            m_transformDirty = true;
        }
    } else {
        if (state.transformOverride != nullptr) {
            SDL_PushGPUVertexUniformData(m_commandBuffer, 0, state.transformOverride, 64);
            m_transformDirty = true;
        } else if (m_transformDirty) {
            SDL_PushGPUVertexUniformData(m_commandBuffer, 0, m_transform.data(), 64);
            m_transformDirty = false;
        }
        if (m_translationDirty || !(state.translation == m_lastTranslation)) {
            const std::array<float, 2> translate{state.translation.x, state.translation.y};
            SDL_PushGPUVertexUniformData(m_commandBuffer, 1, translate.data(), sizeof(translate));
            m_lastTranslation = state.translation;
            m_translationDirty = false;
        }
    }
    if (state.fragmentData != nullptr) {
        if (state.fragmentBytes > kFragmentCopyBytes) {
            SDL_PushGPUFragmentUniformData(m_commandBuffer, 0, state.fragmentData, state.fragmentBytes);
            m_lastFragmentBytes = 0;
        } else if (state.fragmentBytes != m_lastFragmentBytes ||
                   std::memcmp(state.fragmentData, m_lastFragmentData.data(), state.fragmentBytes) != 0) {
            SDL_PushGPUFragmentUniformData(m_commandBuffer, 0, state.fragmentData, state.fragmentBytes);
            std::memcpy(m_lastFragmentData.data(), state.fragmentData, state.fragmentBytes);
            m_lastFragmentBytes = state.fragmentBytes;
        }
    }
    SDL_DrawGPUIndexedPrimitives(m_pass, view.indexCount, 1, view.indices.first,
                                 static_cast<Sint32>(view.vertices.first), 0);
    ++m_drawCount;
    return true;
}
