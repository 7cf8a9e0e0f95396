// Committing a decoded texture or an in-memory bitmap: the upload, the
// record filed in the table and the renderer's registries.
#include <chrono>

#include <SDL3/SDL_error.h>
#include <SDL3/SDL_gpu.h>
#include <spdlog/spdlog.h>

#include "Core/Platform/ErrorReport.h"
#include "Core/Platform/TextConversion.h"
#include "Core/Utilities/Log/Log.h"
#include "Render/Renderer/BitmapGpuResources.h"
#include "Render/Renderer/IVaarRenderer.h"
#include "Render/Renderer/RendererAccess.h"
#include "Render/Renderer/SamplerRegistry.h"
#include "Render/Renderer/TextureRegistry.h"
#include "Render/Textures/AssetPath.h"
#include "Render/Textures/BitmapUploadPaths.h"
#include "Render/Textures/GlobalBitmap.h"
#include "Render/Textures/MipChain.h"

namespace {

bool s_gpuUploadsSkipped = false;

double SecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

namespace Render::Sprites {

void SetGpuUploadsSkipped(bool skipped)
{
    s_gpuUploadsSkipped = skipped;
}

bool GpuUploadsSkipped()
{
    return s_gpuUploadsSkipped;
}

}  // namespace Render::Sprites

namespace vaar {

bool UploadThroughRendererRegistry(IVaarRenderer& renderer, std::uint32_t index, const std::uint8_t* pixels,
                                   int width, int height, bool repeat)
{
    if (pixels == nullptr || width < 1 || height < 1) {
        SDL_SetError("invalid upload request: pixels=%s size=%dx%d", pixels == nullptr ? "null" : "ok", width, height);
        return false;
    }
    const auto w = static_cast<std::uint32_t>(width);
    const auto h = static_cast<std::uint32_t>(height);
    renderer.EnsureTexture(index, w, h);
    if (!renderer.IsTextureRegistered(index)) {
        SDL_SetError("renderer refused a texture for bitmap index %u at %dx%d", index, width, height);
        return false;
    }
    renderer.QueueTextureUpdate(index, pixels, w, h);
    renderer.SetTextureRepeat(index, repeat);
    return true;
}

}  // namespace vaar

bool CGlobalBitmap::CommitTexture(const Render::Sprites::TextureDecodeRequest& request,
                                  Render::Sprites::TextureDecodeResult result)
{
    for (const std::wstring& line : result.errors)
        g_ErrorReport.Write(L"%ls", line.c_str());
    m_timings.fileReads += result.readSeconds;
    m_timings.mipChains += result.mipSeconds;
    const auto log = vaar::log::Get("render");
    if (!result.texture) {
        // A missing file of a load nobody reports is optional (the decode
        // step logged it at debug level); a broken one is always worth a line.
        if (!result.errors.empty() || request.onFailure)
            SPDLOG_LOGGER_WARN(log, "Texture {} not loaded into bitmap {}: {}",
                               Core::Platform::WideToUtf8(request.name), request.index,
                               result.failure.empty() ? "no image" : result.failure);
        return false;
    }
    Render::Sprites::DecodedTexture& texture = *result.texture;
    std::vector<std::uint8_t> pixels = std::move(texture.pixels);
    const bool ownPixels = !pixels.empty();
    m_cache.Remove(request.index);
    std::span<const std::uint8_t> upload =
        ownPixels ? std::span<const std::uint8_t>(pixels) : std::span<const std::uint8_t>(texture.bitmap->PixelData);
    if (!CommitBitmap(std::move(texture.bitmap), upload, texture.width, texture.height, texture.mips, request.filter,
                      request.wrap, request.keepPixels)) {
        SPDLOG_LOGGER_WARN(log, "Texture {} not loaded into bitmap {}: the upload failed",
                           Core::Platform::WideToUtf8(request.name), request.index);
        return false;
    }
    return true;
}

bool CGlobalBitmap::CommitBitmap(std::unique_ptr<BITMAP_t> bitmap, std::span<const std::uint8_t> pixels, int width,
                                 int height, const Render::Sprites::MipLevels& mips, std::uint32_t filter,
                                 std::uint32_t wrap, bool keepPixels)
{
    vaar::IVaarRenderer& renderer = vaar::GetRenderer();
    const bool throughRegistry = renderer.UploadsBitmapsThroughRegistry();
    const bool repeat = wrap == Render::Sprites::kWrapRepeat;
    if (throughRegistry) {
        if (!bitmap) {
            SDL_SetError("invalid upload request: bitmap=null");
            return false;
        }
        if (!vaar::UploadThroughRendererRegistry(renderer, bitmap->Index, pixels.data(), width, height, repeat)) {
            g_ErrorReport.Write(L"SDL texture upload failed %ls (%u) size=%dx%d: %hs\r\n", bitmap->FileName,
                                bitmap->Index, width, height, SDL_GetError());
            return false;
        }
    } else {
        if (!bitmap || pixels.empty() || width < 1 || height < 1) {
            SDL_SetError("invalid upload request: bitmap=%s pixels=%s size=%dx%d", bitmap ? "ok" : "null",
                         bitmap && !pixels.empty() ? "ok" : "empty", width, height);
            return false;
        }
        if (Render::Sprites::GpuUploadsSkipped()) {
            bitmap->MipLevelCount = 1;
        } else {
            const auto start = std::chrono::steady_clock::now();
            const vaar::BitmapUploadResult uploaded = vaar::UploadBitmapPixels(
                pixels, width, height, filter == Render::Sprites::kFilterNearest ? SDL_GPU_FILTER_NEAREST : SDL_GPU_FILTER_LINEAR,
                repeat ? SDL_GPU_SAMPLERADDRESSMODE_REPEAT : SDL_GPU_SAMPLERADDRESSMODE_CLAMP_TO_EDGE, mips.levels,
                mips.generateOnGpu);
            m_timings.uploads += SecondsSince(start);
            if (uploaded.texture == nullptr) {
                const char* driver = vaar::BitmapUploadDriverName();
                g_ErrorReport.Write(L"SDL bitmap upload failed at %hs: %hs (id=%u, asset=%ls, %dx%d, bytes=%zu, "
                                    L"driver=%hs)\r\n",
                                    uploaded.stage.c_str(), uploaded.message.c_str(), bitmap->Index,
                                    bitmap->FileName, width, height, pixels.size(),
                                    driver != nullptr ? driver : "unknown");
                return false;
            }
            bitmap->GpuTexture = uploaded.texture;
            bitmap->GpuSampler = uploaded.sampler;
            bitmap->MipLevelCount = static_cast<std::uint8_t>(
                mips.generateOnGpu
                    ? Render::Textures::CountMipLevels(static_cast<std::uint32_t>(width),
                                                       static_cast<std::uint32_t>(height))
                    : mips.levels.size() + 1);
        }
    }
    bitmap->GpuBytes = width * height * 4;
    if (!keepPixels) {
        bitmap->PixelData = {};
        bitmap->Pixels = nullptr;
    }

    const std::uint32_t index = bitmap->Index;
    auto& slot = m_table[index];
    if (slot) {
        // One record per slot: the newer one stays and the registries name it.
        ReleaseGpu(*slot);
        m_usedTextureMemory -= static_cast<std::uint32_t>(slot->GpuBytes);
    }
    slot = std::move(bitmap);
    m_cache.Remove(index);
    if (!throughRegistry && slot->GpuTexture != nullptr) {
        vaar::RegisterTexture(index, slot->GpuTexture);
        vaar::RegisterSampler(index, slot->GpuSampler);
    }
    RegisterFilteredSampler(*slot);
    m_usedTextureMemory += static_cast<std::uint32_t>(slot->GpuBytes);
    return true;
}

bool CGlobalBitmap::UploadBitmap(std::unique_ptr<BITMAP_t> bitmap, std::span<const std::uint8_t> rgba,
                                 std::uint32_t filter, std::uint32_t wrap)
{
    if (!bitmap)
        return CommitBitmap(nullptr, rgba, 0, 0, {}, filter, wrap, true);
    bitmap->RepeatWrap = wrap == Render::Sprites::kWrapRepeat;
    bitmap->TextureId = bitmap->Index;
    const auto width = static_cast<int>(bitmap->Width);
    const auto height = static_cast<int>(bitmap->Height);
    Render::Sprites::MipLevels plan;
    if (bitmap->IsWorldTexture && m_filtering.enhancedFiltering) {
        if (bitmap->Components == 4) {
            const auto start = std::chrono::steady_clock::now();
            plan.levels = Render::Textures::BuildCoveragePreservingMipChain(
                rgba, static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height),
                Render::Textures::AlphaTest::FromReference(0.25f));
            m_timings.mipChains += SecondsSince(start);
        } else {
            plan.generateOnGpu = true;
        }
    }
    return CommitBitmap(std::move(bitmap), rgba, width, height, plan, filter, wrap, true);
}

