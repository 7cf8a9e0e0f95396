#include "Render/Renderer/RendererImageOutput.h"

#include "Core/GraphicsPreferences/GraphicsPreferences.h"
#include "Render/Renderer/FilteredSamplers.h"
#include "Render/Renderer/IVaarRenderer.h"
#include "Render/Renderer/RendererAccess.h"
#include "Render/Renderer/SamplerRegistry.h"

namespace vaar {
namespace {

class Output final : public Core::GraphicsPreferences::ImageOutput {
public:
    // The GPU renderer keeps one sample per pixel until it can build its
    // pipelines for other sample counts.
    bool SupportsAntialiasingSamples() const override { return false; }
    void SetAntialiasingSamples(int samples) override { GetRenderer().SetAntialiasingSamples(samples); }
    void SetEdgeSmoothing(bool enabled) override { (void)GetRenderer().SetEdgeSmoothing(enabled); }
    void SetRenderScale(int percent) override { (void)GetRenderer().SetRenderScale(percent); }
    void SetSharpness(int amount) override { (void)GetRenderer().SetSharpness(amount); }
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
