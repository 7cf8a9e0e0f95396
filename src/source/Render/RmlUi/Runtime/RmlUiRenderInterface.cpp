#include "Render/RmlUi/Runtime/RmlUiRenderInterface.h"

#include <algorithm>

#include "Render/Renderer/IVaarRenderer.h"
#include "Render/Renderer/RendererAccess.h"
#include "Render/Textures/GlobalBitmap.h"
#include "Text/Utf8.h"

namespace {

// Linear filtering and clamp-to-edge wrapping, in the bitmap table's values.
constexpr std::uint32_t kLinearFilter = 9729;
constexpr std::uint32_t kClampToEdge = 33071;

}  // namespace

UiBitmapLoader GameBitmapLoader()
{
    UiBitmapLoader loader;
    loader.load = [](const std::wstring& path) {
        return Bitmaps.LoadImageExclusive(path, kLinearFilter, kClampToEdge, false, true);
    };
    loader.texture = [](std::uint32_t slot, SDL_GPUTexture*& texture, int& width, int& height) {
        const BITMAP_t* bitmap = Bitmaps.GetTexture(slot);
        if (bitmap == nullptr)
            return false;
        texture = vaar::GetRenderer().GetRawTexture(bitmap->TextureId);
        width = static_cast<int>(bitmap->Width);
        height = static_cast<int>(bitmap->Height);
        return texture != nullptr;
    };
    loader.unload = [](std::uint32_t slot) { Bitmaps.UnloadImage(slot, false); };
    return loader;
}

RmlUiRenderInterface::RmlUiRenderInterface(SDL_GPUDevice* device, SDL_Window* window, UiBitmapLoader loader)
    : RenderInterface_SDL_GPU(device, window), m_loader(loader.load ? std::move(loader) : GameBitmapLoader())
{
}

RmlUiRenderInterface::~RmlUiRenderInterface()
{
    // The library released its textures at shutdown; whatever is left is
    // forgotten, not unloaded.
    m_bitmapTextures.clear();
    m_externalTextures.clear();
}

Rml::TextureHandle RmlUiRenderInterface::LoadTexture(Rml::Vector2i& dimensions, const Rml::String& source)
{
    if (resolveImageSource) {
        void* texture = nullptr;
        int width = 0;
        int height = 0;
        if (resolveImageSource(source, texture, width, height)) {
            if (texture == nullptr)
                return 0;
            dimensions = {width, height};
            const auto handle = reinterpret_cast<Rml::TextureHandle>(texture);
            m_externalTextures.insert(handle);
            return handle;
        }
    }
    std::string path = resolveTexturePath ? resolveTexturePath(source) : source;
    if (path.empty())
        return 0;
    std::replace(path.begin(), path.end(), '/', '\\');
    if (!Core::Text::IsValidUtf8(path))
        return 0;
    const std::uint32_t slot = m_loader.load(Core::Text::FromUtf8(path));
    if (slot == kFailedSlot)
        return 0;
    SDL_GPUTexture* texture = nullptr;
    int width = 0;
    int height = 0;
    if (!m_loader.texture(slot, texture, width, height) || texture == nullptr) {
        // Nothing to hand out: the slot this load took goes again.
        m_loader.unload(slot);
        return 0;
    }
    dimensions = {width, height};
    const auto handle = reinterpret_cast<Rml::TextureHandle>(texture);
    m_bitmapTextures.emplace(handle, slot);
    return handle;
}

void RmlUiRenderInterface::ReleaseTexture(Rml::TextureHandle texture)
{
    if (m_externalTextures.erase(texture) > 0)
        return;
    if (const auto it = m_bitmapTextures.find(texture); it != m_bitmapTextures.end()) {
        m_loader.unload(it->second);
        m_bitmapTextures.erase(it);
        return;
    }
    RenderInterface_SDL_GPU::ReleaseTexture(texture);
}
