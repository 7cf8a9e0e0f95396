#include "Render/RmlUi/Backend/Gpu/RenderLayerStack.h"

#include <utility>

#include <SDL3/SDL_gpu.h>

#include "Render/RmlUi/Backend/Gpu/UiGpuDevice.h"
#include "RmlUi/Core/Log.h"

namespace RmlGpu {

void RenderLayerStack::Initialize(UiGpuDevice* device, std::uint32_t preferredColorFormat)
{
    m_device = device;
    m_colorFormat = SDL_GPU_TEXTUREFORMAT_R8G8B8A8_UNORM;
    if (preferredColorFormat != kFormatInvalid &&
        m_device->SupportsTextureFormat(preferredColorFormat, TextureUse::ColorTarget))
        m_colorFormat = preferredColorFormat;
    if (m_device->SupportsTextureFormat(SDL_GPU_TEXTUREFORMAT_D24_UNORM_S8_UINT, TextureUse::DepthStencilTarget)) {
        m_depthStencilFormat = SDL_GPU_TEXTUREFORMAT_D24_UNORM_S8_UINT;
    } else if (m_device->SupportsTextureFormat(SDL_GPU_TEXTUREFORMAT_D32_FLOAT_S8_UINT,
                                               TextureUse::DepthStencilTarget)) {
        m_depthStencilFormat = SDL_GPU_TEXTUREFORMAT_D32_FLOAT_S8_UINT;
    } else {
        m_depthStencilFormat = kFormatInvalid;
        Rml::Log::Message(Rml::Log::Type::Warning,
                          "No supported depth/stencil format found, clip masks will be unavailable");
    }
    m_savedDepthStencilFormat = m_depthStencilFormat;
}

bool RenderLayerStack::CreateTarget(RenderTarget& target, const char* name, bool layer)
{
    if (m_width <= 0 || m_height <= 0 || m_device == nullptr)
        return false;
    SDL_GPUTexture* texture = m_device->CreateTexture(m_width, m_height, m_colorFormat, TextureUse::ColorTarget, name);
    if (texture == nullptr) {
        Rml::Log::Message(Rml::Log::Type::Error, "Failed to create render target: %s", m_device->LastError().c_str());
        target.texture = nullptr;
        return false;
    }
    target = {texture, m_width, m_height, SDL_GPU_SAMPLECOUNT_1, layer};
    return true;
}

SDL_GPUTexture* RenderLayerStack::EnsureDepthStencil()
{
    if (m_depthStencil != nullptr)
        return m_depthStencil;
    if (m_depthStencilFormat == kFormatInvalid || m_width <= 0 || m_height <= 0)
        return nullptr;
    m_depthStencil = m_device->CreateTexture(m_width, m_height, m_depthStencilFormat, TextureUse::DepthStencilTarget,
                                             "RmlUi depth/stencil");
    if (m_depthStencil == nullptr) {
        Rml::Log::Message(Rml::Log::Type::Error, "Failed to create depth/stencil target: %s",
                          m_device->LastError().c_str());
        m_depthStencilFormat = kFormatInvalid;
    }
    return m_depthStencil;
}

int RenderLayerStack::PushLayer()
{
    const auto index = static_cast<std::size_t>(m_activeCount);
    if (index < m_layers.size()) {
        if (m_layers[index].texture == nullptr)
            (void)CreateTarget(m_layers[index], "RmlUi layer", true);
    } else {
        RenderTarget target;
        (void)CreateTarget(target, "RmlUi layer", true);
        m_layers.push_back(target);
    }
    ++m_activeCount;
    return m_activeCount - 1;
}

void RenderLayerStack::PopLayer()
{
    if (m_activeCount > 0)
        --m_activeCount;
}

void RenderLayerStack::BeginFrame(int width, int height, SDL_GPUTexture* externalBase)
{
    if (width != m_width || height != m_height) {
        DestroyTargets();
        m_width = width;
        m_height = height;
        m_depthStencilFormat = m_savedDepthStencilFormat;
    }
    if (externalBase != nullptr) {
        if (m_layers.empty())
            m_layers.emplace_back();
        else if (!m_baseIsExternal && m_layers[0].texture != nullptr)
            m_device->ReleaseTexture(m_layers[0].texture);
        m_layers[0] = {externalBase, m_width, m_height, SDL_GPU_SAMPLECOUNT_1, true};
        m_baseIsExternal = true;
    } else if (m_baseIsExternal) {
        m_layers[0] = {};
        m_baseIsExternal = false;
    }
    // A frame left unbalanced by its caller must not grow the stack forever.
    m_activeCount = 0;
    (void)PushLayer();
}

RenderTarget& RenderLayerStack::EnsurePostprocess(int index)
{
    RenderTarget& target = m_postprocess[static_cast<std::size_t>(index)];
    if (target.texture == nullptr)
        (void)CreateTarget(target, "RmlUi postprocess", false);
    return target;
}

void RenderLayerStack::SwapPostprocessPrimarySecondary()
{
    (void)EnsurePostprocess(0);
    (void)EnsurePostprocess(1);
    std::swap(m_postprocess[0], m_postprocess[1]);
}

void RenderLayerStack::DestroyTargets()
{
    if (m_device != nullptr) {
        for (std::size_t i = m_baseIsExternal ? 1 : 0; i < m_layers.size(); ++i)
            m_device->ReleaseTexture(m_layers[i].texture);
        for (RenderTarget& target : m_postprocess)
            m_device->ReleaseTexture(target.texture);
        m_device->ReleaseTexture(m_depthStencil);
    }
    m_baseIsExternal = false;
    m_postprocess = {};
    m_layers.clear();
    m_activeCount = 0;
    m_depthStencil = nullptr;
}

void RenderLayerStack::ReleaseAll()
{
    DestroyTargets();
    m_device = nullptr;
}

}  // namespace RmlGpu
