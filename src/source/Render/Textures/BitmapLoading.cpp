// The front half of every load: slot reuse and replacement, the request,
// and the choice between a queued and an immediate load.
#include <chrono>

#include <spdlog/spdlog.h>

#include "Core/Platform/TextConversion.h"
#include "Core/Utilities/Log/Log.h"
#include "Platform/Assets/AssetHooks.h"
#include "Render/Textures/AssetPath.h"
#include "Render/Textures/GlobalBitmap.h"
#include "Render/Textures/TexturePack.h"

namespace {

double SecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

bool CGlobalBitmap::LoadImage(std::uint32_t index, const std::wstring& name, std::uint32_t filter,
                              std::uint32_t wrap, bool keepPadding, bool premultiplyAlpha, bool keepPixels,
                              Render::Sprites::TextureLoadFailure onFailure)
{
    namespace AssetPath = Render::Textures::AssetPath;
    if (vaar::assets::IsAssetCensusActive()) {
        vaar::assets::RecordAssetCensusBitmap(Core::Platform::WideToUtf8(name));
        return true;
    }
    const auto start = std::chrono::steady_clock::now();
    // A longer name would be cut in the record, and a cut name could name
    // another file.
    if (name.size() >= BITMAP_t::kFileNameChars) {
        SPDLOG_LOGGER_WARN(vaar::log::Get("render"), "Texture name longer than {} characters, not loaded: {}",
                           BITMAP_t::kFileNameChars - 1, Core::Platform::WideToUtf8(name));
        m_timings.loading += SecondsSince(start);
        if (onFailure)
            onFailure(name);
        return false;
    }
    FlushPending(index);

    const auto found = m_table.find(index);
    if (found != m_table.end() && found->second->RefCount != 0) {
        BITMAP_t& bitmap = *found->second;
        if (AssetPath::EqualsIgnoreCase(bitmap.FileNameView(), name)) {
            // Saturates: a count that wrapped to 0 would unload a texture in use.
            if (bitmap.RefCount < 255)
                ++bitmap.RefCount;
            vaar::assets::NoteBitmapLoaded(index);
            return true;
        }
        SPDLOG_LOGGER_DEBUG(vaar::log::Get("render"), "SDL_gpu -- bitmap id {} replaced: {} -> {}", index,
                            Core::Platform::WideToUtf8(bitmap.FileNameView()), Core::Platform::WideToUtf8(name));
        UnloadImage(index, true);
    }

    std::wstring extension;
    SplitExt(name, extension, false);
    const bool isJpeg = AssetPath::EqualsIgnoreCase(extension, L"jpg");
    if (!isJpeg && !AssetPath::EqualsIgnoreCase(extension, L"tga")) {
        m_timings.loading += SecondsSince(start);
        if (onFailure)
            onFailure(name);
        return false;
    }

    Render::Sprites::TextureDecodeRequest request;
    request.index = index;
    request.name = name;
    ExchangeExt(name, isJpeg ? L"OZJ" : L"OZT", request.fileName);
    request.isJpeg = isJpeg;
    request.filter = filter;
    request.wrap = wrap;
    request.isWorldTexture = Render::Textures::IsWorldTexturePath(name);
    request.keepPadding = keepPadding;
    request.premultiplyAlpha = premultiplyAlpha;
    request.keepPixels = keepPixels;
    request.wantMips = m_filtering.enhancedFiltering;
    request.onFailure = onFailure;

    bool loaded = false;
    bool ranAtOnce = false;
    if (m_pending && !keepPixels && Render::Sprites::TextureFileExists(*m_pack, request.fileName)) {
        QueueLoad(std::move(request));
        loaded = true;
    } else {
        ranAtOnce = true;
        Render::Sprites::TextureDecodeResult result = Render::Sprites::DecodeTextureFile(*m_pack, request);
        loaded = CommitTexture(request, std::move(result));
    }
    m_timings.loading += SecondsSince(start);

    if (ranAtOnce && !loaded) {
        if (onFailure)
            onFailure(name);
    } else if (loaded) {
        m_cache.Remove(index);
        vaar::assets::NoteBitmapLoaded(index);
    }
    return loaded;
}

std::uint32_t CGlobalBitmap::LoadImage(const std::wstring& name, std::uint32_t filter, std::uint32_t wrap)
{
    if (vaar::assets::IsAssetCensusActive()) {
        vaar::assets::RecordAssetCensusBitmap(Core::Platform::WideToUtf8(name));
        return kFailedIndex;
    }
    if (BITMAP_t* existing = FindTexture(std::wstring_view(name))) {
        if (existing->RefCount == 0)
            return kFailedIndex;
        if (existing->RefCount < 255)
            ++existing->RefCount;
        return existing->Index;
    }
    const std::uint32_t index = GenerateTextureIndex();
    if (!LoadImage(index, name, filter, wrap, true, false, false, {}))
        return kFailedIndex;
    m_generatedIndices.push_back(index);
    return index;
}

std::uint32_t CGlobalBitmap::LoadImageExclusive(const std::wstring& name, std::uint32_t filter, std::uint32_t wrap,
                                                bool keepPadding, bool premultiplyAlpha)
{
    const std::uint32_t index = GenerateTextureIndex();
    if (!LoadImage(index, name, filter, wrap, keepPadding, premultiplyAlpha, false, {}))
        return kFailedIndex;
    m_generatedIndices.push_back(index);
    return index;
}
