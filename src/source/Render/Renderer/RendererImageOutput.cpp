#include "Render/Renderer/RendererImageOutput.h"

#include <spdlog/spdlog.h>

#include "Core/GraphicsPreferences/GraphicsPreferences.h"
#include "Core/Utilities/Log/Log.h"
#include "Render/Renderer/FilteredSamplers.h"
#include "Render/Renderer/IVaarRenderer.h"
#include "Render/Renderer/RendererAccess.h"
#include "Render/Renderer/SamplerRegistry.h"

namespace vaar {
namespace {

/// A setting the renderer cannot honour yet stays stored there and takes
/// effect by itself once its pass can run.
void LogRefused(bool accepted, const char* setting, const std::string& value)
{
    if (!accepted) {
        SPDLOG_LOGGER_WARN(log::Get("render"), "{} {}: not available on this GPU now; kept for when it is", setting,
                           value);
    }
}

class Output final : public Core::GraphicsPreferences::ImageOutput {
public:
    // The renderer changes its sample count at the next frame start.
    bool SupportsAntialiasingSamples() const override { return true; }
    void SetAntialiasingSamples(int samples) override { GetRenderer().SetAntialiasingSamples(samples); }
    void SetEdgeSmoothing(bool enabled) override
    {
        LogRefused(GetRenderer().SetEdgeSmoothing(enabled), "Edge smoothing", enabled ? "on" : "off");
    }
    void SetRenderScale(int percent) override
    {
        LogRefused(GetRenderer().SetRenderScale(percent), "Render scale", std::to_string(percent) + "%");
    }
    void SetSharpness(int amount) override
    {
        LogRefused(GetRenderer().SetSharpness(amount), "Sharpness", std::to_string(amount));
    }
    void ApplyAnisotropy(int level) override { ApplyTextureAnisotropy(level); }
    void SetTextureFiltering(bool enabled, int anisotropy) override
    {
        ApplyTextureAnisotropy(anisotropy);
        SetTextureFilteringEnabled(enabled);
    }
};

}  // namespace

Core::GraphicsPreferences::ImageOutput& RendererImageOutput()
{
    static Output output;
    return output;
}

}  // namespace vaar
