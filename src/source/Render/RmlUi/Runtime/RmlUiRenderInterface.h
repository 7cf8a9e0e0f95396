#pragma once
// The client's render interface for the mark-up UI: the SDL GPU back end
// with the game's own way of loading images. Sources the client makes
// itself (QR codes, game-drawn pictures, render targets) are answered by
// the image-source resolver and stay their maker's; every other image is
// loaded through the bitmap table (one new slot per load, premultiplied
// colours), so UI images share the game's file formats and texture packs.
// ReleaseTexture undoes exactly what LoadTexture did; textures the back
// end made itself (glyph atlases, saved layers) go back to it.
// Main thread only.

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "Render/RmlUi/Backend/Gpu/RenderInterfaceSdlGpu.h"

/// The bitmap table as the render interface uses it; tests give fakes.
struct UiBitmapLoader {
    /// A new slot holding the file (premultiplied, linear, clamped); 30000
    /// on failure.
    std::function<std::uint32_t(const std::wstring& path)> load;
    /// The GPU texture and size of a loaded slot; false when there is none.
    std::function<bool(std::uint32_t slot, SDL_GPUTexture*& texture, int& width, int& height)> texture;
    /// Drops the slot's reference taken by `load`.
    std::function<void(std::uint32_t slot)> unload;
};

/// The loader on the global bitmap table and the renderer's texture registry.
[[nodiscard]] UiBitmapLoader GameBitmapLoader();

class RmlUiRenderInterface final : public RenderInterface_SDL_GPU {
public:
    static constexpr std::uint32_t kFailedSlot = 30000;

    /// The device and window are the renderer's (borrowed); `loader` empty
    /// means GameBitmapLoader().
    RmlUiRenderInterface(SDL_GPUDevice* device, SDL_Window* window, UiBitmapLoader loader = {});
    ~RmlUiRenderInterface() override;

    Rml::TextureHandle LoadTexture(Rml::Vector2i& dimensions, const Rml::String& source) override;
    void ReleaseTexture(Rml::TextureHandle texture) override;

    [[nodiscard]] std::size_t BitmapTextureCount() const { return m_bitmapTextures.size(); }
    [[nodiscard]] std::size_t ExternalTextureCount() const { return m_externalTextures.size(); }

private:
    UiBitmapLoader m_loader;
    std::unordered_map<Rml::TextureHandle, std::uint32_t> m_bitmapTextures;
    std::unordered_set<Rml::TextureHandle> m_externalTextures;
};
