// Embedded PNG images of GLB replacements as texture bitmaps.

#include "Render/Models/Gltf/EmbeddedTextures.h"

#include <cstring>
#include <memory>
#include <optional>

#include <SDL3/SDL.h>
#include <SDL3_image/SDL_image.h>
#include <spdlog/spdlog.h>

#include "Core/Platform/TextConversion.h"
#include "Core/Utilities/Log/Log.h"
#include "Render/Models/Gltf/SkinnedModel.h"
#include "Render/Models/ZzzBMD.h"
#include "Render/Textures/GlobalBitmap.h"

namespace Render::Models::Gltf {

namespace {

constexpr std::int32_t kNoBitmap = 30000;

// Loads each embedded image into a bitmap at most once per call, whether it
// works or not.
class EmbeddedTextureLoader {
public:
    EmbeddedTextureLoader(const SkinnedModel& skinned, const std::wstring& textureName, int wrap, int filter)
        : m_skinned(skinned), m_textureName(textureName), m_wrap(wrap), m_filter(filter),
          m_bitmaps(skinned.images.size())
    {
    }

    /// The bitmap of image `index`, or 30000 when it has none or is out of
    /// the list.
    std::int32_t BitmapOf(std::int32_t index)
    {
        if (index < 0 || static_cast<std::size_t>(index) >= m_bitmaps.size())
            return kNoBitmap;
        auto& slot = m_bitmaps[static_cast<std::size_t>(index)];
        if (!slot)
            slot = Load(m_skinned.images[static_cast<std::size_t>(index)]);
        return *slot;
    }

    [[nodiscard]] bool InList(std::int32_t index) const
    {
        return index >= 0 && static_cast<std::size_t>(index) < m_bitmaps.size();
    }

private:
    std::int32_t Load(const EmbeddedImage& image) const
    {
        const std::string model = Core::Platform::WideToUtf8(m_textureName);
        DecodedImage decoded;
        std::string reason;
        if (!DecodeEmbeddedImage(image, decoded, reason)) {
            SPDLOG_LOGGER_WARN(vaar::log::Get("render"), "Image {} of {} is not used, {}; its meshes keep their texture.",
                               image.name, model, reason);
            return kNoBitmap;
        }
        const std::wstring name = m_textureName + L"#" + Core::Platform::Utf8ToWide(image.name);
        const std::uint32_t bitmap =
            Bitmaps.LoadImagePixels(name, decoded.pixels, decoded.width, decoded.height, decoded.hasAlpha,
                                    static_cast<std::uint32_t>(m_filter), static_cast<std::uint32_t>(m_wrap));
        if (bitmap == static_cast<std::uint32_t>(kNoBitmap))
            SPDLOG_LOGGER_WARN(vaar::log::Get("render"), "Image {} of {} could not be loaded as texture.", image.name,
                               model);
        return static_cast<std::int32_t>(bitmap);
    }

    const SkinnedModel& m_skinned;
    const std::wstring& m_textureName;
    int m_wrap;
    int m_filter;
    std::vector<std::optional<std::int32_t>> m_bitmaps;
};

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_DestroySurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

}  // namespace

bool DecodeEmbeddedImage(const EmbeddedImage& image, DecodedImage& out, std::string& reason)
{
    if (image.mimeType != "image/png") {
        reason = "its type \"" + image.mimeType + "\" is not image/png";
        return false;
    }
    SDL_IOStream* stream = SDL_IOFromConstMem(image.bytes.data(), image.bytes.size());
    if (stream == nullptr) {
        reason = std::string("it is no readable PNG: ") + SDL_GetError();
        return false;
    }
    const Surface loaded(IMG_LoadPNG_IO(stream));
    SDL_CloseIO(stream);
    if (!loaded) {
        reason = std::string("it is no readable PNG: ") + SDL_GetError();
        return false;
    }
    if (loaded->w > kMaxEmbeddedImageSide || loaded->h > kMaxEmbeddedImageSide) {
        reason = "it is " + std::to_string(loaded->w) + "x" + std::to_string(loaded->h) + ", above the 2048x2048 texture limit";
        return false;
    }
    const Surface rgba(SDL_ConvertSurface(loaded.get(), SDL_PIXELFORMAT_ABGR8888));
    if (!rgba) {
        reason = std::string("it cannot be converted to RGBA: ") + SDL_GetError();
        return false;
    }
    out.width = rgba->w;
    out.height = rgba->h;
    out.hasAlpha = SDL_ISPIXELFORMAT_ALPHA(loaded->format);
    const auto row = static_cast<std::size_t>(rgba->w) * 4;
    out.pixels.resize(row * static_cast<std::size_t>(rgba->h));
    const auto* pixels = static_cast<const std::uint8_t*>(rgba->pixels);
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(out.pixels.data() + row * static_cast<std::size_t>(y),
                    pixels + static_cast<std::size_t>(rgba->pitch) * static_cast<std::size_t>(y), row);
    return true;
}

int OpenEmbeddedTextures(BMD& model, const std::wstring& textureName, int wrap, int filter)
{
    SkinnedModel* skinned = model.GltfModel.get();
    if (skinned == nullptr)
        return 0;
    EmbeddedTextureLoader loader(*skinned, textureName, wrap, filter);
    int replaced = 0;
    for (int i = 0; i < model.NumMeshes && static_cast<std::size_t>(i) < skinned->meshImage.size(); ++i) {
        const std::int32_t image = skinned->meshImage[static_cast<std::size_t>(i)];
        if (!loader.InList(image))
            continue;
        const std::int32_t bitmap = loader.BitmapOf(image);
        if (bitmap != kNoBitmap && model.TextureBitmaps != nullptr) {
            model.TextureBitmaps[i] = bitmap;
            ++replaced;
        }
    }
    skinned->meshNormalMap.assign(skinned->meshNormalImage.size(), kNoBitmap);
    for (std::size_t i = 0; i < skinned->meshNormalImage.size(); ++i)
        skinned->meshNormalMap[i] = loader.BitmapOf(skinned->meshNormalImage[i].image);

    skinned->lodTextures.assign(skinned->lods.size(), {});
    skinned->lodNormalMaps.assign(skinned->lods.size(), {});
    for (std::size_t level = 0; level < skinned->lods.size(); ++level) {
        const auto& meshes = skinned->lods[level];
        auto& colours = skinned->lodTextures[level];
        auto& normals = skinned->lodNormalMaps[level];
        colours.assign(meshes.size(), kNoBitmap);
        normals.assign(meshes.size(), kNoBitmap);
        for (std::size_t k = 0; k < meshes.size(); ++k) {
            const LodMesh& lod = meshes[k];
            std::int32_t colour = loader.BitmapOf(lod.image);
            if (colour == kNoBitmap && model.NumMeshes > 0 && model.TextureBitmaps != nullptr) {
                bool named = false;
                if (!lod.texture.empty() && model.Textures != nullptr)
                    for (int m = 0; m < model.NumMeshes; ++m) {
                        const char* name = model.Textures[m];
                        if (name[0] != '\0' && lod.texture == std::string(name, strnlen(name, 32))) {
                            colour = model.TextureBitmaps[m];
                            named = true;
                            break;
                        }
                    }
                if (!named && k < static_cast<std::size_t>(model.NumMeshes))
                    colour = model.TextureBitmaps[k];
            }
            colours[k] = colour;
            normals[k] = loader.BitmapOf(lod.normalImage);
        }
    }
    return replaced;
}

}  // namespace Render::Models::Gltf
