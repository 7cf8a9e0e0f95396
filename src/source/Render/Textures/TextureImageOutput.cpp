#include "Render/Textures/TextureImageOutput.h"

#include "Core/GraphicsPreferences/GraphicsPreferences.h"
#include "Render/Renderer/RendererImageOutput.h"
#include "Render/Textures/GlobalBitmap.h"

namespace Render::Textures {
namespace {

class Output final : public Core::GraphicsPreferences::ImageOutput {
public:
    bool SupportsAntialiasingSamples() const override { return Renderer().SupportsAntialiasingSamples(); }
    void SetAntialiasingSamples(int samples) override { Renderer().SetAntialiasingSamples(samples); }
    void SetEdgeSmoothing(bool enabled) override { Renderer().SetEdgeSmoothing(enabled); }
    void SetRenderScale(int percent) override { Renderer().SetRenderScale(percent); }
    void SetSharpness(int amount) override { Renderer().SetSharpness(amount); }
    void ApplyAnisotropy(int level) override
    {
        Bitmaps.SetTextureFiltering(Bitmaps.Filtering().requestedEnhancedFiltering, level);
    }
    void SetTextureFiltering(bool enabled, int anisotropy) override
    {
        Bitmaps.SetTextureFiltering(enabled, anisotropy);
    }

private:
    static Core::GraphicsPreferences::ImageOutput& Renderer() { return vaar::RendererImageOutput(); }
};

}  // namespace

Core::GraphicsPreferences::ImageOutput& TextureImageOutput()
{
    static Output output;
    return output;
}

}  // namespace Render::Textures