std::uint32_t CGlobalBitmap::LoadImagePixels(const std::wstring& name, std::span<const std::uint8_t> rgba, int width,
                                             int height, bool keepAlpha, std::uint32_t filter, std::uint32_t wrap)
{
    if (width <= 0 || height <= 0 ||
        rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u)
        return kFailedIndex;
    if (name.size() >= BITMAP_t::kFileNameChars) {
        SPDLOG_LOGGER_WARN(vaar::log::Get("render"), "Texture name longer than {} characters, not loaded: {}",
                           BITMAP_t::kFileNameChars - 1, Core::Platform::WideToUtf8(name));
        return kFailedIndex;
    }
    if (BITMAP_t* existing = FindTexture(std::wstring_view(name))) {
        if (existing->RefCount < 255)
            ++existing->RefCount;
        return existing->Index;
    }
    const std::uint32_t index = GenerateTextureIndex();
    auto bitmap = std::make_unique<BITMAP_t>();
    bitmap->Index = index;
    bitmap->SetFileName(name);
    bitmap->RefCount = 1;
    bitmap->Width = static_cast<float>(width);
    bitmap->Height = static_cast<float>(height);
    bitmap->IsWorldTexture = Render::Textures::IsWorldTexturePath(name);
    if (keepAlpha) {
        bitmap->Components = 4;
        bitmap->HasAlphaTestHoles = Render::Textures::HasAlphaTestHoles(rgba, width, height, width);
        bitmap->PixelData.assign(rgba.begin(), rgba.end());
    } else {
        bitmap->Components = 3;
        bitmap->PixelData.reserve(rgba.size() / 4u * 3u);
        for (std::size_t i = 0; i + 3 < rgba.size(); i += 4)
            bitmap->PixelData.insert(bitmap->PixelData.end(), {rgba[i], rgba[i + 1], rgba[i + 2]});
    }
    bitmap->Pixels = bitmap->PixelData.data();
    if (!UploadBitmap(std::move(bitmap), rgba, filter, wrap))
        return kFailedIndex;
    m_generatedIndices.push_back(index);
    return index;
}
